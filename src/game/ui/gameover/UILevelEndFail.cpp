#include "game/ui/gameover/UILevelEndFail.h"

#include "game/ui/framework/UIGroup.h"

namespace torvane {

REGISTER_COMPONENT(UILevelEndFail);

void UILevelEndFail::Describe(Type<UILevelEndFail>& type) {
    type.Extends<UILevelEndBase>();
    type.Required("hasbox", &UILevelEndFail::hasbox);
    type.Required("nobox", &UILevelEndFail::nobox);
    type.Required("duihao", &UILevelEndFail::duihao);
}

void UILevelEndFail::Init() {
    UILevelEndBase::Init();
    Log::Info("<color=#FF4060>No death push... </color>");

    const bool isTimed = m_gameMode == GameMode::Limit;
    const bool wonBefore = m_gameState == LevelStatus::Completed;
    hasbox->SetActiveState(isTimed && wonBefore);
    nobox->SetActiveState(isTimed && !wonBefore);
    duihao->SetActive(isTimed && wonBefore);
    CreateBanners();
}

}  // namespace torvane
