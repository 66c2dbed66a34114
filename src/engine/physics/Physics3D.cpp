#include "engine/physics/Physics3D.h"

#include "engine/physics/BoxCollider3D.h"
#include "engine/physics/Contacts.h"
#include "engine/render/Mesh.h"

namespace torvane {
namespace {

bool IsMereVolume(const Collider3D& collider) {
    const auto* box = dynamic_cast<const BoxCollider3D*>(&collider);
    return box && box->IsTrigger() && !box->GetComponent<IPickListener>();
}

/// The colliders as seen from one point, by the slopes across and up, against the depth, of the rays that can meet
/// each of them: a square grid of slopes, the outermost cells of which hold all that lies beyond them too.
struct Fan {
    static constexpr int kCells = 64;
    static constexpr float kSlopes = 2;  // either way from straight ahead
    /// Rounding in the slopes of a box's corners, and in the quick test, is far less than this, of the slope.
    static constexpr float kSlack = 1e-4f;

    static int CellOf(float slope) {
        return std::clamp(static_cast<int>(std::floor((slope + kSlopes) / (2 * kSlopes) * kCells)), 0, kCells - 1);
    }
    bool IsUpToDate() const {
        return moves == Node::MovesSoFar() && changes == Collider3D::ChangesSoFar() && meshes == Mesh::LastVersion();
    }

    Vec3 origin{0};
    uint64_t moves = 0, changes = 0, meshes = 0;
    std::vector<Collider3D*> colliders;  // as they were listed
    /// Those not wholly ahead of the point, which any ray may meet, and those of each cell, both in the list's order.
    std::vector<int> around;
    std::vector<int> inCells;
    std::vector<int> starts;  // of each cell's in inCells, with the end after them
};

[[clang::no_destroy]] std::optional<Fan> fan;

}  // namespace

std::optional<RayHit3D> Physics3D::Raycast(const Ray& ray, float length, LayerMask layers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::optional<RayHit3D> nearest;
    const auto tryCollider = [&](Collider3D& collider) {
        if (!layers.Contains(collider.GetNode().Layer()) || !collider.MayBeHit(unit, length) || IsMereVolume(collider))
            return;
        const std::optional<RayHit3D> hit = collider.Raycast(unit, length);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    };
    if (!fan || fan->origin != unit.origin || !fan->IsUpToDate()) {
        for (Collider3D* collider : Collider3D::AllLive()) tryCollider(*collider);
        return nearest;
    }
    // What lies wholly ahead is met only by a ray that goes ahead.
    std::span<const int> ahead;
    if (unit.direction.z > 0) {
        const Vec2 slope = XY(unit.direction) / unit.direction.z;
        const int cell = Fan::CellOf(slope.y) * Fan::kCells + Fan::CellOf(slope.x);
        ahead = std::span(fan->inCells).subspan(fan->starts[cell], fan->starts[cell + 1] - fan->starts[cell]);
    }
    // Both lists in the order of the colliders, as the full search goes, so that of two as near the same one wins.
    const std::span<const int> around = fan->around;
    for (size_t a = 0, b = 0; a < around.size() || b < ahead.size();) {
        const bool fromAround = b == ahead.size() || (a < around.size() && around[a] < ahead[b]);
        tryCollider(*fan->colliders[fromAround ? around[a++] : ahead[b++]]);
    }
    return nearest;
}

Physics3D::RayFan::RayFan(const Vec3& origin) {
    Fan& made = fan.emplace(Fan{.origin = origin,
                                .moves = Node::MovesSoFar(),
                                .changes = Collider3D::ChangesSoFar(),
                                .meshes = Mesh::LastVersion(),
                                .colliders = Collider3D::AllLive()});
    // The cells that each collider's box covers, as seen from the point; none for one that nothing can hit.
    struct Cells {
        int index = 0;
        int left = 0, right = -1, bottom = 0, top = -1;
    };
    std::vector<Cells> covered;
    std::vector<int> counts(Fan::kCells * Fan::kCells + 1, 0);
    for (int index = 0; index < std::ssize(made.colliders); ++index) {
        const Bounds& box = made.colliders[index]->ReachBox();
        if (box.IsEmpty()) continue;
        if (box.min.z <= origin.z) {
            made.around.push_back(index);
            continue;
        }
        Vec2 least(kInfinity), most(-kInfinity);
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 at((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                          (corner & 4) ? box.max.z : box.min.z);
            const Vec2 slope = XY(at - origin) / (at.z - origin.z);
            least = glm::min(least, slope);
            most = glm::max(most, slope);
        }
        least -= Fan::kSlack * (1.0f + glm::abs(least));
        most += Fan::kSlack * (1.0f + glm::abs(most));
        Cells& cells = covered.emplace_back(Cells{.index = index,
                                                  .left = Fan::CellOf(least.x),
                                                  .right = Fan::CellOf(most.x),
                                                  .bottom = Fan::CellOf(least.y),
                                                  .top = Fan::CellOf(most.y)});
        for (int row = cells.bottom; row <= cells.top; ++row) {
            for (int column = cells.left; column <= cells.right; ++column) ++counts[row * Fan::kCells + column + 1];
        }
    }
    for (size_t cell = 1; cell < counts.size(); ++cell) counts[cell] += counts[cell - 1];
    made.starts = counts;
    made.inCells.resize(counts.back());
    for (const Cells& cells : covered) {
        for (int row = cells.bottom; row <= cells.top; ++row) {
            for (int column = cells.left; column <= cells.right; ++column)
                made.inCells[counts[row * Fan::kCells + column]++] = cells.index;
        }
    }
}

Physics3D::RayFan::~RayFan() {
    fan.reset();
}

}  // namespace torvane
