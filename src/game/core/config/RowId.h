#pragma once

#include <string_view>

namespace torvane {

/// How a row says that it needs no level, zone or tutorial before it.
inline constexpr std::string_view kNoId = "0";

inline bool IsNoId(std::string_view id) {
    return id.empty() || id == kNoId;
}

}  // namespace torvane
