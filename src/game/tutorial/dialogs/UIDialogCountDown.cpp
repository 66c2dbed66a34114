/*
 * Adds up the real time between frames and takes one off the label for each full second; at zero
 * DisPose unpauses the level and resumes the sounds.
 */
#include "game/tutorial/dialogs/UIDialogCountDown.h"

#include "engine/ui/text/Text.h"
#include "game/core/level/LevelManager.h"
#include "game/presentation/audio/SoundManager.h"

namespace torvane {

REGISTER_COMPONENT(UIDialogCountDown);

void UIDialogCountDown::Describe(Type<UIDialogCountDown>& type) {
    type.Required("m_text", &UIDialogCountDown::m_text);
}

void UIDialogCountDown::OnStart() {
    lastTime = Clock::PreciseRealTime();
    start = true;
}

void UIDialogCountDown::OnUpdate() {
    if (!start) return;
    const double now = Clock::PreciseRealTime();
    count += static_cast<float>(now - std::exchange(lastTime, now));
    if (count < 1) return;
    // Any surplus is dropped, so a frame of 2.5 seconds still takes off only one. From 3 the label
    // goes to 2, 1 and 0, and DisPose follows in the same frame as the 0.
    count = 0;
    m_text->SetText(std::to_string(--time));
    if (time <= 0) DisPose();
}

void UIDialogCountDown::DisPose() {
    start = false;
    count = 0;
    time = kCountSeconds;
    if (LevelManager::instance) LevelManager::instance->SetPauseState(false);
    SoundManager::Instance().ResumeAllEvents();
    GetNode().SetActive(false);
}

}  // namespace torvane
