/*
 * Switches an entry between its chosen and unchosen look and turns its own button on or off,
 * leaving it to the derived entries to decide when.
 */
#include "game/progression/shop/entries/UIChoiceEntry.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Graphic.h"

namespace torvane {

void UIChoiceEntry::Describe(Type<UIChoiceEntry>& type) {
    type.Extends<UIBaseEntry>();
    type.Required("m_ChooseFg", &UIChoiceEntry::m_ChooseFg);
    type.Required("m_ChooseColor", &UIChoiceEntry::m_ChooseColor);
    type.Required("m_UnChooseColor", &UIChoiceEntry::m_UnChooseColor);
    type.Required("m_ChooseBg", &UIChoiceEntry::m_ChooseBg);
    type.Required("m_ChooseIcon", &UIChoiceEntry::m_ChooseIcon);
}

void UIChoiceEntry::ShowChosenMarks(bool chosen) {
    m_ChooseBg->SetActive(chosen);
    m_ChooseIcon->SetActive(chosen);
    m_ChooseFg->SetColor(chosen ? m_ChooseColor : m_UnChooseColor);
}

void UIChoiceEntry::SetPressable(bool pressable) {
    // The button is looked up on the entry at each call, and an entry that has none is left as it
    // is.
    if (const Ref<Button> button = GetComponent<Button>()) button->SetInteractable(pressable);
}

}  // namespace torvane
