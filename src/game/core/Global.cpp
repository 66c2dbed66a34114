/*
 * Gives the rest of the game static access to the config tables and the saved game, through one
 * component that outlives scene changes. Setup loads and instantiates the holder, OnCreate records
 * it as the instance, and from then on the table getters go through Tables, which dereferences the
 * instance without a test. Lookups by id are passed on to the table concerned. The saved game
 * takes another path, through P_GameManager, so it can be absent while the tables are there.
 */
#include "game/core/Global.h"

#include "engine/platform/Localization.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/Rows.h"
#include "game/core/save/GameData.h"
#include "game/core/util/ScriptLocalization.h"

namespace torvane {
namespace {

constexpr std::string_view kMemberControllers[] = {
    "AnimatorController/Members/TQ_AN_Normal",
    "AnimatorController/Members/TQ_AN_Short",
    "AnimatorController/Members/TQ_AN_Tall",
};
// With three controllers the requests fall at about 0, 0.2 and 0.4 s, which spreads the work over
// many frames.
constexpr float kSecondsBetweenPreloads = 0.2f;

}  // namespace

REGISTER_COMPONENT(Global);

void Global::Describe(Type<Global>& type) {
    type.Required("m_config", &Global::m_config);
}

Sequence Global::Setup() {
    if (!instance) {
        const Ref<Node> holder = LoadTemplate(GLOBAL_PREFAB_PATH);
        co_await EndOfFrame();
        // If the template does not load, no holder is made here and the instance stays null, so
        // Config gives null.
        if (holder) Instantiate(holder)->SetName(std::string(GLOBAL_PREFAB_PATH));
    }
    // Both paths come through here, so the caller waits a frame even when the holder was there
    // already.
    co_await EndOfFrame();
}

void Global::OnCreate() {
    // The exchange sets the flag and returns its old value in one go. A second copy finds it true
    // and removes its own node before it can replace the instance.
    if (std::exchange(didInitOnce, true)) return Destroy(GetNode());

    instance = this;
    GetNode().KeepAcrossScenes();
    const auto preload = [this] { StartSequence(CR_PrefabLoad()); };
    P_GameManager::OnGameDataInitialised.Subscribe(this, preload);
    // The data may have been ready before this component existed; the event has then been raised
    // already, and the subscription alone would miss it.
    if (P_GameManager::instance && P_GameManager::instance->m_GameDataInitialised) preload();
}

Sequence Global::CR_PrefabLoad() {
    for (const std::string_view path : kMemberControllers) {
        m_config->memberConfig.GetMemberController(path);
        co_await Seconds(kSecondsBetweenPreloads);
    }
}

GameConfig* Global::Config() {
    return instance ? instance->m_config.get() : nullptr;
}

Ref<GameData> Global::GameData() {
    return P_GameManager::instance ? P_GameManager::instance->m_GameData.get() : nullptr;
}

// Within the class this name means the function and hides the type, so a body that needs the type
// writes torvane:: in front, as GetShopBundleByProductId does. The same holds for the table
// getters below.
TutorialConfig& Global::TutorialConfig() {
    return Tables().tutorialConfig;
}

MissionConfig& Global::MissionConfig() {
    return Tables().missionConfig;
}

CollectionConfig& Global::CollectionConfig() {
    return Tables().collectionConfig;
}

MemberConfig& Global::MemberConfig() {
    return Tables().memberConfig;
}

ZoneConfig& Global::ZoneConfig() {
    return Tables().zoneConfig;
}

LevelConfig& Global::LevelConfig() {
    return Tables().levelConfig;
}

GadgetConfig& Global::GadgetConfig() {
    return Tables().gadgetConfig;
}

HelicopterConfig& Global::HelicopterConfig() {
    return Tables().helicopterConfig;
}

PlayerSkinConfig& Global::PlayerSkinConfig() {
    return Tables().skinConfig;
}

NewsConfig& Global::NewsConfig() {
    return Tables().newsConfig;
}

RewardConfig& Global::RewardConfig() {
    return Tables().rewardConfig;
}

TimerConfig& Global::TimerConfig() {
    return Tables().timerConfig;
}

DialogConfig& Global::DialogConfig() {
    return Tables().dialogConfig;
}

DialogActorConfig& Global::DialogActorConfig() {
    return Tables().dialogActorConfig;
}

ShopBundleConfig& Global::ShopBundleConfig() {
    return Tables().shopBundleConfig;
}

EventConfig& Global::EventConfig() {
    return Tables().eventConfig;
}

TipsConfig& Global::TipsConfig() {
    return Tables().tipsConfig;
}

ChestConfig& Global::ChestConfig() {
    return Tables().chestConfig;
}

const MissionConfigItem* Global::GetMissionConfig(std::string_view id) {
    return MissionConfig().FindItemById(id);
}

std::vector<const MissionConfigItem*> Global::GetMissionConfigByHUDType(MissionCatalog type) {
    // The const view of the rows suits the pointers to const that are returned.
    return SelectRows(std::as_const(MissionConfig().missions), &MissionConfigItem::catalog, type);
}

ItemType Global::GetItemType(std::string_view itemId) {
    return Tables().itemConfig.GetItemType(itemId);
}

const CollectionConfigItem* Global::GetCollectionItem(std::string_view id) {
    return CollectionConfig().FindItemById(id);
}

const MemberConfigItem* Global::GetMemberInfo(std::string_view id) {
    return MemberConfig().FindItemById(id);
}

const ZoneConfigItem* Global::GetZoneConfigItem(std::string_view zoneId) {
    return ZoneConfig().GetZoneById(zoneId);
}

const GadgetConfigItem* Global::GetGadgetConfig(std::string_view id) {
    return GadgetConfig().FindGadgetById(id);
}

const TipsConfigItem* Global::GetTipsConfig(std::string_view id) {
    return TipsConfig().FindTipsById(id);
}

// The row is not const, unlike those of the other lookups, so a caller can change it through the
// pointer.
ShopBundleConfigItem* Global::GetShopBundle(std::string_view id) {
    return ShopBundleConfig().FindBundle(id);
}

ShopBundleConfigItem* Global::GetShopBundleByProductId(std::string_view id) {
    Log::Info("ShopBundleConfig:{}", ClassName(typeid(torvane::ShopBundleConfig)));
    Log::Info("{}", ShopBundleConfig().bundles.size());
    if (ShopBundleConfig().bundles.empty()) return nullptr;
    return ShopBundleConfig().FindBundleByProductId(id);
}

const ChestConfigItem* Global::GetChestRewardsById(std::string_view chestId) {
    Log::Info("GetChestConfigById:{}", chestId);
    return ChestConfig().FindRewardConfigById(chestId);
}

std::string Global::Translate(std::string_view key) {
    return ScriptLocalization::Get(key, /*FixForRTL=*/true);
}

std::string Global::CurrentLanguage() {
    return Localization::LanguageName();
}

void Global::SetCurrentLanguage(std::string_view name) {
    Localization::SetLanguage(name);
}

bool Global::LangIsChineseSimplified() {
    const std::string name = CurrentLanguage();
    // Both words must occur, in either order: "Chinese (Simplified)" passes and "Chinese
    // (Traditional)" does not.
    return Contains(name, "Chinese") && Contains(name, "Simplified");
}

int64_t Global::GetLocalTimeStamp() {
    return Calendar::UnixTime();
}

}  // namespace torvane
