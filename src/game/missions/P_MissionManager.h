#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class DynamicObject;
class LavaPatch;
class UserMissionItem;
class Waterfall;

/// Keeps the player's missions filled, and turns what happens on the mountain into their progress.
// TODO: only the interface so far.
class P_MissionManager final : public Component {
public:
    static inline Ref<P_MissionManager> Instance;

    static std::vector<Ref<UserMissionItem>> GetCurrentChallengeMissions() { return {}; }

    static void RefreshList() {}
    bool FillOneMissionItem(int /*index*/) { return false; }
    static bool DebugerSetHeadMission(const std::string& /*id*/) { return false; }

    // What the mountain reports. Without a manager these do nothing.
    static void OnEventEnterWaterfall(Waterfall&) {}
    static void OnEventEnterLava(LavaPatch&) {}
    static void OnEventLeaveLave(LavaPatch&) {}
    static void OnEventTouchDynamicObject(DynamicObject&) {}
    static void OnEventAdResurrect() {}
    static void OnEventTouchHardIce() {}
    static void OnEventTouchBackgroundSnow() {}
    static void OnEventDisasterBegin() {}
    static void OnEventDisasterEnd() {}
    static void OnEventExplosiveHitPalyer() {}
    static void OnEventKickedByGoat() {}
    static void OnEventGoatBeenKicked() {}
    static void OnEventGoatKilledByCrush() {}
    static void OnEventCaughtByMountainCat() {}
    static void OnEventEscapedFromMountainCat() {}
    static void OnEventPlayerBeingBiteByOtherAnimal() {}
    static void OnEventMountainCatLeapAndMiss() {}
};

}  // namespace torvane
