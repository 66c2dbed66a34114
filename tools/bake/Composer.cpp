/*
 * Expands a node that uses templates into one plain tree. Instance fills in a document's
 * parameters and has Apply lay it over an empty value. Apply starts from the used template, if
 * there is one, which leads through Use back to Instance, and then merges the node's own keys and
 * children on top. Overrides therefore win over the template at each level.
 */
#include "bake/Composer.h"

#include "bake/BakeError.h"
#include "engine/base/Strings.h"

namespace torvane {
namespace {

void MakeMap(Value& target, Origin origin) {
    if (!target.IsMap()) target = Value::Map{};
    target.SetOrigin(origin);
}

void Substitute(Value& value, const Value& params) {
    if (value.IsList()) {
        for (Value& item : value.EditList()) Substitute(item, params);
    } else if (value.IsMap()) {
        for (auto& [key, item] : value.EditMap()) Substitute(item, params);
    } else if (std::string text = value.AsText(); Contains(text, "$")) {
        // A text that is just `$label` becomes the parameter itself, which may be a number or a
        // map. With `${label}` the parameter is put in as text, so `${label}!` works where
        // `$label!` is an error. `$5` is left alone, as no letter follows the sign.
        if (text.starts_with('$') && params.Has(text.substr(1))) return void(value = params[text.substr(1)]);
        if (text.size() > 1 && text[0] == '$' && std::isalpha(text[1]))
            throw BakeError(value, "there is no parameter " + text);

        for (const auto& [name, param] : params.AsMap())
            text = ReplaceAll(text, fmt::format("${{{}}}", name), param.ToText());
        // The new text would lose its origin, which later errors need to point at the author's
        // line.
        const Origin origin = value.GetOrigin();
        value = text;
        value.SetOrigin(origin);
    }
}

}  // namespace

void MergeKey(Value& target, std::string_view key, const Value& value) {
    if (value.IsNull()) {
        // Merging {a: ~, c: 3} into {a: 1, b: 2} leaves {b: 2, c: 3}. Lists are replaced whole.
        target.EditMap().Remove(key);
    } else if (value.IsMap()) {
        Value& inner = target.EditMap()[key];
        MakeMap(inner, value.GetOrigin());
        for (const auto& [innerKey, item] : value.AsMap()) MergeKey(inner, innerKey, item);
    } else {
        target.Set(key, value);
    }
}

Value Composer::Instance(Value document, const Value& arguments) {
    if (!document.IsMap()) throw BakeError(document, "expected a node");

    Value params = document["params"];
    for (const auto& [name, argument] : arguments.AsMap()) {
        // Only names listed under `params` can be set, which catches misspelt arguments.
        if (!params.Has(name)) throw BakeError(argument, "the template has no parameter " + name);
        params.Set(name, argument);
    }
    document.EditMap().Remove("params");
    // Done before Apply, so a `use` or `with` inside the template may contain parameters too. A
    // nested template sees only what its own `with` passes on.
    Substitute(document, params);

    Value result;
    Apply(result, document);
    return result;
}

Value Composer::Use(const Value& node) {
    const Value& use = node["use"];
    if (std::ranges::count(m_InUse, use.ToText()) > 0) throw BakeError(use, use.ToText() + " uses itself");

    // The name stays on the stack while the template is expanded, nested uses included, so a loop
    // is caught. Two siblings may use the same template.
    m_InUse.push_back(use.ToText());
    Value instance = Instance(m_Source(use), node["with"]);
    m_InUse.pop_back();
    return instance;
}

void Composer::Apply(Value& target, const Value& node) {
    if (!node.IsMap()) throw BakeError(node, "expected a node");
    if (!node["use"].IsNull()) {
        // This replaces whatever the target held, so an override with its own `use` starts afresh.
        target = Use(node);
    } else if (node.Has("with") && !node.Has("use")) {
        throw BakeError(node["with"], "`with` needs a `use` beside it");
    }

    MakeMap(target, node.GetOrigin());
    for (const auto& [key, value] : node.AsMap()) {
        if (key == "children") {
            if (value.IsList()) throw BakeError(value, "children are written as a map from names to nodes");
            for (const auto& [path, child] : value.AsMap()) ApplyChild(target, path, child);
        } else if (key != "use" && key != "with") {
            MergeKey(target, key, value);
        }
    }
}

void Composer::ApplyChild(Value& parent, std::string_view path, const Value& child) {
    Value::Map& children = parent.EditMap()["children"].EditMap();
    if (const size_t slash = path.find('/'); slash != path.npos) {
        // For `Body/Icon`, Body must exist already, and the rest of the path is applied to it.
        // Only the last name may be new.
        Value* next = children.Find(path.substr(0, slash));
        if (!next) throw BakeError(child, fmt::format("there is no child {}", path.substr(0, slash)));
        ApplyChild(*next, path.substr(slash + 1), child);
    } else if (child.IsNull()) {
        children.Remove(path);
    } else {
        Apply(children[path], child);
    }
}

}  // namespace torvane
