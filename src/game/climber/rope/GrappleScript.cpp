/*
 * Carries one rope from launch to release and pulls the climber along it. Firing raises
 * m_GrappleFiringOut, the attach calls note what will be held, and the hook's arrival turns firing
 * into m_GrappleAttached. From then on each physics step updates the bends in m_Path, measures the
 * rope and lets ReelIn pull towards the pivot nearest the climber. The pivots run from the hook at
 * the front to the climber's end at the back. Letting go passes through ResetGrappleToPlayer,
 * which clears the flags and frees the object. A survivor at the hook and the flag at the end both
 * change how far and how hard the rope pulls.
 */
#include "game/climber/rope/GrappleScript.h"

#include "engine/base/Strings.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/climber/PlayerController.h"
#include "game/climber/gadgets/Gadget_ExtraGripHook.h"
#include "game/climber/rope/GrappleHook.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/level/LevelEnd.h"
#include "game/core/level/LevelManager.h"
#include "game/devtools/DebugHud.h"
#include "game/missions/P_MissionManager.h"
#include "game/world/base/LivingThing.h"
#include "game/world/hazards/CollapsingPanel.h"
#include "game/world/hazards/IceCollapser.h"
#include "game/world/pickups/Pickup.h"

namespace torvane {
namespace {

constexpr std::string_view kGrabSnowSound = "event:/FX/Enviro/GrabSnow";
constexpr std::string_view kGrabHardIceSound = "event:/FX/Enviro/GrabHardIce";
constexpr std::string_view kGrabPickupSound = "event:/FX/Enviro/GrabLivingThing";

// The first match wins, so the order matters: an object with both IceCollapser and Collapser
// sounds like an icicle. Whatever matches none of the checks gets the last sound.
std::string_view GrabSoundOf(const DynamicObject& object) {
    if (object.GetComponent<CollapsingPanel>()) return kGrabSnowSound;
    if (object.GetComponent<IceCollapser>()) return "event:/FX/Enviro/GrabIcicle";
    if (object.GetComponent<Collapser>()) return "event:/FX/Enviro/GrabLooseRock";
    if (object.GetComponent<LivingThing>()) return "event:/FX/Enviro/GrabLivingThing";
    return "event:/FX/Enviro/GrabDynamite";
}

/// Whether the object broke up while the hook was on its way.
bool ReportIfShattered(const DynamicObject& object) {
    const std::string& name = object.GetNode().Name();
    if (const Ref<CollapsingPanel> panel = object.GetComponent<CollapsingPanel>(); panel && panel->m_Shattered) {
        Log::Info("Not connecting to collapsing panel, already shattered: {}", name);
        return true;
    }
    if (const Ref<IceCollapser> icicle = object.GetComponent<IceCollapser>(); icicle && icicle->m_Shattered) {
        Log::Info("Not connecting to Ice collapser, already shattered: {}", name);
        return true;
    }
    return false;
}

}  // namespace

REGISTER_COMPONENT(GrappleScript);

void GrappleScript::Describe(Type<GrappleScript>& type) {
    type.Field("m_GrappleHookEnd", &GrappleScript::m_GrappleHookEnd);
    type.Field("m_MaxNumRopeBends", &GrappleScript::m_MaxNumRopeBends);
    type.Field("grapplingHookRange", &GrappleScript::grapplingHookRange);
    type.Field("allowRotation", &GrappleScript::allowRotation);
    type.Field("ropeCollisions", &GrappleScript::ropeCollisions);
    type.Field("m_PhysicsMode", &GrappleScript::m_PhysicsMode);
    type.Field("ropeBendTolerance", &GrappleScript::ropeBendTolerance);
    type.Field("m_ReelInSpeedMax", &GrappleScript::m_ReelInSpeedMax);
    type.Field("m_DesiredRopeLength", &GrappleScript::m_DesiredRopeLength);
    type.Field("m_RopeLengthWhereSpeedIsMax", &GrappleScript::m_RopeLengthWhereSpeedIsMax);
    type.Field("m_RopeLengthWhereItWillBreak", &GrappleScript::m_RopeLengthWhereItWillBreak);
    type.Field("m_FractionOfPreviousSpeedToUseForDelta", &GrappleScript::m_FractionOfPreviousSpeedToUseForDelta);
    type.Field("m_FractionOfCurrentVelocityToPreserve", &GrappleScript::m_FractionOfCurrentVelocityToPreserve);
    type.Field("m_TimeToAccelerate", &GrappleScript::m_TimeToAccelerate);
    type.Field("m_MinimumSpeedToApplyForcesAt", &GrappleScript::m_MinimumSpeedToApplyForcesAt);
    type.Field("m_SpeedBoostOnInitialGrappleConnect", &GrappleScript::m_SpeedBoostOnInitialGrappleConnect);
    type.Field("m_TimeToBoostFor", &GrappleScript::m_TimeToBoostFor);
    type.Field("m_TimeToFullSpeedOnConnectingToLightObj", &GrappleScript::m_TimeToFullSpeedOnConnectingToLightObj);
    type.Field("m_ReelInSpeedModifierForWhenCatAttached", &GrappleScript::m_ReelInSpeedModifierForWhenCatAttached);
    type.Field("m_MinSpeedForSwooshSound", &GrappleScript::m_MinSpeedForSwooshSound);
    type.Field("m_SpeedWhereSwooshSoundAtMax", &GrappleScript::m_SpeedWhereSwooshSoundAtMax);
    type.Field("m_ShuntImpulseMagWhenStuckOnLedgeOffGrapple",
               &GrappleScript::m_ShuntImpulseMagWhenStuckOnLedgeOffGrapple);
    type.Field("m_ShuntAngularVelocityToApply", &GrappleScript::m_ShuntAngularVelocityToApply);
    type.Field("m_TimeToStopAtPickup", &GrappleScript::m_TimeToStopAtPickup);
    type.Field("m_SecondsToStopAtPickup", &GrappleScript::m_SecondsToStopAtPickup);
    type.Required("m_ReelInSpeedOverTimeForFirstConnectingToDynamic",
                  &GrappleScript::m_ReelInSpeedOverTimeForFirstConnectingToDynamic);
    type.Required("m_SpeedToRopeLength", &GrappleScript::m_SpeedToRopeLength);
    type.Required("m_SpeedToRopeLengthPullingInObjects", &GrappleScript::m_SpeedToRopeLengthPullingInObjects);
    type.Required("m_SpeedBoostToRopeLength", &GrappleScript::m_SpeedBoostToRopeLength);
    type.State("m_GrappleAttached", &GrappleScript::m_GrappleAttached);
    type.State("m_GrappleFiringOut", &GrappleScript::m_GrappleFiringOut);
    type.State("m_CurrentActivePivot", &GrappleScript::m_CurrentActivePivot);
    type.State("currentTrueRopeLength", &GrappleScript::currentTrueRopeLength);
    type.State("m_DynamicObjectConnectedTo", &GrappleScript::m_DynamicObjectConnectedTo);
    type.State("m_SurfaceIsHardIce", &GrappleScript::m_SurfaceIsHardIce);
    type.State("m_LastSafeGrapplePosition", &GrappleScript::m_LastSafeGrapplePosition);
    type.State("m_MaxDistanceClimbedSoFar", &GrappleScript::m_MaxDistanceClimbedSoFar);
}

void GrappleScript::OnCreate() {
    m_Rope = GetComponent<LineRenderer>();
    m_Rope->SetPoints({GetNode().Position(), GetNode().Position()});
    m_RigidBody = GetComponent<RigidBody2D>();
    m_PlayerController = GetComponent<PlayerController>();
    if (!m_GrappleHookEnd) return Log::Error("Grapple hook end has not been set, we are doomed.");
    // Taken while the hook still rests at its place on the climber. Once it has been shot, the
    // difference would be the distance to its target.
    m_GrappleLaunchPosOffset = m_GrappleHookEnd->GetNode().Position2D() - GetNode().Position2D();
}

void GrappleScript::OnStart() {
    GlobalEvents::OnStartedClimbingMountain.Subscribe(this, &GrappleScript::HandleEventStartedClimbingMountain);
    GlobalEvents::OnPlayerKilled.Subscribe(this, &GrappleScript::HandleEventPlayerKilled);
    GlobalEvents::OnPlayerStartingLevel.Subscribe(this, &GrappleScript::ForgetFlag);
    GrappleHook::OnGrappleConnectedToTarget.Subscribe(this, &GrappleScript::HandleEventGrappleConnectedToTarget);
    LevelEnd::OnConnectedToEndMarker.Subscribe(this, &GrappleScript::HandleEventConnectedToEndMarker);

    // The subscriptions above come first because they are needed in endless mode too, where no
    // flag is looked for.
    if (LevelManager::instance->m_GameMode == GameMode::Endless) return;
    const Ref<LevelEnd> flag = Scenes::FindComponent<LevelEnd>();
    if (!flag) return Log::Error("Cannot find levelEnd object to get transform from");
    m_EndFlagTransform = flag->GetNode();
}

void GrappleScript::HandleEventStartedClimbingMountain() {
    m_LastSafeGrapplePosition = m_RigidBody->Position();
    m_MaxDistanceClimbedSoFar = 0;
    // The origin from which AttachRopeOnHookReachingTarget measures the distance climbed.
    m_PosStartedClimbingFrom = WithZ(m_RigidBody->Position());
}

void GrappleScript::HandleEventPlayerKilled(CauseOfDeath cause) {
    // After a failed challenge the climber keeps his rope.
    if (cause != CauseOfDeath::ChallengeFailed) ResetGrappleLineBackToPlayerImmediately();
}

void GrappleScript::HandleEventConnectedToEndMarker(Vec3 target) {
    // Dropping the rope does not clear this flag; ForgetFlag does, when the player starts a level.
    // Until then the rope cannot break and is reeled in to length zero.
    m_MovingAllTheWayToTarget = true;
    // Has to precede the shot, because a reset would clear the firing flag that the shot sets. It
    // also frees any object held, so the flag's rope arrives as a hold on the mountain.
    ResetGrappleLineBackToPlayerImmediately();
    FireGrappleAtValidPosition(target);
}

// Undoes what the rope to the flag changed, including the trigger state that SlipBehindRock may
// have given the main collider.
void GrappleScript::ForgetFlag() {
    m_MovingAllTheWayToTarget = false;
    m_PlayerController->m_ColliderMain->SetTrigger(false);
}

// Shooting and attaching

void GrappleScript::FireGrappleAtValidPosition(const Vec3& target) {
    m_GrappleHookEnd->LaunchGrapple(LaunchPoint(), target);
    m_LastFirePosition = target;
    // Marks a hook in flight. AttachRopeOnHookReachingTarget lowers it on arrival, and a release
    // in between clears it, so that the arrival then attaches nothing.
    m_GrappleFiringOut = true;
    // Aimed at, so that it counts even if the climber swings into it before the hook arrives.
    m_PickupAtHook = Pickup::WaitingAt(XY(target));
    if (P_GameManager::instance) P_GameManager::instance->m_LastPlaceConnectedGrappleTo = XY(target);
}

// Called at launch, while the hook is still on its way. The object itself is told only on arrival,
// through GrappleConnected in GrabObject.
void GrappleScript::AttachToDynamicObject(DynamicObject& target) {
    m_DynamicObjectConnectedTo = target;
    m_ConnectedToDynamicObject = true;
    P_MissionManager::OnEventTouchDynamicObject(target);

    const auto* physical = dynamic_cast<const PhysicalObject*>(&target);
    // Only a PhysicalObject can be light; one whose mass equals the threshold is already heavy.
    // The value is not reset on release, so it means something only while
    // m_ConnectedToDynamicObject is true.
    m_DynamicObjConnectedToIsLightObj =
        physical && physical->m_RigidBody->Mass() < LevelManager::instance->m_MassAboveWhichObjectConsideredHeavy;
    m_GrappleHookEnd->SetNewParent(target.GetNode());
}

// Turns a flying hook into a holding rope. The grab comes before the attached flag is set, because
// a shattered object or one that shakes off the rope must leave nothing attached.
void GrappleScript::AttachRopeOnHookReachingTarget(Vec2 grapplePoint) {
    Gadget_ExtraGripHook::TriggerHookSound(0);
    if (!m_ConnectedToDynamicObject) {
        GrabMountain(grapplePoint);
    } else if (!GrabObject(*m_DynamicObjectConnectedTo, grapplePoint)) {
        return RetractGrappleLineBackToPlayer();
    }
    // The object may have answered by knocking the rope loose.
    if (!std::exchange(m_GrappleFiringOut, false)) return;

    m_CurrentActivePivot = grapplePoint;
    m_GrappleAttached = true;
    // The light object's slow start in LightObjectFactor counts from here, not from the launch.
    m_TimeGrappleConnected = Clock::Time();
    // Sampled only when a hook takes hold, as the straight distance from the start and not the
    // height: 3 across and 4 up count as 5. The maximum keeps a later, lower hold from reducing
    // it.
    m_MaxDistanceClimbedSoFar =
        std::max(m_MaxDistanceClimbedSoFar, Distance(m_PosStartedClimbingFrom, WithZ(m_RigidBody->Position())));
}

bool GrappleScript::GrabObject(DynamicObject& object, Vec2 grapplePoint) {
    if (ReportIfShattered(object)) return false;

    SoundManager::Instance().PlayOneShotSound(GrabSoundOf(object), GetNode());
    // Of the objects, only a collapsing panel is recorded as a safe spot.
    if (object.GetComponent<CollapsingPanel>()) RecordLastSafeGrapplePosition(grapplePoint);
    // Comes last, since the object may release the rope from inside this call; the caller checks
    // for that afterwards.
    object.GrappleConnected(*this);
    return true;
}

void GrappleScript::GrabMountain(Vec2 grapplePoint) {
    // A survivor alone on the bare wall raises no mission event for snow or ice and leaves the
    // last safe position unchanged.
    if (m_HeldByPickupAlone) return SoundManager::Instance().PlayOneShotSound(kGrabPickupSound, GetNode());
    SoundManager::Instance().PlayOneShotSound(m_SurfaceIsHardIce ? kGrabHardIceSound : kGrabSnowSound, GetNode());
    // Reached only for ice on the mountain itself. Objects marked as hard ice go through
    // GrabObject, with their own sound.
    if (m_SurfaceIsHardIce) {
        m_GrappleHookEnd->ConnectToHardIce();
        P_MissionManager::OnEventTouchHardIce();
    } else {
        P_MissionManager::OnEventTouchBackgroundSnow();
    }
    RecordLastSafeGrapplePosition(grapplePoint);
}

void GrappleScript::TryingToLaunchGrappleAtInvalidPositionWhenNotSwinging(Vec2 clickedPosition) {
    // The shove is meant for a climber at rest on the ground; in motion or in the air the tap has
    // no effect on him.
    if (m_PlayerController->IsCurrentlyInMotion() || !m_PlayerController->m_TouchingGround) return;

    // The direction is normalized, so a far tap shoves no harder than a near one.
    const Vec2 force =
        Normalized(clickedPosition - m_RigidBody->Position()) * m_ShuntImpulseMagWhenStuckOnLedgeOffGrapple;
    m_RigidBody->AddForce(force);
    // The minus sign makes him roll the way he is pushed: a tap to the right gives a negative,
    // clockwise spin.
    m_RigidBody->SetAngularVelocity(-Sign(force.x) * m_ShuntAngularVelocityToApply);
}

// Letting go

void GrappleScript::RetractGrappleLineBackToPlayer() {
    // Without a rope out there is neither a sound nor a reset, so callers need not check first.
    if (!IsOut()) return;
    SoundManager::Instance().PlayOneShotSound(PlayerController::GetSoundEventPath(CharFXEvent::RetractingGrapple),
                                              GetNode());
    ResetGrappleToPlayer();
}

// The same release without the sound, for when a new shot, the flag or a death ends the rope.
void GrappleScript::ResetGrappleLineBackToPlayerImmediately() {
    if (IsOut()) ResetGrappleToPlayer();
}

void GrappleScript::ResetGrappleToPlayer() {
    // The flags are cleared first, so an object that reacts to GrappleDisconnected finds the rope
    // neither attached nor firing.
    ReleaseGrappleRope();
    DisconnectGrappleFromAttachedObject();
    if (m_GrappleHookEnd) m_GrappleHookEnd->ReturnGrappleEndToPlayer();
}

void GrappleScript::ReleaseGrappleRope() {
    m_SurfaceIsHardIce = m_GrappleAttached = m_GrappleFiringOut = m_HeldByPickupAlone = false;
    m_PickupAtHook = {};
    // Minus infinity keeps the timed brake in ReelIn off, since adding any finite number of
    // seconds still gives minus infinity.
    m_TimePickupTaken = -kInfinity;
    m_Path.Clear();
    // A line of a single point has no length, so no rope is left to see.
    m_Rope->SetPointCount(1);
    m_Rope->SetPoint(0, GetNode().Position());
    if (!allowRotation) {
        // Freezing for an instant ends whatever spin the body has gathered.
        m_RigidBody->SetRotationFrozen(true);
        m_RigidBody->SetRotationFrozen(false);
    }
}

void GrappleScript::DisconnectGrappleFromAttachedObject() {
    // The flag drops before anything else happens, so a second call, even one made from
    // GrappleDisconnected, does nothing.
    if (!std::exchange(m_ConnectedToDynamicObject, false)) return;
    // The flag and not the reference decides whether the hook is given back its parent, so this
    // also happens when the reference is already empty. The hook is off the object before the
    // object is told.
    if (m_GrappleHookEnd) m_GrappleHookEnd->ResetParentToOriginal();
    if (const Ref<DynamicObject> object = std::exchange(m_DynamicObjectConnectedTo, {})) object->GrappleDisconnected();
}

void GrappleScript::Break() {
    Log::Info("Rope just broke from exceeding max length of: {}, retracting back to player",
              FloatToText(m_RopeLengthWhereItWillBreak));
    RetractGrappleLineBackToPlayer();
    // OnPhysicsStep tests this length before it asks whether a rope is attached. Left at its old
    // value, it would report a break on every further step.
    currentTrueRopeLength = 0;
}

// Pulling

void GrappleScript::OnPhysicsStep() {
    // The rope to the flag must not fail: by then the climber can neither shoot again nor die.
    if (currentTrueRopeLength > m_RopeLengthWhereItWillBreak && !m_MovingAllTheWayToTarget) return Break();
    if (!m_GrappleAttached) return;

    // An empty path marks the first step after the hook took hold: the hook becomes the first
    // pivot and the connect boost starts over.
    if (m_Path.IsEmpty()) {
        m_Path.SetHook(m_CurrentActivePivot);
        m_TimeIntoCurrentBoost = 0;
    }
    // The bends come before the lengths, so both lengths are measured on the path as it runs in
    // this step.
    if (ropeCollisions) UpdateBends();
    distanceToPivot = GetRopeLengthOfLastPiece();
    currentTrueRopeLength = GetTotalRopeLength();
    // A survivor still noted but no longer waiting has just been taken. This runs before ReelIn so
    // that the same step already uses the normal rope length and the brake.
    if (m_PickupAtHook && !IsReelingInToPickup()) HoldWhereThePickupWas();
    ReelIn();
}

void GrappleScript::UpdateBends() {
    const RopePath::Rules rules{.obstacles = ~LevelManager::instance->m_LayersToIgnoreFromGrappleRaycasts,
                                .maxPivots = m_MaxNumRopeBends,
                                .bendTolerance = ropeBendTolerance};
    const Vec2 climber = m_RigidBody->Position();
    // A new bend is appended at the climber's end, so it is now the point he swings around.
    if (m_Path.Wrap(climber, rules)) m_CurrentActivePivot = m_PivotList().back();
    m_Path.Unwrap(climber, rules);
    // Tested after Unwrap, so that only a bend that is still there counts.
    if (m_MovingAllTheWayToTarget && m_Path.HasBends()) SlipBehindRock();
}

/// Rock in the way would pin the climber there for good, since no other shot follows the one to the flag.
void GrappleScript::SlipBehindRock() {
    // As a trigger the collider no longer stops at rock, so the climber can pass through to the
    // flag.
    m_PlayerController->m_ColliderMain->SetTrigger(true);
    // Read before Clear, which empties the list. The path is then rebuilt from the hook alone, as
    // a straight rope.
    m_CurrentActivePivot = m_PivotList().front();
    m_Path.Clear();
    m_Path.SetHook(m_CurrentActivePivot);
}

/// A survivor is taken where he hung or stood, on his piton or in his snow, and the climber who took him hangs there
/// in turn: from that spot, and no longer from whatever the hook had bitten behind him, a crust that is giving way, a
/// loose rock or hard ice that it would slip off.
void GrappleScript::HoldWhereThePickupWas() {
    // Emptying this makes the switch happen once per survivor and returns DesiredRopeLength to its
    // usual value, unless the rope leads to the flag.
    m_PickupAtHook = {};
    // The slip timer in GrappleInputManager may still be running. It asks IsOnHardIce when it ends
    // and then leaves this rope alone.
    m_SurfaceIsHardIce = false;
    // Frees only the object. The rope stays attached and its pivots stay where they are, so the
    // climber now hangs from a fixed point.
    DisconnectGrappleFromAttachedObject();
    m_TimePickupTaken = Clock::Time();
}

// Zero hauls the climber all the way to the hook; otherwise the pull is scaled to a rope that
// keeps some length.
float GrappleScript::DesiredRopeLength() const {
    return m_MovingAllTheWayToTarget || IsReelingInToPickup() ? 0 : m_DesiredRopeLength;
}

/// A rope that went slack short of a survivor that the player tapped would leave the climber hanging below him.
bool GrappleScript::IsReelingInToPickup() const {
    // Turns false as soon as the survivor's state changes, even though the reference is still set.
    // OnPhysicsStep relies on that difference.
    return m_PickupAtHook && m_PickupAtHook->m_PickupState == PickupState::NotCollected;
}

void GrappleScript::ReelIn() {
    RigidBody2D& body = *m_RigidBody;
    // The pull aims at the nearest bend, not at the hook, which may be around a corner.
    const Vec2 direction = Normalized(m_PivotList().back() - body.Position());
    // Without the mass this cancels only a sliver of the weight. The tuning counts on the rest to make the swing.
    body.AddForce(-direction * Dot(Physics2D::Gravity() * body.GravityScale(), direction));
    // Turns the body so that its upward side points along the rope.
    if (!allowRotation) body.SetRotation(SignedAngle(XY(kUp), direction));

    // Uses the whole rope with its bends, while the direction comes from the last piece only.
    float speed = ReelInSpeedAt(currentTrueRopeLength);
    if (m_PlayerController->Behaviour() == BehaviourState::CaughtByAnimalAndSwinging)
        speed *= m_ReelInSpeedModifierForWhenCatAttached;
    // The boost is added before the factor, so the slow start on a light object dampens it as
    // well.
    speed = (speed + TakeConnectBoost()) * LightObjectFactor();
    if (DebugHud::m_DebugMode() == DebugMode::Grapple) ShowDebugText(direction, speed);

    if (m_PhysicsMode != PhysicsMode::DirectlyChangeVelocity) {
        body.AddForce(PullForce(direction, body.Velocity(), speed));
    } else if (speed > m_MinimumSpeedToApplyForcesAt) {
        // The speed is added to the velocity on each step, with nothing taken off for the speed
        // already reached.
        body.SetVelocity(body.Velocity() + speed * direction);
    }
    if (IsReelingInToPickup()) body.AddForce(BrakeAcrossRope(direction, body.Velocity()));
    // Hauled in at speed, he would fly on past where the survivor was into whatever lies beyond. He stops there.
    if (Clock::Time() < m_TimePickupTaken + m_SecondsToStopAtPickup)
        body.AddForce(-body.Mass() / m_TimeToStopAtPickup * body.Velocity());
}

/// A pull along the rope alone cannot beat a swing: the faster the climber circles, the harder he is flung out, and he
/// would go round a survivor for seconds at the distance where the two balance. Hauled in to one, he is slowed across
/// the rope as quickly as he is sped up along it.
Vec2 GrappleScript::BrakeAcrossRope(Vec2 direction, Vec2 velocity) const {
    // What remains after removing the part along the rope: velocity (3, 4) on a rope straight up
    // leaves (3, 0). With mass 2 and 0.5 seconds to accelerate, the brake is (-12, 0).
    const Vec2 across = velocity - Dot(velocity, direction) * direction;
    return -m_RigidBody->Mass() / m_TimeToAccelerate * across;
}

float GrappleScript::ReelInSpeedAt(float length) const {
    // Zero at the desired length, one where the speed curve is meant to peak. With lengths 2 and
    // 10, a rope of 6 gives 0.5; when the desired length drops to zero for a survivor or the flag,
    // the same rope gives 0.6.
    const float stretch = (length - DesiredRopeLength()) / (m_RopeLengthWhereSpeedIsMax - DesiredRopeLength());
    return m_SpeedToRopeLength.Evaluate(stretch) * m_ReelInSpeedMax;
}

// Each call uses up boost time, so it must be called just once per physics step. The boost ends
// when m_TimeToBoostFor has passed.
float GrappleScript::TakeConnectBoost() {
    if (m_TimeIntoCurrentBoost >= m_TimeToBoostFor) return 0;
    m_TimeIntoCurrentBoost += Clock::DeltaTime();
    // A desired length of zero is legitimate here, so infinity stands in for the division.
    const float stretch = DesiredRopeLength() > 0 ? currentTrueRopeLength / DesiredRopeLength() : kInfinity;
    return m_SpeedBoostToRopeLength.Evaluate(stretch) * m_SpeedBoostOnInitialGrappleConnect;
}

float GrappleScript::LightObjectFactor() const {
    const float heldSeconds = Clock::Time() - m_TimeGrappleConnected;
    const bool holdsLightObject = m_ConnectedToDynamicObject && m_DynamicObjConnectedToIsLightObj;
    // The time test also covers a duration of zero, which returns 1 before InverseLerp could
    // divide by an empty span.
    if (!holdsLightObject || heldSeconds >= m_TimeToFullSpeedOnConnectingToLightObj) return 1;
    // With 0.5 seconds to full speed, a light object held for 0.2 seconds reads the curve at 0.4.
    return m_ReelInSpeedOverTimeForFirstConnectingToDynamic.Evaluate(
        InverseLerp(0, m_TimeToFullSpeedOnConnectingToLightObj, heldSeconds));
}

Vec2 GrappleScript::PullForce(Vec2 direction, Vec2 velocity, float reelInSpeed) const {
    if (reelInSpeed <= m_MinimumSpeedToApplyForcesAt) return Vec2(0);

    const float approach = Dot(velocity, direction);
    // Mass over time is the force that changes the speed by one unit within m_TimeToAccelerate.
    const float forcePerSpeed = m_RigidBody->Mass() / m_TimeToAccelerate;
    switch (m_PhysicsMode) {
        case PhysicsMode::SimpleAddForce: return reelInSpeed * m_TimeToAccelerate * direction;
        case PhysicsMode::DeltaAddForce:
            // Pushes only for the speed still lacking: mass 2, 0.5 seconds, a wanted speed of 10,
            // an approach of 6 and a fraction of 1 give 4 * 4 = 16. If he approaches faster than
            // wanted, the force turns negative and slows him.
            return forcePerSpeed * (reelInSpeed - approach * m_FractionOfPreviousSpeedToUseForDelta) * direction;
        case PhysicsMode::DeltaAddForceWithMomentum:
            // Corrects the speed along the rope and also adds a share of the current motion,
            // sideways swing included. With the same mass and times, a rope straight up, velocity
            // (3, 6) and a share of 0.1, the force is (1.2, 18.4).
            return forcePerSpeed *
                   ((reelInSpeed - approach) * direction + m_FractionOfCurrentVelocityToPreserve * velocity);
        case PhysicsMode::DirectlyChangeVelocity:
        case PhysicsMode::CalcDesiredForce: break;
    }
    return Vec2(0);
}

Vec2 GrappleScript::CalcVelocityToPullInConnectedObj(const PhysicalObject& connectedObj) const {
    if (!m_ConnectedToDynamicObject) {
        Log::Warning(
            "Cannot calculate velocity to pull in connected object because grapple not connected to any dynamic obj");
        return Vec2(0);
    }

    // The object is drawn along the first piece of rope: towards the first bend after the hook if
    // there is one, otherwise straight to the climber.
    const Vec2 target = m_PivotList().size() > 1 ? m_PivotList()[1] : m_RigidBody->Position();
    const Vec2 direction = Normalized(target - m_GrappleHookEnd->GetNode().Position2D());
    const float speed =
        m_SpeedToRopeLengthPullingInObjects.Evaluate(currentTrueRopeLength / m_RopeLengthWhereSpeedIsMax) *
        m_ReelInSpeedMax * connectedObj.m_ReelInSpeedFactor;
    // Returns a change of velocity, not a velocity. An object approaching at 2 with a wanted speed
    // of 5 gets 3 more; one at 7 gets 2 less. Its motion across the rope is not touched.
    return (speed - Dot(connectedObj.m_RigidBody->Velocity(), direction)) * direction;
}

void GrappleScript::ShowDebugText(Vec2 direction, float reelInSpeed) const {
    const Vec2 velocity = m_RigidBody->Velocity();
    for (const std::string& line : {
             fmt::format("Number of joints in the rope : {}", m_PivotList().size()),
             fmt::format("({:.1f}, {:.1f}) : m_CurrentActivePivot", m_CurrentActivePivot.x, m_CurrentActivePivot.y),
             "True Current Rope length : " + FloatToText(currentTrueRopeLength),
             "distanceToPivot : " + FloatToText(distanceToPivot),
             "actual speedTowardsPivot : " + FloatToText(Dot(velocity, direction)),
             "Desired Reel in speed : " + FloatToText(reelInSpeed),
             fmt::format("Player velocity x : {:.2f}, velocity y: {:.2f}", velocity.x, velocity.y),
         })
        DebugHud::AddDebugTextLineUpdate(line);
    DebugHud::EndDebugTextOutputThisFrame(DebugMode::Grapple);
}

// Looks and sound

void GrappleScript::OnUpdate() {
    if (!m_GrappleHookEnd) {
        Log::Error("Got to update in grapple script and hook end is null! Disconnecting from grapple for safety");
        // The release copes with a missing hook, and with m_GrappleAttached down
        // FollowHookedObject returns before it would use one.
        RetractGrappleLineBackToPlayer();
    }
    FollowHookedObject();
    UpdateSwooshSound();
}

void GrappleScript::FollowHookedObject() {
    // The path is empty until the first physics step after the hook took hold, and there is no
    // pivot to move before that.
    if (!m_GrappleAttached || !m_ConnectedToDynamicObject || m_Path.IsEmpty()) return;
    // Moves the front pivot with the object, so the next physics step measures and pulls along the
    // rope to where the object now is.
    m_Path.SetHook(m_GrappleHookEnd->GetGrappleHookConnectedObject().Position2D());
    // Once the rope bends, the climber swings around the bend and not the hook, so the active
    // pivot stays put.
    if (m_PivotList().size() == 1) m_CurrentActivePivot = m_PivotList().front();
}

Vec2 GrappleScript::NextPoint() const {
    // Before the path has its first pivot, the point last fired at stands in for it.
    return m_Path.IsEmpty() ? XY(m_LastFirePosition) : m_PivotList().back();
}

void GrappleScript::DrawRope() {
    if (!IsOut() || !m_GrappleHookEnd) return;

    const std::vector<Vec2>& pivots = m_PivotList();
    // At least one segment, so a hook still in flight is drawn as a straight line from the
    // climber.
    const int last = std::max(1, static_cast<int>(pivots.size()));
    const Node& end =
        m_GrappleAttached ? m_GrappleHookEnd->GetGrappleHookConnectedObject() : m_GrappleHookEnd->GetNode();
    m_Rope->SetPointCount(last + 1);
    m_Rope->SetPoint(0, LaunchPoint());
    // The line starts at the climber while the pivots start at the hook, hence the reversed index.
    // With 3 pivots the 4 points are the launch point, pivots 2 and 1, and the end node, which
    // replaces pivot 0 so the line meets the hook at its real depth.
    for (int point = 1; point < last; ++point) m_Rope->SetPoint(point, WithZ(pivots[last - point]));
    m_Rope->SetPoint(last, end.Position());
}

void GrappleScript::UpdateSwooshSound() {
    SoundManager& sounds = SoundManager::Instance();
    const float speed = m_RigidBody->Speed();
    if (!m_SwooshPlaying) {
        // The sound starts only above the minimum speed on an attached rope. It runs on at exactly
        // that speed and ends below it or when the rope is let go.
        m_SwooshPlaying = m_GrappleAttached && speed > m_MinSpeedForSwooshSound;
        if (m_SwooshPlaying)
            m_SoundEventSwoosh =
                sounds.PlayEvent(PlayerController::GetSoundEventPath(CharFXEvent::Swinging), GetNode());
    } else if (m_GrappleAttached && speed >= m_MinSpeedForSwooshSound) {
        // The parameter stays between 0 and 1: at speed 6 with the maximum at 8 it is 0.75, and
        // above 8 it remains 1.
        sounds.UpdateEventParameter(m_SoundEventSwoosh, {"velocity", Clamp01(speed / m_SpeedWhereSwooshSoundAtMax)});
    } else {
        sounds.StopEvent(m_SoundEventSwoosh, true);
        m_SwooshPlaying = false;
    }
}

}  // namespace torvane
