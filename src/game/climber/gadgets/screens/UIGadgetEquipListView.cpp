/*
 * Fills a list with one row per gadget for a slot and reuses the rows through a pool. Open sets
 * the header and background and moves rows from m_cachedItems into m_items; Close moves them back
 * and then tells the host through onClose. Taps on a row return through the callbacks that
 * GetListItem sets, and a choice reaches onSelected only if the gadget passes CheckLimitGadget.
 * Init must run before the close button can work.
 */
#include "game/climber/gadgets/screens/UIGadgetEquipListView.h"

#include "engine/ui/controls/Button.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/climber/gadgets/UserGadget.h"
#include "game/climber/gadgets/screens/UIGadgetListViewItem.h"
#include "game/core/P_GameManager.h"

namespace torvane {

REGISTER_COMPONENT(UIGadgetEquipListView);

void UIGadgetEquipListView::Describe(Type<UIGadgetEquipListView>& type) {
    type.Field("m_listItemPrefab", &UIGadgetEquipListView::m_listItemPrefab);
    type.Required("m_contentNode", &UIGadgetEquipListView::m_contentNode);
    type.Required("m_closeButton", &UIGadgetEquipListView::m_closeButton);
    type.Required("m_backgroundL", &UIGadgetEquipListView::m_backgroundL);
    type.Required("m_backgroundR", &UIGadgetEquipListView::m_backgroundR);
    type.Required("m_header", &UIGadgetEquipListView::m_header);
    type.Required("m_cacheNode", &UIGadgetEquipListView::m_cacheNode);
}

void UIGadgetEquipListView::Init() {
    m_closeButton->OnClick.Subscribe(this, &UIGadgetEquipListView::OnClickClose);
    for (const Ref<Node>& part : {m_backgroundL, m_backgroundR, m_header}) part->SetActive(false);
}

void UIGadgetEquipListView::Open(int slotId) {
    // The rows are given their gadgets before the node is switched on, so that UpdateView, which
    // each row runs when it is enabled, finds the right data.
    OnUIOpend(slotId);
    GetNode().SetActive(true);
}

void UIGadgetEquipListView::Close() {
    OnUIClosed();
    GetNode().SetActive(false);
}

void UIGadgetEquipListView::OnUIOpend(int slotId) {
    m_header->SetActive(true);
    // Slot 0 gets the left background, and any other id the right one.
    m_backgroundL->SetActive(slotId == 0);
    m_backgroundR->SetActive(slotId != 0);
    SetupAllListItem(slotId);
}

void UIGadgetEquipListView::OnUIClosed() {
    SaveAllListItem();
    if (onClose) onClose();
}

void UIGadgetEquipListView::SetupAllListItem(int slotId) {
    // Opening again without a Close would otherwise add a second set of rows below the first.
    SaveAllListItem();
    const int otherSlotId = slotId == 0 ? 1 : 0;
    for (const Ref<UserGadget>& gadget : P_GadgetManager::GetGadgetsExcept(otherSlotId)) {
        if (const Ref<UIGadgetListViewItem> row = GetListItem(gadget)) {
            m_items.push_back(row);
        } else {
            Log::Error("----> Create Item Error !!!!!");
        }
    }
}

Ref<UIGadgetListViewItem> UIGadgetEquipListView::GetListItem(Ref<UserGadget> gadget) {
    // A row is made only when the pool is empty. After a list of five and then one of three, two
    // rows stay in the pool. Without a prefab and with an empty pool the result is an empty Ref,
    // which the caller logs and leaves out.
    if (m_cachedItems.empty() && m_listItemPrefab) m_cachedItems.push_back(Instantiate(m_listItemPrefab, m_cacheNode));
    if (m_cachedItems.empty()) return {};

    const Ref<UIGadgetListViewItem> row = m_cachedItems.front();
    m_cachedItems.erase(m_cachedItems.begin());
    // The gadget goes in before the row moves, since the move may enable the row and a reused one
    // would then draw its previous gadget.
    row->Init(gadget);
    row->SetParent(m_contentNode);
    row->GetNode().SetName("Gadget_" + gadget->Name());
    // This callback captures the view, so it is tied to the view's life. OnAddGadgetCount is
    // static and needs no such tie.
    row->onSelected = WhileAlive(this, [this](GadgetType type) { OnSelectGadget(type); });
    row->onAddCount = OnAddGadgetCount;
    row->ChangeBackgroundColor(P_GadgetManager::CheckLimitGadget(gadget->Type()));
    return row;
}

void UIGadgetEquipListView::SaveListItem(Ref<UIGadgetListViewItem> row) {
    m_cachedItems.push_back(row);
    row->SetParent(m_cacheNode);
}

void UIGadgetEquipListView::SaveAllListItem() {
    if (m_items.empty()) return;

    Log::Info("<color=red>----- SaveAllListItem:{0} -----</color>", m_items.size());
    // m_items is emptied before the first row is handed back, so a row is never counted both as
    // shown and as pooled.
    for (const Ref<UIGadgetListViewItem>& row : std::exchange(m_items, {})) SaveListItem(row);
    Log::Info("<color=red>----- m_cachedItems:{0} -----</color>", m_cachedItems.size());
}

void UIGadgetEquipListView::OnSelectGadget(GadgetType type) const {
    // The row of a gadget that fails this check is greyed but can still be tapped, so the choice
    // is refused here.
    if (!P_GadgetManager::CheckLimitGadget(type)) return Log::Info("Can't Select");
    if (onSelected) onSelected(type);
}

void UIGadgetEquipListView::OnAddGadgetCount(GadgetType type) {
    if (P_GameManager::IsFullReleaseBuild()) return;
    P_GadgetManager::AddGadgetCount(type, 1);
    Log::Info("<color=#00FF00>==== Add Gadget Count: {0}=====</color>", EnumName(type));
}

}  // namespace torvane
