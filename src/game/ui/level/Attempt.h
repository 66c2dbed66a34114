#pragma once

#include "engine/base/Ref.h"
#include "game/core/GameMode.h"
#include "game/liveops/chests/GadgetPanelParam.h"
#include "game/ui/gameover/UIGameOverState.h"

namespace torvane {

class Node;
class Pickup;
class Text;

/// What more than one of a level's screens has to know or show of the running attempt.
namespace Attempt {

GameMode Mode();
bool IsEventLevel();
/// The term for the level's name.
std::string NameTerm();

/// In slot order.
std::vector<Ref<Pickup>> Pickups();
/// With those of earlier attempts.
int PickupsCollected();

/// An endless climb ends with a chest, unless it is an event's.
bool EndsWithChest();
/// The chest for the greatest height reached.
GadgetPanelParam EndlessChest();
/// An endless climb cannot be failed.
UIGameOverState StateAfterDeath();

/// The greatest height of an endless climb, in metres.
int HeightReached();
/// Shows that height with either the best so far or the mark of a new record.
void ShowHeight(Text& climbed, Text& bestLine, Node& newRecordMark, bool isNewRecord);

/// "12" and ".3"
struct TimeText {
    std::string whole;
    std::string tenths;
};
TimeText FormatTime(float seconds);

}  // namespace Attempt

}  // namespace torvane
