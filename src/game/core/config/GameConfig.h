#pragma once

#include "game/core/config/AndroidBundleConfig.h"
#include "game/core/config/AssetBundleConfig.h"
#include "game/core/config/CollectionConfig.h"
#include "game/core/config/DailyLoginConfig.h"
#include "game/core/config/DialogActorConfig.h"
#include "game/core/config/DialogConfig.h"
#include "game/core/config/EndlessChestConfig.h"
#include "game/core/config/GadgetConfig.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/config/ModelConfig.h"
#include "game/core/config/NewsConfig.h"
#include "game/core/config/PlayerSkinConfig.h"
#include "game/core/config/RewardConfig.h"
#include "game/core/config/ShopBundleConfig.h"
#include "game/core/config/TimerConfig.h"
#include "game/core/config/TipsConfig.h"
#include "game/missions/MissionConfig.h"
#include "game/progression/collections/MemberConfig.h"
#include "game/progression/helicopters/HelicopterConfig.h"
#include "game/progression/zones/ZoneConfig.h"
#include "game/tutorial/TutorialConfig.h"

namespace torvane {

/// Every table of the game. Rows are neither added nor removed while it runs, so a pointer to one may be kept.
struct GameConfig {
    static constexpr std::string_view kResourceKind = "tables";

    static void Describe(Type<GameConfig>& type);
    static std::shared_ptr<GameConfig> FromValue(const Value& value, ReadContext& context);

    TutorialConfig tutorialConfig;
    MissionConfig missionConfig;
    CollectionConfig collectionConfig;
    MemberConfig memberConfig;
    LevelConfig levelConfig;
    ItemConfig itemConfig;
    ZoneConfig zoneConfig;
    GadgetConfig gadgetConfig;
    EndlessChestConfig endlessChestConfig;
    RewardConfig rewardConfig;
    HelicopterConfig helicopterConfig;
    PlayerSkinConfig skinConfig;
    NewsConfig newsConfig;
    ModelConfig modelConfig;
    TimerConfig timerConfig;
    DialogConfig dialogConfig;
    DialogActorConfig dialogActorConfig;
    ShopBundleConfig shopBundleConfig;
    EventConfig eventConfig;
    AssetBundleConfig assetBundleConfig;
    TipsConfig tipsConfig;
    ChestConfig chestConfig;
    torvane::DailyLoginConfig DailyLoginConfig;
    torvane::AndroidBundleConfig AndroidBundleConfig;

private:
    /// Tells each survivor and item where it lies, so that this is written once, in the level's row.
    void PlacePickups();
};

}  // namespace torvane
