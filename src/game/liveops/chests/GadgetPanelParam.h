#pragma once

#include <vector>

#include "game/liveops/chests/ChestConfig.h"

namespace torvane {

class UIGetGadget;

enum class GadgetPanelType { Game = 1, Main = 2, LimitLevel = 3 };

/// What the reward chest screen is asked to open.
struct GadgetPanelParam {
    GadgetPanelType type = GadgetPanelType::Game;
    std::vector<ChestRewardConfig> gadgetList;
    int coinCount = 0;
};

}  // namespace torvane
