#pragma once

#include <set>
#include <string>

namespace torvane {

/// Builds every template and scene that Resources can see, without waking any, and gives the mistakes found.
std::set<std::string> CheckContent();

}  // namespace torvane
