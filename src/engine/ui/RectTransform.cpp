/*
 * Places nodes within their parents' rectangles and carries changes down the tree. A change of
 * placement goes through Change, which first takes in wherever the node has been moved to and then
 * calls Place. Place writes the node's local position and, if the rectangle changed, has
 * NotifyResized place the children, tell the widgets and ask the parent's group for layout. The
 * m_Placed fields hold the last placement, against which outside moves and new parents show up.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Affine.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace torvane {
namespace {

void RequestLayoutOf(const Ref<Node>& parent) {
    if (const Ref<LayoutGroup> group = parent ? parent->GetComponent<LayoutGroup>() : nullptr) group->RequestLayout();
}

std::optional<Affine> LocalToScreenOf(const Node& node) {
    const Ref<Canvas> canvas = Canvas::RootOf(node);
    if (!canvas) return std::nullopt;
    return Canvas::CanvasToScreen() * Affine::Between(node, canvas->GetNode());
}

}  // namespace

REGISTER_COMPONENT(RectTransform);

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Order(kEngineOrder - 1);
    // The anchor leads because AnchorAt resets the pivot, and the setters of size and margin pick
    // their axes by the anchors in force.
    type.Property("anchor", &RectTransform::GetAnchors, &RectTransform::AnchorAt);
    type.Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
    type.Property("size", &RectTransform::SizeDelta, &RectTransform::SetFixedSize);
    type.Property("at", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    type.Property("margin", &RectTransform::Margin, &RectTransform::SetMargin);
}

RectTransform& RectTransform::Of(Node& node) {
    if (const Ref<RectTransform> own = node.GetComponent<RectTransform>()) return *own;
    RectTransform& added = *node.AddComponent<RectTransform>();
    added.FillParent();
    return added;
}

Rect RectTransform::ParentRect() const {
    const Ref<Node> parent = GetNode().Parent();
    // The remembered rectangle, not the live one: after the parent has resized, an outside move
    // must still be measured from where the anchors were.
    if (parent == m_PlacedIn) return m_PlacedParentRect;
    const Ref<RectTransform> rect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // In a parent from -100 to 100, anchors 0 and 1 with pivot 0.25 give -100 + 200 * 0.25 = -50.
    return parent.min + parent.Size() * glm::mix(m_Anchors.min, m_Anchors.max, m_Pivot);
}

Vec2 RectTransform::Size() const {
    return ParentRect().Size() * (m_Anchors.max - m_Anchors.min) + m_SizeDelta;
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 position = XY(GetNode().LocalPosition());
    // A node placed at 50 from an anchor point of 30 gives its stored 20. Moved to 65 by other
    // code, it gives 65 - 30 = 35.
    return position == m_PlacedAt ? m_AnchoredPosition : position - AnchorPoint();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Change(m_AnchoredPosition, position);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetAnchoredPosition(min + (max - min) * m_Pivot);
    SetSizeDelta(max - min);
}

void RectTransform::FillParent() {
    SetAnchors(Anchors::Fill());
    SetOffsets(Vec2(0), Vec2(0));
}

void RectTransform::AnchorAt(Anchors anchors) {
    // Pivot and delta are written directly, since SetAnchors then places the node once for all
    // three. A stretched axis loses its delta and so matches its anchors exactly.
    m_Pivot = anchors.Middle();
    m_SizeDelta = glm::mix(m_SizeDelta, Vec2(0), anchors.Stretches());
    SetAnchors(anchors);
}

void RectTransform::SetFixedSize(Vec2 size) {
    SetSizeDelta(glm::mix(size, m_SizeDelta, m_Anchors.Stretches()));
}

Insets RectTransform::Margin() const {
    return {OffsetMin().x, OffsetMin().y, -OffsetMax().x, -OffsetMax().y};
}

void RectTransform::SetMargin(Insets margin) {
    const glm::bvec2 stretches = m_Anchors.Stretches();
    // With pivot 0.5, a left margin of 10 and a right one of 30 give position 10 - 40 * 0.5 = -10
    // and delta -40, so a parent 200 wide leaves 160.
    SetAnchoredPosition(glm::mix(AnchoredPosition(), margin.Low() - margin.Total() * m_Pivot, stretches));
    SetSizeDelta(glm::mix(m_SizeDelta, -margin.Total(), stretches));
}

void RectTransform::SetDip(float dip) {
    // A dip leaves the rectangle as it was, so Place would report nothing; the notice is sent from
    // here.
    if (std::exchange(m_Dip, dip) != dip) NotifyResized();
}

void RectTransform::Place() {
    Node& node = GetNode();
    // Must precede the updates below, because it may measure against the old parent rectangle.
    m_AnchoredPosition = AnchoredPosition();

    m_PlacedIn = node.Parent();
    const Ref<RectTransform> parent = m_PlacedIn ? m_PlacedIn->GetComponent<RectTransform>() : nullptr;
    m_PlacedParentRect = parent ? parent->LocalRect() : Rect{};
    m_PlacedAt = AnchorPoint() + m_AnchoredPosition;
    node.SetLocalPosition(WithZ(m_PlacedAt, node.LocalPosition().z));

    // Only a changed rectangle is passed on, so the descent ends at children that merely move.
    if (std::exchange(m_PlacedRect, LocalRect()) != LocalRect()) NotifyResized();
}

void RectTransform::NotifyResized() {
    for (Node& child : GetNode().EachChild()) {
        if (const Ref<RectTransform> rect = child.GetComponent<RectTransform>()) rect->Place();
    }
    for (Component& component : GetNode().EachComponent()) {
        if (auto* widget = dynamic_cast<Widget*>(&component)) widget->OnResized();
    }
    RequestLayoutOf(m_PlacedIn);
}

void RectTransform::Rejoin() {
    // Place overwrites m_PlacedIn, so this call reaches the group being left and the last one the
    // group being joined.
    RequestLayoutOf(m_PlacedIn);
    Place();
    RequestLayoutOf(m_PlacedIn);
}

void RectTransform::OnDisable() {
    RequestLayoutOf(m_PlacedIn);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const auto [min, max] = LocalRect();
    const auto corner = [&](float x, float y) { return GetNode().PointToWorld({x, y, 0}); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    const std::optional<Affine> toScreen = LocalToScreenOf(GetNode());
    return toScreen ? toScreen->Undo(screenPoint) : std::nullopt;
}

Vec2 RectTransform::LocalToScreen(Vec2 localPoint) const {
    // Off any canvas the point comes back unchanged, whereas ScreenToLocal gives nothing.
    return LocalToScreenOf(GetNode()).value_or(Affine{}) * localPoint;
}

Rect RectTransform::ScreenRect(const Rect& local) const {
    // The way onto the screen is found once, for both corners.
    const Affine toScreen = LocalToScreenOf(GetNode()).value_or(Affine{});
    const Vec2 a = toScreen * local.min;
    const Vec2 b = toScreen * local.max;
    // A mirrored node swaps its corners, so they are sorted again.
    return {glm::min(a, b), glm::max(a, b)};
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    const std::optional<Vec2> local = ScreenToLocal(screenPoint);
    return local && LocalRect().Contains(*local);
}

}  // namespace torvane
