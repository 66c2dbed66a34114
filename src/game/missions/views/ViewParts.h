// Showing and hiding the optional parts of the mission views: a node, or the node of a component.
#pragma once

#include "engine/scene/Component.h"

namespace torvane::ViewParts {

template <class T>
Node* NodeOf(const Ref<T>& part) {
    if (!part) return nullptr;
    if constexpr (std::is_same_v<T, Node>) {
        return part.Get();
    } else {
        return &part->GetNode();
    }
}

/// A part that the template left out is skipped.
template <class T>
void Show(const Ref<T>& part, bool shown) {
    if (Node* node = NodeOf(part)) node->SetActive(shown);
}

template <class T>
bool IsShown(const Ref<T>& part) {
    const Node* node = NodeOf(part);
    return node && node->IsActiveSelf();
}

}  // namespace torvane::ViewParts
