#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Text;

/// The countdown that covers the game after a watched advert, so that the player is ready when it goes on.
class FakeAdvert final : public UIGroup {
public:
    static void Describe(Type<FakeAdvert>& type);

    void HandleEventFakeAdStarted(float seconds);

private:
    void OnCreate() override;
    void OnUpdate() override;
    Sequence CR_CountDown(float seconds);

    Ref<Text> m_Text_Countdown;
    SequenceHandle m_Countdown;
};

}  // namespace torvane
