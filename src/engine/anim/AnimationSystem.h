#pragma once

#include "engine/scene/Frame.h"

namespace torvane {

/// Moves the animators and then the tweens on, once a frame, for as long as it lives.
class AnimationSystem {
    static void Advance();

    FrameSystem m_Advance{FramePhase::Animation, Advance};
};

}  // namespace torvane
