// What a window manager does for the player, for tests on a display that has none.
#pragma once

#include <cstdint>

namespace torvane::WindowManager {

/// Asks the program that owns the window to close it, as a click on its close button does. The display is $DISPLAY.
void Close(uint64_t window);

}  // namespace torvane::WindowManager
