/*
 * Puts a marker at a point given from the middle of the screen and turns it to point outwards.
 * ShowPanel works only in the normal game state, and a sub-menu, a level exit from the pause menu
 * or the main menu closes the marker again.
 */
#include "game/climber/gadgets/screens/UIGadgetRadar.h"

#include "engine/ui/graphics/Image.h"
#include "game/core/GlobalEvents.h"
#include "game/core/level/LevelManager.h"

namespace torvane {

REGISTER_COMPONENT(UIGadgetRadar);

void UIGadgetRadar::Describe(Type<UIGadgetRadar>& type) {
    type.Extends<UIGroup>();
    type.Required("m_bg", &UIGadgetRadar::m_bg);
    type.Required("m_human", &UIGadgetRadar::m_human);
    type.Required("m_item", &UIGadgetRadar::m_item);
}

void UIGadgetRadar::OnStart() {
    GlobalEvents::OnSubMenuShown.Subscribe(this, &UIGadgetRadar::ClosePanel);
    GlobalEvents::OnLevelExitFromPauseMenu.Subscribe(this, &UIGadgetRadar::ClosePanel);
    GlobalEvents::OnEnteringMainMenu.Subscribe(this, &UIGadgetRadar::ClosePanel);
}

void UIGadgetRadar::ShowPanel(float x, float y) {
    const LevelManager& level = *LevelManager::instance;
    if (level.m_GameState != GameState::Normal) return;

    // Other level types leave both pictures as they were.
    if (const LevelType type = level.m_LevelType(); type == LevelType::Normal || type == LevelType::Bonus) {
        m_human->GetNode().SetActive(type == LevelType::Normal);
        m_item->GetNode().SetActive(type == LevelType::Bonus);
    }
    // The angle is measured from straight up, which is how m_bg points at rest: (0, 300) gives no
    // turn, and (300, 0) a quarter turn to the right.
    m_bg->SetLocalRotation(AngleAxis(SignedAngle(XY(kUp), {x, y}), kForward));
    GetNode().SetLocalPosition({x, y, 0});
    SetActiveState(true);
}

}  // namespace torvane
