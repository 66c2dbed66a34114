#include "game/missions/views/LevelObjective.h"

#include "engine/ui/text/Text.h"
#include "game/core/GlobalEvents.h"
#include "game/core/level/LevelManager.h"
#include "game/core/util/ScriptLocalization.h"
#include "game/core/util/Util.h"

namespace torvane {
namespace {

constexpr float kShowSeconds = 1;
constexpr float kHideSeconds = 1.5f;

bool IsEndless() {
    return LevelManager::instance && LevelManager::instance->m_GameMode == GameMode::Endless;
}

}  // namespace

REGISTER_COMPONENT(LevelObjective);

void LevelObjective::Describe(Type<LevelObjective>& type) {
    type.Extends<UIGroup>();
    type.Required("m_TextObjective", &LevelObjective::m_TextObjective);
    type.Operation("HandleEventChallengesInitialised", &LevelObjective::HandleEventChallengesInitialised);
}

void LevelObjective::OnCreate() {
    // A hidden panel is switched off, and would never start: it listens from its creation.
    UIGroup::OnCreate();
    // Asked now, as the level's scene arrives: its sub-levels, loaded before the level says it is ready, count as
    // scenes loaded after it.
    m_cameFromAnotherScene = Util::WasThereADifferentSceneLoadedBeforeThis();
    LevelManager::OnLevelLoaded.Subscribe(this, &LevelObjective::HandleEventLevelLoaded);
    GlobalEvents::OnStartedClimbingMountain.Subscribe(this, &LevelObjective::HandleEventStartedClmibingMountain);
}

std::string LevelObjective::ObjectiveText(int bestMetres) {
    if (bestMetres == 0) return ScriptLocalization::LevelIntro_ObjectiveEndlessMode();
    return ScriptLocalization::LevelIntro_ObjectiveEndlessMode_BeatPreviousScore() + std::to_string(bestMetres) +
           ScriptLocalization::Hud_Metres();
}

void LevelObjective::HandleEventLevelLoaded() {
    if (!IsEndless() || !m_cameFromAnotherScene) return;
    m_TextObjective->SetText(ObjectiveText(LevelManager::CurrentBestClimbMaxHeight()));
    SetActiveStateWithFade(true, kShowSeconds);
}

void LevelObjective::HandleEventStartedClmibingMountain() {
    if (m_GroupActive) SetActiveStateWithFade(false, kHideSeconds);
}

void LevelObjective::HandleEventChallengesInitialised() {
    if (IsEndless()) Log::Info("Challenges initialised for the endless objective");
    SetActiveStateWithFade(true, kShowSeconds);
}

}  // namespace torvane
