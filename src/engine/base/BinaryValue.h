// Values to and from the form that baked data is stored in. It keeps each value's origin.
#pragma once

#include "engine/base/Value.h"

namespace torvane {

std::string ToBinary(const Value& value);

/// Nothing if the bytes are cut short or are not in this form.
std::optional<Value> ParseBinary(std::string_view bytes);

}  // namespace torvane
