#pragma once

#include "engine/ui/Widget.h"

namespace torvane {

/// Places its node's active children in sibling order, whenever they or its own rectangle change.
class LayoutGroup : public Widget {
public:
    static void Describe(Type<LayoutGroup>& type);

    void OnEnable() override { RequestLayout(); }
    void OnResized() override { RequestLayout(); }

protected:
    std::vector<RectTransform*> Items() const;
    /// The rectangle within the padding.
    Rect Room() const { return m_Padding.Shrink(GetRect().LocalRect()); }
    /// Sizes the group to a block of items if it is meant to fit them, and gives the block's place.
    Rect PlaceBlock(Vec2 size) const;
    static void PlaceItem(RectTransform& item, const Rect& place);

    Alignment m_Align;

private:
    Insets m_Padding;
    Fit m_Fit = Fit::None;
};

/// Gives a child of a layout group a treatment of its own.
class LayoutItem final : public Component {
public:
    static void Describe(Type<LayoutItem>& type);

    bool IsIgnored() const { return m_Ignore; }
    /// Its share of the length that the other items leave over. With 0 it keeps its own.
    float Flex() const { return m_Flex; }

private:
    bool m_Ignore = false;
    float m_Flex = 0;
};

}  // namespace torvane
