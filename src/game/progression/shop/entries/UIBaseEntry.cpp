/*
 * Holds the name, picture and icon that the shop's entries have in common. Each of these parts may
 * be absent from an entry's layout, so the setters do nothing when theirs is missing.
 */
#include "game/progression/shop/entries/UIBaseEntry.h"

#include "engine/render/Texture.h"
#include "engine/scene/Templates.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/ui/style/UIFontSizeConsts.h"

namespace torvane {

REGISTER_COMPONENT(UIBaseEntry);

void UIBaseEntry::Describe(Type<UIBaseEntry>& type) {
    type.Extends<UIGroup>();
    type.Field("m_TextName", &UIBaseEntry::m_TextName);
    type.Field("m_IconSprite", &UIBaseEntry::m_IconSprite);
    type.Field("m_IconPlaceholder", &UIBaseEntry::m_IconPlaceholder);
}

void UIBaseEntry::SetIcon(Ref<Node> iconTemplate) {
    // Each call adds another copy and removes none, so a second call would leave two icons in the
    // placeholder.
    if (iconTemplate && m_IconPlaceholder) Instantiate(iconTemplate, m_IconPlaceholder);
}

void UIBaseEntry::SetIconSprite(const std::shared_ptr<Texture>& picture) {
    // A null picture leaves the present one in place.
    if (picture && m_IconSprite) m_IconSprite->SetPicture(picture);
}

void UIBaseEntry::SetIconActive(bool active) {
    if (m_IconPlaceholder) m_IconPlaceholder->SetActive(active);
}

void UIBaseEntry::SetTextNameTerm(const std::string& term) {
    if (m_TextName) m_TextName->SetTerm(term);
}

void UIBaseEntry::SetTextNameString(const std::string& text) {
    if (m_TextName) m_TextName->SetText(text);
}

void UIBaseEntry::SetUIVisible(bool visible) {
    // SetActiveState is virtual, so showing a bundle entry this way also refreshes its labels.
    SetActiveState(visible);
    SetIconActive(visible);
}

void UIBaseEntry::ShowTerm(Ref<Text> text, const std::string& term, int fontSize) {
    if (!text) return;
    text->SetTerm(term);
    UIFontSizeConsts::SetFontSize(*text, fontSize);
}

}  // namespace torvane
