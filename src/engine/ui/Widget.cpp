#include "engine/ui/Widget.h"

namespace torvane {
namespace {

/// Arranging one widget can unsettle its parent or children, so layout goes round until nothing more changes.
constexpr int kMaxLayoutPasses = 24;

std::vector<Ref<Widget>> awaitingLayout;

}  // namespace

RectTransform& Widget::GetRect() const {
    if (!m_Rect) m_Rect = RectTransform::Of(GetNode());
    return *m_Rect;
}

void Widget::RequestLayout() {
    if (IsLive() && !std::exchange(m_AwaitsLayout, true)) awaitingLayout.emplace_back(this);
}

void Widget::SettleLayout() {
    for (int pass = 0; pass < kMaxLayoutPasses && !awaitingLayout.empty(); ++pass) {
        for (const Ref<Widget>& widget : std::exchange(awaitingLayout, {})) {
            if (!widget) continue;
            widget->m_AwaitsLayout = false;
            if (widget->IsLive()) widget->Arrange();
        }
    }
}

void Widget::FitRect(Fit fit, Vec2 contentSize) const {
    const Vec2 size = glm::mix(GetRect().Size(), contentSize, AxesOf(fit));
    if (Distance(size, GetRect().Size()) > kLayoutTolerance) GetRect().SetSize(size);
}

}  // namespace torvane
