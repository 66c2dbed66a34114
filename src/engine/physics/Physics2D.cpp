/*
 * Hands each question to the one world that World2D::Get gives, and keeps no state here. Gravity
 * is converted on its way to and from the solver, while the other calls pass their arguments on as
 * they are or build on a neighbouring query.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/World2D.h"

namespace torvane::Physics2D {

Vec2 Gravity() {
    return FromSolver(World2D::Get().Solver().GetGravity());
}

void SetGravity(const Vec2& gravity) {
    World2D::Get().Solver().SetGravity(ToSolver(gravity));
}

bool LayersCollide(int a, int b) {
    return World2D::Get().LayersCollide(a, b);
}

std::optional<RayHit2D> Raycast(const Vec2& origin, const Vec2& direction, float length, LayerMask layers,
                                Triggers triggers) {
    return World2D::Get().RaycastFirst(origin, direction, length, layers, triggers);
}

std::optional<RayHit2D> Linecast(const Vec2& from, const Vec2& to, LayerMask layers, Triggers triggers) {
    // The direction keeps its full length and the distance goes beside it: from (0, 0) to (3, 4)
    // passes (3, 4) and 5.
    return Raycast(from, to - from, Distance(from, to), layers, triggers);
}

// The fan is held by the world, not by this object, whose lifetime only marks when it opens and
// closes.
RayFan::RayFan(const Vec2& origin, float reach) {
    World2D::Get().OpenFan(origin, reach);
}

RayFan::~RayFan() {
    World2D::Get().CloseFan();
}

std::vector<RayHit2D> RaycastAll(const Vec2& origin, const Vec2& direction, float length, LayerMask layers,
                                 Triggers triggers) {
    return World2D::Get().Raycast(origin, direction, length, layers, triggers);
}

std::vector<Ref<Collider2D>> OverlapPoint(const Vec2& point, LayerMask layers, Triggers triggers) {
    // A point is a circle of radius 0, so both queries follow the same rules.
    return OverlapCircle(point, 0, layers, triggers);
}

std::vector<Ref<Collider2D>> OverlapCircle(const Vec2& center, float radius, LayerMask layers, Triggers triggers) {
    return World2D::Get().OverlapCircle(center, radius, layers, triggers);
}

std::vector<Ref<Collider2D>> OverlapCircleAmong(std::span<Collider2D* const> colliders, const Vec2& center,
                                                float radius) {
    return World2D::Get().OverlapCircleAmong(colliders, center, radius);
}

}  // namespace torvane::Physics2D
