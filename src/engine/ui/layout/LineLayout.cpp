/*
 * Lines items up along one axis, with the same code for rows and columns: m_Axis indexes the main
 * direction and 1 - m_Axis the one across. Sizes are settled first, flexible ones from the room
 * before any fitting, then the block is placed and filled.
 */
#include "engine/ui/layout/LineLayout.h"

namespace torvane {
namespace {

float FlexOf(const RectTransform& rect) {
    const Ref<LayoutItem> item = rect.GetComponent<LayoutItem>();
    return item ? item->Flex() : 0;
}

}  // namespace

REGISTER_COMPONENT(HorizontalLayout);
REGISTER_COMPONENT(VerticalLayout);

void LineLayout::Describe(Type<LineLayout>& type) {
    type.Extends<LayoutGroup>();
    type.Property("spacing", &LineLayout::Spacing, &LineLayout::SetSpacing);
    type.Field("stretch", &LineLayout::m_Stretch);
}

void LineLayout::SetSpacing(float spacing) {
    m_Spacing = spacing;
    RequestLayout();
}

std::vector<Vec2> LineLayout::ItemSizes(std::span<RectTransform* const> items) const {
    const Vec2 room = Room().Size();
    // One spacing extra makes up for the one taken off per item. A room of 270 with gaps of 10, an
    // item of 50 and two with flex 1 and 3 leaves 280 - 60 - 10 - 10 = 200, shared as 50 and 150.
    float spare = room[m_Axis] + m_Spacing;
    float totalFlex = 0;
    for (const RectTransform* item : items) {
        spare -= m_Spacing + (FlexOf(*item) > 0 ? 0 : item->Size()[m_Axis]);
        totalFlex += FlexOf(*item);
    }

    std::vector<Vec2> sizes;
    for (const RectTransform* item : items) {
        Vec2& size = sizes.emplace_back(item->Size());
        if (FlexOf(*item) > 0) size[m_Axis] = std::max(spare, 0.0f) * FlexOf(*item) / totalFlex;
        if (m_Stretch) size[1 - m_Axis] = room[1 - m_Axis];
    }
    return sizes;
}

void LineLayout::Arrange() {
    const std::vector<RectTransform*> items = Items();
    const std::vector<Vec2> sizes = ItemSizes(items);

    Vec2 blockSize(0);
    for (const Vec2& size : sizes) {
        blockSize[m_Axis] += size[m_Axis] + (&size == &sizes.front() ? 0 : m_Spacing);
        blockSize[1 - m_Axis] = std::max(blockSize[1 - m_Axis], size[1 - m_Axis]);
    }
    const Rect block = PlaceBlock(blockSize);

    float used = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        // The alignment holds only across the line; the next line replaces the other coordinate,
        // counting down from the top in a column because y points up.
        Vec2 corner = block.min + (blockSize - sizes[i]) * m_Align.at;
        corner[m_Axis] = m_Axis == 0 ? block.min.x + used : block.max.y - used - sizes[i].y;
        PlaceItem(*items[i], {corner, corner + sizes[i]});
        used += sizes[i][m_Axis] + m_Spacing;
    }
}

}  // namespace torvane
