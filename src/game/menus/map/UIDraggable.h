#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace torvane {

class Button;
class ScrollView;

/// Lets the map be dragged from a control that lies over it, without that counting as a click.
class UIDraggable final : public Component, public IDragHandler, public IScrollHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnDisable() override { EnableButton(true); }
    void EnableButton(bool enabled);

    Ref<ScrollView> m_ScrollRect;
    Ref<Button> m_Button;
};

}  // namespace torvane
