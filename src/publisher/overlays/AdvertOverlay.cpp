/*
 * Plays a placeholder advert: Play sets the hint and starts a sequence that fills the bar frame by
 * frame, then closes with kWatched.
 */
#include "publisher/overlays/AdvertOverlay.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace torvane {

REGISTER_COMPONENT(AdvertOverlay);

void AdvertOverlay::Describe(Type<AdvertOverlay>& type) {
    type.Extends<Overlay>();
    type.Field("m_Seconds", &AdvertOverlay::m_Seconds);
    type.Required("m_Progress", &AdvertOverlay::m_Progress);
    type.Required("m_Hint", &AdvertOverlay::m_Hint);
}

void AdvertOverlay::Play(bool rewarded) {
    m_Hint->SetTerm(rewarded ? "Publisher/AdvertReward" : "Publisher/AdvertBreak");
    StartSequence(CR_Play());
}

Sequence AdvertOverlay::CR_Play() {
    // With m_Seconds at 0 the body does not run, so nothing is divided by 0 and the advert counts
    // as watched at once.
    for (float played = 0; played < m_Seconds; played += Clock::RealDeltaTime()) {
        m_Progress->SetFillAmount(played / m_Seconds);
        co_await NextFrame();
    }
    Close(kWatched);
}

}  // namespace torvane
