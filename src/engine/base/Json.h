// Values to and from JSON text.
#pragma once

#include "engine/base/Value.h"

namespace torvane {

/// Nothing if the text is not JSON, or nests unreasonably deep. Keys keep their order, and whole numbers stay whole.
std::optional<Value> ParseJson(std::string_view text);

/// Compact, and ASCII only.
std::string ToJson(const Value& value);

}  // namespace torvane
