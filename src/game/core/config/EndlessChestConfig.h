#pragma once

#include "game/liveops/chests/ChestConfig.h"

namespace torvane {

/// The chest that an endless climb earns for ending within a range of heights.
struct EndlessChestConfigItem {
    static void Describe(Type<EndlessChestConfigItem>& type);

    std::string id;
    std::string zoneID;
    // Metres, both ends included.
    int min = 0;
    int max = 0;
    std::vector<ChestRewardConfig> award;
    std::string animation;  // the chest's grade
};

/// The table of endless chests. Where ranges overlap, the earlier row wins.
struct EndlessChestConfig {
    static void Describe(Type<EndlessChestConfig>& type);

    const std::vector<ChestRewardConfig>* FindChestByHeight(std::string_view zoneid, int height) const;
    std::optional<std::string> FindAnimation(std::string_view zoneid, int height) const;
    /// The lower end of every range that this height has reached.
    std::vector<int> GetMeterList(std::string_view zoneid, int height) const;

    std::vector<EndlessChestConfigItem> chestList;

private:
    const EndlessChestConfigItem* FindChest(std::string_view zoneid, int height) const;
};

}  // namespace torvane
