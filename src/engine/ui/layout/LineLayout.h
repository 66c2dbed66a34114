#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace torvane {

/// Sets its items one after another along an axis.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Type<LineLayout>& type);

    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing);

protected:
    explicit LineLayout(int axis) : m_Axis(axis) {}
    void Arrange() override;

private:
    std::vector<Vec2> ItemSizes(std::span<RectTransform* const> items) const;

    int m_Axis;
    float m_Spacing = 0;
    bool m_Stretch = false;  // items take the group's whole breadth
};

/// Left to right.
class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

/// Top to bottom.
class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

}  // namespace torvane
