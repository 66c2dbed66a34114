#include "engine/physics/Picker.h"

#include "engine/physics/BoxesSeenFrom.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/MeshRays.h"
#include "engine/physics/Physics3D.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace torvane {
namespace {

/// A ray from a camera starts a little way along the line from its eye, so far off it at most, of that way; the
/// meshes nearer ahead of the eye than the clearance are tried by every ray, whatever their way from it.
constexpr float kOffTheLine = 1e-5f;
constexpr float kEyeClearance = 1;

/// The renderers as they were listed when the fan was made, each by its box, as seen from the eye.
struct Fan {
    bool IsUpToDate() const {
        return moves == Node::MovesSoFar() && changes == Renderer::ChangesSoFar() && meshes == Mesh::LastVersion();
    }
    bool IsAlongALineFromTheEye(const Ray& ray) const {
        const Vec3 along = Normalized(ray.direction);
        const Vec3 offset = ray.origin - seen.Point();
        const float ahead = Dot(offset, along);
        return ahead >= 0 && Length(offset - ahead * along) <= kOffTheLine * (1 + ahead);
    }

    uint64_t moves = 0, changes = 0, meshes = 0;
    std::vector<Renderer*> renderers;
    BoxesSeenFrom seen;
};

[[clang::no_destroy]] std::optional<Fan> drawnFan;

/// Each 2D collider lies in the plane of its own node. Only those that listen are looked at, so that the great
/// triggers that span a level hide nothing.
Ref<Node> NearestFlatNode(const Ray& ray, float length, LayerMask layers) {
    Ref<Node> nearest;
    const float reach = Length(XY(ray.direction)) * length;
    for (const Ref<Collider2D>& collider : Physics2D::OverlapCircle(XY(ray.origin), reach, layers, Triggers::Include)) {
        Node& node = collider->GetNode();
        if (!node.GetComponent<IPickListener>()) continue;
        const float distance = (node.Position().z - ray.origin.z) / ray.direction.z;
        if (distance >= 0 && distance < length && collider->Contains(XY(ray.PointAt(distance)))) {
            nearest = node;
            length = distance;
        }
    }
    return nearest;
}

/// The triangle trees of the meshes drawn, made as rays first ask for them and made again once a mesh has changed.
struct DrawnTree {
    std::weak_ptr<const Mesh> mesh;
    uint64_t version = 0;
    MeshRays rays;
};

const MeshRays& RaysOf(const std::shared_ptr<const Mesh>& mesh) {
    [[clang::no_destroy]] static std::unordered_map<const Mesh*, DrawnTree> trees;
    const auto found = trees.find(mesh.get());
    if (found != trees.end() && found->second.mesh.lock() == mesh && found->second.version == mesh->Version())
        return found->second.rays;
    if (found != trees.end()) trees.erase(found);
    // Those of meshes gone with a scene go too, now and then.
    if (trees.size() % 256 == 255) std::erase_if(trees, [](const auto& entry) { return entry.second.mesh.expired(); });
    return trees.emplace(mesh.get(), DrawnTree{mesh, mesh->Version(), MeshRays(*mesh)}).first->second.rays;
}

void TellAll(const std::vector<Ref<Node>>& nodes, void (IPickListener::*call)()) {
    for (const Ref<Node>& node : nodes) {
        if (node && node->IsActive()) TellListeners(*node, call);
    }
}

}  // namespace

std::vector<Ref<Node>> Picker::NodesAt(const Vec2& screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};

    const Ray ray = camera->ScreenToRay(screenPoint);
    const LayerMask layers = camera->CullingMask() & kDefaultRayLayers;
    std::vector<Ref<Node>> nodes;
    if (const auto hit = Physics3D::Raycast(ray, camera->FarClip(), layers)) nodes.push_back(hit->node);
    const Ref<Node> flat = NearestFlatNode(ray, camera->FarClip(), layers);
    if (flat && (nodes.empty() || nodes.front() != flat)) nodes.push_back(flat);
    return nodes;
}

std::optional<Picker::Drawn> Picker::FirstDrawn(const Ray& ray, const std::function<bool(const MeshRenderer&)>& which) {
    std::optional<Drawn> nearest;
    const auto tryRenderer = [&](Renderer& renderer) {
        auto* drawn = dynamic_cast<MeshRenderer*>(&renderer);
        if (!drawn || !drawn->GetMesh() || drawn->IsOnCanvas()) return;
        const auto entry = Collider3D::EnterBox(drawn->WorldBounds(), ray.origin, ray.direction);
        if (!entry || (nearest && entry->along > nearest->distance) || (which && !which(*drawn))) return;

        // In the node's own space a mirrored mesh faces the way it was made, as it is drawn.
        const Node& node = drawn->GetNode();
        const glm::mat3 toWorld(node.LocalToWorld());
        if (glm::determinant(toWorld) == 0) return;
        const glm::mat3 toLocal = glm::inverse(toWorld);
        const std::optional<MeshRays::Hit> hit =
            RaysOf(drawn->GetMesh())
                .Nearest(toLocal * (ray.origin - node.Position()), toLocal * ray.direction,
                         drawn->GetMaterial()->doubleSided);
        if (!hit || (nearest && hit->along >= nearest->distance)) return;
        nearest = Drawn{Ref<MeshRenderer>(drawn), ray.PointAt(hit->along), hit->along};
    };
    const bool isFanned =
        drawnFan && drawnFan->IsUpToDate() && drawnFan->IsAlongALineFromTheEye(ray) &&
        drawnFan->seen.ForEachMet(ray.direction, [&](int index) { tryRenderer(*drawnFan->renderers[index]); });
    if (!isFanned) {
        for (Renderer* renderer : Renderer::AllLive()) tryRenderer(*renderer);
    }
    return nearest;
}

Picker::DrawnFan::DrawnFan(const Vec3& eye, const std::optional<Rect>& view) {
    const std::vector<Renderer*>& renderers = Renderer::AllLive();
    // Those that FirstDrawn passes by whatever the ray, with no box.
    std::vector<Bounds> boxes;
    for (const Renderer* renderer : renderers) {
        const auto* drawn = dynamic_cast<const MeshRenderer*>(renderer);
        boxes.push_back(drawn && drawn->GetMesh() && !drawn->IsOnCanvas() ? drawn->WorldBounds() : Bounds{});
    }
    drawnFan.emplace(Fan{.moves = Node::MovesSoFar(),
                         .changes = Renderer::ChangesSoFar(),
                         .meshes = Mesh::LastVersion(),
                         .renderers = renderers,
                         .seen = BoxesSeenFrom(eye, boxes, kEyeClearance, view)});
}

Picker::DrawnFan::~DrawnFan() {
    drawnFan.reset();
}

void Picker::FollowPointer() {
    if (Input::WasPressed()) {
        m_Pressed = NodesAt(Input::PointerPosition());
        TellAll(m_Pressed, &IPickListener::OnPickDown);
    } else if (Input::IsHeld()) {
        TellAll(m_Pressed, &IPickListener::OnPickDrag);
    } else {
        TellAll(std::exchange(m_Pressed, {}), &IPickListener::OnPickUp);
    }
}

}  // namespace torvane
