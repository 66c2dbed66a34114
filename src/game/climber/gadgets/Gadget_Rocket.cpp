/*
 * Flies the climber back to the last safe grapple position. Init records his depth, gravity,
 * colliders and body rotation while changing them for the flight, and OnPhysicsStep then steers
 * until he arrives, sticks or is knocked away. Game events and a new grapple shot can end the
 * flight too. Every ending goes through Land, which puts back what was changed, and m_onRunning
 * makes sure that this happens once a flight.
 */
#include "game/climber/gadgets/Gadget_Rocket.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/RigidBody3D.h"
#include "game/climber/PlayerController.h"
#include "game/climber/gadgets/GadgetInPlayer.h"
#include "game/climber/model/GrappleFollower.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/core/GlobalEvents.h"
#include "game/missions/ActionType.h"

namespace torvane {
namespace {

constexpr float kClearanceFromRock = 3;
constexpr float kClimberHeight = 2.5f;
// The wanted speed grows with the distance left, up to m_DistFromTargetToStartSlowingDown. With
// its default of 30, he is to fly at 48 from 50 units away, and at 16 from 10 units away.
constexpr float kSpeedPerUnitToGo = 1.6f;
constexpr float kArrivalDistance = 0.1f;

}  // namespace

REGISTER_COMPONENT(Gadget_Rocket);

void Gadget_Rocket::Describe(Type<Gadget_Rocket>& type) {
    type.Field("m_minStuckDistance", &Gadget_Rocket::m_minStuckDistance);
    type.Field("m_DistFromTargetToStartSlowingDown", &Gadget_Rocket::m_DistFromTargetToStartSlowingDown);
    type.Field("m_flyingGravityScale", &Gadget_Rocket::m_flyingGravityScale);
    type.Field("m_flyingAngle", &Gadget_Rocket::m_flyingAngle);
    type.Field("m_fx", &Gadget_Rocket::m_fx);
    type.State("m_lastSafePos", &Gadget_Rocket::m_lastSafePos);
}

void Gadget_Rocket::Init(Ref<PlayerController> pc) {
    GadgetBase::Init(pc);
    m_body2D = pc->m_RigidBody;
    m_model = pc->m_GadgetInPlayer;
    // Reads the climber's depth and gravity before anything else alters them, as Land restores
    // these values.
    LiftOffMountain();
    SetParent(*pc);
    GetNode().SetName(fmt::format("Rockte_{}", m_id++));
    if (m_fx) m_fx->Play();

    m_lastSafePos = pc->m_Grapple->m_LastSafeGrapplePosition;
    m_lastPlayerPos = PlayerPos2D();
    // CancelFlying measures from this height. After a launch at -20, the start of an avalanche is
    // ignored until he is above -17.5.
    m_launchHeight = m_lastPlayerPos.y;
    m_onRunning = true;

    // The pack may still be closing after an earlier flight, whose lock this one must not take for the usual state.
    m_model->FoldThrust();
    LockRotation();
    m_model->OpenThrust({});
    pc->m_Grapple->RetractGrappleLineBackToPlayer();
}

void Gadget_Rocket::AddListener() {
    GadgetBase::AddListener();
    GlobalEvents::OnActionEvent.Subscribe(this, &Gadget_Rocket::OnActionEvent);
    GlobalEvents::OnAvalencheStart.Subscribe(this, &Gadget_Rocket::CancelFlying);
    GlobalEvents::OnPlayerKilled.Subscribe(this, &Gadget_Rocket::OnPlayerDead);
}

void Gadget_Rocket::RemoveListener() {
    GadgetBase::RemoveListener();
    GlobalEvents::OnActionEvent.UnsubscribeAll(this);
    GlobalEvents::OnAvalencheStart.UnsubscribeAll(this);
}

void Gadget_Rocket::OnActionEvent(ActionType action, float) {
    using enum ActionType;
    if (action == TouchWaterfall || action == KickedByGoat || action == CaughtByMountaincat) StopFlying();
}

void Gadget_Rocket::CancelFlying() {
    // Dropped before he is back inside the level's bounds, he would never leave them again, and so fall for ever.
    if (PlayerPos().y > m_launchHeight + kClimberHeight) StopFlying();
}

void Gadget_Rocket::LiftOffMountain() {
    m_posZ = PlayerPos().z;
    SetDepth(m_posZ - kClearanceFromRock);
    for (const Ref<Collider2D>& collider : m_player->GetNode().GetComponentsInChildren<Collider2D>()) {
        // A collider that was already off is not listed, so that Land does not switch it on.
        if (!collider->IsEnabled()) continue;
        m_colliderBackup.push_back(collider);
        collider->SetEnabled(false);
    }
    m_originGravityScale = m_body2D->GravityScale();
    m_body2D->SetGravityScale(m_flyingGravityScale);
    m_body2D->SetAngularVelocity(0);
}

void Gadget_Rocket::SetDepth(float z) const {
    m_player->GetNode().SetPosition(WithZ(PlayerPos2D(), z));
}

void Gadget_Rocket::LockRotation() {
    const Ref<RigidBody3D> body = m_model->m_rigibody;
    const Ref<GrappleFollower> follower = m_model->m_grappleFollower;
    // Without a body there is nothing to freeze: m_locked stays false, OnUpdate leaves the pose
    // alone, and CloseThrust gets an empty callback.
    if (!body) return;

    m_originBodyRoteSpeed = follower->BodyRotationOffGrapple();
    // Captures the body, the follower and the speed by value and not this gadget, since the
    // callback outlives it.
    m_unlockRotation = WhileAlive(follower, [body, follower, originBodyRoteSpeed = m_originBodyRoteSpeed] {
        body->SetRotationFrozen(false);
        follower->SetBodyRotationOffGrapple(originBodyRoteSpeed);
    });
    m_locked = true;
    body->SetRotationFrozen(true);
    follower->SetBodyRotationOffGrapple(0);
}

void Gadget_Rocket::OnUpdate() {
    // Sets the pose anew each frame, so that it holds for as long as the gadget exists.
    if (m_locked) m_model->m_rigibody->GetNode().SetLocalEulerAngles(m_flyingAngle);
}

void Gadget_Rocket::OnPhysicsStep() {
    if (!m_onRunning) return;

    const Vec2 position = PlayerPos2D();
    const Vec2 toTarget = m_lastSafePos - position;
    Steer(toTarget);
    // A climber above the hold has arrived as well, whatever his distance to the side. This
    // catches a step that carries him past the small arrival radius.
    const bool hasArrived = Length(toTarget) < kArrivalDistance || toTarget.y < 0;
    if (hasArrived || HasBeenStuckTooLong(position) || m_player->Behaviour() == BehaviourState::FlyingFromImpact)
        StopFlying();
}

void Gadget_Rocket::Steer(Vec2 toTarget) const {
    const Vec2 wantedVelocity = ClampLength(toTarget, m_DistFromTargetToStartSlowingDown) * kSpeedPerUnitToGo;
    // The force makes up the difference between the wanted and the present velocity, so it also
    // brakes him when he is too fast. Multiplying by the mass makes the response the same for any
    // weight.
    m_body2D->AddForce(m_body2D->Mass() * (wantedVelocity - m_body2D->Velocity()));
}

bool Gadget_Rocket::HasBeenStuckTooLong(Vec2 position) {
    // Compares with the position one step ago and stores the new one in the same call. A single
    // step of at least m_minStuckDistance sets the count back to zero, so only an unbroken
    // standstill adds up to the limit.
    const bool isStuck = Distance(std::exchange(m_lastPlayerPos, position), position) < m_minStuckDistance;
    m_timePassed = isStuck ? m_timePassed + Clock::DeltaTime() : 0;
    return m_timePassed > m_timeLimit;
}

void Gadget_Rocket::StopFlying() {
    // Several events can end the same flight, and the later ones find nothing to do.
    if (!m_onRunning) return;
    Land();
    Clean();
}

void Gadget_Rocket::Land() {
    // Cleared first, so that a Dispose after a normal landing does not land him a second time.
    m_onRunning = false;
    m_model->CloseThrust(m_unlockRotation);
    SetDepth(m_posZ);
    m_body2D->SetGravityScale(m_originGravityScale);
    for (const Ref<Collider2D>& collider : m_colliderBackup) {
        // A collider may have been destroyed during the flight.
        if (collider) collider->SetEnabled(true);
    }
    if (m_fx) m_fx->Stop();
}

void Gadget_Rocket::Dispose() {
    GadgetBase::Dispose();
    if (!m_onRunning || !m_player || !m_body2D || !m_model) return;

    // Taken away in mid-flight, as by a restart.
    Land();
    m_model->FoldThrust();
}

}  // namespace torvane
