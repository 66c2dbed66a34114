/*
 * Reveals the result of a timed level step by step. Init fills in the name and time but hides
 * their groups, so that the flow can bring them up in turn. The flow then shows the chest through
 * ShowBox and ends with the base class's banners.
 */
#include "game/ui/gameover/UILevelEndLimit.h"

#include "engine/ui/text/Text.h"
#include "game/core/level/LevelManager.h"
#include "game/ui/framework/UIGroup.h"
#include "game/ui/level/Attempt.h"

namespace torvane {
namespace {

constexpr float kStepSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(UILevelEndLimit);

void UILevelEndLimit::Describe(Type<UILevelEndLimit>& type) {
    type.Extends<UILevelEndBase>();
    type.Required("m_Group_Name", &UILevelEndLimit::m_Group_Name);
    type.Required("m_Group_Time", &UILevelEndLimit::m_Group_Time);
    type.Required("m_Text_Name", &UILevelEndLimit::m_Text_Name);
    type.Required("m_Text_Time", &UILevelEndLimit::m_Text_Time);
    type.Field("hasbox", &UILevelEndLimit::hasbox);
    type.Field("nobox", &UILevelEndLimit::nobox);
    type.Required("duihao", &UILevelEndLimit::duihao);
}

void UILevelEndLimit::Init() {
    UILevelEndBase::Init();
    m_Group_Name->SetActiveState(false);
    m_Group_Time->SetActiveState(false);
    m_Text_Name->SetTerm(Attempt::NameTerm());
    m_Text_Time->SetText(LevelManager::instance->GetUserTime() + "<size=80>S</size>");
}

Sequence UILevelEndLimit::CR_OnBalanceFlow() {
    // Each wait comes before its step: the name shows after 0.5 s, the time after 1 s, the chest
    // after 1.5 s and the banners start after 2 s.
    co_await RealSeconds(kStepSeconds);
    m_Group_Name->SetActiveState(true);
    co_await RealSeconds(kStepSeconds);
    m_Group_Time->SetActiveState(true);
    co_await RealSeconds(kStepSeconds);
    ShowBox();
    co_await RealSeconds(kStepSeconds);
    co_await CR_ShowBanners();
}

void UILevelEndLimit::ShowBox() {
    // The two boxes are optional in the layout, unlike duihao, so both are checked before use.
    // With any other status the boxes and the tick are left as they were.
    if (!hasbox || !nobox || (m_gameState != LevelStatus::Completed && m_gameState != LevelStatus::Playable)) return;
    hasbox->SetActiveState(true);
    nobox->SetActiveState(false);
    duihao->SetActive(m_gameState == LevelStatus::Completed);
}

}  // namespace torvane
