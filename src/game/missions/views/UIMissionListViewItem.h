#pragma once

#include "game/ui/framework/UIGroup.h"
#include "game/ui/style/StyleType.h"

namespace torvane {

class CanvasGroup;
class RectTransform;
class Text;
class UIStyler;
class UserMissionItem;
enum class MissionStatus;

/// One held mission as a row: what it asks, what it pays, and a mark once it is done or failed. In a level-end list
/// (the balance view) it shows the reward that the end of the climb pays instead.
class UIMissionListViewItem final : public UIGroup {
public:
    static void Describe(Type<UIMissionListViewItem>& type);

    void Init(Ref<UserMissionItem> item, bool isBalanceView);
    void UpdateInfo();
    Ref<UserMissionItem> Data() const { return m_item; }
    bool IsComplete() const;
    void SetParent(Ref<Node> parent);
    void HideAllIcons();
    Ref<RectTransform> GetCoinAnimStart() const;
    void SetChangeMission(bool canChange);
    void ButtonReplace();
    /// The little show of a mission just completed or failed.
    void Play();

    /// Which of the row's marks and rewards shows, and the background's colours.
    struct Look {
        Ref<Node> shown;
        StyleType style;
    };
    Look LookFor(bool canComplete, MissionStatus status, bool inMenu) const;

    bool m_isFail = false;
    bool m_isBalanceView = false;
    std::string m_levelId;  // empty for the level being played

private:
    void OnCreate() override;
    void OnStart() override;
    void OnMissionChanged(const std::string& missionId);
    Sequence CR_Play();

    Ref<Text> m_missionInfoText;
    Ref<CanvasGroup> m_IconsGroup;
    Ref<Text> m_rewardCoinText;
    Ref<Node> m_rewardCoinObject;
    Ref<Text> m_rewardCoinText2;
    Ref<Node> m_rewardCoinObject2;
    Ref<Node> m_rewardCoinObject3;
    Ref<Node> m_completeCheckmark;
    Ref<Node> m_failCheckmark;
    Ref<Node> m_replaceButton;
    Ref<UIStyler> m_Styler;
    Ref<UserMissionItem> m_item;
};

}  // namespace torvane
