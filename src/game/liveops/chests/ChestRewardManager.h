#pragma once

#include "game/liveops/chests/ChestConfig.h"

namespace torvane {

/// Draws from the chests of the table. An unknown chest gives nothing.
struct ChestRewardManager {
    using Rewards = std::vector<ChestRewardConfig>;

    static Rewards GetChestReward(std::string_view chestId, int count);
    static Rewards GetChestReward(ChestType chest, int count) { return GetChestReward(IdOf(chest), count); }

    /// Draws between min and max times, both included.
    static Rewards GetChestRewardRange(std::string_view chestId, int min, int max);
    static Rewards GetChestRewardRange(ChestType chest, int min, int max) {
        return GetChestRewardRange(IdOf(chest), min, max);
    }

private:
    static std::string IdOf(ChestType chest) { return std::to_string(static_cast<int>(chest)); }
};

}  // namespace torvane
