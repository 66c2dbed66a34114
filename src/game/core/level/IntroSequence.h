#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// The helicopter's flights in a level.
// TODO: only the interface so far.
class IntroSequence final : public Component {
public:
    static inline Event<> OnFinishedIntroSequence;
    static inline Event<Vec2 /*position*/> OnPlayerResurrectionFinished;

    using Component::StartSequence;
    void StartSequence() { OnFinishedIntroSequence.Raise(); }
    Sequence CR_EndlessHelp() { co_return; }
};

}  // namespace torvane
