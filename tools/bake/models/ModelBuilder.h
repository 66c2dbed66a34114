#pragma once

#include "bake/BakeJob.h"
#include "bake/models/Solid.h"

namespace torvane {

/// Makes meshes from the files in content/models. Everything here throws BakeError.
class ModelBuilder {
public:
    explicit ModelBuilder(BakeJob& job) : m_Job(job) {}

    /// Every mesh of one file, by its path.
    OrderedMap<Mesh> BuildFile(const std::string& path);
    /// The mesh that a path names, with some of its palette replaced.
    Solid BuildMesh(const Value& path, const Value& palette = {});

private:
    /// What a part takes over from the groups around it.
    struct Style {
        Value palette;
        Color color;
        bool smooth = false;
    };

    /// With the file that it is a variant of merged in.
    Value ReadModel(const std::string& path, const Value& askedBy, int depth = 0);
    Solid BuildParts(const Value& parts, const Style& style);
    Solid BuildPart(const Value& part, Style style);
    Solid BuildBody(const Value& part, const Style& style);

    BakeJob& m_Job;
    int m_Nesting = 0;
};

/// The importer.
void BakeModel(BakeJob& job);

}  // namespace torvane
