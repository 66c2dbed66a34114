/*
 * Shows one gadget in a row and passes taps on its two buttons to the callbacks its list has set.
 * Rows are reused: Init swaps the gadget, and UpdateView draws it when the row is enabled. While
 * the row is on show, OnCountChange keeps the count text current.
 */
#include "game/climber/gadgets/screens/UIGadgetListViewItem.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/climber/gadgets/UserGadget.h"
#include "game/core/GlobalEvents.h"

namespace torvane {
namespace {

constexpr Color kUselessColor{0.35f, 0.35f, 0.35f, 1};

}  // namespace

REGISTER_COMPONENT(UIGadgetListViewItem);

void UIGadgetListViewItem::Describe(Type<UIGadgetListViewItem>& type) {
    type.Required("m_selectButton", &UIGadgetListViewItem::m_selectButton);
    type.Required("m_addButton", &UIGadgetListViewItem::m_addButton);
    type.Required("m_selectOutline", &UIGadgetListViewItem::m_selectOutline);
    type.Required("m_background", &UIGadgetListViewItem::m_background);
    type.Required("m_textCount", &UIGadgetListViewItem::m_textCount);
    type.Required("m_textName", &UIGadgetListViewItem::m_textName);
    type.Required("m_iconImage", &UIGadgetListViewItem::m_iconImage);
    type.Required("m_usableColor", &UIGadgetListViewItem::m_usableColor);
}

// One subscription serves the row through all its reuse, because the handlers read m_data and the
// callbacks at the time of the call.
void UIGadgetListViewItem::OnStart() {
    m_selectButton->OnClick.Subscribe(this, &UIGadgetListViewItem::OnClickSelectButton);
    m_addButton->OnClick.Subscribe(this, &UIGadgetListViewItem::OnClickAddButton);
    GlobalEvents::OnGadgetCountChanged.Subscribe(this, &UIGadgetListViewItem::OnCountChange);
}

void UIGadgetListViewItem::SetParent(Ref<Node> parent) {
    GetNode().SetParent(parent, Keep::LocalPose);
    // Scale and position are set afresh, so nothing is carried over from the place the row had
    // under its former parent.
    GetNode().SetLocalScale(Vec3(1));
    GetNode().SetLocalPosition(Vec3(0));
}

void UIGadgetListViewItem::ChangeBackgroundColor(bool isUsable) {
    m_background->SetColor(isUsable ? m_usableColor : kUselessColor);
}

void UIGadgetListViewItem::UpdateView() {
    // A new row may be enabled before Init has given it a gadget.
    if (!m_data) return;
    m_textName->SetText(m_data->Name());
    m_textCount->SetText(std::to_string(m_data->Count()));
    m_iconImage->SetPicture(m_data->Icon());
    m_selectOutline->SetEnabled(m_data->IsSelected());
    // The gadget that is already selected is outlined and cannot be chosen again.
    m_selectButton->SetInteractable(!m_data->IsSelected());
    m_addButton->GetNode().SetActive(m_data->IsEmpty());
}

void UIGadgetListViewItem::OnClickSelectButton() {
    // A tap needs a gadget in m_data, so Init has to come before the row can be tapped.
    if (onSelected) onSelected(m_data->Type());
}

void UIGadgetListViewItem::OnClickAddButton() {
    if (onAddCount) onAddCount(m_data->Type());
}

void UIGadgetListViewItem::OnCountChange(GadgetType type, int count) {
    // The event names a gadget type, and each row answers only for its own. A pooled row keeps its
    // last gadget and may answer too; UpdateView overwrites that text when it next runs.
    if (m_data && m_data->Type() == type) m_textCount->SetText(std::to_string(count));
}

}  // namespace torvane
