/*
 * Works on trees of nodes and on the components they carry: it shows, hides or moves renderers
 * between layers, finds or removes children, and copies settings between components. The layer can
 * be given by name, which is resolved to an index and passed to the other overload. CopyComponent
 * relies on FindOrAdd for a target of the source's own type.
 */
#include "game/core/util/NodeUtil.h"

#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"

namespace torvane::Util {
namespace {

// Types are compared by the address of their TypeInfo, so a component with a different descriptor,
// even of a related class, is no match and a new one is added.
Component& FindOrAdd(Node& node, const TypeInfo& type) {
    for (Component& component : node.EachComponent()) {
        if (&component.GetType() == &type) return component;
    }
    return node.AddComponent(type);
}

}  // namespace

void SetVisible(Ref<Node> node, bool visible) {
    for (const Ref<Renderer>& renderer : node->GetComponentsInChildren<Renderer>()) renderer->SetEnabled(visible);
}

void SetChildrenLayer(Ref<Node> target, int layerIndex) {
    for (const Ref<Renderer>& renderer : target->GetComponentsInChildren<Renderer>())
        renderer->GetNode().SetLayer(layerIndex);
}

void SetChildrenLayer(Ref<Node> target, std::string_view layerName) {
    // An unknown name is logged and leaves the layers as they were.
    if (const std::optional<int> layer = FindLayer(layerName)) return SetChildrenLayer(target, *layer);
    Log::Error("There is no layer \"{}\"", layerName);
}

void RemoveChildren(Ref<Node> parent) {
    if (!parent) return;
    for (const Ref<Node>& child : parent->Children()) Destroy(child);
}

Ref<Node> FindChildByName(Ref<Node> parent, std::string_view name) {
    return parent ? parent->FindDescendant(name) : nullptr;
}

float GetAnimationClipLength(const Animator& animator, std::string_view clipName) {
    const std::optional<float> seconds = animator.ClipLength(clipName);
    if (!seconds)
        Log::Warning("Could not find anim clip named {} in animator: {}", clipName, animator.GetNode().Name());
    return seconds.value_or(0);
}

void CopyMeshRendererValues(const MeshRenderer& source, MeshRenderer& target) {
    target.SetCastShadows(source.CastsShadows());
    target.SetReceiveShadows(source.ReceivesShadows());
    target.SetMaterial(source.GetMaterial());
}

Component& CopyComponent(const Component& source, Ref<Node> destination) {
    Component& copy = FindOrAdd(*destination, source.GetType());
    // A dynamic_cast to void pointer yields the start of the complete object, whatever its class.
    // The untyped Copy can't adjust a pointer to a base by itself.
    source.GetType().Copy(dynamic_cast<const void*>(&source), dynamic_cast<void*>(&copy), RefMap());
    copy.SetEnabled(source.IsEnabled());
    return copy;
}

}  // namespace torvane::Util
