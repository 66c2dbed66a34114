#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class UIMissionListViewItem;

/// The list of the missions that the player holds.
// TODO: only the interface so far.
class UIMissionListView final : public Component {
public:
    void Init() {}
    void SetForBalanceView(bool /*value*/) {}
    bool SetItemTemplate(Ref<Node> /*itemTemplate*/) { return false; }
    void SetParent(Ref<Node> parent) { GetNode().SetParent(parent, Keep::LocalPose); }
    void SetActive(bool active) { GetNode().SetActive(active); }
    const std::vector<Ref<UIMissionListViewItem>>& Items() const { return m_itemList; }
    void ShowItemsStepByStep() {}

private:
    std::vector<Ref<UIMissionListViewItem>> m_itemList;
};

}  // namespace torvane
