/*
 * Does the reading and writing for one source and notes each path on the way, so that the bake can
 * tell later whether to repeat it. Reads go through Locate, which fills m_Inputs; writes go
 * through WriteFile, which fills m_Outputs. Parsed YAML is kept in m_Parsed with its includes
 * already resolved, and Compose gets its templates from there.
 */
#include "bake/BakeJob.h"

#include "bake/Composer.h"
#include "bake/Yaml.h"
#include "engine/base/BinaryValue.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace torvane {

std::string BakeJob::ResourcePath() const {
    // Without a slash, find gives npos, and adding 1 wraps to 0, so the whole name is kept.
    return std::filesystem::path(m_Source.substr(m_Source.find('/') + 1)).replace_extension();
}

std::optional<std::string> BakeJob::Locate(const std::string& path) {
    for (const std::filesystem::path& content : m_Folders.content) {
        // Noted before the check, so a path that was tried in vain is an input as well. If a file
        // appears there later, it would take precedence over the one found now.
        const std::string& candidate = *m_Inputs.insert(content / path).first;
        if (is_regular_file(m_Folders.project / candidate)) return candidate;
    }
    return std::nullopt;
}

std::string BakeJob::ReadText(const std::string& path, const Value& askedBy) {
    const std::optional<std::string> file = Locate(path);
    std::optional<std::string> text = file ? Files::Read(m_Folders.project / *file) : std::nullopt;
    if (!text) throw BakeError(askedBy, "there is no " + path);
    return std::move(*text);
}

Value BakeJob::ReadYaml(const std::string& path, const Value& askedBy) {
    // The entry stays empty while the file and its includes are read; meeting it empty again means
    // a loop. References into a std::map survive the insertions made by nested reads.
    const auto [entry, isNew] = m_Parsed.try_emplace(path);
    if (isNew) {
        const std::string text = ReadText(path, askedBy);
        Value value = ParseYaml(text, *Locate(path));
        ResolveIncludes(value);
        entry->second = std::move(value);
    }
    if (!entry->second) throw BakeError(askedBy, path + " includes itself");
    return *entry->second;
}

Value BakeJob::Compose(const Value& node) {
    // `Level/Flag` is read from templates/Level/Flag.yaml, and an error points at the `use` that
    // named it.
    return Composer([&](const Value& use) { return ReadYaml("templates/" + use.ToText() + ".yaml", use); })
        .Compose(node);
}

void BakeJob::ResolveIncludes(Value& value) {
    // Only a map with `include` as its sole key is replaced. What ReadYaml gives has its own
    // includes resolved, so it is not walked again.
    if (value.Has("include") && value.AsMap().size() == 1) {
        value = ReadYaml(value["include"].ToText() + ".yaml", value["include"]);
    } else if (value.IsMap()) {
        for (auto& [key, item] : value.EditMap()) ResolveIncludes(item);
    } else if (value.IsList()) {
        for (Value& item : value.EditList()) ResolveIncludes(item);
    }
}

void BakeJob::Write(std::string_view kind, std::string_view path, const Value& value) {
    WriteFile(fmt::format("{}/{}.bin", kind, path), ToBinary(value));
}

void BakeJob::WriteFile(const std::string& path, std::string_view bytes) {
    m_Outputs.insert(path);
    if (const std::error_code error = Files::Write(m_Folders.output / path, bytes, Files::Durability::SurviveCrash)) {
        throw std::system_error(error, "cannot write " + (m_Folders.output / path).string());
    }
}

}  // namespace torvane
