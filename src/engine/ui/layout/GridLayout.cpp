/*
 * Sorts items into rows of equal cells. The counts of columns and rows give the size of a block,
 * which the base class places before the cells are measured off from its top left corner.
 */
#include "engine/ui/layout/GridLayout.h"

namespace torvane {

REGISTER_COMPONENT(GridLayout);

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Extends<LayoutGroup>();
    type.Required("cell", &GridLayout::m_Cell);
    type.Field("spacing", &GridLayout::m_Spacing);
    type.Field("columns", &GridLayout::m_Columns);
}

void GridLayout::Arrange() {
    const std::vector<RectTransform*> items = Items();
    const int count = static_cast<int>(items.size());
    const Vec2 pitch = m_Cell + m_Spacing;
    // Three cells have only two gaps, so one more spacing is added: a width of 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3.
    const int fitting = FloorToInt((Room().Width() + m_Spacing.x + kLayoutTolerance) / pitch.x);
    const int columns = m_Columns > 0 ? m_Columns : std::max(fitting, 1);
    const Vec2 cells(std::min(columns, count), (count + columns - 1) / columns);
    // Without items this would be minus one spacing, hence the floor of 0.
    const Rect block = PlaceBlock(glm::max(cells * pitch - m_Spacing, Vec2(0)));

    const Vec2 first(block.min.x, block.max.y - m_Cell.y);
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = first + Vec2(i % columns, -(i / columns)) * pitch;
        PlaceItem(*items[i], {corner, corner + m_Cell});
    }
}

}  // namespace torvane
