/*
 * Shows one news picture with a known or unknown look, and passes its id to the list's callback
 * when a known one is clicked.
 */
#include "game/menus/news/UINewsEntry.h"

#include "engine/ui/graphics/Image.h"

namespace torvane {

REGISTER_COMPONENT(UINewsEntry);

void UINewsEntry::Describe(Type<UINewsEntry>& type) {
    type.Extends<UIGroup>();
    type.Field("m_Know", &UINewsEntry::m_Know);
    type.Field("m_Unknow", &UINewsEntry::m_Unknow);
    type.Required("collectionIcon", &UINewsEntry::collectionIcon);
    type.Operation("ButtonItemClick", &UINewsEntry::ButtonItemClick);
}

void UINewsEntry::Initialise(std::string arg_id, std::shared_ptr<const Texture> icon,
                             UINewsEntryOnClickDelegate onItemClickCallback, bool know) {
    id = std::move(arg_id);
    onItemClick = std::move(onItemClickCallback);
    m_KnowIndex = know;
    collectionIcon->SetPicture(std::move(icon));
    SetKnow();
}

void UINewsEntry::SetKnow() {
    // Both nodes are optional; if either is missing neither is switched, though the click still
    // obeys m_KnowIndex.
    if (!m_Know || !m_Unknow) return;
    m_Know->SetActive(m_KnowIndex);
    m_Unknow->SetActive(!m_KnowIndex);
}

void UINewsEntry::ButtonItemClick() {
    // Calling an empty std::function would throw, so an entry without a callback ignores the
    // click.
    if (m_KnowIndex && onItemClick) onItemClick(id);
}

}  // namespace torvane
