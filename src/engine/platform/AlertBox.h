// The game's own box for a message that stops it, for a desktop that cannot show its own: SDL's box needs fonts of the
// display's, which a new machine may lack, while the game brings its own.
#pragma once

#include <string>

namespace torvane::AlertBox {

/// Shows the message, wrapped to fit the display, until the player presses OK, Return or Escape or closes the window.
/// False, with the reason in the log, if it cannot be shown: there is no display, or no baked font to write with.
bool Show(const std::string& title, const std::string& text);

}  // namespace torvane::AlertBox
