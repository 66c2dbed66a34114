/*
 * Sets off the Triggerable found through its own component lookup again and again, with a random
 * wait before each time, from the start call until the stop call.
 */
#include "game/world/triggers/TriggerSequencer.h"

#include "engine/base/Random.h"
#include "game/world/triggers/Triggerable.h"

namespace torvane {

REGISTER_COMPONENT(TriggerSequencer);

void TriggerSequencer::Describe(Type<TriggerSequencer>& type) {
    type.Field("m_DelayBetweenTriggersMin", &TriggerSequencer::m_DelayBetweenTriggersMin);
    type.Field("m_DelayBetweenTriggersMax", &TriggerSequencer::m_DelayBetweenTriggersMax);
    type.Field("m_ActivateTimerOnStartup", &TriggerSequencer::m_ActivateTimerOnStartup);
}

void TriggerSequencer::OnCreate() {
    m_TriggerableObject = GetComponent<Triggerable>();
}

void TriggerSequencer::OnStart() {
    if (m_ActivateTimerOnStartup) StartTriggeringAtTimeIntervals();
}

void TriggerSequencer::StartTriggeringAtTimeIntervals() {
    m_TriggeringAtIntervals = true;
    // Each call starts a further sequence, so stop the running one first or two timers go on side
    // by side.
    StartSequence(CR_TriggerAfterDelay());
}

void TriggerSequencer::StopTriggeringAtTimeIntervals() {
    m_TriggeringAtIntervals = false;
    // Drops the wait in progress. Clearing the flag alone would let one more trigger through,
    // because the loop reads it only after triggering.
    StopAllSequences();
}

Sequence TriggerSequencer::CR_TriggerAfterDelay() {
    while (m_TriggeringAtIntervals) {
        co_await Seconds(Random().Range(m_DelayBetweenTriggersMin, m_DelayBetweenTriggersMax));
        m_TriggerableObject->AttemptToTrigger();
    }
}

}  // namespace torvane
