/*
 * Gathers the state of the scene, the level and the saved game into two analytics events, one for
 * an advert attempt and one for the game going to the background. Both can be sent from the menu,
 * where level details do not apply, so the helpers test for the menu first. When the level manager
 * is absent outside the menu, they log it and fall back to Normal, and the event still goes out.
 */
#include "game/services/ads/AdAnalytics.h"

#include "engine/scene/Scenes.h"
#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/services/analytics/P_AnalyticsManager.h"

namespace torvane::AdAnalytics {
namespace {

// The menu is known by its scene name alone. If the scene is renamed, this text must follow, or
// the menu will be reported as the game.
bool IsInMenu() {
    return Scenes::Current().Name() == "StartScene";
}

GameMode CurrentGameMode() {
    if (IsInMenu()) return GameMode::Normal;
    if (!LevelManager::instance) {
        Log::Error(
            "Trying to log analytics event for playing ad and were not in the menu scene yet the LevelManager is null");
        return GameMode::Normal;
    }
    const GameMode mode = LevelManager::instance->m_GameMode;
    // This only leaves a trace in the log: the mode is returned all the same.
    if (mode != GameMode::Endless && !LevelManager::CurrentLevelData())
        Log::Info(
            "Trying to log analytics event on completing level yet it's not in the level dict and it's also not "
            "endless.");
    return mode;
}

GameState CurrentGameState() {
    if (IsInMenu()) return GameState::Normal;
    if (LevelManager::instance) return LevelManager::instance->m_GameState;
    Log::Warning(
        "Trying to access level manager for analytic logging but it is null, even though we are not in main menu");
    return GameState::Normal;
}

}  // namespace

// P_AdManager calls this before it counts the attempt, so NumCoinEarningAdsWatched leaves out the
// current one: the fourth coin advert is reported with 3.
void ReportAttempt(AdType type) {
    const GameData& game = *Global::GameData();
    P_AnalyticsManager::MiscEvent("AttemptedToPlayAd",
                                  {
                                      {"AdType", EnumName(type)},
                                      {"AdOrigin", IsInMenu() ? "Menu" : "Game"},
                                      {"SceneName", Scenes::Current().Name()},
                                      {"GameMode", EnumName(CurrentGameMode())},
                                      {"NumPermanentStarsCollected", game.m_NumPermanentPickupsCollected},
                                      {"NumCoinEarningAdsWatched", game.m_NumCoinEarningAdsWatched},
                                  });
}

void ReportSoftClose() {
    const Ref<GameData> game = Global::GameData();
    // Three of the values come from the saved game, so without it no event is sent.
    if (!game) return Log::Error("Game data is null and we are not in editor: something really bad has happened");

    // P_GameManager is read only outside the menu. In the menu the zero vector stands in for the
    // grapple point.
    const Vec2 lastGrapple = IsInMenu() ? Vec2(0) : P_GameManager::instance->m_LastPlaceConnectedGrappleTo;
    // This may be null, as it is tested below, and NumDeaths is then 0.
    const Ref<LevelData> level = LevelManager::CurrentLevelData();
    P_AnalyticsManager::MiscEvent("AppSoftClosed",
                                  {
                                      {"InGame", !IsInMenu()},
                                      {"GameState", EnumName(CurrentGameState())},
                                      {"LastGrappledPoint", Codec<Vec2>::Write(lastGrapple)},
                                      {"NumDeaths", level ? level->m_NumTimesFailed : 0},
                                      {"SceneName", Scenes::Current().Name()},
                                      {"NumRecoveriesOfferedEver", game->m_NumRecoveriesOfferedEver},
                                      {"NumRecoveriesTakenEver", game->m_NumRecoveriesTakenEver},
                                      {"NumPermanentStarsCollected", game->m_NumPermanentPickupsCollected},
                                  });
}

}  // namespace torvane::AdAnalytics
