/*
 * Decides which canvases are drawn as layers, where the outermost ones stand, and which items go
 * to the batcher in what order. A placement starts at the outermost canvas and is passed down node
 * by node, gathering transforms and whatever live widgets change in it. Submitting depends on an
 * order: the root canvas takes its pose and size, then the waiting layout is done, and only then
 * are items collected, since their placements read the results of both.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/graphics/CanvasBatcher.h"
#include "engine/ui/graphics/Graphic.h"

namespace torvane {
namespace {

/// How far, in units of the canvas, a panel's edge may fall short of the screen's and still be taken to cover it.
constexpr float kEdgeRounding = 0.01f;

void ApplyWidgets(const Node& node, Placement& placement) {
    for (const Component& component : node.EachComponent()) {
        const auto* widget = dynamic_cast<const Widget*>(&component);
        if (widget && widget->IsLive()) widget->Affect(placement);
    }
}

// The placement comes by value, so what one child changes does not reach its siblings. The
// transform is applied before the widgets, which therefore see the child's own space in toCanvas.
Placement PlaceChild(const Node& child, Placement placement) {
    Affine toParent = Affine::Of(child);
    if (const Ref<RectTransform> rect = child.GetComponent<RectTransform>()) toParent.shift.y -= rect->Dip();
    placement.toCanvas = placement.toCanvas * toParent;
    ApplyWidgets(child, placement);
    return placement;
}

}  // namespace

REGISTER_COMPONENT(Canvas);

void Canvas::Describe(Type<Canvas>& type) {
    type.Order(kEngineOrder);
    type.Field("space", &Canvas::m_Space);
    type.Field("camera", &Canvas::m_Camera);
    type.Field("distance", &Canvas::m_Distance);
    type.Field("sortingOrder", &Canvas::m_SortingOrder);
    type.Field("overrideSorting", &Canvas::m_OverrideSorting);
}

// Asks the nodes above first, so the outermost canvas wins and the node's own counts only when
// there is none higher up. Null if the node is on no canvas.
Ref<Canvas> Canvas::RootOf(const Node& node) {
    const Ref<Canvas> outer = node.Holder() ? RootOf(*node.Holder()) : nullptr;
    return outer ? outer : node.GetComponent<Canvas>();
}

std::vector<Canvas*> Canvas::Layers() {
    std::vector<Canvas*> layers;
    for (CanvasLayer* layer : AllLive()) {
        if (auto* canvas = dynamic_cast<Canvas*>(layer); canvas && canvas->IsLayer()) layers.push_back(canvas);
    }
    // Sorts by camera depth, then by sorting order. Without a camera the depth is infinite, so an
    // overlay of order 0 still comes after a canvas of order 100 whose camera has depth 5. Equal
    // layers keep the order in which they were listed.
    std::ranges::stable_sort(layers, {}, [](const Canvas* canvas) {
        const Ref<Camera> camera = canvas->DrawingCamera();
        return std::pair(camera ? camera->Depth() : kInfinity, canvas->m_SortingOrder);
    });
    return layers;
}

void Canvas::SettleAll() {
    for (Canvas* layer : Layers()) layer->Settle();
    Widget::SettleLayout();
}

void Canvas::SetSpace(CanvasSpace space) {
    m_Space = space;
    Settle();
}

void Canvas::SetCamera(Ref<Camera> camera) {
    m_Camera = camera;
    Settle();
}

Ref<Camera> Canvas::DrawingCamera() const {
    // The root decides for the whole tree: the space and camera set on a canvas inside another
    // have no effect here.
    const Canvas& root = *RootOf(GetNode());
    if (root.m_Space == CanvasSpace::Overlay) return {};
    return root.m_Camera && root.m_Camera->IsLive() ? root.m_Camera : Camera::Main();
}

// The smaller ratio wins, so the canvas is never less than the reference size either way. A screen
// of 1500 by 4000 has ratios 2 and about 3; at 2 pixels to a unit, the canvas is 750 by 2000.
float Canvas::ScaleFactor() {
    const Vec2 ratio = Vec2(Screen::Size()) / kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

// The canvas has its origin at the middle of the screen, while screen pixels count from the bottom
// left.
Affine Canvas::CanvasToScreen() {
    return {glm::mat2(ScaleFactor()), Vec2(Screen::Size()) * 0.5f};
}

void Canvas::OnEnable() {
    CanvasLayer::OnEnable();
    RectTransform::Of(GetNode());
    Settle();
}

void Canvas::Settle() {
    if (!IsLive() || m_Space == CanvasSpace::World) return;
    // The old value tells a canvas that has just lost its place as root from one that was inside
    // another all along. Only the first is reset below; the second keeps the pose it was given.
    const bool coveredScreen = std::exchange(m_CoversScreen, IsRoot());
    if (m_CoversScreen) return CoverScreen();
    if (!coveredScreen) return;

    // It has just been put inside another canvas, where the pose that it gave itself means nothing.
    GetNode().SetLocalPosition(Vec3(0));
    GetNode().SetLocalRotation(kNoRotation);
    GetNode().SetLocalScale(Vec3(1));
    RectTransform::Of(GetNode()).FillParent();
}

void Canvas::CoverScreen() {
    Node& node = GetNode();
    RectTransform& rect = RectTransform::Of(node);
    const Vec2 size = Vec2(Screen::Size()) / ScaleFactor();
    // An unchanged size leaves the rectangle alone, so settling again on every submit does not set
    // it anew.
    if (rect.SizeDelta() != size) {
        rect.SetAnchors({});
        rect.SetPivot(Vec2(0.5f));
        rect.SetSizeDelta(size);
    }

    const Ref<Camera> camera = DrawingCamera();
    // With a camera, the canvas is scaled to fill the height of the view at its distance: a view
    // 20 high over a canvas of 2000 units gives 0.01. Without one, a world unit is a screen pixel.
    const float scale = camera ? camera->ViewSizeAt(m_Distance).y / size.y : ScaleFactor();
    // Dividing by the scale of the node above cancels it, so that the canvas keeps its world size
    // wherever it hangs.
    node.SetLocalScale(Vec3(scale) / node.Holder()->WorldScale());
    node.SetRotation(camera ? camera->GetNode().Rotation() : kNoRotation);
    node.SetPosition(camera ? camera->ViewportToWorld({0.5f, 0.5f, m_Distance}) : WithZ(CanvasToScreen().shift));
}

// Recurses up to the root and builds the placement on the way back down. The root adds its widgets
// but not its own transform, because toCanvas leads into the root's space.
Placement Canvas::PlacementOf(const Node& node) {
    if (node.Holder() && RootOf(*node.Holder())) return PlaceChild(node, PlacementOf(*node.Holder()));
    Placement placement;
    ApplyWidgets(node, placement);
    return placement;
}

std::vector<Canvas::Item> Canvas::Items() const {
    std::vector<Item> items;
    // An inner layer starts from its full placement, so it still fades and clips with the nodes
    // above it.
    if (IsLayer()) Collect(GetNode(), PlacementOf(GetNode()), items);
    return items;
}

// Adds a node's own items before those of its children, so children are drawn over their parent.
void Canvas::Collect(const Node& node, const Placement& placement, std::vector<Item>& items) const {
    for (Component& component : node.EachComponent()) {
        if (!component.IsLive()) continue;
        auto* graphic = dynamic_cast<Graphic*>(&component);
        auto* renderer = dynamic_cast<Renderer*>(&component);
        if (graphic || renderer) items.push_back({graphic, renderer, placement});
    }
    for (const Node& child : node.EachChild()) {
        if (!child.IsActive()) continue;
        const Ref<Canvas> inner = child.GetComponent<Canvas>();
        // A disabled inner canvas hides its whole branch. A live one that overrides the sorting is
        // skipped as well, because it collects its branch as a layer of its own.
        if (!inner || (inner->IsLive() && !inner->m_OverrideSorting))
            Collect(child, PlaceChild(child, placement), items);
    }
}

void Canvas::Submit(DrawList& list) {
    Canvas& root = *RootOf(GetNode());
    if (root.m_Space == CanvasSpace::World && !DrawingCamera()) return;
    root.Settle();
    Widget::SettleLayout();

    const std::vector<Item> items = Items();
    // Items of inner layers are placed in the root's space too, hence the root's matrix and not
    // this node's.
    CanvasBatcher batcher(list, root.GetNode().LocalToWorld());
    for (const Item& item : std::span(items).subspan(root.FirstSeen(items))) {
        if (item.placement.alpha <= 0) continue;
        item.graphic ? batcher.Add(*item.graphic, item.placement) : batcher.Add(*item.renderer, item.placement);
    }
    batcher.Flush();
}

size_t Canvas::FirstSeen(std::span<const Item> items) const {
    // What a solid panel over the whole screen hides costs time to draw, on a phone and in software most of all:
    // the splash hides the title behind it.
    if (!m_CoversScreen) return 0;
    const Rect screen = RectTransform::Of(GetNode()).LocalRect();
    // Goes from the front backwards, so the first panel that qualifies is the one that hides the
    // most.
    for (size_t i = items.size(); i-- > 0;) {
        const Item& item = items[i];
        const std::optional<Rect> solid = item.graphic ? item.graphic->SolidRect() : std::nullopt;
        const glm::mat2& linear = item.placement.toCanvas.linear;
        const bool upright = linear[0][1] == 0 && linear[1][0] == 0;
        // A faded or clipped panel may let something show through, and a turned or skewed one no
        // longer fills an upright rectangle.
        if (!solid || item.placement.alpha < 1 || item.placement.clip || !upright) continue;
        const Rect covered = item.placement.toCanvas * *solid;
        const Vec2 beyondLow = screen.min - covered.min, beyondHigh = covered.max - screen.max;
        // Each distance is how far the panel reaches past the screen's edge, negative where it
        // falls short. An edge at 374.995 against 375 gives -0.005 and still covers; one at 374.9
        // gives -0.1 and does not.
        if (std::min({beyondLow.x, beyondLow.y, beyondHigh.x, beyondHigh.y}) >= -kEdgeRounding) return i;
    }
    return 0;
}

}  // namespace torvane
