#pragma once

#include "game/liveops/chests/ChestRewardManager.h"
#include "game/liveops/chests/GadgetPanelParam.h"

namespace torvane {

/// One filling of the chest that the map gives away. It may hold no gadget.
inline GadgetPanelParam DrawDailyChest() {
    constexpr int kFewestDraws = 2;
    constexpr int kMostDraws = 3;
    return GadgetPanelParam::FromRewards(
        GadgetPanelType::Main, ChestRewardManager::GetChestRewardRange(ChestType::DailyBox, kFewestDraws, kMostDraws));
}

}  // namespace torvane
