// Questions to the 2D world. Each sees every move, switch and change of layer made so far.
#pragma once

#include <span>

#include "engine/physics/Contacts.h"
#include "engine/scene/Layer.h"

namespace torvane {

inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr LayerMask kDefaultRayLayers = ~LayerMask::Of(kIgnoreRaycastLayer);

enum class Triggers { Ignore, Include };

struct RayHit2D {
    Ref<Collider2D> collider;
    Ref<RigidBody2D> body;
    /// The body's node, or the collider's if it has no body.
    Ref<Node> node;
    Vec2 point{0};
    Vec2 normal{0};
    float distance = 0;
};

namespace Physics2D {

Vec2 Gravity();
void SetGravity(const Vec2& gravity);
bool LayersCollide(int a, int b);

// A ray hits a collider where it enters through the outline. It never hits where it starts, on or inside a collider,
// but a ray that leaves a concave collider can hit it again further on.

std::optional<RayHit2D> Raycast(const Vec2& origin, const Vec2& direction, float length = kInfinity,
                                LayerMask layers = kDefaultRayLayers, Triggers triggers = Triggers::Ignore);
std::optional<RayHit2D> Linecast(const Vec2& from, const Vec2& to, LayerMask layers = kDefaultRayLayers,
                                 Triggers triggers = Triggers::Ignore);
/// One hit for each collider, nearest first.
std::vector<RayHit2D> RaycastAll(const Vec2& origin, const Vec2& direction, float length = kInfinity,
                                 LayerMask layers = kDefaultRayLayers, Triggers triggers = Triggers::Ignore);

/// While it lasts, a ray from its point, and from no other, meets the world's fixtures from a list, made once, of the
/// directions in which they lie from there: many rays from one point, with nothing moved meanwhile, each pass by what
/// lies elsewhere without searching for it. Only what lies within its reach is listed, and a longer ray searches the
/// world as ever, as every ray does once anything moves or changes.
class RayFan {
public:
    explicit RayFan(const Vec2& origin, float reach = kInfinity);
    ~RayFan();
    RayFan(const RayFan&) = delete;
    RayFan& operator=(const RayFan&) = delete;
};

// Overlaps are listed in the order in which the colliders were switched on.

std::vector<Ref<Collider2D>> OverlapPoint(const Vec2& point, LayerMask layers = kDefaultRayLayers,
                                          Triggers triggers = Triggers::Ignore);
std::vector<Ref<Collider2D>> OverlapCircle(const Vec2& center, float radius, LayerMask layers = kDefaultRayLayers,
                                           Triggers triggers = Triggers::Ignore);
/// Of these colliders, those that OverlapCircle would list, whatever their layers, without searching the world.
std::vector<Ref<Collider2D>> OverlapCircleAmong(std::span<Collider2D* const> colliders, const Vec2& center,
                                                float radius);

}  // namespace Physics2D
}  // namespace torvane
