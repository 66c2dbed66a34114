#pragma once

#include "engine/base/Value.h"

namespace torvane {

/// Reads YAML into values that know their file and line. A scalar in quotes is always a text. Throws BakeError.
Value ParseYaml(const std::string& text, std::string_view fileName = "(text)");

}  // namespace torvane
