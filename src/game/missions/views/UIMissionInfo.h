#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Button;
class CanvasGroup;
class RectTransform;
class Text;
class UIMissionListViewItem;

/// The mission panel above the endless level's launcher on the map: the held missions, folded away or open, with the
/// time to the next refill and the offers of a new or a swapped mission for an advert.
class UIMissionInfo final : public UIGroup {
public:
    static void Describe(Type<UIMissionInfo>& type);

    void OnMissionListUpdate();
    void ShowDetail(bool show, bool fade);
    void OnMissionCDUpdate();
    Ref<UIMissionListViewItem> AddMissionItem(Ref<class UserMissionItem> mission);
    float GetHeight() const { return m_height + kFramePadding; }
    bool IsExpand() const { return m_isExpand; }
    const std::vector<Ref<UIMissionListViewItem>>& Rows() const { return m_uiItemList; }

    void ButtonExpand();
    void ButtonReload();
    void ButtonReplace();
    void ButtonCancelReplace();

private:
    static constexpr float kFramePadding = 14;

    void OnStart() override;
    void OnUpdate() override;
    float ShownContentHeight() const;
    void ShowReplaceButton();
    /// The line that stands where the rows would be.
    void ShowEmptyLine(std::string_view term);
    void ShowReloadButton(bool shown);

    Ref<UIMissionListViewItem> m_TemplateMissionItem;
    Ref<RectTransform> m_RectContainer;
    Ref<RectTransform> m_RectDetail;
    Ref<RectTransform> m_RectTip;
    Ref<RectTransform> m_RectButtonExpand;
    /// Where the arrow stands, open and folded: folded, within the panel's one line, where it hides nothing of the
    /// map behind.
    Vec2 m_ExpandOpenAt{0};
    Vec2 m_ExpandFoldedAt{0};
    Ref<CanvasGroup> m_UIGroupFullDetail;
    Ref<UIGroup> m_UIGroupTip;
    Ref<Node> m_UIGroupReLoadBtn2;
    Ref<Node> m_UIGroupTipTitle;
    Ref<Node> m_UIGroupTipTimer;
    Ref<Text> m_TextTipTimer;
    Ref<Button> m_ButtonTipReload;
    Ref<Node> m_UIGroupBannerTimer;
    Ref<Text> m_TextBannerTimer;
    Ref<Button> m_ButtonBannerReplace;
    Ref<Button> m_ButtonBannerCancel;
    Ref<Button> m_ButtonBannerReload;
    std::vector<Ref<Node>> m_listExpand;
    std::vector<Ref<UIMissionListViewItem>> m_uiItemList;
    bool m_isExpand = false;
    float m_height = 0;
};

}  // namespace torvane
