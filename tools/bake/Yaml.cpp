/*
 * Turns the node tree of yaml-cpp into Values, depth first, and marks each with the file and line
 * that errors will name. ReadScalar decides the type of a leaf, and a merge key is resolved once
 * its map has been read in full. The library's own errors are rethrown as BakeError.
 */
#include "bake/Yaml.h"

#include <yaml-cpp/yaml.h>

#include "bake/BakeError.h"
#include "engine/base/Strings.h"

namespace torvane {
namespace {

Value ReadScalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    // yaml-cpp tags a plain scalar "?" and a quoted one "!".
    const bool isPlain = node.Tag() == "?";
    if (!isPlain) return text;
    if (text == "true" || text == "false") return text == "true";
    // "007" and "+5" are somebody's texts, not numbers that would be written back differently.
    if (const auto whole = ParseInt64(text)) return std::to_string(*whole) == text ? Value(*whole) : Value(text);
    if (const auto number = ParseDouble(text)) return *number;
    return text;
}

/// `<<: *anchor` brings in those keys of another map that this one does not set.
void ResolveMergeKey(Value& map) {
    // A copy, because the next line removes the entry.
    const Value base = map["<<"];
    map.EditMap().Remove("<<");
    for (const auto& [key, value] : base.AsMap()) {
        if (!map.Has(key)) map.Set(key, value);
    }
}

Value ToValue(const YAML::Node& node, Origin origin) {
    // Marks count lines from zero. A null keeps the line that was passed in, such as that of its
    // key.
    if (!node.IsNull()) origin.line = node.Mark().line + 1;

    Value value;
    if (node.IsScalar()) {
        value = ReadScalar(node);
    } else if (node.IsSequence()) {
        Value::List& list = value.EditList();
        for (const YAML::Node& item : node) list.push_back(ToValue(item, origin));
    } else if (node.IsMap()) {
        Value::Map& map = value.EditMap();
        for (const auto& entry : node) {
            const Origin keyOrigin{origin.file, entry.first.Mark().line + 1};
            const std::string& key = entry.first.Scalar();
            if (map.Contains(key)) throw BakeError(keyOrigin, key + " is written twice");
            // A value that starts below its key is still reported at the key's line.
            map.Append(key, ToValue(entry.second, keyOrigin)).SetOrigin(keyOrigin);
        }
        ResolveMergeKey(value);
    }
    value.SetOrigin(origin);
    return value;
}

}  // namespace

Value ParseYaml(const std::string& text, std::string_view fileName) {
    try {
        return ToValue(YAML::Load(text), Origin::At(fileName, 1));
    } catch (const YAML::Exception& error) {
        throw BakeError(Origin::At(fileName, error.mark.line + 1), error.msg);
    }
}

}  // namespace torvane
