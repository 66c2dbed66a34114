#pragma once

#include "game/core/LevelType.h"
#include "game/devtools/DebugKey.h"
#include "game/ui/framework/UIGroup.h"

namespace torvane {

class GameData;
enum class AdResult;

/// The developer's menu: cheats that grant, unlock and reset progress, switches of render features, advert tests,
/// and the stored debug switches that gameplay consults. It stands in for the scene's screens while it shows, with one
/// page for the map and one for a level. A full release never has one, and there every switch reads 0.
class DebugMenu final : public UIGroup {
public:
    static void Describe(Type<DebugMenu>& type);

    // The switches, each a stored preference under its name

    static int GetDebugValue(DebugKey key);
    static bool GetDebugSwitch(DebugKey key) { return GetDebugValue(key) != 0; }
    static void SetDebugValue(DebugKey key, int value);
    /// Any value but 0 turns it off.
    static void SwitchDebug(DebugKey key);

    // The panel

    void SetActiveState(bool switchOn) override;
    void Button_Close() { SetActiveState(false); }

    // Cheats

    static void GiveExtraFunds();
    static void ResetAllProgress();
    static void UnlockAllLevels();
    static void DailyLanding();
    static void UnlockCurZone();
    static void UnlockNextZone();
    static void UnlockAllMembers();
    static void UnlockAllItems();
    /// Marks every pickup slot of the level. It answers false whatever happened.
    static bool SetAllPickupStateForLevel(const std::string& levelId, bool isCollected);
    static void AddAllGadgets();
    static void ToggleHDR();
    static void DisableShadow();
    static void DisablePostProcessing();
    static void DoubleClickToUnlock() { SwitchDebug(DebugKey::DoubleClickToUnlock); }
    static void EndlessGadget() { SwitchDebug(DebugKey::EndlessGadgets); }
    static void EndlessPickupBomb() { SwitchDebug(DebugKey::EndlessPickupBomb); }
    static void TutorialFinish();
    /// Takes effect at the next launch, when the tutorials read their progress again.
    static void DeleteTuturial();
    static void FillOneMission();
    static void ReloadMenu();
    static void ShowRewardedVideoAd();
    static void PrepareInterstitialAd();
    static void ShowInterstitial();
    static void DelegateOnDebugAdFinished(AdResult result);
    static void OpenAutoQA();

    /// 0 until the HDR switch is first used, then 1 for on and -1 for off.
    static inline int m_allowHDR = 0;

private:
    void OnStart() override;
    /// Every record of the saved game's levels of that type.
    static void CollectAllPickupsOfType(LevelType type);
    static void ApplyHDR();

    Ref<Node> m_MenuMain;
    Ref<Node> m_MenuInGame;
};

}  // namespace torvane
