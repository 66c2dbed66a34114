// Looking at components and arranging them by name. A target is a class or, failing that, the end of a node's path.
// What cannot be done throws PlaytestError.
#pragma once

#include "engine/base/Value.h"

namespace torvane::Inspector {

/// For each component, its "class", "path", "active", "enabled" and "position", and its fields. Active ones come first.
Value::List Get(std::string_view target);
/// On every component of the target that has the field. "active" and "position" go to the node.
void Set(std::string_view target, std::string_view field, const Value& value);
/// On the first component of the target that has the operation.
void Call(std::string_view target, std::string_view operation, const Value& argument = {});

}  // namespace torvane::Inspector
