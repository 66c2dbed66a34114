#include "engine/render/CanvasLayer.h"

#include "engine/render/Renderer.h"

namespace torvane {

void CanvasLayer::OnEnable() {
    ListedComponent::OnEnable();
    // The canvas may have been added above renderers that were already live.
    for (const Ref<Renderer>& renderer : GetNode().GetComponentsInChildren<Renderer>()) renderer->OnReparented();
}

}  // namespace torvane
