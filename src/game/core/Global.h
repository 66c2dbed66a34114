#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class GameData;
enum class ItemType;
enum class MissionCatalog;
struct ChestConfig;
struct ChestConfigItem;
struct CollectionConfig;
struct CollectionConfigItem;
struct DialogActorConfig;
struct DialogConfig;
struct EventConfig;
struct GadgetConfig;
struct GadgetConfigItem;
struct GameConfig;
struct HelicopterConfig;
struct LevelConfig;
struct MemberConfig;
struct MemberConfigItem;
struct MissionConfig;
struct MissionConfigItem;
struct NewsConfig;
struct PlayerSkinConfig;
struct RewardConfig;
struct ShopBundleConfig;
struct ShopBundleConfigItem;
struct TimerConfig;
struct TipsConfig;
struct TipsConfigItem;
struct TutorialConfig;
struct ZoneConfig;
struct ZoneConfigItem;

/// The way to the game's tables and to the saved game. There is one for the whole run.
class Global final : public Component {
public:
    static constexpr std::string_view GLOBAL_PREFAB_PATH = "Global";
    static inline Ref<Global> instance;
    static inline bool didInitOnce = false;

    static void Describe(Type<Global>& type);
    /// Creates the holder, unless there is one.
    static Sequence Setup();

    /// Null before Setup.
    static GameConfig* Config();
    /// Empty until the game manager has begun to load it.
    static Ref<torvane::GameData> GameData();

    // Asking for a table or a row before Setup is a fault.

    static torvane::TutorialConfig& TutorialConfig();
    static torvane::MissionConfig& MissionConfig();
    static torvane::CollectionConfig& CollectionConfig();
    static torvane::MemberConfig& MemberConfig();
    static torvane::ZoneConfig& ZoneConfig();
    static torvane::LevelConfig& LevelConfig();
    static torvane::GadgetConfig& GadgetConfig();
    static torvane::HelicopterConfig& HelicopterConfig();
    static torvane::PlayerSkinConfig& PlayerSkinConfig();
    static torvane::NewsConfig& NewsConfig();
    static torvane::RewardConfig& RewardConfig();
    static torvane::TimerConfig& TimerConfig();
    static torvane::DialogConfig& DialogConfig();
    static torvane::DialogActorConfig& DialogActorConfig();
    static torvane::ShopBundleConfig& ShopBundleConfig();
    static torvane::EventConfig& EventConfig();
    static torvane::TipsConfig& TipsConfig();
    static torvane::ChestConfig& ChestConfig();

    // A missing row is null.

    static const MissionConfigItem* GetMissionConfig(std::string_view id);
    static std::vector<const MissionConfigItem*> GetMissionConfigByHUDType(MissionCatalog type);
    static ItemType GetItemType(std::string_view itemId);
    static const CollectionConfigItem* GetCollectionItem(std::string_view id);
    static const MemberConfigItem* GetMemberInfo(std::string_view id);
    static const ZoneConfigItem* GetZoneConfigItem(std::string_view zoneId);
    static const GadgetConfigItem* GetGadgetConfig(std::string_view id);
    static const TipsConfigItem* GetTipsConfig(std::string_view id);
    static ShopBundleConfigItem* GetShopBundle(std::string_view id);
    static ShopBundleConfigItem* GetShopBundleByProductId(std::string_view id);
    static const ChestConfigItem* GetChestRewardsById(std::string_view chestId);

    static std::string Translate(std::string_view key);
    /// The language's name, not its code.
    static std::string CurrentLanguage();
    static void SetCurrentLanguage(std::string_view name);
    static bool LangIsChineseSimplified();
    /// Seconds since 1970 in UTC, by the device's clock.
    static int64_t GetLocalTimeStamp();

    void OnCreate() override;

private:
    static GameConfig& Tables() { return *instance->m_config; }
    Sequence CR_PrefabLoad();

    std::shared_ptr<GameConfig> m_config;
};

}  // namespace torvane
