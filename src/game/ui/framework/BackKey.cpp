/*
 * Tries the possible meanings of a back press in a fixed order and stops at the first that
 * applies: hurrying the death watch, waiting for an arriving screen, leaving the game-over screen,
 * toggling the pause, zooming the map out, closing the top screen. Each helper returns true if it
 * has used up the press, so their order in GoBack decides which one wins.
 */
#include "game/ui/framework/BackKey.h"

#include "game/climber/gadgets/screens/UIChooseGadgetsScreen.h"
#include "game/core/GlobalEvents.h"
#include "game/core/level/LevelManager.h"
#include "game/menus/map/LevelMenu.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/framework/UISceneMenu.h"
#include "game/ui/gameover/UIGameOver.h"
#include "game/ui/level/DeathWatch.h"
#include "game/ui/level/FailMenu.h"
#include "game/ui/level/UIGamePause.h"

namespace torvane {
namespace {

bool IsClimbing() {
    return LevelManager::instance && LevelManager::instance->m_GameState == GameState::Normal;
}

void TogglePause() {
    const Ref<UIGamePause> pause = UIRoot::FindInChild<UIGamePause>();
    if (pause && pause->IsLive()) {
        pause->ButtonClose();
    } else {
        UIRoot::ShowSubMenu<UIGamePause>();
    }
}

bool HurryDeathWatch() {
    const Ref<DeathWatch> watch = UIRoot::FindInChild<DeathWatch>();
    if (!watch || !watch->IsWatching()) return false;
    watch->Hurry();
    return true;
}

bool LeaveGameOver() {
    const Ref<UIGameOver> gameOver = UIRoot::FindInChild<UIGameOver>();
    if (!gameOver || !gameOver->m_GroupActive) return false;
    // Without a recorded outcome the press does nothing here, yet it still counts as used, so it
    // cannot fall through to the pause menu or the exit.
    if (gameOver->HasRecordedOutcome()) gameOver->ReturnToStartScene();
    return true;
}

bool ZoomMapOut() {
    const Ref<LevelMenu> map = UIRoot::FindInChild<LevelMenu>();
    if (!map || !map->isScaleWolrd) return false;
    map->ButtonClose();
    return true;
}

bool CloseScreen() {
    const Ref<UISceneMenu> host = UIRoot::CurrentSceneMenu();
    if (!host || !host->HasAnyMenu()) return false;

    if (const Ref<FailMenu> offer = host->LastSubMenu().As<FailMenu>()) {
        offer->Button_SkipCountdown();  // merely hiding it would leave the attempt without an end
    } else if (const Ref<UIChooseGadgetsScreen> choice = host->LastSubMenu().As<UIChooseGadgetsScreen>()) {
        choice->ButtonPlay();  // and hiding this one would leave it without a start
    } else {
        GlobalEvents::OnMenuClose.Raise();
    }
    return true;
}

/// For the one frame before it becomes current, a screen would not hear a request to close.
bool IsScreenArriving() {
    const Ref<UISceneMenu> host = UIRoot::CurrentSceneMenu();
    const Ref<UIGroupSubMenu> top = host ? host->LastSubMenu() : nullptr;
    // UIGroupSubMenu sets m_Current in the frame after a screen is shown, so a top screen that is
    // active but not current is still on its way in.
    return top && top->m_GroupActive && top != UIGroupSubMenu::m_Current;
}

}  // namespace

// With isGuided set, a press can still hurry the death watch or toggle the pause during a climb,
// but closes no other screen. Outside a climb it then gives false, which UIRoot answers with the
// exit request.
bool BackKey::GoBack(bool isGuided) {
    if (HurryDeathWatch() || IsScreenArriving()) return true;
    if (!isGuided && LeaveGameOver()) return true;
    if (IsClimbing()) {
        TogglePause();
        return true;
    }
    return !isGuided && (ZoomMapOut() || CloseScreen());
}

}  // namespace torvane
