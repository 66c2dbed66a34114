/*
 * Builds the whole set of tables from one parsed value. FromValue reads the tables first and then
 * runs PlacePickups, which copies each level's pickup list back into the survivor and item rows.
 * The result is shared, so the rows stay at one address however many owners hold it.
 */
#include "game/core/config/GameConfig.h"

#include "game/core/config/Rows.h"

namespace torvane {

// A new table needs both a member in GameConfig and a line here.
void GameConfig::Describe(Type<GameConfig>& type) {
    type.Field("tutorialConfig", &GameConfig::tutorialConfig);
    type.Field("missionConfig", &GameConfig::missionConfig);
    type.Field("collectionConfig", &GameConfig::collectionConfig);
    type.Field("memberConfig", &GameConfig::memberConfig);
    type.Field("levelConfig", &GameConfig::levelConfig);
    type.Field("itemConfig", &GameConfig::itemConfig);
    type.Field("zoneConfig", &GameConfig::zoneConfig);
    type.Field("gadgetConfig", &GameConfig::gadgetConfig);
    type.Field("endlessChestConfig", &GameConfig::endlessChestConfig);
    type.Field("rewardConfig", &GameConfig::rewardConfig);
    type.Field("helicopterConfig", &GameConfig::helicopterConfig);
    type.Field("skinConfig", &GameConfig::skinConfig);
    type.Field("newsConfig", &GameConfig::newsConfig);
    type.Field("modelConfig", &GameConfig::modelConfig);
    type.Field("timerConfig", &GameConfig::timerConfig);
    type.Field("dialogConfig", &GameConfig::dialogConfig);
    type.Field("dialogActorConfig", &GameConfig::dialogActorConfig);
    type.Field("shopBundleConfig", &GameConfig::shopBundleConfig);
    type.Field("eventConfig", &GameConfig::eventConfig);
    type.Field("assetBundleConfig", &GameConfig::assetBundleConfig);
    type.Field("tipsConfig", &GameConfig::tipsConfig);
    type.Field("chestConfig", &GameConfig::chestConfig);
    type.Field("DailyLoginConfig", &GameConfig::DailyLoginConfig);
    type.Field("AndroidBundleConfig", &GameConfig::AndroidBundleConfig);
}

std::shared_ptr<GameConfig> GameConfig::FromValue(const Value& value, ReadContext& context) {
    auto config = std::make_shared<GameConfig>();
    Codec<GameConfig>::Read(value, *config, context);
    // Must follow the read, since it needs the levels as well as the rows that they name.
    config->PlacePickups();
    return config;
}

void GameConfig::PlacePickups() {
    for (const LevelConfigItem& level : levelConfig.levels) {
        int slot = 0;
        for (const std::string& id : level.pickupIds) {
            // Slots count from 1 and advance even for an id found in neither table. With the list
            // m1, x9, c1 and no row for x9, m1 gets slot 1 and c1 gets slot 3.
            ++slot;
            // Survivors are searched first, so an id present in both tables marks the survivor
            // alone. If two levels list the same survivor, the later level overwrites the earlier.
            if (MemberConfigItem* member = FindRow(memberConfig.members, &MemberConfigItem::m_id, id)) {
                member->m_level_id = level.id;
                member->m_level_pos = slot;
            } else if (auto* item = FindRow(collectionConfig.collections, &CollectionConfigItem::m_id, id)) {
                // An item gathers the ids of the levels that list it, but keeps a single slot:
                // that of the last one. Running this twice on the same tables would add the level
                // ids again.
                item->m_level_id.push_back(level.id);
                item->m_level_pos = slot;
            }
        }
    }
}

}  // namespace torvane
