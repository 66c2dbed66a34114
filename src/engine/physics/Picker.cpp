#include "engine/physics/Picker.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/MeshRays.h"
#include "engine/physics/Physics3D.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace torvane {
namespace {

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
    for (Renderer* renderer : Renderer::AllLive()) {
        auto* drawn = dynamic_cast<MeshRenderer*>(renderer);
        if (!drawn || !drawn->GetMesh() || drawn->IsOnCanvas()) continue;
        const auto entry = Collider3D::EnterBox(drawn->WorldBounds(), ray.origin, ray.direction);
        if (!entry || (nearest && entry->along > nearest->distance) || (which && !which(*drawn))) continue;

        // In the node's own space a mirrored mesh faces the way it was made, as it is drawn.
        const Node& node = drawn->GetNode();
        const glm::mat3 toWorld(node.LocalToWorld());
        if (glm::determinant(toWorld) == 0) continue;
        const glm::mat3 toLocal = glm::inverse(toWorld);
        const std::optional<MeshRays::Hit> hit =
            RaysOf(drawn->GetMesh())
                .Nearest(*drawn->GetMesh(), toLocal * (ray.origin - node.Position()), toLocal * ray.direction,
                         drawn->GetMaterial()->doubleSided);
        if (!hit || (nearest && hit->along >= nearest->distance)) continue;
        nearest = Drawn{Ref<MeshRenderer>(drawn), ray.PointAt(hit->along), hit->along};
    }
    return nearest;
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
