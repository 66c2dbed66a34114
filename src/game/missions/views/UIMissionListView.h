#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class UIMissionListViewItem;
class UserMissionItem;

/// The held missions as a list of rows, on the pause screen, the start panel and the level-end screens. It rebuilds
/// itself whenever the held list changes. The level-end list (the balance view) reveals its rows one by one and sends
/// the coins of the missions paid to the screen's counter.
class UIMissionListView final : public Component {
public:
    static void Describe(Type<UIMissionListView>& type);

    void Init();
    void SetForBalanceView(bool value);
    /// Accepted only if it carries a mission row.
    bool SetItemTemplate(Ref<Node> itemTemplate);
    Ref<UIMissionListViewItem> GetListItem(Ref<UserMissionItem> mission);
    void SetParent(Ref<Node> parent) { GetNode().SetParent(parent, Keep::LocalPose); }
    const std::vector<Ref<UIMissionListViewItem>>& Items() const { return m_itemList; }
    bool Active() const { return GetNode().IsActiveSelf(); }
    void SetActive(bool active) { GetNode().SetActive(active); }
    Vec3 LocalScale() const { return GetNode().LocalScale(); }
    void SetLocalScale(const Vec3& scale) { GetNode().SetLocalScale(scale); }
    void ShowItemsStepByStep();

private:
    void OnCreate() override;
    void OnMissionListUpdate();

    Ref<Node> m_listItemTemplate;
    Ref<Node> m_content;
    std::vector<Ref<UIMissionListViewItem>> m_itemList;
    bool m_isBalanceView = false;
};

}  // namespace torvane
