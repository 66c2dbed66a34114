/*
 * Announces that a sub-level has been climbed, either when its trigger goes off or when a revived
 * player appears above it. The announcement carries m_SceneIndex, which EndlessModeManager sets
 * while placing the sub-level and compares with its own progress.
 */
#include "game/endless/EndlessEndMarker.h"

#include "game/core/GlobalEvents.h"
#include "game/core/level/IntroSequence.h"
#include "game/world/triggers/Triggerable.h"

namespace torvane {
namespace {

/// A contact this soon comes from the marker or the climber being put in place, not from climbing.
constexpr float kSettlingSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(EndlessEndMarker);

void EndlessEndMarker::Describe(Type<EndlessEndMarker>& type) {
    type.Extends<SceneObject>();
    type.State("m_SceneIndex", &EndlessEndMarker::m_SceneIndex);
    type.State("m_NumTimesTriggeredEvent", &EndlessEndMarker::m_NumTimesTriggeredEvent);
}

void EndlessEndMarker::OnCreate() {
    SceneObject::OnCreate();
    m_Triggerable = GetComponent<Triggerable>();
    m_creatTime = Clock::RealTime();
}

void EndlessEndMarker::OnStart() {
    SceneObject::OnStart();
    IntroSequence::OnPlayerResurrectionFinished.Subscribe(this, &EndlessEndMarker::HandleEventResurrectFinished);
}

void EndlessEndMarker::Reset() {
    SceneObject::Reset();
    m_NumTimesTriggeredEvent = 0;
    // Starts the settling time afresh along with the count, so contacts in the next 0.1 seconds
    // are ignored again.
    m_creatTime = Clock::RealTime();
}

void EndlessEndMarker::PerformTriggeredAction() {
    if (Clock::RealTime() - m_creatTime < kSettlingSeconds) return;

    if (m_NumTimesTriggeredEvent == 0) {
        m_NumTimesTriggeredEvent = 1;
        Log::Info("End marker triggered: {}, instance id: {}, num times triggered: {}", GetNode().Name(),
                  GetObjectId().slot, m_NumTimesTriggeredEvent);
    }
    // Raised at every settled contact, not just the first; EndlessModeManager ignores an index it
    // has already reached.
    GlobalEvents::OnEndlessSubLevelEnd.Raise(m_SceneIndex);
}

void EndlessEndMarker::HandleEventResurrectFinished(Vec2 playerPosition) {
    const float y = GetNode().Position().y;
    // With the marker at y 120, a player revived at 125 sets it off and one at 120 does not. A
    // marker that has already counted is left alone.
    if (m_NumTimesTriggeredEvent > 0 || playerPosition.y <= y) return;

    Log::Info("Triggering endlessMarker on resurrect since it's y position is {} but player is above at {}", y,
              playerPosition.y);
    m_Triggerable->AttemptToTrigger();
}

}  // namespace torvane
