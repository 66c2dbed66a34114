#pragma once

#include "engine/ui/graphics/Affine.h"
#include "engine/ui/graphics/ClipRegion.h"

namespace torvane {

/// How a node is shown, once everything above it on the canvas has had its say.
struct Placement {
    Affine toCanvas;
    float alpha = 1;
    bool blocksRaycasts = true;
    /// In the canvas's space. Null where nothing masks the node.
    std::shared_ptr<const ClipRegion> clip;
    /// The upright rectangle around the region, which is all that models and particles can be cut to.
    Rect clipBounds{Vec2(-kInfinity), Vec2(kInfinity)};
};

}  // namespace torvane
