#pragma once

#include "game/tutorial/steps/TutorialBase.h"

namespace torvane {

class LevelMenu;
class UIGroup;

/// A new player's first sight of the map: the newspaper, with the hand on its one button.
class TutorialFirstGame final : public TutorialBase {
public:
    bool Run() override;
    void Abandon() override;

private:
    void OnCreate() override;
    void OnEnteringMainMenu();

    Sequence ShowNewspaper();
    /// Leaves the player nothing to press but the way on, as wide as the screen.
    /// The step leads out of the newspaper by its one button, and takes the close cross away.
    void HideBackButton();
    void ClearToolbar();
    void RestoreScreen();
    void EnterMenu();
    void SettingClick();
    void SetBackClick();
    void EnterButtonClick();

    Ref<Button> Enter_button;
    Ref<Button> Back_button;
    Ref<Node> Share_button;
    Ref<Button> Setting_button;
    Ref<UIGroup> setting;
    Ref<Button> Setting_Back_button;
    Vec2 orgin_pos{0};
    float orgin_width = 0;
    Ref<LevelMenu> m_levelMenu;
};

}  // namespace torvane
