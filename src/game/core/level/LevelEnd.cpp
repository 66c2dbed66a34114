/*
 * Turns a tap on the level's flag into a pull on the climber, and the climber's arrival into the
 * end of the level. Both go out as static events, which LevelManager answers by moving its game
 * state on. The arrival also starts a timed sequence that opens the end screen and later ends the
 * fireworks. Reset stops that sequence and puts the flag back for a new life.
 */
#include "game/core/level/LevelEnd.h"

#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/level/LevelManager.h"

namespace torvane {
namespace {

constexpr auto kFireworksSound = "event:/FX/Level/Fireworks";
constexpr float kFireworksVolumeBehindScreen = 0.2f;

}  // namespace

REGISTER_COMPONENT(LevelEnd);

void LevelEnd::Describe(Type<LevelEnd>& type) {
    type.Extends<SceneObject>();
    type.Required("m_AutoSuckToLocation", &LevelEnd::m_AutoSuckToLocation);
    type.Required("m_WinParticles", &LevelEnd::m_WinParticles);
    type.Required("m_AnimRaiseFlag", &LevelEnd::m_AnimRaiseFlag);
    type.Field("m_DelayBeforeLoadingEndScreen", &LevelEnd::m_DelayBeforeLoadingEndScreen);
    type.Field("m_FireworksDuration", &LevelEnd::m_FireworksDuration);
    type.State("m_ConnectedGrappleToFlag", &LevelEnd::m_ConnectedGrappleToFlag);
    type.Operation("PerformTriggeredAction", &LevelEnd::PerformTriggeredAction);
}

void LevelEnd::OnCreate() {
    SceneObject::OnCreate();
    m_AutoSuckLocationPos = m_AutoSuckToLocation->Position();
}

void LevelEnd::OnPickDown() {
    // The rope obeys without asking, so it must not hear of a tap while the climber is dead or still aboard.
    const LevelManager& level = *LevelManager::instance;
    const bool isClimbing =
        level.m_GameState == GameState::Normal || level.m_GameState == GameState::SuckToEndMarkerSequence;
    // Taps during the pull still count, because m_ConnectedGrappleToFlag is set only on arrival.
    if (isClimbing && !level.IsGamePaused() && !m_ConnectedGrappleToFlag)
        OnConnectedToEndMarker.Raise(m_AutoSuckLocationPos);
}

void LevelEnd::PerformTriggeredAction() {
    // Raised even if no tap came before the arrival, so that LevelManager goes from Normal through
    // SuckToEndMarkerSequence to LevelEndSequence.
    if (!m_ConnectedGrappleToFlag) OnConnectedToEndMarker.Raise(m_AutoSuckLocationPos);
    m_ConnectedGrappleToFlag = true;

    m_WinParticles->Play();
    m_SoundEventFireworks = SoundManager::Instance().PlayEvent(kFireworksSound, GetNode());
    m_AnimRaiseFlag->Play("FlagRising");
    OnReachingEndMarker.Raise(GetNode().Position());
    StartSequence(CR_ShowEndScreenAfterDelay());
    Log::Info("Starting end sequence...");
}

Sequence LevelEnd::CR_ShowEndScreenAfterDelay() {
    co_await Seconds(m_DelayBeforeLoadingEndScreen);
    while (LevelManager::instance->IsGamePaused()) co_await EndOfFrame();
    // With the defaults, the screen opens 2 seconds after the arrival and the fireworks go on
    // quietly behind it for 6 more.
    SoundManager::Instance().UpdateEventParameter(m_SoundEventFireworks, {"volume", kFireworksVolumeBehindScreen});
    OnReachedEndOfLevelScreen.Raise();

    co_await Seconds(m_FireworksDuration);
    SoundManager::Instance().StopEvent(m_SoundEventFireworks, /*fadeout=*/true);
    m_WinParticles->Stop();
}

void LevelEnd::Reset() {
    SceneObject::Reset();
    StopAllSequences();  // or the end screen would open over the new life
    // The stopped sequence can no longer end the fireworks, so sound and particles are stopped
    // here.
    SoundManager::Instance().StopEvent(m_SoundEventFireworks, /*fadeout=*/false);
    m_WinParticles->Stop();
    m_WinParticles->Clear();
    m_ConnectedGrappleToFlag = false;
    m_AnimRaiseFlag->Play("Reset");
}

}  // namespace torvane
