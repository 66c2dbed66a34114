#include "engine/physics/MeshCollider.h"

#include "engine/render/MeshRenderer.h"

namespace torvane {
namespace {

/// As a share of a triangle's size, so that no ray slips between two that share an edge.
constexpr float kEdgeMargin = 1e-4f;
/// Triangles to a box at the bottom of the tree, and how much wider than its triangles a box is, as a share of their
/// size and of how far they are from the origin, so that it takes in every point that the edge margin lets hit.
constexpr size_t kTrianglesToALeaf = 8;
constexpr float kBoxMargin = 1e-3f;
constexpr float kBoxRounding = 1e-5f;

/// How far along the line it meets the front of the triangle.
std::optional<float> MeetTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& origin,
                                  const Vec3& direction) {
    const Vec3 normal = FaceNormal(a, b, c);
    const float facing = -Dot(direction, normal);
    if (facing <= 0) return std::nullopt;

    const Vec3 sweep = Cross(origin - a, direction) / facing;
    const float towardsB = Dot(c - a, sweep), towardsC = -Dot(b - a, sweep);
    if (std::min({towardsB, towardsC, 1 - towardsB - towardsC}) < -kEdgeMargin) return std::nullopt;
    return Dot(origin - a, normal) / facing;
}

}  // namespace

/// Boxes within boxes down to a few triangles each, so that a ray meets only the triangles whose boxes it passes
/// through. The triangles keep their numbers, so that of two met as far along the first still wins.
struct MeshCollider::Tree {
    struct Box {
        Bounds bounds;
        uint32_t first = 0;  // of its triangles in `order`, or of its first child in `boxes`
        uint32_t count = 0;  // triangles; none in a box that has two children
    };
    std::vector<Box> boxes;
    std::vector<uint32_t> order;

    explicit Tree(const Mesh& mesh) {
        const auto corner = [&](uint32_t triangle, int which) {
            return mesh.Positions()[mesh.Indices()[triangle * 3 + which]];
        };
        std::vector<Bounds> around(static_cast<size_t>(mesh.TriangleCount()));
        std::vector<Vec3> middles(around.size());
        for (uint32_t triangle = 0; triangle < around.size(); ++triangle) {
            Bounds& box = around[triangle];
            for (int which = 0; which < 3; ++which) box.Include(corner(triangle, which));
            const Vec3 margin =
                box.Size() * kBoxMargin + (glm::abs(box.min) + glm::abs(box.max)) * kBoxRounding + kBoxRounding;
            box = {box.min - margin, box.max + margin};
            middles[triangle] = box.Center();
            order.push_back(triangle);
        }
        if (order.empty()) return;
        boxes.reserve(2 * order.size() / kTrianglesToALeaf + 1);
        boxes.push_back({});
        Split(0, 0, static_cast<uint32_t>(order.size()), around, middles);
    }

    void Split(size_t at, uint32_t first, uint32_t count, const std::vector<Bounds>& around,
               const std::vector<Vec3>& middles) {
        Bounds bounds, spread;
        for (uint32_t i = first; i < first + count; ++i) {
            bounds.Include(around[order[i]]);
            spread.Include(middles[order[i]]);
        }
        boxes[at] = {.bounds = bounds, .first = first, .count = count};
        if (count <= kTrianglesToALeaf) return;
        const Vec3 size = spread.Size();
        const int axis = size.x >= size.y ? (size.x >= size.z ? 0 : 2) : (size.y >= size.z ? 1 : 2);
        const auto middle = order.begin() + first + count / 2;
        std::nth_element(order.begin() + first, middle, order.begin() + first + count,
                         [&](uint32_t a, uint32_t b) { return middles[a][axis] < middles[b][axis]; });
        const auto children = static_cast<uint32_t>(boxes.size());
        boxes[at] = {.bounds = bounds, .first = children, .count = 0};
        boxes.resize(boxes.size() + 2);
        Split(children, first, count / 2, around, middles);
        Split(children + 1, first + count / 2, count - count / 2, around, middles);
    }
};

REGISTER_COMPONENT(MeshCollider);

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Extends<Collider3D>();
    type.Field("mesh", &MeshCollider::m_Mesh);
}

std::shared_ptr<const Mesh> MeshCollider::GetMesh() const {
    if (m_Mesh) return m_Mesh;
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    return renderer ? renderer->GetMesh() : nullptr;
}

const Mesh* MeshCollider::MeshInUse() const {
    if (m_Mesh) return m_Mesh.get();
    if (!m_Renderer || &m_Renderer->GetNode() != &GetNode()) m_Renderer = GetComponent<MeshRenderer>();
    return m_Renderer ? m_Renderer->GetMesh().get() : nullptr;
}

Bounds MeshCollider::LocalBounds() const {
    const Mesh* mesh = MeshInUse();
    return mesh ? mesh->GetBounds() : Bounds{};
}

std::optional<Collider3D::LocalHit> MeshCollider::Intersect(const Vec3& origin, const Vec3& direction) const {
    const Mesh* mesh = MeshInUse();
    if (!mesh || !EnterBox(mesh->GetBounds(), origin, direction)) return std::nullopt;
    if (!m_Tree || m_TreeVersion != mesh->Version()) {
        m_Tree = std::make_shared<const Tree>(*mesh);
        m_TreeVersion = mesh->Version();
    }
    const Tree& tree = *m_Tree;
    if (tree.boxes.empty()) return std::nullopt;

    std::optional<LocalHit> nearest;
    uint32_t nearestTriangle = 0;
    const auto corner = [&](uint32_t index) { return mesh->Positions()[mesh->Indices()[index]]; };
    // Halving the triangles at each step, the tree is never deeper than a count of them has bits.
    std::array<uint32_t, 2 * 32> toVisit{0};
    size_t left = 1;
    while (left > 0) {
        const Tree::Box& box = tree.boxes[toVisit[--left]];
        const std::optional<LocalHit> entry = EnterBox(box.bounds, origin, direction);
        if (!entry || (nearest && entry->along > nearest->along)) continue;
        if (box.count == 0) {
            toVisit[left++] = box.first;
            toVisit[left++] = box.first + 1;
            continue;
        }
        for (uint32_t i = box.first; i < box.first + box.count; ++i) {
            const uint32_t triangle = tree.order[i];
            const Vec3 a = corner(triangle * 3), b = corner(triangle * 3 + 1), c = corner(triangle * 3 + 2);
            const std::optional<float> along = MeetTriangle(a, b, c, origin, direction);
            if (!along || *along < 0) continue;
            if (!nearest || *along < nearest->along || (*along == nearest->along && triangle < nearestTriangle)) {
                nearest = LocalHit{*along, FaceNormal(a, b, c)};
                nearestTriangle = triangle;
            }
        }
    }
    return nearest;
}

}  // namespace torvane
