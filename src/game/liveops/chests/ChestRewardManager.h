#pragma once

#include "game/liveops/chests/ChestConfig.h"

namespace torvane {

/// Draws from the chests of the table. An unknown chest gives nothing.
struct ChestRewardManager {
    using Rewards = std::vector<ChestRewardConfig>;

    static Rewards GetChestReward(std::string_view chestId, int count);
    static Rewards GetChestReward(ChestType chest, int count) { return GetChestReward(IdOf(chest), count); }
    static Rewards GetChestReward(int chestType, int count) { return GetChestReward(std::to_string(chestType), count); }

    /// Draws between min and max times, both included.
    static Rewards GetChestRewardRange(std::string_view chestId, int min, int max);
    static Rewards GetChestRewardRange(ChestType chest, int min, int max) {
        return GetChestRewardRange(IdOf(chest), min, max);
    }
    static Rewards GetChestRewardRange(int chestType, int min, int max) {
        return GetChestRewardRange(std::to_string(chestType), min, max);
    }

    /// There is nothing to set up: the draws work without it.
    static ChestRewardManager& Instance() {
        static ChestRewardManager instance;
        return instance;
    }

private:
    static std::string IdOf(ChestType chest) { return std::to_string(static_cast<int>(chest)); }
};

}  // namespace torvane
