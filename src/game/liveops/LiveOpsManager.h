#pragma once

#include "engine/scene/Component.h"
#include "game/liveops/timers/TimerType.h"

namespace torvane {

class P_GameManager;

/// The online parameters that tune the game, with their built-in defaults.
// TODO: only the interface so far.
class LiveOpsManager final : public Component {
public:
    static inline Ref<LiveOpsManager> Instance;

    static void Setup(P_GameManager&) {}
    void UpdateTimer(TimerType) {}

    template <class T>
    static T GetParameter(const std::string& /*key*/) {
        return {};
    }

    static float EndlessSosTime() { return 5; }
    static float DeathGadgetPushTime() { return 5; }
    static float TipsShowTime() { return 5; }
    static int AdInterstitialRound() { return 1; }
    static int AdInterstitialDelay() { return 0; }
    static int QuickDeathSkipResurrect() { return 10; }
    static int TutorialFallingInfoTime() { return 0; }
    static int EndlessGadgetCD() { return 0; }
    static int GadgetFreeCount() { return 0; }
    static bool ShowIAP() { return true; }
    static bool AdMissionReplaceSwitch() { return false; }
    static bool AdMissionReloadSwitch() { return false; }
    static bool AdResurrectSwitch() { return true; }
    static bool AdDoubleCoinSwitch() { return false; }
    static bool AdGadgetPushSwitch() { return false; }
    static bool AdInterstitialSwitch() { return false; }
    static bool CommunitySwitch() { return false; }
    static bool ShareSwitch() { return false; }
    static bool RateSwitch() { return false; }
    static bool GadgetFreeSwitch() { return false; }
    static bool EndlessGadgetSwitch() { return false; }
    static bool GameServiceSwitch() { return false; }
};

}  // namespace torvane
