#pragma once

#include "engine/ui/RectTransform.h"

namespace torvane {

struct Placement;

/// Which sides of its rectangle a widget sets to suit its content.
enum class Fit { None, Width, Height, Both };
ENUM_NAMES(Fit, None, Width, Height, Both)

inline glm::bvec2 AxesOf(Fit fit) {
    return {fit == Fit::Width || fit == Fit::Both, fit == Fit::Height || fit == Fit::Both};
}

/// A component that lives in a rectangle on a canvas.
class Widget : public Component {
public:
    static void Describe(Type<Widget>& type) { type.Order(kEngineOrder); }

    RectTransform& GetRect() const;

    /// Has Arrange called before the frame is drawn.
    void RequestLayout();
    /// Does all the layout that is waiting, for code that needs sizes before the frame's end.
    static void SettleLayout();

    virtual void OnResized() {}
    /// Changes how the node and its descendants are shown.
    virtual void Affect(Placement& /*placement*/) const {}

    void OnCreate() override { GetRect(); }

protected:
    /// Rounding must not pass for a change of size, or nested layouts would never come to rest.
    static constexpr float kLayoutTolerance = 0.01f;

    virtual void Arrange() {}
    void FitRect(Fit fit, Vec2 contentSize) const;

private:
    mutable Ref<RectTransform> m_Rect;
    bool m_AwaitsLayout = false;
};

}  // namespace torvane
