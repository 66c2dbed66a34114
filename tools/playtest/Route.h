// The way from the title to the start of a climb, taken by real presses.
#pragma once

#include "game/climber/gadgets/GadgetType.h"
#include "playtest/Playtest.h"

namespace torvane::Route {

bool IsAtTitle();
/// Arranges a profile that has given its consent and been through the tutorials and hints. It must come before the
/// game has started up.
void SkipTutorials();
/// From the splash or the title.
void ToMap(Playtest& game);
/// Unlocks the level and asks for it as the map does. A scene that no level has may be named instead.
void RequestLevel(Playtest& game, const std::string& levelId);
/// Through the loading screen, the intro and whatever follows a restart, until the first shot is possible.
void ToFirstShot(Playtest& game);
/// On the way into a level, once the gadgets can be chosen, presses the tile of each of these that the player has and
/// can take there, as a player packs them for the climb.
void PackGadgets(Playtest& game, std::span<const GadgetType> gadgets);

inline void ToLevel(Playtest& game, const std::string& levelId) {
    RequestLevel(game, levelId);
    ToFirstShot(game);
}
/// Gives the player plenty of every gadget, as one who has bought them has.
void GiveEveryGadget();
/// Packs every gadget that the player has and can take there, by taps on their tiles.
void PackEveryGadget(Playtest& game);
/// As a player who has plenty of every gadget: gives him them, asks for the level, and packs every one that he can take
/// there, by taps on their tiles, before the first shot.
void ToLevelWithEveryGadget(Playtest& game, const std::string& levelId);

}  // namespace torvane::Route
