// Searching and changing whole trees of nodes.
#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Animator;
class MeshRenderer;

namespace Util {

// These reach the renderers on the node and on its active descendants.
void SetVisible(Ref<Node> node, bool visible);
void SetChildrenLayer(Ref<Node> target, int layerIndex);
void SetChildrenLayer(Ref<Node> target, std::string_view layerName);

// These take an empty parent, and reach inactive nodes too.
void RemoveChildren(Ref<Node> parent);
/// Depth first, at any depth.
Ref<Node> FindChildByName(Ref<Node> parent, std::string_view name);
inline Ref<Node> FindDescendentTransform(Ref<Node> searchTransform, std::string_view descendantName) {
    return FindChildByName(searchTransform, descendantName);
}

template <class T>
std::vector<Ref<T>> GetInterfaces(Ref<Node> objectToSearch) {
    return objectToSearch->GetComponents<T>();
}

/// Seconds; 0 with a warning if the animator has no such clip.
float GetAnimationClipLength(const Animator& animator, std::string_view clipName);
/// The material and the shadow settings, but not the mesh.
void CopyMeshRendererValues(const MeshRenderer& source, MeshRenderer& target);
/// Gives the destination a component of the source's class, unless it has one, and copies the declared fields to it.
Component& CopyComponent(const Component& source, Ref<Node> destination);

}  // namespace Util
}  // namespace torvane
