#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace torvane {

/// Gives its items cells of one size, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Type<GridLayout>& type);

private:
    void Arrange() override;

    Vec2 m_Cell{100};
    Vec2 m_Spacing{0};
    int m_Columns = 0;  // 0 for as many as there is room for
};

}  // namespace torvane
