/*
 * Holds what renderers share: a material that is copied only when edited, a remembered screen
 * rectangle, and the news that keeps two lookups right. Switching on or off and crossing a
 * canvas's edge raise the change count that AllInView checks, while moves and layer changes take
 * the renderer out of RendererTree, whose entries keep old bounds and layers.
 */
#include "engine/render/Renderer.h"

#include "engine/render/CanvasLayer.h"
#include "engine/render/RendererTree.h"

namespace torvane {

void Renderer::Describe(Type<Renderer>& type) {
    type.Order(kEngineOrder);
    type.Property("material", &Renderer::GetMaterial, &Renderer::SetMaterial);
    type.Property("color", &Renderer::GetColor, &Renderer::SetColor);
    type.Field("castShadows", &Renderer::m_CastShadows);
    type.Field("receiveShadows", &Renderer::m_ReceiveShadows);
    type.Field("sortingOrder", &Renderer::m_SortingOrder);
    type.State("visible", &Renderer::m_Visible);
}

// The default must not be null, as its blend is read here; a material set later leaves
// m_CastShadows as it is.
Renderer::Renderer(std::shared_ptr<const Material> defaultMaterial)
    : m_DefaultMaterial(std::move(defaultMaterial)),
      m_Material(m_DefaultMaterial),
      m_CastShadows(m_Material->blend == Blend::Opaque) {}

void Renderer::SetMaterial(std::shared_ptr<const Material> material) {
    if (material == m_Material) return;
    m_Material = material ? std::move(material) : m_DefaultMaterial;
    // Otherwise the next edit could write to the material just replaced, which may be gone.
    m_OwnMaterial = nullptr;
}

Material& Renderer::EditMaterial() {
    // A material that has since been handed on, to a copy of the node for one, is no longer this renderer's alone.
    if (!m_OwnMaterial || m_Material.use_count() > 1) {
        auto copy = std::make_shared<Material>(*m_Material);
        m_OwnMaterial = copy.get();
        m_Material = std::move(copy);
    }
    return *m_OwnMaterial;
}

void Renderer::SetColor(const Color& color) {
    if (color != m_Material->color) EditMaterial().color = color;
}

std::optional<Rect> Renderer::ScreenRect(const ScreenProjection& projection) const {
    const Bounds bounds = WorldBounds();
    if (bounds.IsEmpty()) return std::nullopt;
    // Bounds that get this far are not empty, unlike those m_OnScreen starts with, so the first
    // call works the rectangle out.
    if (bounds != m_OnScreen.bounds || projection != m_OnScreen.projection)
        m_OnScreen = {bounds, projection, projection.BoxToScreen(bounds)};
    return m_OnScreen.rect;
}

const std::vector<Renderer*>& Renderer::AllInView() {
    // One switched on or off or moved onto or off a canvas since then may have changed the answer.
    if (s_InViewAtChange != s_Changes) {
        s_InView.clear();
        // Goes by m_Visible from the last pass, so one switched on for the first time waits for
        // the next pass to be listed.
        for (Renderer* renderer : AllLive()) {
            if (renderer->m_Visible && !renderer->m_OnCanvas) s_InView.push_back(renderer);
        }
        s_InViewAtChange = s_Changes;
    }
    return s_InView;
}

void Renderer::OnEnable() {
    ListedComponent::OnEnable();
    NoteChanged();
    RendererTree::Shared().Join(*this);
    // Join has listed it already; this works out m_OnCanvas for where the node is now, which
    // FindInViewOf checks for loose renderers.
    Renderer::OnReparented();
}

void Renderer::OnDisable() {
    ListedComponent::OnDisable();
    // Makes AllInView drop its plain pointer to this renderer before anyone can be handed it
    // again.
    NoteChanged();
    RendererTree::Shared().Leave(*this);
}

void Renderer::OnMoved() {
    LeaveTree();
}

void Renderer::OnLayerChanged() {
    LeaveTree();
}

void Renderer::LeaveTree() {
    // One outside the tree is in the loose list already, and releasing it again would list it
    // twice.
    if (m_InTree) RendererTree::Shared().Release(*this);
}

void Renderer::OnReparented() {
    const bool onCanvas = bool(GetNode().GetComponentInParents<CanvasLayer>());
    if (std::exchange(m_OnCanvas, onCanvas) != onCanvas) NoteChanged();
}

}  // namespace torvane
