// What the game shares with the player's other programs. A headless run touches none of them.
#pragma once

#include <string>

#include "engine/base/Event.h"

namespace torvane::Desktop {

/// Each link that is accepted, in a headless run too.
inline Event<const std::string&> OnLinkOpened;

/// Hands a web or mail address to the player's own program for it. Anything else is refused and logged.
bool OpenLink(const std::string& url);

/// Tells the player something that stops the game, in a window of its own, until they close it. Where the desktop
/// cannot show its own box, the game draws one with its baked font, which must then be among the resources. Where
/// there is no display, or the game has been asked to draw where nobody sees it, nothing is shown.
void Alert(const std::string& title, const std::string& text);

std::string Clipboard();
void SetClipboard(const std::string& text);

/// For the engine alone.
void Reset(bool windowed);

}  // namespace torvane::Desktop
