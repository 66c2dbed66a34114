/*
 * Fades a prompt in once a level has loaded, and hides it again on an update that finds the level
 * in a state other than LevelWaitBeforeStartSequence.
 */
#include "game/core/level/TapToStartPrompt.h"

#include "game/core/level/LevelManager.h"

namespace torvane {
namespace {

/// As long as the level ignores taps.
constexpr float kFadeInSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(TapToStartPrompt);

void TapToStartPrompt::OnCreate() {
    UIGroup::OnCreate();
    LevelManager::OnLevelLoaded.Subscribe(this, [this] { SetActiveStateWithFade(true, kFadeInSeconds); });
}

void TapToStartPrompt::OnUpdate() {
    if (LevelManager::instance->m_GameState != GameState::LevelWaitBeforeStartSequence) SetActiveState(false);
}

}  // namespace torvane
