#include "engine/physics/Picker.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/Physics3D.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"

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
