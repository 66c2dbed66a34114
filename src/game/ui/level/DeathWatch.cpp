/*
 * A death blanks the level's interface through SetWatching and starts a timed fade, and the next
 * start of a level cuts that short and restores it.
 */
#include "game/ui/level/DeathWatch.h"

#include "engine/ui/CanvasGroup.h"
#include "game/core/GlobalEvents.h"

namespace torvane {

REGISTER_COMPONENT(DeathWatch);

void DeathWatch::Describe(Type<DeathWatch>& type) {
    type.Required("m_Interface", &DeathWatch::m_Interface);
    type.Required("m_TapCatcher", &DeathWatch::m_TapCatcher);
    type.Field("m_WatchTime", &DeathWatch::m_WatchTime);
    type.Field("m_ShortestWatchTime", &DeathWatch::m_ShortestWatchTime);
    type.Field("m_FadeInTime", &DeathWatch::m_FadeInTime);
    type.State("m_IsWatching", &DeathWatch::m_IsWatching);
    type.Operation("Hurry", &DeathWatch::Hurry);
}

void DeathWatch::OnCreate() {
    GlobalEvents::OnPlayerKilled.Subscribe(this, &DeathWatch::Begin);
    GlobalEvents::OnPlayerStartingLevel.Subscribe(this, &DeathWatch::End);
}

void DeathWatch::Begin() {
    m_TimeOfDeath = Clock::RealTime();
    m_TimeToFadeIn = m_TimeOfDeath + m_WatchTime;
    SetWatching(true);
    // A second death must not leave two sequences setting the same alpha.
    StopAllSequences();
    StartSequence(CR_Watch());
}

void DeathWatch::Hurry() {
    // With the default times, a tap at 0.5 seconds does nothing, and one at 1.0 ends the fade at
    // 1.25 instead of 1.75. The minimum keeps a tap during the fade from starting it again.
    if (Clock::RealTime() - m_TimeOfDeath >= m_ShortestWatchTime)
        m_TimeToFadeIn = std::min(m_TimeToFadeIn, Clock::RealTime());
}

Sequence DeathWatch::CR_Watch() {
    while (Clock::RealTime() < m_TimeToFadeIn + m_FadeInTime) {
        // Counted from the start of the fade: 0.125 seconds into a fade of 0.25 gives 0.5.
        m_Interface->SetAlpha((Clock::RealTime() - m_TimeToFadeIn) / m_FadeInTime);
        co_await NextFrame();
    }
    SetWatching(false);
}

void DeathWatch::End() {
    StopAllSequences();
    SetWatching(false);
}

void DeathWatch::SetWatching(bool watching) {
    m_IsWatching = watching;
    m_Interface->SetAlpha(watching ? 0 : 1);
    m_Interface->SetBlocksRaycasts(!watching);
    m_TapCatcher->SetActive(watching);
}

}  // namespace torvane
