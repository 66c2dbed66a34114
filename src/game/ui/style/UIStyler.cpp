/*
 * Colours an element by two keys: a family, which it may inherit from the stylers above it, and a
 * part of its own. Setting either key recolours at once, and a new family also reaches the stylers
 * below, since they may inherit it. The colours come from the shared style manager; without one
 * nothing changes.
 */
#include "game/ui/style/UIStyler.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Graphic.h"
#include "game/ui/style/P_UIStyleManager.h"

namespace torvane {

REGISTER_COMPONENT(UIStyler);

void UIStyler::Describe(Type<UIStyler>& type) {
    type.Field("m_UIStyleName", &UIStyler::m_UIStyleName);
    type.Field("m_type", &UIStyler::m_type);
    type.Field("m_subType", &UIStyler::m_subType);
}

void UIStyler::SetStyleType(StyleType type) {
    m_type = type;
    RefreshColor(true);
}

void UIStyler::SetStyleSubType(StyleSubType subType) {
    m_subType = subType;
    RefreshColor(false);
}

StyleType UIStyler::GetStyleType(bool parentOnly) const {
    if (!parentOnly && m_type != StyleType::None) return m_type;
    // The search starts at the parent, so that an element doesn't find itself. A styler above
    // without a family passes the question further up, and the answer is None if nobody has one.
    const Ref<Node> parent = GetNode().Parent();
    const Ref<UIStyler> above = parent ? parent->GetComponentInParents<UIStyler>() : nullptr;
    return above ? above->GetStyleType(false) : StyleType::None;
}

bool UIStyler::RefreshColor(bool refreshChild) {
    const Ref<P_UIStyleManager> table = P_UIStyleManager::instance();
    if (!table) return false;

    if (refreshChild) {
        // Those below go first, because this element may return early for want of a family while
        // they have their own.
        for (const Ref<UIStyler>& styler : GetNode().GetComponentsInChildren<UIStyler>(Search::IncludeInactive)) {
            if (styler != this) styler->RefreshColor(false);
        }
    }

    const StyleType family = GetStyleType(false);
    if (family == StyleType::None) return false;
    const auto colorOf = [&](StyleSubType part) { return table->GetConfigColor(family, part); };

    // A button's state colours depend on the family alone, so they are set even when the element
    // has no part and the result is false.
    if (const Ref<Button> button = GetComponent<Button>(); button && Contains(EnumName(family), "Button")) {
        button->SetColors({.normal = colorOf(StyleSubType::ButtonBackgroundNormal),
                           .highlighted = colorOf(StyleSubType::ButtonBackgroundHighLighted),
                           .pressed = colorOf(StyleSubType::ButtonBackgroundPressed),
                           .disabled = colorOf(StyleSubType::ButtonBackgroundDisabled)});
    }
    if (m_subType == StyleSubType::None) return false;

    for (const Ref<Graphic>& graphic : GetNode().GetComponents<Graphic>()) graphic->SetColor(colorOf(m_subType));
    return true;
}

}  // namespace torvane
