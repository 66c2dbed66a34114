#pragma once

#include <span>

#include "engine/scene/Component.h"
#include "game/core/util/TextUtil.h"
#include "game/liveops/timers/TimerType.h"

namespace torvane {

class P_GameManager;

/// The online parameters that tune the game, with their built-in defaults. They are read at start-up and on each entry
/// to the main menu, and written into the tables of timers, events and bundles. Its statics are safe without a manager.
class LiveOpsManager final : public Component {
public:
    static inline Ref<LiveOpsManager> Instance;

    static void Setup(P_GameManager& gameManager);
    void Init(P_GameManager& gameManager);
    void AddListener();
    void RemoveListener();

    void UpdateOnlineParameters();
    /// Only GadgetByAD has a cool-down that changes: it grows with each gadget taken.
    void UpdateTimer(TimerType type) const;
    /// A duration of 0 or less changes nothing.
    static void SetTimerCD(TimerType type, int duration);
    void PrintInfo() const;

    /// The online text, or else the built-in one. Each of these is empty for a key that it does not know.
    static std::string GetParameter(std::string_view key);
    static std::string GetSDKParameter(std::string_view key);
    static std::string GetDefaultParameter(std::string_view key);
    static std::string GetEditorParameter(std::string_view key);

    /// The texts of a switch that is on, in any case.
    static constexpr std::array<std::string_view, 3> m_boolValueExpress{"on", "1", "true"};

    /// A text that is missing or does not parse reads as 0 or off.
    template <class T>
    static T GetParameter(std::string_view key) {
        const std::string text = GetParameter(key);
        if (text.empty())
            Log::Info("--- Try to get value {0} is fail, return default: {1}..", key, TextArgument(T{}).text);
        if constexpr (std::same_as<T, bool>) {
            return std::ranges::count(m_boolValueExpress, std::string_view(ToLower(text))) > 0;
        } else {
            return Util::ToValue(text, T{});
        }
    }

    static float EndlessSosTime() { return Instance ? Instance->m_endlessSosTime : 5; }
    static float DeathGadgetPushTime() { return Instance ? Instance->m_deathGadgetPushTime : 5; }
    static float TipsShowTime() { return Instance ? Instance->m_tipsShowTime : 0; }
    static int AdInterstitialRound() { return Instance ? Instance->m_adInterstitialRound : 1; }
    static int AdInterstitialDelay() { return Instance ? Instance->m_adInterstitialDelay : 0; }
    static int QuickDeathSkipResurrect() { return Instance ? Instance->m_quickDeathSkipResurrect : 0; }
    static int TutorialFallingInfoTime() { return Instance ? Instance->m_tutorialFallingInfoTime : 0; }
    static int EndlessGadgetCD() { return Instance ? Instance->m_endless_gadget_cd : 0; }
    /// How many gadgets can be had for adverts.
    static int GadgetFreeCount();

    static bool AdMissionReplaceSwitch() { return Instance && Instance->m_adMissionReplaceSwitch; }
    static bool AdMissionReloadSwitch() { return Instance && Instance->m_adMissionReloadSwitch; }
    static bool AdResurrectSwitch() { return Instance && Instance->m_resurrectSwicth; }
    static bool AdDoubleCoinSwitch() { return Instance && Instance->m_adDoubleCoinSwicth; }
    static bool AdGadgetPushSwitch() { return Instance && Instance->m_adGadgetPushSwicth; }
    static bool AdInterstitialSwitch() { return Instance && Instance->m_adInterstitialSwicth; }
    static bool CommunitySwitch() { return Instance && Instance->m_communitySwitch; }
    static bool ShareSwitch() { return Instance && Instance->m_shareSwitch; }
    static bool RateSwitch() { return Instance && Instance->m_rateSwitch; }
    static bool GadgetFreeSwitch() { return Instance && Instance->m_adGadgetFreeSwitch; }
    static bool EndlessGadgetSwitch() { return Instance && Instance->m_endless_gadget_switch; }
    static bool GameServiceSwitch() { return Instance && Instance->m_game_service_Switch; }
    /// Whether anything is offered for real money.
    static bool ShowIAP();

private:
    struct Parameter;
    static std::span<const Parameter> Parameters();

    void ReadParameters();
    void PushCoolDowns() const;
    void PushGadgetCoolDown() const;
    void PushBundlePrices() const;

    Ref<P_GameManager> m_gameManager;

    // Cool-downs, times and delays are in seconds.
    bool m_adMissionReplaceSwitch = false;
    int m_adMissionReplaceCD = 0;
    bool m_adMissionReloadSwitch = false;
    int m_adMissionReloadCD = 0;
    int m_adMissionRefillCD = 0;
    bool m_resurrectSwicth = false;
    int m_resurrectCD = 0;
    bool m_adGadgetPushSwicth = false;
    int m_adGadgetPushCD = 0;
    int m_adDoubleCoinCD = 0;
    bool m_adDoubleCoinSwicth = false;
    bool m_adInterstitialSwicth = false;
    int m_adInterstitialRound = 0;
    int m_adInterstitialCD = 0;
    int m_adInterstitialDelay = 0;
    int m_dailyloginBonusCD = 0;
    float m_endlessSosTime = 0;
    float m_deathGadgetPushTime = 0;
    int m_quickDeathSkipResurrect = 0;
    int m_tutorialFallingInfoTime = 0;
    bool m_communitySwitch = false;
    bool m_shareSwitch = false;
    bool m_rateSwitch = false;
    bool m_showIAP_china = true;
    bool m_showIAP_global = true;
    bool m_adGadgetFreeSwitch = false;
    std::string m_adGadgetFreeCD = "0_300_600_900_1800_3600_7200";
    float m_tipsShowTime = 0;
    bool m_endless_gadget_switch = false;
    int m_endless_gadget_cd = 0;
    bool m_game_service_Switch = false;
    std::string m_coin_bundles_price;
};

}  // namespace torvane
