/*
 * Stages the helicopter's flights by placing the carrier, playing a clip on the animator below it
 * and hiding the body when it has left. Most flights start from the events subscribed to in
 * OnStart, the intro and the rescue from direct calls. The intro prepares what later flights use:
 * it finds the helicopter, starts the rotor sound and measures the offset for the drop-off. The
 * climber is attached to the body when a level starts and gets its old parent back when the climb
 * begins.
 */
#include "game/core/level/IntroSequence.h"

#include "engine/anim/Animator.h"
#include "engine/physics/RigidBody3D.h"
#include "engine/render/Camera.h"
#include "game/climber/PlayerController.h"
#include "game/climber/gadgets/GadgetInPlayer.h"
#include "game/climber/model/PlayerInHelicopter.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/core/GlobalEvents.h"
#include "game/core/level/LevelEnd.h"
#include "game/core/level/LevelManager.h"
#include "game/core/util/Util.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/progression/helicopters/HelicopterDisplay.h"

namespace torvane {
namespace {

// The helicopter's animations are timed to these.
constexpr float kLingerSeconds = 1;
constexpr float kFlyAwaySeconds = 3;
constexpr float kRescueApproachSeconds = 2.5f;
constexpr float kRescueDepartureSeconds = 2.5f;

constexpr float kDropOffFlightStart = 0.65f;  // of the intro's flight
constexpr int kDropOffFrames = 100;
constexpr float kDropOffStep = 0.1f;  // units a frame

}  // namespace

REGISTER_COMPONENT(IntroSequence);

void IntroSequence::Describe(Type<IntroSequence>& type) {
    type.Required("m_IntroCamera", &IntroSequence::m_IntroCamera);
    type.Required("m_CameraPosOverTime", &IntroSequence::m_CameraPosOverTime);
    type.Operation("StartEndlessHelpSequence", &IntroSequence::StartEndlessHelpSequence);
}

// Both values are saved before a flight moves the carrier or the climber is attached to the
// helicopter, since they are needed to undo that.
void IntroSequence::OnCreate() {
    m_BackupOfParentPosition = Carrier().Position();
    m_Player = Scenes::FindComponent<PlayerController>();
    if (m_Player) m_PlayerParentBackup = m_Player->GetNode().Parent();
}

void IntroSequence::OnStart() {
    GlobalEvents::OnStartedClimbingMountain.Subscribe(this, &IntroSequence::HandleEventStartedClimbingMountain);
    GlobalEvents::OnPlayerStartingLevel.Subscribe(this, &IntroSequence::HandleEventStartingLevel);
    LevelManager::OnPlayerResurrecting.Subscribe(this, &IntroSequence::HandleEventPlayerResurrected);
    LevelEnd::OnReachingEndMarker.Subscribe(this, &IntroSequence::HandleEventReachedEndMarker);

    m_TargetCamera = Camera::Main();
    m_TargetCamPositionBackupZ = m_TargetCamera->GetNode().Position().z;
    m_InitialFOV = m_IntroCamera->FieldOfView();
    m_TargetCamera->SetEnabled(false);  // its manager switches it on again when the intro is over
}

// Keeps what it found, so repeated calls cost nothing. Without a level manager it leaves both
// references null, and Body() must not be used until a later call has succeeded.
void IntroSequence::GetHelicopterObject() {
    if (!LevelManager::instance || m_HeliRigidBody) return;
    Node& helicopter = LevelManager::instance->Helicopter()->GetNode();
    m_HeliFlyToReadPosAnim = helicopter.GetComponentInChildren<Animator>();
    m_HeliRigidBody = helicopter.GetComponentInChildren<RigidBody3D>();
}

Node& IntroSequence::Body() const {
    return m_HeliRigidBody->GetNode();
}

Node& IntroSequence::PlayerMarker() {
    return *LevelManager::instance->Helicopter()->m_playerMarker;
}

// The figure is created on first use and then only switched on and off. Without a climber or its
// gadget node it stays null, which is why it is tested again before use.
void IntroSequence::SetupPlayerInHelicopter() {
    if (!m_playerPH && m_Player && m_Player->m_GadgetInPlayer)
        m_playerPH = PlayerInHelicopter::Create(m_Player->m_GadgetInPlayer->GetNode());
    if (m_playerPH) m_playerPH->SetActive(true);
}

void IntroSequence::StartRotorSound() {
    m_SoundEventHeliFly = SoundManager::Instance().PlayEvent(SFXLib::FX::HeliFlying, Body());
}

void IntroSequence::RunHeliFlySequence(const Vec3& position, const std::string& state) {
    // A departure still under way would hide the body when it ends, up to four seconds after it
    // began, in the middle of the new flight.
    m_FlyAway.Stop();
    Carrier().SetPosition(position);
    GetHelicopterObject();
    m_HeliFlyToReadPosAnim->Play(state);
    // Restarts the rotor only if it has been started before and has since ended. Until the intro
    // starts it, the handle is None and the flight adds no sound.
    if (m_SoundEventHeliFly != SoundHandle::None && !SoundManager::Instance().IsPlaying(m_SoundEventHeliFly))
        StartRotorSound();
    // Earlier departures end by hiding the body.
    Util::SetVisible(Body(), true);
}

void IntroSequence::HandleEventStartingLevel() {
    RunHeliFlySequence(m_BackupOfParentPosition, m_HeliFlyHoverAtPositionAnimName);
    if (!m_Player) return;

    Node& climber = m_Player->GetNode();
    // The climber is put on the marker first and then attached to the body, so that it moves with
    // the helicopter until the climb begins.
    climber.SetPosition(PlayerMarker().Position());
    climber.SetRotation(PlayerMarker().Rotation());
    climber.SetParent(Body());
    SetupPlayerInHelicopter();
}

Sequence IntroSequence::CR_RunIntroSequence() {
    // The helicopter is reached through the level manager, and the lines below use it without a
    // test.
    co_await Until([] { return bool(LevelManager::instance); });
    GetHelicopterObject();
    // The camera blend lasts as long as the clip, so both arrive together.
    m_AnimDuration = Util::GetAnimationClipLength(*m_HeliFlyToReadPosAnim, m_HeliFlyToReadyPosAnimName);
    StartRotorSound();
    m_HeliFlyToReadPosAnim->Play(m_HeliFlyToReadyPosAnimName);

    const float startTime = Clock::Time();
    const float targetFOV = m_TargetCamera->FieldOfView();
    Node& target = m_TargetCamera->GetNode();
    // Only the depth is put back; x and y stay where the level's camera is now.
    target.SetPosition(WithZ(target.Position2D(), m_TargetCamPositionBackupZ));
    const Node& camera = m_IntroCamera->GetNode();
    // A copy of the starting pose, because the blend moves this camera. Blending from its current
    // pose would add each step to the one before.
    const Pose from{camera.Position(), camera.Rotation()};
    co_await NextFrame();
    SetupPlayerInHelicopter();
    co_await CR_BlendCameras(startTime, from, targetFOV);

    m_IntroCamera->SetEnabled(false);
    // Measured now that the clip has run its length and the helicopter is at the ready position.
    // Adding it to the spot where the climber should be gives the place for the carrier.
    m_OriginalOffsetFromHeliPlayerPosToBaseStartPos = Carrier().Position() - PlayerMarker().Position();
    OnFinishedIntroSequence.Raise();
}

Sequence IntroSequence::CR_BlendCameras(float startTime, Pose from, float targetFOV) {
    Node& camera = m_IntroCamera->GetNode();
    const Node& target = m_TargetCamera->GetNode();
    while (Clock::Time() < startTime + m_AnimDuration) {
        co_await EndOfFrame();
        // Two seconds into a four-second clip the curve is read at 0.5. The wait above may carry
        // the clock past the end, so the curve can be read slightly beyond 1; the cap keeps the
        // blend from overshooting the level's camera. The target's pose is read anew each frame,
        // so a moving camera is still met.
        const float blend = std::min(1.0f, m_CameraPosOverTime.Evaluate((Clock::Time() - startTime) / m_AnimDuration));
        camera.SetPosition(Slerp(from.position, target.Position(), blend));
        camera.SetRotation(Slerp(from.rotation, target.Rotation(), blend));
        m_IntroCamera->SetFieldOfView(Lerp(m_InitialFOV, targetFOV, blend));
    }
}

void IntroSequence::HandleEventStartedClimbingMountain() {
    if (m_Player) m_Player->GetNode().SetParent(m_PlayerParentBackup);
    if (m_playerPH) m_playerPH->SetActive(false);
    // The handle is kept so that RunHeliFlySequence can break the departure off.
    m_FlyAway = StartSequence(CR_FlyHeliAway());
}

// The sound is told to wind down as the helicopter leaves and is stopped three seconds later, when
// the body is hidden.
Sequence IntroSequence::CR_FlyHeliAway() {
    co_await Seconds(kLingerSeconds);
    SoundManager::Instance().UpdateEventParameter(m_SoundEventHeliFly, {"stop", 1});
    m_HeliFlyToReadPosAnim->Play(m_HeliFlyAwayAfterIntroAnimName);
    co_await Seconds(kFlyAwaySeconds);
    SoundManager::Instance().StopEvent(m_SoundEventHeliFly, /*fadeout=*/true);
    Util::SetVisible(Body(), false);
}

void IntroSequence::HandleEventPlayerResurrected() {
    const Vec2 safe = m_Player->m_Grapple->m_LastSafeGrapplePosition;
    const Vec3& offset = m_OriginalOffsetFromHeliPlayerPosToBaseStartPos;
    // With an offset of (2, 1) and a last safe hold at (30, 50), the carrier goes to (32, 51),
    // which brings the marker to (30, 50) once the helicopter is in its ready pose.
    const Vec2 dropOff = safe + XY(offset);
    Log::Info(
        "HandleEventPlayerResurrected. m_LastSafeGrapplePosition: ({:.1f}, {:.1f}) original offset from heli: "
        "({:.1f}, {:.1f}, {:.1f})final ressurect pos: ({:.1f}, {:.1f})",
        safe.x, safe.y, offset.x, offset.y, offset.z, dropOff.x, dropOff.y);
    Carrier().SetPosition(WithZ(dropOff, Carrier().Position().z));
    StartSequence(CR_Resurrect(safe));
}

Sequence IntroSequence::CR_Resurrect(Vec2 position) {
    Log::Info("CR_Resurrect");
    Node& helicopter = *Body().Parent();
    // In the carrier's space, so that a restart in mid-slide takes the helicopter along.
    const Vec3 target = helicopter.LocalPosition();
    // Only the end of the flight: the player may shoot at once, and must not be far from the hold when they do.
    m_HeliFlyToReadPosAnim->Restart(m_HeliFlyToReadyPosAnimName, kDropOffFlightStart);
    // Slides in from 99 steps of 0.1, or 9.9 units, to the left. The last pass has framesLeft at 0
    // and lands exactly on the target. The slide is counted in frames, so its length in seconds
    // depends on the frame rate.
    for (int framesLeft = kDropOffFrames - 1; framesLeft >= 0; --framesLeft) {
        helicopter.SetLocalPosition(target - kRight * (kDropOffStep * static_cast<float>(framesLeft)));
        co_await EndOfFrame();
    }
    // Listeners get the safe hold itself, not the carrier's position, and only after the slide is
    // over.
    OnPlayerResurrectionFinished.Raise(position);
}

Sequence IntroSequence::CR_EndlessHelp() {
    const Node& climber = m_Player->GetNode();
    RunHeliFlySequence(climber.Position(), m_HeliFlyEndlessHelpAnimName);
    // The climber may still be moving, so the carrier follows it every frame until the approach
    // ends. The arrival time is fixed once, before the first pass.
    for (const float arrival = Clock::Time() + kRescueApproachSeconds; Clock::Time() < arrival;) {
        Carrier().SetPosition(climber.Position());
        co_await NextFrame();
    }

    m_Player->Kill(CauseOfDeath::SOS);
    SetupPlayerInHelicopter();
    m_Player->ResetForGameplay();
    // The body stays visible while the rest of the clip carries it off.
    co_await Seconds(kRescueDepartureSeconds);
    Util::SetVisible(Body(), false);
}

void IntroSequence::HandleEventReachedEndMarker(Vec3 flagPosition) {
    RunHeliFlySequence(flagPosition, m_HeliFlyInOnFinishingLevelAnimName);
}

}  // namespace torvane
