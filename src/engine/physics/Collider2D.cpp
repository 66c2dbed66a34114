#include "engine/physics/Collider2D.h"

#include "engine/physics/Outline.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/World2D.h"

namespace torvane {
namespace {

using Placement = glm::mat3x2;

/// The solver cannot weigh anything smaller.
constexpr float kSmallestArea = 1e-5f;
constexpr float kShortestEdge = 1e-5f;
constexpr float kSmallestRadius = 1e-3f;
/// A placement that changed by less than this has only been rounded differently.
constexpr float kPlacementTolerance = 1e-4f;
/// A ray that enters this soon started on the outline.
constexpr float kRayStartMargin = 1e-3f;
/// How much wider than its corners a run of edges is taken to be, as a share of how far they lie from the body and
/// of the length of a line, far more than any rounding of where a line crosses one of its edges.
constexpr float kRunSlack = 1e-3f;
/// The cosine of the angle within which a contact counts as square to an edge.
constexpr float kSquareOn = 0.985f;

Vec2 Place(const Placement& placement, const Vec2& point) {
    return placement * Vec3(point, 1);
}

float Determinant(const Placement& placement) {
    return Cross(placement[0], placement[1]);
}

float RadiusOf(const Placement& placement) {
    return std::max(Length(placement[0]), Length(placement[1]));
}

bool IsSame(const Placement& a, const Placement& b) {
    return Distance(a[0], b[0]) + Distance(a[1], b[1]) + Distance(a[2], b[2]) < kPlacementTolerance;
}

/// Of the edge that starts at this corner.
Vec2 OutwardNormal(const Outline& outline, const Placement& placement, int corner) {
    const Vec2 edge = placement * Vec3(outline.Corners()[outline.Next(corner)] - outline.Corners()[corner], 0);
    return Normalized(Vec2(edge.y, -edge.x)) * Sign(Determinant(placement));
}

/// Filled in by hand: the solver's own way welds close corners together, and asserts if too few are left.
std::optional<b2PolygonShape> MakePolygon(const Outline& outline, const Outline::Piece& piece,
                                          const Placement& placement) {
    b2PolygonShape shape;
    shape.m_count = static_cast<int>(piece.size());
    for (int i = 0; i < shape.m_count; ++i)
        shape.m_vertices[i] = ToSolver(Place(placement, outline.Corners()[piece[i]]));
    if (Determinant(placement) < 0) std::reverse(shape.m_vertices, shape.m_vertices + shape.m_count);

    float area = 0;
    for (int i = 0; i < shape.m_count; ++i) {
        b2Vec2 edge = shape.m_vertices[(i + 1) % shape.m_count] - shape.m_vertices[i];
        area += b2Cross(shape.m_vertices[i] - shape.m_vertices[0], edge) / 2;
        if (edge.Normalize() < kShortestEdge) return std::nullopt;
        shape.m_normals[i] = b2Cross(edge, 1.0f);
        shape.m_centroid += 1.0f / static_cast<float>(shape.m_count) * shape.m_vertices[i];
    }
    return area > kSmallestArea ? std::optional(shape) : std::nullopt;
}

struct Entry {
    float distance = kInfinity;
    Vec2 normal{0};
};

Entry EnterCircle(const Placement& placement, const Vec2& origin, const Vec2& direction) {
    const Vec2 toCenter = placement[2] - origin;
    const float radius = RadiusOf(placement), miss = Cross(direction, toCenter);
    if (std::abs(miss) > radius) return {};
    const float distance = Dot(direction, toCenter) - std::sqrt(radius * radius - miss * miss);
    return distance > kRayStartMargin ? Entry{distance, Normalized(direction * distance - toCenter)} : Entry{};
}

/// Whether a line from the origin, so far along a direction of length 1, may come to a box, which is taken a little
/// wider all round so that no rounding of a crossing inside it ever leaves the box out.
bool MayComeTo(const Rect& box, const Vec2& origin, const Vec2& direction, float length) {
    const Vec2 slack = (glm::abs(box.min) + glm::abs(box.max) + glm::abs(origin)) * kRunSlack + kRunSlack;
    const Vec2 low = box.min - slack - origin, high = box.max + slack - origin;
    float enter = 0, leave = length + std::abs(length) * kRunSlack + kRunSlack;
    for (int axis = 0; axis < 2; ++axis) {
        if (direction[axis] == 0) {
            if (low[axis] > 0 || high[axis] < 0) return false;
            continue;
        }
        const float toLow = low[axis] / direction[axis], toHigh = high[axis] / direction[axis];
        enter = std::max(enter, std::min(toLow, toHigh));
        leave = std::min(leave, std::max(toLow, toHigh));
    }
    return !(enter > leave);
}

/// Where a line enters the outline, if it does so within its length: the nearest crossing, and of two as near the
/// edge that comes first. Edges of runs whose boxes the line does not come to within its length cannot be crossed so
/// near, and are passed by.
Entry EnterOutline(const Outline& outline, const Placement& placement, const Vec2& origin, const Vec2& direction,
                   float length) {
    const float winding = Sign(Determinant(placement));
    const glm::mat2 stretch(glm::abs(placement[0]), glm::abs(placement[1]));
    const std::vector<Vec2>& corners = outline.Corners();
    Entry nearest;
    for (int run = 0; run < std::ssize(outline.Runs()); ++run) {
        // The box about the run's corners once placed.
        const Rect& around = outline.Runs()[run];
        const Vec2 middle = Place(placement, around.Center()), reach = stretch * (around.Size() * 0.5f);
        if (!MayComeTo({middle - reach, middle + reach}, origin, direction, length)) continue;

        const int first = run * Outline::kRunEdges;
        const int last = std::min(first + Outline::kRunEdges, static_cast<int>(corners.size()));
        Vec2 from = Place(placement, corners[outline.Previous(first)]) - origin;
        for (int i = first; i < last; ++i) {
            const Vec2 to = Place(placement, corners[i]) - origin;
            // Seen from outside, an edge runs from the ray's left to its right.
            const float left = Cross(direction, from) * winding, right = Cross(direction, to) * winding;
            if (left >= 0 && right < 0) {
                const float distance = Dot(direction, LerpUnclamped(from, to, left / (left - right)));
                if (distance > kRayStartMargin && distance < nearest.distance) {
                    nearest = {distance, OutwardNormal(outline, placement, outline.Previous(i))};
                }
            }
            from = to;
        }
    }
    return nearest;
}

}  // namespace

void Collider2D::Describe(Type<Collider2D>& type) {
    type.Order(kEngineOrder);
    type.Property("trigger", &Collider2D::IsTrigger, &Collider2D::SetTrigger);
    type.Property("offset", &Collider2D::Offset, &Collider2D::SetOffset);
    type.Property("friction", &Collider2D::Friction, &Collider2D::SetFriction);
    type.Property("bounce", &Collider2D::Bounce, &Collider2D::SetBounce);
}

void Collider2D::SetTrigger(bool trigger) {
    if (std::exchange(m_Trigger, trigger) == trigger || !IsLive()) return;
    OnDisable();
    OnEnable();
}

void Collider2D::SetOffset(const Vec2& offset) {
    m_Offset = offset;
    MarkStale();
}

void Collider2D::SetFriction(float friction) {
    if (std::exchange(m_Friction, friction) != friction) Reshape();
}

void Collider2D::SetBounce(float bounce) {
    if (std::exchange(m_Bounce, bounce) != bounce) Reshape();
}

Ref<RigidBody2D> Collider2D::Body() const {
    // Asked for each contact told and each collider put back at every step, while what lies above seldom changes.
    if (m_BodyFound.at != Node::ReshapesSoFar())
        m_BodyFound = {.at = Node::ReshapesSoFar(), .body = GetNode().GetComponentInParents<RigidBody2D>()};
    return m_BodyFound.body;
}

Node& Collider2D::Owner() const {
    const Ref<RigidBody2D> body = Body();
    return body ? body->GetNode() : GetNode();
}

Rect Collider2D::WorldBounds() const {
    const Placement placement = PlaceBy(GetNode().LocalToWorld());
    const Outline* outline = GetForm().outline;
    if (!outline) return {placement[2] - RadiusOf(placement), placement[2] + RadiusOf(placement)};

    Bounds bounds;
    for (const Vec2& corner : outline->Corners()) bounds.Include(WithZ(Place(placement, corner)));
    return bounds.IsEmpty() ? Rect{placement[2], placement[2]} : Rect{XY(bounds.min), XY(bounds.max)};
}

bool Collider2D::Contains(const Vec2& worldPoint) const {
    const Placement placement = PlaceBy(GetNode().LocalToWorld());
    const Vec2 reach = worldPoint - placement[2];
    const Outline* outline = GetForm().outline;
    if (!outline) return Length(reach) <= RadiusOf(placement);
    return Determinant(placement) != 0 && outline->Contains(glm::inverse(glm::mat2(placement)) * reach);
}

bool Collider2D::IsTouchingLayers(LayerMask layers) const {
    return World2D::Get().Contacts().IsTouching(*this, layers);
}

void Collider2D::OnEnable() {
    m_Stay = World2D::Get().NewStay();
    if (m_Trigger) World2D::Get().ListAsTrigger(*this, true);
    MarkStale();
}

void Collider2D::OnDisable() {
    m_Stay = 0;
    World2D::Get().ListAsTrigger(*this, false);
    Leave();
}

void Collider2D::OnLayerChanged() {
    for (b2Fixture* fixture : m_Fixtures) fixture->Refilter();
    if (m_Carrier) Teleport(*m_Carrier, FromSolver(m_Carrier->GetPosition()), m_Carrier->GetAngle());
    NoteIfGround();
}

void Collider2D::Reshape() {
    RemoveFixtures();
    MarkStale();
}

void Collider2D::MarkStale() {
    if (IsLive() && !std::exchange(m_Stale, true)) World2D::Get().NoteStale(*this);
}

Placement Collider2D::PlaceBy(const Mat4& matrix) const {
    const Vec2 stretch = GetForm().stretch;
    return {Vec2(matrix[0]) * stretch.x, Vec2(matrix[1]) * stretch.y, Vec2(matrix * Vec4(m_Offset, 0, 1))};
}

Placement Collider2D::PlaceOnBody() const {
    // Built from local poses, which stay exact however far up the mountain the body is.
    const Node& top = m_JoinedBody ? m_JoinedBody->GetNode() : GetNode();
    Mat4 belowTop(1);
    for (const Node* node = &GetNode(); node != &top; node = node->Holder()) {
        belowTop = ComposeMatrix(node->LocalPosition(), node->LocalRotation(), node->LocalScale()) * belowTop;
    }
    const glm::mat3 unturn = glm::mat3_cast(glm::angleAxis(-m_Carrier->GetAngle(), kForward));
    return PlaceBy(Mat4(unturn * glm::mat3(top.LocalToWorld())) * belowTop);
}

void Collider2D::Refresh() {
    m_Stale = false;
    if (!IsLive()) return;

    const Ref<RigidBody2D> nearest = Body();
    RigidBody2D* body = nearest && nearest->m_Body ? nearest.Get() : nullptr;
    if (!m_Carrier || body != m_JoinedBody) Join(body);

    const Vec2 position = GetNode().Position2D();  // reading it also asks for word of the next move
    if (!body) {
        // Put back where it stands, the ground has not changed for a search of it.
        const float angle = PlaneAngle(GetNode().Rotation());
        if (m_Carrier->GetPosition() != ToSolver(position) || m_Carrier->GetAngle() != angle) NoteIfGround();
        Teleport(*m_Carrier, position, angle);
    }

    const Placement placement = PlaceOnBody();
    if (m_Placement && IsSame(*m_Placement, placement)) return;
    RemoveFixtures();
    m_Placement = placement;
    BuildFixtures();
}

void Collider2D::Join(RigidBody2D* body) {
    Leave();
    m_JoinedBody = body;
    if (body) body->m_Colliders.push_back(this);
    const b2BodyDef fixed;
    m_Carrier = body ? body->m_Body : World2D::Get().Solver().CreateBody(&fixed);
}

void Collider2D::Leave() {
    RemoveFixtures();
    if (m_JoinedBody) {
        std::erase(m_JoinedBody->m_Colliders, this);
    } else if (m_Carrier) {
        World2D::Get().Solver().DestroyBody(m_Carrier);
        NoteIfGround();
    }
    m_JoinedBody = nullptr;
    m_Carrier = nullptr;
}

void Collider2D::BuildFixtures() {
    b2FixtureDef definition;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    definition.friction = std::max(m_Friction, 0.0f);
    definition.restitution = m_Bounce;
    definition.isSensor = m_Trigger;
    const auto add = [&](const b2Shape& shape, int piece) {
        definition.shape = &shape;
        m_Fixtures.push_back(m_Carrier->CreateFixture(&definition));
        m_PieceOfFixture.push_back(piece);
    };

    if (const Outline* outline = GetForm().outline) {
        for (int i = 0; i < std::ssize(outline->Pieces()); ++i) {
            if (const auto polygon = MakePolygon(*outline, outline->Pieces()[i], *m_Placement)) add(*polygon, i);
        }
    } else if (RadiusOf(*m_Placement) > kSmallestRadius) {
        b2CircleShape circle;
        circle.m_p = ToSolver((*m_Placement)[2]);
        circle.m_radius = RadiusOf(*m_Placement);
        add(circle, 0);
    }
    if (m_JoinedBody) m_JoinedBody->SpreadMass();
    NoteIfGround();
    World2D::Get().NoteFixturesMade();
}

void Collider2D::RemoveFixtures() {
    m_Placement.reset();
    m_GroundNear.clear();  // what it kept of its fixtures, which the solver may make again in the same places
    if (m_Fixtures.empty()) return;
    // Newest first, which is the order in which the solver finds them fastest.
    for (; !m_Fixtures.empty(); m_Fixtures.pop_back()) m_Carrier->DestroyFixture(m_Fixtures.back());
    m_PieceOfFixture.clear();
    if (m_JoinedBody) m_JoinedBody->SpreadMass();
    NoteIfGround();
    World2D::Get().NoteFixturesMade();
}

void Collider2D::NoteIfGround() const {
    if (!m_JoinedBody) World2D::Get().NoteGroundChanged();
}

std::optional<RayHit2D> Collider2D::Raycast(const Vec2& origin, const Vec2& direction, float length) {
    const Vec2 localOrigin = FromSolver(m_Carrier->GetLocalPoint(ToSolver(origin)));
    const Vec2 localDirection = FromSolver(m_Carrier->GetLocalVector(ToSolver(direction)));
    const Outline* outline = GetForm().outline;
    const Entry entry = outline ? EnterOutline(*outline, *m_Placement, localOrigin, localDirection, length)
                                : EnterCircle(*m_Placement, localOrigin, localDirection);
    if (entry.distance > length) return std::nullopt;

    return RayHit2D{
        .collider = this,
        .body = m_JoinedBody,
        .node = m_JoinedBody ? m_JoinedBody->GetNode() : GetNode(),
        .point = origin + direction * entry.distance,
        .normal = FromSolver(m_Carrier->GetWorldVector(ToSolver(entry.normal))),
        .distance = entry.distance,
    };
}

bool Collider2D::CanPush(const b2Fixture& fixture, const Vec2& worldPoint, const Vec2& worldNormal) const {
    const Outline* outline = GetForm().outline;
    if (!outline || outline->Pieces().size() == 1) return true;

    const Placement& placement = *m_Placement;
    const Vec2 point = FromSolver(m_Carrier->GetLocalPoint(ToSolver(worldPoint)));
    const Vec2 normal = FromSolver(m_Carrier->GetLocalVector(ToSolver(worldNormal)));
    const Outline::Piece& piece =
        outline->Pieces()[m_PieceOfFixture[std::ranges::find(m_Fixtures, &fixture) - m_Fixtures.begin()]];

    for (size_t i = 0; i < piece.size(); ++i) {
        const bool isOuterEdge = piece[(i + 1) % piece.size()] == outline->Next(piece[i]);
        if (isOuterEdge && Dot(normal, OutwardNormal(*outline, placement, piece[i])) > kSquareOn) return true;
    }

    // Otherwise only a corner that sticks out can push, and only between the normals of its two edges.
    const int corner =
        std::ranges::min(piece, {}, [&](int i) { return Distance(point, Place(placement, outline->Corners()[i])); });
    const Vec2 before = OutwardNormal(*outline, placement, outline->Previous(corner));
    const Vec2 after = OutwardNormal(*outline, placement, corner);
    const float winding = Sign(Determinant(placement));
    return Cross(before, after) * winding > 0 && Cross(before, normal) * winding >= 0 &&
           Cross(normal, after) * winding >= 0;
}

}  // namespace torvane
