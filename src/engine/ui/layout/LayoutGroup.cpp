/*
 * Holds what the layouts have in common. An arrangement collects its items, has the block of them
 * placed within the padding, and then places each item inside that block.
 */
#include "engine/ui/layout/LayoutGroup.h"

namespace torvane {

REGISTER_COMPONENT(LayoutItem);

void LayoutItem::Describe(Type<LayoutItem>& type) {
    type.Field("ignore", &LayoutItem::m_Ignore);
    type.Field("flex", &LayoutItem::m_Flex);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Extends<Widget>();
    type.Field("padding", &LayoutGroup::m_Padding);
    type.Field("align", &LayoutGroup::m_Align);
    type.Field("fit", &LayoutGroup::m_Fit);
}

// Leaves out children that are inactive, ignored or without a rectangle, so they take up no space.
std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (Node& child : GetNode().EachChild()) {
        const Ref<RectTransform> rect = child.GetComponent<RectTransform>();
        const Ref<LayoutItem> item = child.GetComponent<LayoutItem>();
        if (rect && child.IsActive() && !(item && item->IsIgnored())) items.push_back(rect.Get());
    }
    return items;
}

Rect LayoutGroup::PlaceBlock(Vec2 size) const {
    // This comes first because it can resize the group, and the room below is read from the new
    // size.
    FitRect(m_Fit, size + m_Padding.Total());
    const Vec2 corner = Room().min + (Room().Size() - size) * m_Align.at;
    return {corner, corner + size};
}

void LayoutGroup::PlaceItem(RectTransform& item, const Rect& place) {
    // A resized group asks for a new layout, so differences within the tolerance are left alone.
    if (Distance(item.Size(), place.Size()) > kLayoutTolerance) item.SetSize(place.Size());
    Node& node = item.GetNode();
    // The node's position is where its pivot lies, and its depth is kept.
    node.SetLocalPosition(WithZ(place.min + place.Size() * item.Pivot(), node.LocalPosition().z));
}

}  // namespace torvane
