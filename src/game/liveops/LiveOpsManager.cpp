/*
 * Fetches tunable values by key, keeps them in fields, and passes them on to the timers and the
 * shop. A text from the online service wins; an empty one gives way to the table of defaults. One
 * table ties keys to fields, and both reading and logging run through it. Setup attaches the
 * manager and updates it at once, and each entry to the main menu repeats the update. The fields
 * must be read before anything is passed on, because switches among them decide which timers are
 * changed.
 */
#include "game/liveops/LiveOpsManager.h"

#include <variant>

#include "engine/platform/Localization.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/ShopBundleConfig.h"
#include "game/core/config/TimerConfig.h"
#include "game/liveops/LiveOpsConsts.h"
#include "game/liveops/events/EventConfig.h"
#include "game/services/sdk/P_PelqoSDKManager.h"

namespace torvane {

using namespace LiveOpsConsts;

namespace {

// Both views point at string literals, which live as long as the program, so the tables can be
// built at compile time.
struct Setting {
    std::string_view key;
    std::string_view text;
};

// Semicolons part the sections and commas the values, with the section's name first. Two events
// share this text, so a change here reaches both; the same holds for the summer text below.
constexpr std::string_view kSpringTuning =
    "ratio,0,0;types_ratio,50,30,20;coin,0,5,50,5,10,20,10,15,15,15,20,10,50,100,5;item,1,1;step,20,50,100,150,200";
constexpr std::string_view kSummerTuning =
    "ratio,0,0;coin,2,2,60,5,5,20,10,10,10,15,15,8,50,50,2;item,1,2;step,10,15,30,50,70;types_ratio,50,30,20";

// Values are kept as text, in the form the service gives, so that both sources go through the same
// conversion. A key without a row here reads as an empty text.
constexpr Setting m_parametersDefault[] = {
    {K_AD_MISSION_REPLACE_SWITCH, "on"},
    {K_AD_MISSION_REPLACE_CD, "7200"},
    {K_AD_MISSION_RELOAD_SWITCH, "on"},
    {K_AD_MISSION_RELOAD_CD, "1800"},
    {K_AD_MISSION_REFILL_CD, "7200"},
    {K_AD_RESURRECT_SWITCH, "on"},
    {K_AD_RESURRECT_CD, "0"},
    {K_AD_GADGET_PUSH_SWITCH, "on"},
    {K_AD_GADGET_PUSH_CD, "7200"},
    {K_AD_DOUBLE_COIN_CD, "21600"},
    {K_AD_DOUBLE_COIN_SWITCH, "on"},
    {K_AD_INTERSTITIAL_SWITCH, "on"},
    {K_AD_INTERSTITIAL_ROUND, "1"},
    {K_AD_INTERSTITIAL_CD, "600"},
    {K_AD_INTERSTITIAL_DELAY, "30"},
    {K_DAILYLOGIN_BONUS_CD, "21600"},
    {K_ENDLESS_SOS_TIME, "5"},
    {K_DEATH_GADGET_PUSH_TIME, "10"},
    {K_QUICK_DEATH_SKIP_RESURRECT, "10"},
    {K_TUTORIAL_FALLING_INFO_TIME, "3"},
    {K_COMMUNITY_SWITCH, "off"},
    {K_SHARE_SWITCH, "on"},
    {K_RATE_SWITCH, "on"},
    {K_SHOW_IAP_CHINA, "off"},
    {K_SHOW_IAP_GLOBAL, "on"},
    {K_AD_GADGET_FREE_SWITCH, "on"},
    {K_AD_GADGET_FREE_CD, "0_300_600_900_1800_3600_7200"},
    {K_TIPS_SHOW_TIME, "5"},
    {K_AD_ENDLESS_GADGET_SWITCH, "on"},
    {K_AD_ENDLESS_GADGET_CD, "60"},
    {K_GAME_SERVICE_SWITCH, "off"},
    {K_COIN_BUNDLES_PRICE, "4001_500,4002_1000,4003_2000,4004_3000,4005_4000,4006_5000"},

    {K_SPRINT_FESTIVAL_SWITCH, "off"},
    {K_SPRINT_FESTIVAL_START, "2018-12-1 00:00:00"},
    {K_SPRINT_FESTIVAL_END, "2019-1-31 23:59:59"},
    {K_SPRINT_FESTIVAL_CONFIG, kSpringTuning},

    {K_SPRING_EVENT_SWITCH, "off"},
    {K_SPRING_EVENT_START, "2019-2-21 09:43:00"},
    {K_SPRING_EVENT_END, "2019-3-31 23:59:59"},
    {K_SPRING_EVENT_CONFIG, kSpringTuning},

    {K_SUMMER_EVENT_SWITCH, "off"},
    {K_SUMMER_EVENT_START, "2019-7-25 09:43:00"},
    {K_SUMMER_EVENT_END, "2019-8-31 23:59:59"},
    {K_SUMMER_EVENT_CONFIG, kSummerTuning},

    {K_XMAS_EVENT_SWITCH, "off"},
    {K_XMAS_EVENT_START, "2019-8-25 09:43:00"},
    {K_XMAS_EVENT_END, "2020-8-31 23:59:59"},
    {K_XMAS_EVENT_CONFIG, kSummerTuning},
};

/// Where the values for trying things out differ from the defaults.
constexpr Setting m_parametersEditor[] = {
    {K_AD_MISSION_REPLACE_CD, "20"},
    {K_AD_MISSION_RELOAD_CD, "20"},
    {K_AD_MISSION_REFILL_CD, "20"},
    {K_AD_GADGET_PUSH_CD, "60"},
    {K_AD_DOUBLE_COIN_CD, "60"},
    {K_AD_INTERSTITIAL_CD, "60"},
    {K_DAILYLOGIN_BONUS_CD, "360"},
    {K_COMMUNITY_SWITCH, "on"},
    {K_SHOW_IAP_CHINA, "on"},
    {K_GAME_SERVICE_SWITCH, "on"},
    {K_SPRINT_FESTIVAL_START, "2019-1-24 09:43:00"},
    {K_SPRING_EVENT_END, "2019-5-31 23:59:59"},
};

// Gives an empty text for a key that the table lacks, which GetEditorParameter takes as a sign to
// use the default.
std::string TextOf(std::string_view key, std::span<const Setting> table) {
    const auto setting = std::ranges::find(table, key, &Setting::key);
    return std::string(setting == table.end() ? "" : setting->text);
}

// Without a gadget manager the count is 0, which selects the first wait in the list.
int GadgetsTakenByAdvert() {
    return P_GadgetManager::Instance ? P_GadgetManager::Instance->GadgetByAdCount() : 0;
}

}  // namespace

/// A key, and the field that its value is read into.
struct LiveOpsManager::Parameter {
    // Turns a list of types into a variant of pointers to fields of those types. A field of a new
    // type needs that type added to the list below.
    template <class... T>
    using AnyField = std::variant<T LiveOpsManager::*...>;

