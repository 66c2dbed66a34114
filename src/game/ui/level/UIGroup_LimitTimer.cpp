/*
 * Counts a limited level down from its configured seconds and kills the player when the time runs
 * out. GameStart arms it by storing the limit and setting IsStarting; until then, and in other
 * modes, OnUpdate does nothing. The time left is worked out each frame from the level's own played
 * time, so no error builds up here.
 */
#include "game/ui/level/UIGroup_LimitTimer.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/text/Text.h"
#include "game/climber/PlayerController.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/ui/level/Attempt.h"

namespace torvane {
namespace {

// Just below 6, so the red count opens near the top of its first number: 5.85 seconds left rounds
// up to 6.
constexpr double kWarningSeconds = 5.9;
constexpr float kBeatScale = 1.5f;
constexpr float kBeatSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(UIGroup_LimitTimer);

void UIGroup_LimitTimer::Describe(Type<UIGroup_LimitTimer>& type) {
    type.Required("m_LimitLevelText", &UIGroup_LimitTimer::m_LimitLevelText);
    type.Required("m_TextLevelTimeAfterDecimal", &UIGroup_LimitTimer::m_TextLevelTimeAfterDecimal);
    type.Required("m_LimitLevelRed", &UIGroup_LimitTimer::m_LimitLevelRed);
    type.State("IsStarting", &UIGroup_LimitTimer::IsStarting);
    type.State("LimitLevelTime", &UIGroup_LimitTimer::LimitLevelTime);
}

void UIGroup_LimitTimer::GameStart() {
    LimitLevelTime = LevelManager::instance->m_LevelConfig->timeLimit;
    SetWarningShown(false);
    IsStarting = true;
}

void UIGroup_LimitTimer::OnUpdate() {
    if (!IsStarting || Attempt::Mode() != GameMode::Limit) return;

    LevelManager& level = *LevelManager::instance;
    const float played = level.GetTimeBeenPlayingLevel();
    const float left = static_cast<float>(LimitLevelTime) - played;
    // Clamped for display only; the unclamped value decides below when time is up, so exactly 0
    // left still plays on.
    ShowTime(std::max(left, 0.0f));
    level.SetUserTime(std::to_string(FloorToInt(played)));
    if (left >= 0) return;

    // Cleared before the kill, so that later frames do not kill the player again.
    IsStarting = false;
    level.m_Player->Kill(CauseOfDeath::TimeOut);
}

void UIGroup_LimitTimer::ShowTime(float secondsLeft) {
    auto [whole, tenths] = Attempt::FormatTime(secondsLeft);
    m_LimitLevelText->SetText(std::move(whole));
    m_TextLevelTimeAfterDecimal->SetText(std::move(tenths));
    SetWarningShown(secondsLeft < kWarningSeconds);
    if (secondsLeft < kWarningSeconds) ShowWarning(CeilToInt(secondsLeft));
}

void UIGroup_LimitTimer::ShowWarning(int secondsLeft) {
    // Runs each frame of the warning, but acts only when the whole second changes: 4.9 and 4.2
    // both give 5, and 3.9 gives 4 and a new beat.
    if (std::exchange(m_WarningTimerLastFrame, secondsLeft) == secondsLeft) return;
    m_LimitLevelRed->SetText(std::to_string(secondsLeft));
    m_LimitLevelRed->GetNode().SetLocalScale(Vec3(kBeatScale));
    Tweens::Scale(m_LimitLevelRed->GetNode(), 1, kBeatSeconds);
}

void UIGroup_LimitTimer::SetWarningShown(bool shown) {
    m_LimitLevelRed->GetNode().SetActive(shown);
    m_LimitLevelText->GetNode().SetActive(!shown);
    m_TextLevelTimeAfterDecimal->GetNode().SetActive(!shown);
}

}  // namespace torvane
