#pragma once

#include <functional>

#include "engine/base/Value.h"

namespace torvane {

/// Sets one key of a map from an override: maps merge, null removes the key and anything else replaces it.
void MergeKey(Value& target, std::string_view key, const Value& value);

/// Writes out a node that is built from templates, so that the game never has to.
///
///     use: UI/Kit/Button          # start from this template...
///     with: {label: Play}         # ...setting some of its `params`, which it reads as $label or "${label}"
///     Image: {color: "#FF8A2B"}   # maps merge, anything else replaces, and ~ removes
///     children:
///       Body/Icon: {active: true} # a path reaches a node deeper in the template
class Composer {
public:
    /// Gives the template that a `use` names, as it is written. Throws BakeError if there is none.
    using TemplateSource = std::function<Value(const Value& use)>;

    explicit Composer(TemplateSource source) : m_Source(std::move(source)) {}

    /// A whole file, with its own parameters at their defaults. Throws BakeError.
    Value Compose(const Value& document) { return Instance(document, {}); }

private:
    Value Instance(Value document, const Value& arguments);
    Value Use(const Value& node);
    void Apply(Value& target, const Value& node);
    void ApplyChild(Value& parent, std::string_view path, const Value& child);

    TemplateSource m_Source;
    std::vector<std::string> m_InUse;
};

}  // namespace torvane
