// The game's screen: the portrait part of the window, in pixels from its bottom left.
#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace torvane::Screen {

inline constexpr Vec2i kDefaultSize{540, 960};
inline constexpr int kDefaultFrameRate = 60;

Vec2i Size();
inline int Width() {
    return Size().x;
}
inline int Height() {
    return Size().y;
}
/// Width over height.
inline float Aspect() {
    return static_cast<float>(Width()) / static_cast<float>(Height());
}

/// Where the screen's bottom left corner lies in the window. The rest of the window is bars.
Vec2i Offset();
Vec2i WindowSize();

/// The size that the picture is drawn at before it is stretched over the screen: of the screen's shape, and no larger.
Vec2i RenderSize();
/// Sets the render size alone: positions and Size stay as they are.
/// With none, it follows the screen's size.
void SetResolution(std::optional<Vec2i> resolution);

int TargetFrameRate();
/// Anything below 1 means the default.
void SetTargetFrameRate(int framesPerSecond);

// For the engine alone.

/// Starts over with a screen of this size, whose shape it keeps from then on.
void Reset(Vec2i size = kDefaultSize);
void FitToWindow(Vec2i windowSize);

}  // namespace torvane::Screen
