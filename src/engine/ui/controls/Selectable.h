#pragma once

#include "engine/scene/Binding.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Widget.h"

namespace torvane {

class Graphic;

/// What a control's target graphic is multiplied by in each of its states.
struct ColorStates {
    static void Describe(Type<ColorStates>& type);

    Color normal = kWhite;
    Color highlighted = kWhite;
    Color pressed{0.9f, 0.9f, 0.9f};
    Color disabled{0.8f, 0.8f, 0.8f};
};

/// A control that shows whether the pointer is over it, is pressing it, or is of no use on it.
class Selectable : public Widget,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    static void Describe(Type<Selectable>& type);

    /// Its own switch, which also shows.
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// Live, interactable, and not held off by a canvas group.
    bool AcceptsInput() const;
    bool IsPressed() const { return m_Held && m_Hovered; }

    /// The node's own graphic, unless another was set.
    Ref<Graphic> TargetGraphic() const;
    void SetTargetGraphic(Ref<Graphic> graphic);
    const ColorStates& Colors() const { return m_Colors; }
    void SetColors(const ColorStates& colors);

    void OnEnable() override { ShowState(); }
    void OnDisable() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    Color StateColor() const;
    void ShowState();

    bool m_Interactable = true;
    Ref<Graphic> m_Target;
    ColorStates m_Colors;
    float m_Dip = 0;
    bool m_GreyWhenDisabled = true;

    bool m_Hovered = false;
    bool m_Held = false;
};

}  // namespace torvane
