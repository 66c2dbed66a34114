#pragma once

#include "bake/BakeJob.h"

namespace torvane {

/// Turns the source files of one content folder into baked data.
struct Importer {
    std::string_view folder;
    std::string_view extension;
    void (*bake)(BakeJob& job);
    /// The project's folders whose code decides the result, beside the bake's own. A change there bakes everything
    /// again.
    std::vector<std::string_view> code;
};

/// The importer for a path below the content folder, or null for a file that is only ever included by others.
const Importer* FindImporter(const std::filesystem::path& source);

}  // namespace torvane
