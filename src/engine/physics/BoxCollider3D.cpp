#include "engine/physics/BoxCollider3D.h"

namespace torvane {
namespace {

/// How much wider than exact the quick test of the world-aligned boxes is, so that rounding never makes it part two
/// boxes that the full test would find touching.
constexpr float kReachSlack = 1e-4f;

}  // namespace

REGISTER_COMPONENT(BoxCollider3D);

void BoxCollider3D::Describe(Type<BoxCollider3D>& type) {
    type.Extends<Collider3D>();
    type.Field("center", &BoxCollider3D::m_Center);
    type.Field("size", &BoxCollider3D::m_Size);
    type.Field("trigger", &BoxCollider3D::m_Trigger);
}

void BoxCollider3D::OnEnable() {
    Collider3D::OnEnable();
    ++s_Comings;
}

void BoxCollider3D::OnDisable() {
    Collider3D::OnDisable();
    ++s_Comings;
}

bool BoxCollider3D::TakeChanged(const void* taker, std::vector<Ref<BoxCollider3D>>& into) {
    into.clear();
    std::swap(into, s_Changed);
    for (const Ref<BoxCollider3D>& box : into) {
        if (box) box->m_IsNotedChanged = false;
    }
    return std::exchange(s_ChangesTaker, taker) == taker;
}

void BoxCollider3D::NoteChanged() {
    // Moving a node tells it only once until its pose is read again, which a sweep that takes the box does.
    if (IsLive() && !std::exchange(m_IsNotedChanged, true)) s_Changed.emplace_back(this);
}

BoxCollider3D::Placement BoxCollider3D::Placed() const {
    const glm::mat3 toWorld(GetNode().LocalToWorld());
    const Vec3 half = m_Size / 2.0f;
    Placement placed{.center = GetNode().PointToWorld(m_Center),
                     .halfAxes = {toWorld[0] * half.x, toWorld[1] * half.y, toWorld[2] * half.z}};
    for (int axis = 0; axis < 3; ++axis) placed.reach += glm::abs(placed.halfAxes[axis]);
    return placed;
}

bool BoxCollider3D::Placement::Overlaps(const Placement& other) const {
    return Facing(*this, other).Overlaps(other.center - center);
}

BoxCollider3D::Facing::Facing(const Placement& a, const Placement& b)
    : m_Reaches((a.reach + b.reach) * (1 + kReachSlack) + kReachSlack) {
    // Two boxes that do not overlap can be parted along a direction square to two of their six edges.
    const std::array edges{a.halfAxes[0], a.halfAxes[1], a.halfAxes[2], b.halfAxes[0], b.halfAxes[1], b.halfAxes[2]};
    size_t axis = 0;
    for (size_t i = 0; i < edges.size(); ++i) {
        for (size_t j = 0; j < i; ++j, ++axis) {
            m_Axes[axis] = Cross(edges[i], edges[j]);
            m_Spans[axis] = Dot(glm::abs(m_Axes[axis] * a.halfAxes) + glm::abs(m_Axes[axis] * b.halfAxes), Vec3(1));
        }
    }
}

bool BoxCollider3D::Facing::Overlaps(const Vec3& apart) const {
    // Boxes whose world-aligned bounds are clearly apart are apart, which settles most pairs cheaply.
    if (glm::any(glm::greaterThan(glm::abs(apart), m_Reaches))) return false;
    for (size_t axis = 0; axis < m_Axes.size(); ++axis) {
        if (std::abs(Dot(apart, m_Axes[axis])) > m_Spans[axis]) return false;
    }
    return true;
}

std::optional<Collider3D::LocalHit> BoxCollider3D::Intersect(const Vec3& origin, const Vec3& direction) const {
    const std::optional<LocalHit> entry = EnterBox(LocalBounds(), origin, direction);
    return entry && entry->along >= 0 ? entry : std::nullopt;
}

}  // namespace torvane
