/*
 * Picks the chest for a height climbed in a zone. The reward and the animation both go through
 * FindChest, so they come from the same row. GetMeterList instead looks at the lower ends alone.
 */
#include "game/core/config/EndlessChestConfig.h"

namespace torvane {

void EndlessChestConfigItem::Describe(Type<EndlessChestConfigItem>& type) {
    type.Required("id", &EndlessChestConfigItem::id);
    type.Required("zoneID", &EndlessChestConfigItem::zoneID).Names("zone");
    type.Required("min", &EndlessChestConfigItem::min);
    type.Required("max", &EndlessChestConfigItem::max);
    type.Field("award", &EndlessChestConfigItem::award);
    type.Field("animation", &EndlessChestConfigItem::animation);
}

void EndlessChestConfig::Describe(Type<EndlessChestConfig>& type) {
    type.Field("chestList", &EndlessChestConfig::chestList);
}

const std::vector<ChestRewardConfig>* EndlessChestConfig::FindChestByHeight(std::string_view zoneid, int height) const {
    const EndlessChestConfigItem* chest = FindChest(zoneid, height);
    // The pointer leads into the table's row; null means that no range holds this height.
    return chest ? &chest->award : nullptr;
}

std::optional<std::string> EndlessChestConfig::FindAnimation(std::string_view zoneid, int height) const {
    const EndlessChestConfigItem* chest = FindChest(zoneid, height);
    // An empty optional means no chest, while a chest without an animation gives an empty string.
    return chest ? std::optional(chest->animation) : std::nullopt;
}

std::vector<int> EndlessChestConfig::GetMeterList(std::string_view zoneid, int height) const {
    std::vector<int> reached;
    for (const EndlessChestConfigItem& chest : chestList) {
        // The upper end is ignored: with ranges 0-100, 101-200 and 201-300, a height of 150 gives
        // 0 and 101, in table order.
        if (chest.zoneID == zoneid && chest.min <= height) reached.push_back(chest.min);
    }
    return reached;
}

const EndlessChestConfigItem* EndlessChestConfig::FindChest(std::string_view zoneid, int height) const {
    for (const EndlessChestConfigItem& chest : chestList) {
        if (chest.zoneID == zoneid && chest.min <= height && height <= chest.max) return &chest;
    }
    return nullptr;
}

}  // namespace torvane
