/*
 * Declares the pause screen, whose public methods are the button handlers and the switches that
 * show and close it, while the lifecycle overrides are private and reached through the base class.
 * References registered in Describe sit beside objects the screen makes for itself while running.
 */
#pragma once

#include "game/core/GameMode.h"
#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

class Button;
class CreditsDisplay;
class GadgetItemShowBanner;
class Text;
class UICollectionListView;
class UIMissionListView;

/// Holds the level still for as long as it is shown, and tells how the attempt stands.
class UIGamePause final : public UIGroupSubMenu {
public:
    static void Describe(Type<UIGamePause>& type);

    void SetActiveState(bool switchOn) override;
    void Open() { SetActiveState(true); }
    void Close();
    void GadgetIcon();

    void ButtonClose() override;
    void ButtonRestartLevel();
    void ButtonReturnToMenu();
    // Registered as an operation like the other buttons, but has no effect.
    void ButtonSettings() {}
    void ButtonShowDebugMenu();

private:
    void OnCreate() override;
    void OnStart() override;
    void InitSubMenu(const std::any& param) override;

    void ShowTimeLeft();
    void HandleDebugHudEvent();

    // OnCreate instantiates this under the anchor below; later calls go to the instance,
    // m_CreditsDisplay, and not to the template.
    Ref<CreditsDisplay> m_Template_CreditsDisplay;
    Ref<Node> m_AnchorCreditsDisplayTotal;
    Ref<Text> m_LocalizeLevelName;
    Ref<Button> m_ButtonDebugMenu;
    Ref<Button> m_buttonRestartLevel;
    Ref<Button> m_buttonReturnToMenu;
    Ref<torvane::GadgetItemShowBanner> GadgetItemShowBanner;

    // One of these three blocks is shown, by the level's mode.
    Ref<UICollectionListView> m_collectionList;
    Ref<Node> m_LimitUI;
    Ref<Node> m_heightNode;

    Ref<Text> m_Text_LimitLevelTime;
    Ref<Text> m_Text_HeightClimbed;
    Ref<Text> m_Text_HeightClimbedBest;
    Ref<Node> m_newRecordNode;
    Ref<Node> m_missionAnchor;

    Ref<CreditsDisplay> m_CreditsDisplay;
    // Null unless the mode is Endless.
    Ref<UIMissionListView> m_missionList;
    // Read from Attempt in OnCreate; Normal until then.
    GameMode m_gameMode = GameMode::Normal;
};

}  // namespace torvane
