/*
 * Turns a tap into a shot of the rope or a refusal. While the climber can act, OnUpdate passes a
 * tap to ProcessGrappleInput, which projects it to the climber's depth, checks the range and looks
 * for a Hold, first in the 2D plane of the climber and then with 3D rays into the mountain. Shoot
 * hands that Hold to GrappleScript, and must drop the old rope before it marks and fires the new
 * one. Two sequences run on beside the input: one moves the climber to his climbing depth after
 * the first shot, the other lets go of hard ice after a delay.
 */
#include "game/climber/rope/GrappleInputManager.h"

#include "engine/base/Strings.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Pointers.h"
#include "game/climber/PlayerController.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/level/LevelEnd.h"
#include "game/core/level/LevelManager.h"
#include "game/devtools/DebugHud.h"
#include "game/endless/EndlessModeManager.h"
#include "game/missions/ActionType.h"
#include "game/world/pickups/Pickup.h"

namespace torvane {
namespace {

// Measured from the camera and not from the climber, so it has to cover the gap between the two as
// well as the depth of the wall behind.
constexpr float kCameraRayLength = 60;

constexpr std::pair<std::string_view, DebugMode> kDebugModeKeys[]{
    {"1", DebugMode::Grapple}, {"2", DebugMode::Player}, {"3", DebugMode::Camera}, {"4", DebugMode::Animals}};

// A component on the parent wins over one on the face itself, for objects whose colliders sit on
// child nodes. The search goes up one level only: a face two levels below its object counts as
// bare mountain.
Ref<DynamicObject> DynamicObjectOf(const Node& face) {
    const Ref<DynamicObject> above = face.Parent() ? face.Parent()->GetComponent<DynamicObject>() : nullptr;
    return above ? above : face.GetComponent<DynamicObject>();
}

bool IsEverythingFrozen() {
    return EndlessModeManager::instance && EndlessModeManager::instance->GetEnviroType() == EnviroType::Frozen;
}

}  // namespace

REGISTER_COMPONENT(GrappleInputManager);

void GrappleInputManager::Describe(Type<GrappleInputManager>& type) {
    type.Field("z_MaxDistForZDepthRaycast", &GrappleInputManager::z_MaxDistForZDepthRaycast);
    type.Field("m_GrappleConnectAnywhere", &GrappleInputManager::m_GrappleConnectAnywhere);
    type.Field("m_GrappleConnectAnywhereHitsSolidObstacles",
               &GrappleInputManager::m_GrappleConnectAnywhereHitsSolidObstacles);
    type.Field("m_AllowManualDisconnectFromRope", &GrappleInputManager::m_AllowManualDisconnectFromRope);
    type.Field("m_TimeToStayOnHardSnowSurface", &GrappleInputManager::m_TimeToStayOnHardSnowSurface);
    type.Required("m_PlayerPosZTransitionOnStartingClimbing",
                  &GrappleInputManager::m_PlayerPosZTransitionOnStartingClimbing);
    type.Field("m_PlayerZTransitionTimeOnStartingClimbing",
               &GrappleInputManager::m_PlayerZTransitionTimeOnStartingClimbing);
}

void GrappleInputManager::OnCreate() {
    m_Grapple = GetComponent<GrappleScript>();
    m_Player = GetComponent<PlayerController>();
    // By its tag, since it may not be awake yet.
    Scenes::Visit(Search::IncludeInactive, [this](Node& node) {
        // The assignment sits behind the tag test, so m_Camera is written only for a node with the
        // main tag, and the visitor answers true only if that node has a Camera.
        return node.Tag() == Camera::kMainTag && (m_Camera = node.GetComponent<Camera>());
    });
    Instance = this;
    // The rope to the flag must hold: there is no other shot after it.
    LevelEnd::OnConnectedToEndMarker.Subscribe(this, [this] { m_SlipOffHardIce.Stop(); });
}

void GrappleInputManager::OnUpdate() {
    LevelManager& level = *LevelManager::instance;
    if (CanAct()) {
        if (level.m_GameState == GameState::ReadyToStart || level.m_GameState == GameState::Normal) {
            ProcessGrappleInput();
        } else if (level.m_GameState == GameState::LevelWaitBeforeStartSequence && IsValidTap()) {
            level.SkipWaitBeforeStartSequence();
        }
    }
    // Read outside CanAct, which is false during a pause, so that the pause key can also end the
    // pause.
    if (!P_GameManager::IsFullReleaseBuild() && level.m_DebugKeyCommandsAllowed) ProcessDebugKeys();
}

bool GrappleInputManager::CanAct() const {
    const LevelManager& level = *LevelManager::instance;
    const BehaviourState behaviour = m_Player->Behaviour();
    // Being caught blocks shots only under this debug switch. Otherwise a caught climber can still
    // shoot.
    const bool isHeldFast = level.m_DebugPreventEscapeFromCats && behaviour == BehaviourState::CaughtByAnimal;
    return !level.IsGamePaused() && behaviour != BehaviourState::Dazed && !isHeldFast;
}

// A press over a control belongs to the interface and must not fire the rope as well.
bool GrappleInputManager::IsValidTap() {
    return Input::WasPressed() && !IsPointerOverUIObject();
}

// Judges by the first touch, and only in the phase where it begins. With no touches the answer is
// false.
bool GrappleInputManager::IsPointerOverUIObject() {
    const std::span<const Touch> touches = Input::Touches();
    return !touches.empty() && touches.front().phase == TouchPhase::Began && Pointers::IsOverControl();
}

void GrappleInputManager::ProcessDebugKeys() {
    const Ref<DebugHud> hud = DebugHud::instance;
    if (Input::WasKeyPressed("Space")) LevelManager::instance->TogglePauseState();
    if (Input::WasKeyPressed("R")) LevelManager::instance->ReStartLevel();
    if (hud && Input::WasKeyPressed("D")) hud->ToggleInGameHud();
    if (Input::WasKeyPressed("Q")) m_Grapple->RetractGrappleLineBackToPlayer();
    for (const auto& [key, mode] : kDebugModeKeys) {
        if (hud && Input::WasKeyPressed(key)) hud->ChangeDebugMode(mode);
    }
}

void GrappleInputManager::ProcessGrappleInput() {
    if (!IsValidTap()) {
        // Reached only in a frame without a valid tap, so a new shot takes precedence over letting
        // go.
        if (m_AllowManualDisconnectFromRope && Input::WasReleased(PointerButton::Right))
            m_Grapple->RetractGrappleLineBackToPlayer();
        return;
    }

    // Taken anew for each tap, since the climber's depth changes while
    // CR_MovePlayerSmoothlyToCorrectZ runs. With the camera at z -20 and the climber at z 1 it is
    // 21, which puts the tapped point in the climber's plane.
    m_CamDistanceFromPlayer = GetNode().Position().z - m_Camera->GetNode().Position().z;
    const Vec3 tapped = m_Camera->ScreenToWorld(WithZ(Input::PointerPosition(), m_CamDistanceFromPlayer));
    const std::optional<Hold> hold = CanAimAt(tapped) ? FindHold(tapped) : std::nullopt;
    hold ? Shoot(*hold) : Refuse(tapped);
}

bool GrappleInputManager::CanAimAt(const Vec3& tapped) const {
    if (!m_GrappleConnectAnywhere) {
        Log::Error("Unsupported code for grapple");
        return false;
    }
    const float range = m_Grapple->GetGrapplingHookRange();
    // Compared in x and y only, so depth does not use up range. A tap at exactly the range still
    // passes.
    if (Distance(XY(tapped), GetNode().Position2D()) > range) {
        Log::Info("Trying to connect the grapple to the touched position but the distance is greater than {}",
                  FloatToText(range));
        return false;
    }
    return true;
}

std::optional<GrappleInputManager::Hold> GrappleInputManager::FindHold(const Vec3& tapped, bool orAPickupAlone) const {
    const LevelManager& level = *LevelManager::instance;
    // The cast runs from the climber to the tap, so the hook stops at the first obstacle between
    // them. The mask lists the layers to ignore and is therefore inverted.
    const std::optional<RayHit2D> obstacle =
        m_GrappleConnectAnywhereHitsSolidObstacles
            ? Physics2D::Linecast(GetNode().Position2D(), XY(tapped), ~level.m_LayersToIgnoreFromGrappleRaycasts)
            : std::nullopt;

    if (!obstacle) {
        // The ray goes on through the tapped point to what the player sees under it, so the hold
        // can lie elsewhere in x and y. With the eye at x 0, z -20 and a tap at x 5, z 0, a wall
        // at z 4 is hit at x 6.
        const Vec3 eye = m_Camera->GetNode().Position();
        if (std::optional<Hold> hold = FindHoldAlong({eye, Normalized(tapped - eye)}, kCameraRayLength)) return hold;
        // A survivor who hangs on the bare wall has nothing behind him to bite, and can still be grabbed.
        if (orAPickupAlone && Pickup::WaitingAt(XY(tapped)))
            return Hold{.point = WithZ(XY(tapped)), .isPickupAlone = true};
        return std::nullopt;
    }
    // Rock stops the hook, which may still bite into whatever lies behind that spot.
    if (obstacle->collider->GetNode().Layer() == level.m_LayerUngrappleableSurface)
        return FindHoldAlong({WithZ(obstacle->point), kForward}, z_MaxDistForZDepthRaycast);
    // Here isHardIce keeps its default of false, so a hold on a 2D obstacle never starts the slip
    // timer.
    return Hold{.point = WithZ(obstacle->point),
                .object = obstacle->node->GetComponent<DynamicObject>(),
                .face = Ref<Node>(&obstacle->collider->GetNode())};
}

std::optional<GrappleInputManager::Hold> GrappleInputManager::FindHoldAlong(const Ray& ray, float length) {
    const LevelManager& level = *LevelManager::instance;
    const std::optional<RayHit3D> hit = Physics3D::Raycast(ray, length, ~level.m_LayersToIgnoreFromGrappleRaycasts);
    // Only the first hit counts: an ungrappleable surface hides anything behind it from this ray.
    if (!hit || hit->node->Layer() == level.m_LayerUngrappleableSurface) return std::nullopt;

    const Node& face = *hit->node;
    const Ref<DynamicObject> object = DynamicObjectOf(face);
    // The smaller z wins, so the hook sits no deeper than the node it bites. On a node at z 1, a
    // hit at z 1.5 gives 1 and a hit at z 0.4 stays 0.4.
    return Hold{.point = WithZ(XY(hit->point), std::min(hit->point.z, face.Position().z)),
                .object = object,
                .face = hit->node,
                .isHardIce = (object && IsEverythingFrozen()) || face.Layer() == level.m_LayerSurfaceHardIce};
}

void GrappleInputManager::Shoot(const Hold& hold) {
    if (LevelManager::instance->m_GameState == GameState::ReadyToStart) StartClimb();
    // Must come before the hold is marked: dropping a rope clears the hard ice and lone pickup
    // flags and lets go of the attached object.
    m_Grapple->ResetGrappleLineBackToPlayerImmediately();

    // A timer left from an earlier shot at ice would cut the next one short. With 0.9 seconds, a
    // second ice shot 0.6 seconds after the first would be let go after 0.3.
    m_SlipOffHardIce.Stop();
    if (hold.isHardIce) {
        m_SlipOffHardIce = StartSequence(CR_DisconnectGrappleFromHardSurface());
        m_Grapple->AttachToHardIce();
    }

    m_Grapple->FireGrappleAtValidPosition(hold.point);
    if (hold.object) {
        m_Grapple->AttachToDynamicObject(*hold.object);
    } else if (hold.isPickupAlone) {
        m_Grapple->AttachToPickupAlone();
    } else {
        // Hard ice without an object counts here too.
        GlobalEvents::OnActionEvent.Raise(ActionType::TouchSnow, 1);
    }
    // Raised at launch. The hook's arrival is a separate event,
    // GrappleHook::OnGrappleConnectedToTarget.
    GlobalEvents::OnGrappleConnectedToSomething.Raise();
}

// A rope that already holds stays as it is after a refused tap; only a climber without one gets
// the shove.
void GrappleInputManager::Refuse(const Vec3& tapped) {
    m_Player->ShowParticleGrappleForbid(tapped);
    if (!m_Grapple->m_GrappleAttached) m_Grapple->TryingToLaunchGrappleAtInvalidPositionWhenNotSwinging(XY(tapped));
}

void GrappleInputManager::StartClimb() {
    m_Player->EnableForGameplay();
    // Two of these sequences at once would both write the climber's depth.
    m_MoveToPlane.Stop();
    m_MoveToPlane = StartSequence(CR_MovePlayerSmoothlyToCorrectZ());
    LevelManager::instance->StartedClimbingMountain();
}

Sequence GrappleInputManager::CR_MovePlayerSmoothlyToCorrectZ() {
    Node& climber = GetNode();
    const float startDepth = climber.Position().z;
    const float startTime = Clock::Time();
    // With a transition time of zero the loop body never runs, so the division below is not
    // reached.
    while (Clock::Time() < startTime + m_PlayerZTransitionTimeOnStartingClimbing) {
        const float progress = (Clock::Time() - startTime) / m_PlayerZTransitionTimeOnStartingClimbing;
        // The curve gives a share of the starting depth, not a depth: from z -2, a value of 0.25
        // puts the climber at z -0.5.
        const float depth = m_PlayerPosZTransitionOnStartingClimbing.Evaluate(progress) * startDepth;
        // x and y are read again each frame, so the move in depth does not undo the swing.
        climber.SetPosition(WithZ(climber.Position2D(), depth));
        co_await EndOfFrame();
    }
}

Sequence GrappleInputManager::CR_DisconnectGrappleFromHardSurface() {
    co_await Seconds(m_TimeToStayOnHardSnowSurface);
    // Unless the hook has found a better hold meanwhile, where a survivor was taken.
    if (m_Grapple->IsOnHardIce()) m_Grapple->RetractGrappleLineBackToPlayer();
}

}  // namespace torvane
