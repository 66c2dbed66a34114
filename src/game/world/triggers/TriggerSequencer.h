#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Triggerable;

/// Fires the relay on its node again and again, at random intervals. It keeps its rhythm from one life to the next.
class TriggerSequencer final : public Component {
public:
    static void Describe(Type<TriggerSequencer>& type);

    void StartTriggeringAtTimeIntervals();
    void StopTriggeringAtTimeIntervals();

private:
    void OnCreate() override;
    void OnStart() override;
    Sequence CR_TriggerAfterDelay();

    float m_DelayBetweenTriggersMin = 10;  // seconds
    float m_DelayBetweenTriggersMax = 15;
    bool m_ActivateTimerOnStartup = true;

    Ref<Triggerable> m_TriggerableObject;
    bool m_TriggeringAtIntervals = false;
};

}  // namespace torvane
