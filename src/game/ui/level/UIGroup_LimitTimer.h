#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Text;

/// Counts a time-limit level down, and ends the attempt when the time is up.
class UIGroup_LimitTimer final : public Component {
public:
    static void Describe(Type<UIGroup_LimitTimer>& type);

    void GameStart();

private:
    void OnUpdate() override;

    void ShowTime(float secondsLeft);
    void ShowWarning(int secondsLeft);
    void SetWarningShown(bool shown);

    Ref<Text> m_LimitLevelText;
    Ref<Text> m_TextLevelTimeAfterDecimal;
    Ref<Text> m_LimitLevelRed;

    int m_WarningTimerLastFrame = -1;
    bool IsStarting = false;
    int LimitLevelTime = 0;  // seconds
};

}  // namespace torvane
