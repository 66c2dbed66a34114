#include "playtest/sight/Hanging.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Codec.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Pointers.h"
#include "game/climber/PlayerController.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/core/level/LevelEnd.h"
#include "game/core/level/LevelManager.h"
#include "game/presentation/camera/CameraManager.h"
#include "game/world/base/LivingThing.h"
#include "game/world/hazards/CollapsingPanel.h"
#include "playtest/sight/Sight.h"

namespace torvane {
namespace {

/// How far below its hook a climber hangs still, by the whole length of the rope.
constexpr float kHangLength = 6.4f;
/// The places tried for a shot at a point: at these distances, round from straight below it by these angles.
constexpr float kFromNear[]{kHangLength, 12, 20, 32};
constexpr float kFromAfar[]{20, 32, 12, kHangLength};
constexpr float kFromAngles[]{0, 30, -30, 60, -60, 90, -90, 135, -135, 180};  // degrees
/// The climber's circle, with a little to spare.
constexpr float kBodyRadius = 1.3f;
/// Where a shot bites, beside the point aimed at: the face may lie a little behind the climbing plane.
constexpr float kBiteWithin = 1.5f;
/// The points tried around the one asked for, out to this far, so far apart.
constexpr float kNearestWithin = 16;
constexpr float kNearestStep = 0.5f;
constexpr int kNearestDirections = 16;
/// A point, as a circle that colliders can overlap.
constexpr float kPointRadius = 0.1f;

/// A hook lands within this, or not at all.
constexpr float kHookSeconds = 1;
/// A swing dies away in this, if it ever does.
constexpr float kSettleSeconds = 30;
/// The camera has stopped when it moves less than this in so long.
constexpr float kStill = 0.02f;
constexpr float kStillSeconds = 0.25f;
/// A slow swing goes through its lowest point at this speed, which takes the climber some 3 to the side on the length
/// at which the rope holds him, and out to its end in less than so long.
constexpr float kSlowSwingSpeed = 6;
constexpr float kHalfSwingSeconds = 3;
/// Nothing is looked for as he swings out but the moment he turns, where he is slowest: he is drawn at 15 frames a
/// second meanwhile, and seen within a frame of it.
constexpr float kSwingFrameTime = 2 * Hanging::kFrameTime;
/// Around the flag's box, where a tap may still take it.
constexpr float kFlagBerth = 1;
/// The first shot of a climb takes the climber out of the helicopter.
constexpr float kFirstShotSeconds = 3;
/// What the first shot of a climb takes to bring the climber onto the face.
constexpr float kOntoTheFaceSeconds = 1.1f;

PlayerController& Climber() {
    return *LevelManager::instance->m_Player;
}

GameState State() {
    return LevelManager::instance->m_GameState;
}

LayerMask Solids() {
    return ~LevelManager::instance->m_LayersToIgnoreFromGrappleRaycasts;
}

}  // namespace

GrappleInputManager::Hold Hanging::HangNear(Vec2 point) {
    if (!LevelManager::instance || !LevelManager::instance->m_Player)
        throw PlaytestError("there is no climb to hang in");
    if (State() != GameState::ReadyToStart && State() != GameState::Normal)
        throw PlaytestError("the climber cannot shoot now: the game is in {}", EnumName(State()));

    StartClimbing();
    // Nearest first, ring by ring.
    bool anyHolds = false;
    GrappleInputManager::Hold hold;
    for (float radius = 0; radius <= kNearestWithin; radius += kNearestStep) {
        const int directions = radius > 0 ? kNearestDirections : 1;
        for (int step = 0; step < directions; ++step) {
            const float angle = 2 * kPi * static_cast<float>(step) / static_cast<float>(directions);
            const Vec2 candidate = point + radius * Vec2(std::cos(angle), std::sin(angle));
            if (!SurfaceAt(candidate)) continue;
            anyHolds = true;
            if (!Hook(candidate, nullptr, hold)) continue;
            if (!WaitUntilStill() && !IsFleeting(hold))
                throw PlaytestError("the climber hooked {:.1f}, {:.1f} but did not come to rest: the game is in {}",
                                    hold.point.x, hold.point.y, EnumName(State()));
            return hold;
        }
    }
    if (anyHolds)
        throw PlaytestError("nothing within {} of {}, {} that holds a hook can be reached by a shot from any place",
                            kNearestWithin, point.x, point.y);
    throw PlaytestError("nothing within {} of {}, {} holds a hook", kNearestWithin, point.x, point.y);
}

bool Hanging::Hook(Vec2 point, const Node* surface, GrappleInputManager::Hold& hold, From from) {
    // A tap there takes the flag instead.
    if (IsOnFlag(point)) return false;
    const GrappleInputManager& input = *GrappleInputManager::Instance;
    const float range = Climber().m_Grapple->GetGrapplingHookRange();
    for (const float distance : from == From::Near ? std::span<const float>(kFromNear) : kFromAfar) {
        for (const float angle : kFromAngles) {
            const Vec2 place = point + distance * Vec2(std::sin(ToRadians(angle)), -std::cos(ToRadians(angle)));
            if (!IsRoomAt(place)) continue;
            PutClimberAt(place);
            const std::optional<GrappleInputManager::Hold> found = input.FindHold(WithZ(point, 0));
            if (!found || !found->face || Distance(XY(found->point), point) > kBiteWithin ||
                Distance(XY(found->point), place) > range)
                continue;
            if (surface && Sight::SurfaceOf(*found->face).Get() != surface) continue;

            const Vec2 screenPoint = XY(Camera::Main()->WorldToScreen(WithZ(point)));
            if (!Sight::ScreenRect().Contains(screenPoint) || Pointers::IsOverControl(screenPoint)) continue;
            m_Game.TapWorld(point);
            const auto hooked = [] { return Climber().m_Grapple->m_GrappleAttached; };
            if (!m_Game.RunUntil(hooked, kHookSeconds, kFrameTime)) continue;
            hold = *found;
            return true;
        }
    }
    return false;
}

Ref<Node> Hanging::SurfaceAt(Vec2 point) {
    const LevelManager& level = *LevelManager::instance;
    for (const Ref<Collider2D>& collider : Physics2D::OverlapCircle(point, kPointRadius, Solids())) {
        if (collider->Owner().GetComponent<CollapsingPanel>()) return Sight::SurfaceOf(collider->GetNode());
    }
    const std::optional<RayHit3D> hit =
        Physics3D::Raycast({WithZ(point, -kNearestWithin), kForward}, 2 * kNearestWithin, Solids());
    if (!hit || hit->node->Layer() == level.m_LayerUngrappleableSurface) return nullptr;
    return Sight::SurfaceOf(*hit->node);
}

void Hanging::StartClimbing() {
    if (State() != GameState::ReadyToStart) return;
    const Sight sight;
    std::vector<Sight::Hold> holds = sight.Holds(Sight::Spacing::Finest);
    std::erase_if(holds, [](const Sight::Hold& hold) { return !hold.isFree || !hold.lasts; });
    if (holds.empty()) throw PlaytestError("nothing that holds a hook is in view from the start");
    // The nearest first, as a player's first tap would go; one may be a pickup's, which the tap takes instead.
    std::ranges::sort(holds, {}, [&](const Sight::Hold& hold) { return Distance(XY(hold.point), sight.Climber()); });
    const auto shot = std::ranges::find_if(holds, [&](const Sight::Hold& hold) {
        m_Game.TapWorld(XY(hold.point));
        return m_Game.RunUntil(Hangs, kFirstShotSeconds);
    });
    if (shot == holds.end()) throw PlaytestError("no shot from the start held");
    m_Game.RunSeconds(kOntoTheFaceSeconds);
}

bool Hanging::IsOnFlag(Vec2 point) {
    const Ref<LevelEnd> flag = Scenes::FindComponent<LevelEnd>();
    const Ref<Collider2D> box = flag ? flag->GetComponent<Collider2D>() : nullptr;
    if (!box) return false;
    const Rect area = box->WorldBounds();
    return Rect{area.min - kFlagBerth, area.max + kFlagBerth}.Contains(point);
}

bool Hanging::Hangs() {
    return State() == GameState::Normal && Climber().m_Grapple->m_GrappleAttached;
}

bool Hanging::WaitUntilStill() {
    const auto slowsDown = [] { return !Hangs() || !Climber().IsCurrentlyInMotion(); };
    if (!m_Game.RunUntil(slowsDown, kSettleSeconds, kFrameTime) || !Hangs()) return false;
    // He would swing to and fro for seconds more, and the camera would chase him as long, before he hung still
    // straight below where the rope leaves the rock or its hook: he is let hang there now, and what is left to see is
    // that he stays.
    HangStraightDown();
    const Node& camera = Camera::Main()->GetNode();
    for (float waited = 0; waited < kSettleSeconds; waited += kStillSeconds) {
        const Vec3 was = camera.Position();
        m_Game.RunSeconds(kStillSeconds, kFrameTime);
        if (!Hangs()) return false;
        if (Distance(was, camera.Position()) < kStill) return true;
    }
    return false;
}

void Hanging::SwingToBothEnds(const std::function<void()>& atEnd) {
    RigidBody2D& body = *Climber().m_RigidBody;
    const GrappleScript& rope = *Climber().m_Grapple;
    const Vec2 still = body.Position();
    const float upright = body.Rotation();
    const std::vector<Vec2> bends = rope.m_PivotList();
    bool swingsBack = false;
    for (const float way : {1.0f, -1.0f}) {
        if (!swingsBack) body.SetVelocity({way * kSlowSwingSpeed, body.Velocity().y});
        const auto turns = [&] { return !Hangs() || body.Velocity().x * way <= 0; };
        if (!m_Game.RunUntil(turns, kHalfSwingSeconds, kSwingFrameTime) || !Hangs()) return;
        atEnd();
        if (way < 0) return;
        // One who came from the other side swings out as far that way: he is let hang still again where he was and
        // set off the other way as fast. Unless the rope has caught on the rock or come off it meanwhile: then he
        // swings back as it lets him.
        swingsBack = rope.m_PivotList() != bends;
        if (swingsBack) continue;
        body.SetPosition(still);
        body.SetRotation(upright);
        body.SetVelocity(Vec2(0));
        body.SetAngularVelocity(0);
        SettleCameraOn(still);
    }
}

bool Hanging::IsFleeting(const GrappleInputManager::Hold& hold) {
    return hold.isHardIce || (hold.object && hold.object->GetComponent<CollapsingPanel>());
}

void Hanging::PutClimberAt(Vec2 place) {
    PlayerController& climber = Climber();
    climber.m_Grapple->ResetGrappleToPlayer();
    RigidBody2D& body = *climber.m_RigidBody;
    body.SetPosition(place);
    body.SetVelocity(Vec2(0));
    body.SetAngularVelocity(0);
    // The camera's chase starts from where it would have come to rest on him.
    SettleCameraOn(place);
}

void Hanging::HangStraightDown() {
    PlayerController& climber = Climber();
    RigidBody2D& body = *climber.m_RigidBody;
    const GrappleScript& rope = *climber.m_Grapple;
    const Vec2 pivot = rope.m_PivotList().back();
    const float lastPiece = kHangLength - (rope.GetTotalRopeLength() - Distance(pivot, body.Position()));
    const Vec2 below = pivot - Vec2(0, lastPiece);
    // Where rock is in the way, he comes to rest as it lets him.
    if (lastPiece > 0 && IsRoomAt(below) && !Physics2D::Linecast(pivot, below, Solids())) {
        body.SetPosition(below);
        body.SetVelocity(Vec2(0));
        body.SetAngularVelocity(0);
    }
    SettleCameraOn(body.Position());
}

void Hanging::SettleCameraOn(Vec2 place) {
    CameraManager& camera = *CameraManager::Instance;
    const Vec3 focus = WithZ(place, Climber().GetNode().Position().z);
    camera.SetField("m_LaggingBehindCamPos", Codec<Vec3>::Write(focus));
    camera.MainCamera()->GetNode().SetPosition(focus + camera.GetOrientationOffset());
}

bool Hanging::IsRoomAt(Vec2 place) {
    return std::ranges::none_of(
        Physics2D::OverlapCircle(place, kBodyRadius, Solids()),
        [](const Ref<Collider2D>& collider) { return !collider->Owner().GetComponent<LivingThing>(); });
}

}  // namespace torvane
