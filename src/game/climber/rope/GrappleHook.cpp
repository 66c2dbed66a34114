/*
 * Flies the hook from a launch point to a target and shows it as flying, holding or hidden by
 * switching two renderers. LaunchGrapple records the flight, OnUpdate advances it until Arrive
 * ends it, and ReturnGrappleEndToPlayer puts the hook away at any point. These stages are
 * announced by static events, through which GrappleFollower keeps the climber's hand in step.
 * SetNewParent moves the pivot that the hook hangs from.
 */
#include "game/climber/rope/GrappleHook.h"

#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/climber/PlayerController.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/save/GameData.h"
#include "game/presentation/camera/CameraShaker.h"

namespace torvane {
namespace {

constexpr std::string_view kSummerSkinId = "1000155";
/// The hook has three prongs, so this covers every way that it can lie.
constexpr float kMaxTwistDegrees = 120;

}  // namespace

REGISTER_COMPONENT(GrappleHook);

void GrappleHook::Describe(Type<GrappleHook>& type) {
    type.Extends<SceneObject>();
    type.Required("m_GrappleHookTravellingObj", &GrappleHook::m_GrappleHookTravellingObj);
    type.Required("m_GrappleHookConnectedObj", &GrappleHook::m_GrappleHookConnectedObj);
    type.Required("m_GrappleSpeedModifierOverDist", &GrappleHook::m_GrappleSpeedModifierOverDist);
    type.Field("m_GrappleFireOutSpeed", &GrappleHook::m_GrappleFireOutSpeed);
    type.Required("m_DummyEndTarget", &GrappleHook::m_DummyEndTarget);
    type.Required("m_ParticlesConnectGrappleSnow", &GrappleHook::m_ParticlesConnectGrappleSnow);
    type.Required("m_ParticlesConnectGrappleHardIce", &GrappleHook::m_ParticlesConnectGrappleHardIce);
    type.Field("m_ParticlesConnectGrappleSummer", &GrappleHook::m_ParticlesConnectGrappleSummer);
    type.State("m_GrappleTravellingToTarget", &GrappleHook::m_GrappleTravellingToTarget);
}

void GrappleHook::OnCreate() {
    SceneObject::OnCreate();
    m_GrappleHookTravellingRenderer = m_GrappleHookTravellingObj->GetComponent<MeshRenderer>();
    m_GrappleHookConnectedRenderer = m_GrappleHookConnectedObj->GetComponent<MeshRenderer>();
    m_GrappleHookAnimator = GetNode().GetComponentInChildren<Animator>();
}

void GrappleHook::OnStart() {
    SceneObject::OnStart();
    // The direct parent is the pivot, so the place to return to is one level up.
    m_OriginalParent = GetNode().Parent()->Parent();
    m_OriginalScale = GetNode().LocalScale();
    m_OriginalRotation = GetNode().LocalRotation();
    GlobalEvents::OnPlayerKilled.Subscribe(this, &GrappleHook::HandleEventPlayerKilled);
}

void GrappleHook::Reset() {
    SceneObject::Reset();
    m_ParticlesConnectGrappleSnow->Stop();
    m_ParticlesConnectGrappleSnow->Clear();
    m_lastSurfaceAttachedToWasHardIce = false;
}

void GrappleHook::LaunchGrapple(const Vec3& initialPosition, const Vec3& target) {
    OnGrappleLaunchedOut.Raise();
    SoundManager& sounds = SoundManager::Instance();
    // Cuts off the sound of the last shot, so that quick shots do not overlap.
    sounds.StopEvent(m_SoundEventLaunchGrapple, false);
    m_SoundEventLaunchGrapple =
        sounds.PlayEvent(PlayerController::GetSoundEventPath(CharFXEvent::ShootingOutGrapple), GetNode());

    m_GrappleHookConnectedRenderer->SetEnabled(false);
    m_GrappleHookTravellingRenderer->SetEnabled(true);
    m_GrappleHookAnimator->PlayDefault();
    m_GrappleHookTravellingObj->SetRotation(LookRotation(target - initialPosition));
    m_GrappleHookConnectedObj->Rotate(AngleAxis(Random().Range(0.0f, kMaxTwistDegrees), kForward), Space::Local);

    m_GrappleLaunchPos = initialPosition;
    GetNode().SetPosition(initialPosition);
    m_DummyEndTarget->SetPosition(target);
    m_GrappleTravellingToTarget = true;
    // Fixed for the whole flight, although OnUpdate and Arrive read the target's position afresh
    // from m_DummyEndTarget.
    m_InitialDistanceOfGrappleToTarget = Distance(initialPosition, target);
    m_CurrentGrappleDistanceFromLaunchPos = 0;
    CameraShaker::instance->StartCamShake(ShakeType::LaunchGrapple);
}

// Reads the curve at the share of the flight done: 5 of 20 units reads it at 0.25, and a value of
// 0.8 there gives 80 at a base speed of 100. The curve has to start above 0, or the hook would
// never leave the launch point.
float GrappleHook::SpeedAt(float flown, float wholeDistance) const {
    return m_GrappleSpeedModifierOverDist.Evaluate(InverseLerp(0, wholeDistance, flown)) * m_GrappleFireOutSpeed;
}

void GrappleHook::OnUpdate() {
    if (!m_GrappleTravellingToTarget) return;

    float& flown = m_CurrentGrappleDistanceFromLaunchPos;
    flown += SpeedAt(flown, m_InitialDistanceOfGrappleToTarget) * Clock::DeltaTime();
    // Checked before the move, so the hook is never placed past its target: 19.5 of 20 units plus
    // 1.6 in this frame goes straight to Arrive.
    if (flown >= m_InitialDistanceOfGrappleToTarget) return Arrive();
    GetNode().SetPosition(m_GrappleLaunchPos + Normalized(m_DummyEndTarget->Position() - m_GrappleLaunchPos) * flown);
}

void GrappleHook::Arrive() {
    // Cleared before the event, because a listener may call ConnectToHardIce during it, and
    // GripEffect reads the flag afterwards.
    m_lastSurfaceAttachedToWasHardIce = false;
    GetNode().SetPosition(m_DummyEndTarget->Position());
    m_GrappleTravellingToTarget = false;
    OnGrappleConnectedToTarget.Raise(m_DummyEndTarget->Position2D());

    // LaunchGrapple switched this renderer on, so finding it off means that a listener has just
    // called ReturnGrappleEndToPlayer. Carrying on would show a hook that has been put away.
    const bool wasSentBack = !m_GrappleHookTravellingRenderer->IsEnabled();
    if (wasSentBack) return;
    m_GrappleHookTravellingRenderer->SetEnabled(false);
    m_GrappleHookConnectedRenderer->SetEnabled(true);
    CameraShaker::instance->StartCamShake(ShakeType::ConnectGrappleSnow);
    GripEffect().Play();
}

ParticleSystem& GrappleHook::GripEffect() const {
    const Ref<GameData> game = Global::GameData();
    // This effect is optional and goes before the other two, even on hard ice.
    if (m_ParticlesConnectGrappleSummer && game && game->m_CurrentCharId == kSummerSkinId)
        return *m_ParticlesConnectGrappleSummer;
    return m_lastSurfaceAttachedToWasHardIce ? *m_ParticlesConnectGrappleHardIce : *m_ParticlesConnectGrappleSnow;
}

void GrappleHook::ConnectToHardIce() {
    m_lastSurfaceAttachedToWasHardIce = true;
    m_GrappleHookAnimator->Play(m_GrappleComeLooseAnimName);
}

void GrappleHook::ReturnGrappleEndToPlayer() {
    CancelGrappleTravellingToTarget();
    m_GrappleHookTravellingRenderer->SetEnabled(false);
    m_GrappleHookConnectedRenderer->SetEnabled(false);
    // Raised even if the hook was already in, so listeners have to bear a repeat.
    OnGrappleReturnedToPlayer.Raise();
}

void GrappleHook::HandleEventPlayerKilled(CauseOfDeath cause) {
    if (cause != CauseOfDeath::ChallengeFailed) ReturnGrappleEndToPlayer();
}

void GrappleHook::SetNewParent(Ref<Node> newParent) {
    // The pivot takes up the new parent's turn and scale, so that they never distort the hook.
    const Ref<Node> pivot = GetNode().Parent();
    // Taken off first, so that resetting the pivot does not drag the hook along.
    GetNode().SetParent({});
    pivot->SetLocalPosition(Vec3(0));
    pivot->SetLocalScale(Vec3(1));
    pivot->SetLocalRotation(kNoRotation);
    pivot->SetParent(newParent);
    GetNode().SetParent(pivot);
}

void GrappleHook::ResetParentToOriginal() {
    SetNewParent(m_OriginalParent);
    // These are relative to the pivot, so they go on once the hook is back under it. The position
    // is left for LaunchGrapple to set.
    GetNode().SetLocalScale(m_OriginalScale);
    GetNode().SetLocalRotation(m_OriginalRotation);
}

void GrappleHook::HookScaleSet(float scale) {
    // Scales the two shapes and not the hook's own node, so ResetParentToOriginal leaves this
    // scale alone.
    m_GrappleHookTravellingObj->SetLocalScale(Vec3(scale));
    m_GrappleHookConnectedObj->SetLocalScale(Vec3(scale));
}

void GrappleHook::SetHookMesh(std::shared_ptr<const Mesh> travellingMesh, std::shared_ptr<const Mesh> connectedMesh) {
    m_GrappleHookTravellingRenderer->SetMesh(std::move(travellingMesh));
    m_GrappleHookConnectedRenderer->SetMesh(std::move(connectedMesh));
}

}  // namespace torvane
