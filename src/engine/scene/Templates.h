// Templates are trees of nodes that never wake. They are there to be looked at and copied.
#pragma once

#include "engine/scene/Node.h"

namespace torvane {

/// The template at that path below content/templates, or empty if there is none.
Ref<Node> LoadTemplate(std::string_view path);

template <class T>
Ref<T> LoadTemplate(std::string_view path) {
    const Ref<Node> root = LoadTemplate(path);
    return root ? root->GetComponent<T>() : nullptr;
}

/// Copies a template, or any other node, with its descendants and the authored fields of their components.
/// The copy keeps the original's name and local pose, and if it is active its creation hooks have run on return.
Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent = {});
/// The same, at a place in the world.
Ref<Node> Instantiate(Ref<Node> original, const Vec3& position, const Quat& rotation, Ref<Node> parent = {});

/// Copies the component's node, and gives the component's twin on it.
template <std::derived_from<Component> T, class... Placement>
Ref<T> Instantiate(const Ref<T>& original, Placement&&... placement) {
    const Ref<Node> copy = Instantiate(original->GetNode(), placement...);
    return copy ? copy->GetComponent<T>() : nullptr;
}

}  // namespace torvane
