#pragma once

#include "engine/base/Math.h"

namespace torvane {

/// Four unrelated, smooth tracks of noise, read from rows that lie `rowSpacing` apart.
/// Each runs from -0.5 to 0.5, or from 0 to 1 if `positive`.
inline Vec4 ShakeNoise(float along, float firstRow, float rowSpacing, bool positive) {
    const auto track = [&](float index) { return PerlinNoise(along, firstRow + index * rowSpacing); };
    return Vec4(track(0), track(1), track(2), track(3)) - (positive ? 0.0f : 0.5f);
}

}  // namespace torvane
