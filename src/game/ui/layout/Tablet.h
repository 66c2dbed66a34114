#pragma once

#include "engine/base/Log.h"
#include "engine/platform/Screen.h"

namespace torvane {

/// How much larger the long lists are drawn on a tablet, to fill its width.
inline constexpr float kTabletScale = 1.3f;

inline bool IsTablet() {
    constexpr float kWidestPhone = 0.7f;  // width over height
    Log::Info(">>>>>>> Ratro: {}", Screen::Aspect());
    return Screen::Aspect() > kWidestPhone;
}

}  // namespace torvane
