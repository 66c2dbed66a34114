/*
 * Takes a new player from the map into the first level without a press. Run puts up the click mask
 * and starts a sequence that waits for notices and the map, plays the map's fade-in, then selects
 * the level and departs. Menu and level events take the mask down again, and the first level
 * finished ends the step.
 */
#include "game/tutorial/steps/TutorialFirstGameFadeInto.h"

#include "game/core/GlobalEvents.h"
#include "game/core/level/LevelManager.h"
#include "game/menus/map/LevelMenu.h"
#include "game/progression/map/MapZoneManager.h"
#include "game/services/sdk/P_PelqoSDKManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {
namespace {

constexpr float kSecondsBeforeDeparture = 1.5f;

}  // namespace

REGISTER_COMPONENT(TutorialFirstGameFadeInto);

void TutorialFirstGameFadeInto::OnCreate() {
    // Subscribed at creation rather than in Run, so that a menu that becomes ready before the step
    // runs is still remembered in m_isMainMenuReady.
    GlobalEvents::OnMainMenuReady.Subscribe(this, &TutorialFirstGameFadeInto::OnMainMenuReady);
}

bool TutorialFirstGameFadeInto::Run() {
    if (!TutorialBase::Run()) return false;
    LevelManager::OnLevelLoaded.Subscribe(this, &TutorialFirstGameFadeInto::OnLevelLoaded);
    GlobalEvents::OnLevelFinished.Subscribe(this, &TutorialFirstGameFadeInto::OnLevelFinished);
    OpenClickMask();
    UIRoot::FindInChild<LevelMenu>()->ShowContent(true);
    StartSequence(CR_ShowAni());
    return true;
}

void TutorialFirstGameFadeInto::Finish() {
    TutorialBase::Finish();
    LevelManager::OnLevelLoaded.UnsubscribeAll(this);
    GlobalEvents::OnLevelFinished.UnsubscribeAll(this);
}

void TutorialFirstGameFadeInto::OnMainMenuReady() {
    m_isMainMenuReady = true;
    CloseClickMask();
}

void TutorialFirstGameFadeInto::OnLevelLoaded() {
    m_isMainMenuReady = false;
    CloseClickMask();
}

void TutorialFirstGameFadeInto::OnLevelFinished() {
    AnalyticsTutorialData("2");
    Finish();
}

Sequence TutorialFirstGameFadeInto::CR_ShowAni() {
    while (P_PelqoSDKManager::HasFCM()) {
        CloseClickMask();
        Log::Info("The first flight waits for the play-time notice");
        co_await EndOfFrame();
    }
    // The sequence ends here, so the mask has to come down first. Past this point, either a
    // required consent or a ready menu ends the frame-by-frame wait.
    if (TutorialManager::IsShowPolic()) co_return CloseClickMask();
    while (!TutorialManager::IsConsentRequired() && !m_isMainMenuReady) co_await EndOfFrame();

    if (const Ref<LevelMenu> map = UIRoot::FindInChild<LevelMenu>())
        map->StartFirstGameFadeIn(WhileAlive(this, [this] { ShowDialog(); }));
}

void TutorialFirstGameFadeInto::ShowDialog() {
    MapZoneManager::instance()->SelectLevel(LEVEL_ID);
    Log::Info("ShowDialogShowDialogShowDialogShowDialog");
    // Asked again because the answer may have changed while the fade-in played. The level stays
    // selected, but no departure is scheduled.
    if (P_PelqoSDKManager::HasFCM()) return CloseClickMask();
    UIRoot::CallAtNextFrame(WhileAlive(this, [this] { DepartFor(LEVEL_ID); }), Seconds(kSecondsBeforeDeparture));
}

}  // namespace torvane
