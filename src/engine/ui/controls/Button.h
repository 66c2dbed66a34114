#pragma once

#include "engine/ui/controls/Selectable.h"

namespace torvane {

/// Calls its authored bindings, then its subscribers, when it is clicked.
class Button final : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Type<Button>& type);

    Event<> OnClick;
    /// A click while it takes no input, so that the screen can say why.
    Event<> OnRefusedClick;

    /// Acts as if clicked, whether or not it could be.
    void Click();
    void OnPointerClick(const PointerEvent& event) override;

private:
    std::vector<Binding> m_ClickBindings;
};

}  // namespace torvane
