#include "game/services/ads/FakeAdvert.h"

#include "engine/platform/Input.h"
#include "engine/ui/text/Text.h"
#include "game/services/ads/P_AdManager.h"

namespace torvane {

REGISTER_COMPONENT(FakeAdvert);

void FakeAdvert::Describe(Type<FakeAdvert>& type) {
    type.Extends<UIGroup>();
    type.Order(-1);  // ahead of whatever reads the input
    type.Required("m_Text_Countdown", &FakeAdvert::m_Text_Countdown);
}

void FakeAdvert::OnCreate() {
    UIGroup::OnCreate();
    P_AdManager::OnFakeAdStarting.Subscribe(this, &FakeAdvert::HandleEventFakeAdStarted);
}

void FakeAdvert::OnUpdate() {
    // The panel stops taps, but the back key would still close the screen that is waiting for its reward.
    Input::WithholdFrame();
}

void FakeAdvert::HandleEventFakeAdStarted(float seconds) {
    m_Countdown.Stop();
    SetActiveState(true);
    m_Countdown = StartSequence(CR_CountDown(seconds));
}

Sequence FakeAdvert::CR_CountDown(float seconds) {
    for (float left = seconds; left > 0; --left) {
        m_Text_Countdown->SetText(FloatToText(left));
        co_await RealSeconds(1);
    }
    SetActiveState(false);
}

}  // namespace torvane
