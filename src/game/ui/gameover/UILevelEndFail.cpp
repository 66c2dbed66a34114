/*
 * Fills the end screen of a failed attempt once, in Init, with no timed flow of its own in this
 * class. The base class runs first, as the game mode and level status read here are its fields.
 * From these it picks the chest's state, and from the cause of death the title and picture, before
 * it asks for the banners.
 */
#include "game/ui/gameover/UILevelEndFail.h"

#include "engine/ui/text/Text.h"
#include "game/core/level/LevelManager.h"
#include "game/ui/framework/UIGroup.h"

namespace torvane {

REGISTER_COMPONENT(UILevelEndFail);

void UILevelEndFail::Describe(Type<UILevelEndFail>& type) {
    type.Extends<UILevelEndBase>();
    type.Required("hasbox", &UILevelEndFail::hasbox);
    type.Required("nobox", &UILevelEndFail::nobox);
    type.Required("duihao", &UILevelEndFail::duihao);
    type.Required("m_Title", &UILevelEndFail::m_Title);
    type.Required("m_FallTitle", &UILevelEndFail::m_FallTitle).Names("term");
    type.Required("m_TimeUpTitle", &UILevelEndFail::m_TimeUpTitle).Names("term");
    type.Required("m_FallPicture", &UILevelEndFail::m_FallPicture);
    type.Required("m_TimeUpPicture", &UILevelEndFail::m_TimeUpPicture);
}

void UILevelEndFail::Init() {
    UILevelEndBase::Init();
    Log::Info("<color=#FF4060>No death push... </color>");

    const bool isTimed = m_gameMode == GameMode::Limit;
    const bool wonBefore = m_gameState == LevelStatus::Completed;
    // Both boxes stay hidden outside Limit mode; within it exactly one shows, and the tick goes
    // with hasbox.
    hasbox->SetActiveState(isTimed && wonBefore);
    nobox->SetActiveState(isTimed && !wonBefore);
    duihao->SetActive(isTimed && wonBefore);

    const Ref<LevelManager> level = LevelManager::instance;
    // Without a level manager, or outside Limit mode, the screen falls back to the fall's title
    // and picture.
    const bool isTimeUp = isTimed && level && level->GetCauseOfDeath() == CauseOfDeath::TimeOut;
    m_Title->SetTerm(isTimeUp ? m_TimeUpTitle : m_FallTitle);
    m_FallPicture->SetActive(!isTimeUp);
    m_TimeUpPicture->SetActive(isTimeUp);
    CreateBanners();
}

}  // namespace torvane
