#pragma once

#include <string>

#include "engine/base/Math.h"

namespace torvane {

struct EndlessStage;

/// One sub-level's place on the endless mountain. The first, 0, is the level's own start piece.
struct EndlessSceneNode {
    int index = 0;
    std::string sceneName;
    Vec3 anchor{0};  // its top, where the next one stands
    const EndlessStage* stage = nullptr;
    bool spwaned = false;  // the start piece alone: it has nothing to fill
};

}  // namespace torvane
