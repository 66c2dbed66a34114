/*
 * Runs an avalanche as a timed sequence: a warning with rumble and camera shake, then the main
 * snow, then a fade. PerformTriggeredAction starts it, and m_AvalancheActive keeps a second run
 * from starting over the first. The sequence's own end, a finished level and Reset all end it
 * through StopAvalanche, which starts the fade only on a soft stop.
 */
#include "game/world/hazards/Avalanche.h"

#include "engine/particles/ParticleSystem.h"
#include "game/core/GlobalEvents.h"
#include "game/core/level/LevelManager.h"
#include "game/endless/EndlessModeManager.h"
#include "game/missions/P_MissionManager.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/presentation/camera/CameraFollower.h"
#include "game/presentation/camera/CameraShaker.h"

namespace torvane {
namespace {

bool IsEndless() {
    return LevelManager::instance->m_GameMode == GameMode::Endless;
}

// Modes other than endless allow it at once. In endless the manager decides; if there is none, an
// error is logged and the avalanche goes ahead.
bool IsAllowedHere() {
    if (!IsEndless()) return true;
    if (!EndlessModeManager::instance) {
        Log::Error("We are in endless mode but there is no EndlessModeManager");
    } else if (!EndlessModeManager::instance->AreAvalanchesAllowed()) {
        Log::Info("Trying to make an avalanche occur but we are in endless and avalanches are disabled for this scene");
        return false;
    }
    return true;
}

}  // namespace

REGISTER_COMPONENT(Avalanche);

void Avalanche::Describe(Type<Avalanche>& type) {
    type.Extends<SceneObject>();
    type.Required("m_AvalancheWarningParticles", &Avalanche::m_AvalancheWarningParticles);
    type.Required("m_AvalancheMainParticles", &Avalanche::m_AvalancheMainParticles);
    type.Required("m_AnchorSoundLocation", &Avalanche::m_AnchorSoundLocation);
    type.Field("m_AdvanceWarningBeforeAvalancheStarts", &Avalanche::m_AdvanceWarningBeforeAvalancheStarts);
    type.Field("m_TimeToEmitParticlesFor", &Avalanche::m_TimeToEmitParticlesFor);
    type.Field("m_TimeToEmitParticlesForEndless", &Avalanche::m_TimeToEmitParticlesForEndless);
    type.Field("m_ShakeFadeOutTime", &Avalanche::m_ShakeFadeOutTime);
    type.State("m_AvalancheActive", &Avalanche::m_AvalancheActive);
    type.Operation("PerformTriggeredAction", &Avalanche::PerformTriggeredAction);
}

void Avalanche::OnCreate() {
    SceneObject::OnCreate();
    m_CameraFollower = GetComponent<CameraFollower>();
    GlobalEvents::OnLevelFinished.Subscribe(this, &Avalanche::OnLevelFinished);
}

void Avalanche::Reset() {
    SceneObject::Reset();
    // m_AvalancheActive is already false during a fade, so the check on the next line would not
    // catch one.
    StopAllSequences();  // a fade too, which would credit the next life with surviving
    if (m_AvalancheActive) StopAvalanche(true);
    m_AvalancheMainParticles->Clear();
    m_AvalancheWarningParticles->Clear();
}

void Avalanche::OnLevelFinished() {
    if (m_AvalancheActive) StopAvalanche(false);
}

void Avalanche::PerformTriggeredAction() {
    if (!IsAllowedHere()) return;
    if (m_CameraFollower) m_CameraFollower->StartFollowing();
    // A trigger during a running avalanche gets no further than the camera follower. Once the flag
    // is down, a new trigger also cancels a fade still waiting from the last run.
    if (std::exchange(m_AvalancheActive, true)) return;
    StopAllSequences();
    StartSequence(CR_RunAvalancheSequence());
}

Sequence Avalanche::CR_RunAvalancheSequence() {
    co_await EndOfFrame();
    m_SoundEventAvalancheWarning =
        SoundManager::Instance().PlayEvent("event:/FX/Enviro/AvalanchePreRumble", m_AnchorSoundLocation);
    CameraShaker::instance->StartCamShake(ShakeType::Avalanche);
    m_AvalancheWarningParticles->Play();
    co_await Seconds(m_AdvanceWarningBeforeAvalancheStarts);

    m_SoundEventAvalancheSequence =
        SoundManager::Instance().PlayEvent("event:/FX/Enviro/AvalancheSnowFalling", m_AnchorSoundLocation);
    m_AvalancheWarningParticles->Stop();
    m_AvalancheMainParticles->Play();
    // With the defaults outside endless, snow starts about 2 seconds after the trigger and stops
    // at about 5, and the fade ends at about 6.2. Endless emits for 4 seconds instead of 3.
    co_await Seconds(IsEndless() ? m_TimeToEmitParticlesForEndless : m_TimeToEmitParticlesFor);
    StopAvalanche(false);
}

void Avalanche::StopAvalanche(bool HardStop) {
    m_AvalancheActive = false;
    // This must come before the fade is started below, or it would cancel the fade as well.
    StopAllSequences();
    m_AvalancheMainParticles->Stop();
    m_AvalancheWarningParticles->Stop();
    if (m_CameraFollower) m_CameraFollower->StopFollowing();
    // Both sounds loop: a soft stop lets them die away by their own fade, a hard one cuts them.
    SoundManager::Instance().StopEvent(m_SoundEventAvalancheWarning, !HardStop);
    SoundManager::Instance().StopEvent(m_SoundEventAvalancheSequence, !HardStop);
    if (!HardStop) StartSequence(CR_FadeOutAvalancheEffects());
}

// The shake outlasts the snow by m_ShakeFadeOutTime. The mission event is raised only if this wait
// runs to its end, so anything that stops the sequences first also withholds it.
Sequence Avalanche::CR_FadeOutAvalancheEffects() {
    co_await Seconds(m_ShakeFadeOutTime);
    CameraShaker::instance->StopCamShake(ShakeType::Avalanche);
    P_MissionManager::OnEventDisasterEnd();
}

}  // namespace torvane