    std::string_view key;
    AnyField<bool, int, float, std::string> field;
    // A row with this off is still read, but stays out of the log.
    bool isPrinted = true;
};

// The order of the rows is the order in the log. The event keys have defaults but no row, so
// ReadParameters does not put them into fields here.
std::span<const LiveOpsManager::Parameter> LiveOpsManager::Parameters() {
    using Self = LiveOpsManager;
    // Static, because the returned span points into it after the call has ended.
    static constexpr Parameter kParameters[] = {
        {K_AD_MISSION_REPLACE_SWITCH, &Self::m_adMissionReplaceSwitch},
        {K_AD_MISSION_REPLACE_CD, &Self::m_adMissionReplaceCD},
        {K_AD_MISSION_RELOAD_SWITCH, &Self::m_adMissionReloadSwitch},
        {K_AD_MISSION_RELOAD_CD, &Self::m_adMissionReloadCD},
        {K_AD_MISSION_REFILL_CD, &Self::m_adMissionRefillCD},
        {K_AD_RESURRECT_SWITCH, &Self::m_resurrectSwicth},
        {K_AD_RESURRECT_CD, &Self::m_resurrectCD},
        {K_AD_GADGET_PUSH_SWITCH, &Self::m_adGadgetPushSwicth},
        {K_AD_GADGET_PUSH_CD, &Self::m_adGadgetPushCD},
        {K_AD_DOUBLE_COIN_CD, &Self::m_adDoubleCoinCD},
        {K_AD_DOUBLE_COIN_SWITCH, &Self::m_adDoubleCoinSwicth},
        {K_AD_INTERSTITIAL_SWITCH, &Self::m_adInterstitialSwicth},
        {K_AD_INTERSTITIAL_ROUND, &Self::m_adInterstitialRound},
        {K_AD_INTERSTITIAL_CD, &Self::m_adInterstitialCD},
        {K_AD_INTERSTITIAL_DELAY, &Self::m_adInterstitialDelay},
        {K_DAILYLOGIN_BONUS_CD, &Self::m_dailyloginBonusCD},
        {K_ENDLESS_SOS_TIME, &Self::m_endlessSosTime},
        {K_DEATH_GADGET_PUSH_TIME, &Self::m_deathGadgetPushTime},
        {K_QUICK_DEATH_SKIP_RESURRECT, &Self::m_quickDeathSkipResurrect},
        {K_TUTORIAL_FALLING_INFO_TIME, &Self::m_tutorialFallingInfoTime},
        {K_COMMUNITY_SWITCH, &Self::m_communitySwitch},
        {K_SHARE_SWITCH, &Self::m_shareSwitch},
        {K_RATE_SWITCH, &Self::m_rateSwitch},
        {.key = K_SHOW_IAP_CHINA, .field = &Self::m_showIAP_china, .isPrinted = false},
        {.key = K_SHOW_IAP_GLOBAL, .field = &Self::m_showIAP_global, .isPrinted = false},
        {K_AD_GADGET_FREE_SWITCH, &Self::m_adGadgetFreeSwitch},
        {K_AD_GADGET_FREE_CD, &Self::m_adGadgetFreeCD},
        {K_TIPS_SHOW_TIME, &Self::m_tipsShowTime},
        {K_AD_ENDLESS_GADGET_SWITCH, &Self::m_endless_gadget_switch},
        {K_AD_ENDLESS_GADGET_CD, &Self::m_endless_gadget_cd},
        {.key = K_GAME_SERVICE_SWITCH, .field = &Self::m_game_service_Switch, .isPrinted = false},
        {.key = K_COIN_BUNDLES_PRICE, .field = &Self::m_coin_bundles_price, .isPrinted = false},
    };
    return kParameters;
}

REGISTER_COMPONENT(LiveOpsManager);

void LiveOpsManager::Setup(P_GameManager& gameManager) {
    gameManager.GetNode().AddComponent<LiveOpsManager>()->Init(gameManager);
    Log::Info("----------------------------------: {}", Localization::LanguageCode());
}

// Instance is set first, so that whatever the first update reaches can already find the manager.
void LiveOpsManager::Init(P_GameManager& gameManager) {
    Instance = this;
    m_gameManager = gameManager;
    AddListener();
    UpdateOnlineParameters();
}

void LiveOpsManager::AddListener() {
    // Values that came in from the service since the last update take effect at the next entry to
    // the main menu.
    GlobalEvents::OnEnteringMainMenu.Subscribe(this, &LiveOpsManager::UpdateOnlineParameters);
}

void LiveOpsManager::RemoveListener() {
    // Has to name the same object and method as the subscription for the two to match.
    GlobalEvents::OnEnteringMainMenu.Unsubscribe(this, &LiveOpsManager::UpdateOnlineParameters);
}

// An empty answer counts as no answer, so the service cannot set a value to empty on purpose. With
// nothing online, tips_show_time gives its default of 5.
std::string LiveOpsManager::GetParameter(std::string_view key) {
    if (std::string online = GetSDKParameter(key); !online.empty()) return online;
    Log::Info("---- Try to fetch online param is fail, using defualt value: {}", key);
    return GetDefaultParameter(key);
}

std::string LiveOpsManager::GetSDKParameter(std::string_view key) {
    return P_PelqoSDKManager::GetOnlineParams(std::string(key));
}

std::string LiveOpsManager::GetDefaultParameter(std::string_view key) {
    return TextOf(key, m_parametersDefault);
}

// The editor table holds differences alone: ad_mission_replace_cd gives 20 from it, while
// ad_resurrect_cd has no row there and gives the default of 0.
std::string LiveOpsManager::GetEditorParameter(std::string_view key) {
    const std::string text = TextOf(key, m_parametersEditor);
    return text.empty() ? GetDefaultParameter(key) : text;
}

void LiveOpsManager::UpdateOnlineParameters() {
    Log::Info("UpdateOnlineParameters 1");
    ReadParameters();
    Log::Info("UpdateOnlineParameters 2");
    Global::EventConfig().UpdateAll();
    PrintInfo();
    PushCoolDowns();
    Log::Info("UpdateOnlineParameters 3");
    // The wait for a free gadget depends on how many were taken as well as on the parameters, so
    // it is handled apart from the fixed waits.
    if (m_adGadgetFreeSwitch) {
        Log::Info("UpdateOnlineParameters m_adGadgetFreeCD :{}", m_adGadgetFreeCD);
        Log::Info("UpdateOnlineParameters GadgetByAdCount :{}", GadgetsTakenByAdvert());
        PushGadgetCoolDown();
    }
    PushBundlePrices();
}

void LiveOpsManager::ReadParameters() {
    for (const Parameter& parameter : Parameters()) {
        // The field's own type selects the conversion, so a row cannot read its value as a type
        // that the field does not have.
        std::visit([&]<class T>(T LiveOpsManager::* field) { this->*field = GetParameter<T>(parameter.key); },
                   parameter.field);
    }
}

// A feature that is switched off keeps whatever duration its timer had; nothing is reset here. The
// mission refill and the daily bonus have no switch and are passed on regardless.
void LiveOpsManager::PushCoolDowns() const {
    SetTimerCD(TimerType::MissionRefill, m_adMissionRefillCD);
    if (m_adMissionReplaceSwitch) SetTimerCD(TimerType::MissionReplace, m_adMissionReplaceCD);
    if (m_adMissionReloadSwitch) SetTimerCD(TimerType::MissionReload, m_adMissionReloadCD);
    if (m_resurrectSwicth) SetTimerCD(TimerType::Resurrect, m_resurrectCD);
    if (m_adGadgetPushSwicth) SetTimerCD(TimerType::GadgetPush, m_adGadgetPushCD);
    if (m_adDoubleCoinSwicth) SetTimerCD(TimerType::DoubleCoin, m_adDoubleCoinCD);
    if (m_adInterstitialSwicth) SetTimerCD(TimerType::Interstitial, m_adInterstitialCD);
    if (m_endless_gadget_switch) SetTimerCD(TimerType::EndlessGadget, m_endless_gadget_cd);
    SetTimerCD(TimerType::DailyBonus, m_dailyloginBonusCD);
}

// Lets one timer be refreshed between full updates. Just the free gadget's wait changes with play,
// so other types are ignored, and so is this one while its switch is off.
void LiveOpsManager::UpdateTimer(TimerType type) const {
    if (type == TimerType::GadgetByAD && m_adGadgetFreeSwitch) PushGadgetCoolDown();
}

void LiveOpsManager::PushGadgetCoolDown() const {
    if (m_adGadgetFreeCD.empty()) Log::Error("GadgetFreeCD error");
    const std::vector<std::string> waits = Split(m_adGadgetFreeCD, '_');
    // The number taken so far picks the wait, and the last wait serves for all counts beyond it.
    // The default list has seven, at 0 to 6: after 2 gadgets the wait is 600, and after 9 the
    // index is held at 6, which gives 7200.
    const int index = std::clamp(GadgetsTakenByAdvert(), 0, static_cast<int>(waits.size()) - 1);
    SetTimerCD(TimerType::GadgetByAD, ParseInt(waits[index]).value_or(0));
}

// The entry 4001_500 sets the cost of bundle 4001 to 500. An entry that cannot be used is passed
// over and its bundle keeps its old cost, while the remaining entries still apply.
void LiveOpsManager::PushBundlePrices() const {
    for (const std::string& entry : Split(m_coin_bundles_price, ',')) {
        const std::vector<std::string> idAndPrice = Split(entry, '_');
        // Without an underscore there is no price to read.
        if (idAndPrice.size() < 2) continue;
        // A price is a whole number of coins: anything else would sell the bundle for nothing, or pay for taking it.
        if (ParseInt(idAndPrice[1]).value_or(-1) < 0) {
            Log::Warning("The price of bundle {} is not a number of coins: \"{}\"", idAndPrice[0], idAndPrice[1]);
            continue;
        }
        // An id that the shop does not know is skipped. The cost is kept as the text that was
        // checked, not as the parsed number.
        if (ShopBundleConfigItem* bundle = Global::GetShopBundle(idAndPrice[0])) bundle->cost = idAndPrice[1];
    }
}

// Writes into the shared timer table. A duration of zero or less leaves the timer's own duration
// alone, as does a type without a row, so the default of 0 for the resurrect wait changes nothing.
void LiveOpsManager::SetTimerCD(TimerType type, int duration) {
    TimerConfigItem* row = Global::TimerConfig().GetTimerConfig(type);
    if (row && duration > 0) row->m_duration = duration;
}

void LiveOpsManager::PrintInfo() const {
    // Gathered into one text, so that the values appear in the log as a single entry.
    std::string lines;
    for (const Parameter& parameter : Parameters()) {
        // The lambda is generic because the field may be any of the variant's types; each is
        // turned into text the same way.
        const TextArgument value = std::visit([&](auto field) { return TextArgument(this->*field); }, parameter.field);
        if (parameter.isPrinted) lines += fmt::format("{0} \t:\t {1}\n", parameter.key, value.text);
    }
    Log::Info("<color=#00ff00>------------ Online Parameter Info ------------</color>");
    Log::Info("<color=#00ff00>{0}</color>", lines);
    Log::Info("<color=#00ff00>------------ End ------------</color>");
}

// Counts the waits in the list and not the gadgets taken, so the default list gives 7. Before the
// manager exists it is 0.
int LiveOpsManager::GadgetFreeCount() {
    return Instance ? static_cast<int>(Split(Instance->m_adGadgetFreeCD, '_').size()) : 0;
}

// Purchases are shown while there is no manager to ask. After that the language picks the switch:
// by default, Simplified Chinese hides them and other languages show them.
bool LiveOpsManager::ShowIAP() {
    if (!Instance) return true;
    return Global::LangIsChineseSimplified() ? Instance->m_showIAP_china : Instance->m_showIAP_global;
}

}  // namespace torvane
