#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "bake/BakeError.h"

namespace torvane {

struct BakeFolders {
    std::filesystem::path project;
    /// Relative to the project. The first is baked; the others are only looked in for what it uses.
    std::vector<std::filesystem::path> content;
    std::filesystem::path output;
};

/// The baking of one source file. All its reading and writing goes through here, which is how the bake knows when
/// to do it again. Jobs run side by side on several threads.
class BakeJob {
public:
    /// The source is relative to the content folder, such as "templates/Level/Flag.yaml".
    BakeJob(const BakeFolders& folders, std::string source) : m_Folders(folders), m_Source(std::move(source)) {}

    const std::string& Source() const { return m_Source; }
    /// The source without its top folder and its extension: "Level/Flag".
    std::string ResourcePath() const;

    /// Reads a file below the content folder. If there is none, the error points at the value that asked for it.
    std::string ReadText(const std::string& path, const Value& askedBy = {});
    /// The same as YAML, with each {include: path} replaced by the contents of path.yaml.
    Value ReadYaml(const std::string& path, const Value& askedBy = {});
    /// Writes out a node that is built from templates.
    Value Compose(const Value& node);
    bool Exists(const std::string& path) { return Locate(path).has_value(); }

    /// Writes what Resources will find by this kind and path.
    void Write(std::string_view kind, std::string_view path, const Value& value);
    void WriteFile(const std::string& path, std::string_view bytes);

    /// Paths below the project, those that were looked for and missing included.
    const std::set<std::string>& Inputs() const { return m_Inputs; }
    /// Paths below the output folder.
    const std::set<std::string>& Outputs() const { return m_Outputs; }

private:
    std::optional<std::string> Locate(const std::string& path);
    void ResolveIncludes(Value& value);

    const BakeFolders& m_Folders;
    std::string m_Source;
    std::set<std::string> m_Inputs;
    std::set<std::string> m_Outputs;
    std::map<std::string, std::optional<Value>> m_Parsed;  // empty while the file is still being read
};

}  // namespace torvane
