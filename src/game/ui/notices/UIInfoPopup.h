#pragma once

#include "engine/base/Event.h"
#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Animator;
class RectTransform;

/// A note on the map, with a hint to tap it away. The map holds still until it has closed.
class UIInfoPopup final : public UIGroup {
public:
    using InfoPopupAction = Event<>;

    static void Describe(Type<UIInfoPopup>& type);

    static inline InfoPopupAction OnPopupDisplayed;
    static inline InfoPopupAction OnPopupClosed;

    void PopupDisplayed();
    void SendEventPopupClosed() { OnPopupClosed.Raise(); }

private:
    void OnCreate() override;

    Ref<UIGroup> m_UIGroupTapHint;
    Ref<Animator> m_AnimatorTapHint;
    Ref<RectTransform> m_RectTapHint;
    Vec2 m_RectTapHintOriginalPos{0};
};

}  // namespace torvane
