#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Button;
class Image;
class Text;
class UIStyler;
class UserMissionItem;

/// An older single-mission card: a mission with its reward and its buttons to skip it or get a new one, or the time
/// to the next one when the slot is empty.
class UIMissionItem final : public Component {
public:
    enum class UIState { Info, Cooldown };

    static void Describe(Type<UIMissionItem>& type);

    void Init(Ref<UserMissionItem> mission);
    void UpdateView();
    void SetState(UIState state);
    UIState State() const { return m_state; }
    void CheckCanComplete();
    void UpdateState();
    void SetChangeMission(bool canChange);
    void SetCDInfo(const std::string& message);
    void SetDebugButtonActive(bool active);

    bool CheckMarkVisible() const;
    void SetCheckMarkVisible(bool visible);
    bool SkipButtonVisible() const;
    void SetSkipButtonVisible(bool visible);
    bool FreshButtonVisible() const;
    void SetFreshButtonVisible(bool visible);

    std::string m_LevelID;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnSkip();
    void OnFresh();
    void OnDebug();

    Ref<Node> m_infoNode;
    Ref<Node> m_cdNode;
    Ref<Text> m_missionDetailText;
    Ref<Text> m_rewardNumberText;
    Ref<Text> m_missionCDText;
    Ref<Image> m_rewardItemIcon;
    Ref<Node> m_checkMarkIcon;
    Ref<Button> m_skipButton;
    Ref<Button> m_freshButton;
    Ref<Button> m_debugButton;
    Ref<Node> m_UIGroupMissionTimer;
    Ref<Node> m_UIGroupADTitle;
    Ref<UIStyler> m_StylerItem;
    Ref<UserMissionItem> m_item;
    UIState m_state = UIState::Info;
};

}  // namespace torvane
