/*
 * Declares a list that a host prepares with Init, opens for a slot and closes again, and that
 * answers through two optional callbacks.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/climber/gadgets/GadgetType.h"

namespace torvane {

class Button;
class UIGadgetListViewItem;
class UserGadget;

/// Lists the gadgets that could go into one of the two slots, for whichever screen hosts it.
class UIGadgetEquipListView final : public Component {
public:
    static void Describe(Type<UIGadgetEquipListView>& type);

    void Init();
    void Open(int slotId);
    void Close();

    // Runs on every Close, whether from the button or the host, once the rows are back in the pool
    // and while the node is still active.
    std::function<void()> onClose;
    // A choice does not close the list; a host that wants it gone calls Close.
    std::function<void(GadgetType)> onSelected;

private:
    void OnUIOpend(int slotId);
    void OnUIClosed();
    void OnClickClose() { Close(); }

    void SetupAllListItem(int slotId);
    Ref<UIGadgetListViewItem> GetListItem(Ref<UserGadget> gadget);
    void SaveListItem(Ref<UIGadgetListViewItem> row);
    void SaveAllListItem();

    void OnSelectGadget(GadgetType type) const;
    static void OnAddGadgetCount(GadgetType type);

    // May be left unset, and then rows can come only from the pool.
    Ref<UIGadgetListViewItem> m_listItemPrefab;
    Ref<Node> m_contentNode;
    Ref<Button> m_closeButton;
    Ref<Node> m_backgroundL;
    Ref<Node> m_backgroundR;
    Ref<Node> m_header;
    Ref<Node> m_cacheNode;
    std::vector<Ref<UIGadgetListViewItem>> m_items;
    // Rows waiting for reuse, parented to m_cacheNode. They are taken from the front and returned
    // at the back.
    std::vector<Ref<UIGadgetListViewItem>> m_cachedItems;
};

}  // namespace torvane
