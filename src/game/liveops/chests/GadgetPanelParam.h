#pragma once

#include <span>
#include <vector>

#include "game/liveops/chests/ChestConfig.h"

namespace torvane {

class UIGetGadget;

enum class GadgetPanelType { Game = 1, Main = 2, LimitLevel = 3 };

/// What the reward chest screen is asked to open.
struct GadgetPanelParam {
    /// Sums the coins, and the amounts of each gadget. Rewards of other kinds are left out.
    static GadgetPanelParam FromRewards(GadgetPanelType type, std::span<const ChestRewardConfig> rewards);

    GadgetPanelType type = GadgetPanelType::Game;
    std::vector<ChestRewardConfig> gadgetList;
    int coinCount = 0;
};

}  // namespace torvane
