/*
 * Declares an overlay component that receives five kinds of pointer event and passes them on.
 * Click and Enter go straight to PassEvent, while Down, Up and Exit also deal with the remembered
 * press and button.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace torvane {

class Button;

/// Lets the pointer through an overlay to the controls beneath it.
class ClickPassEvent final : public Component,
                             public IPointerClickHandler,
                             public IPointerDownHandler,
                             public IPointerEnterHandler,
                             public IPointerUpHandler,
                             public IPointerExitHandler {
public:
    static bool IsPointerOverUIObject();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override { PassEvent(PointerEventType::Click, event); }
    void OnPointerEnter(const PointerEvent& event) override { PassEvent(PointerEventType::Enter, event); }
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void PassEvent(PointerEventType type, const PointerEvent& event);
    PointerEvent WithFirstPress(PointerEvent event) const;

    // Set on Down and copied into the Up and Exit events for m_coveredButton.
    Vec2 m_pressPosition{0};
    // Empty after a Down that met no Button; Exit then does nothing more.
    Ref<Button> m_coveredButton;
};

}  // namespace torvane
