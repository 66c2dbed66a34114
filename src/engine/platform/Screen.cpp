/*
 * Keeps one shared state of window, screen and wanted resolution; offset and render size are
 * worked out from it on each call.
 */
#include "engine/platform/Screen.h"

#include <optional>

namespace torvane::Screen {
namespace {

struct ScreenState {
    Vec2i shape = kDefaultSize;
    Vec2i size = shape;
    Vec2i windowSize = shape;
    std::optional<Vec2i> resolution;
    int frameRate = kDefaultFrameRate;
};

ScreenState state;

/// The largest size of the screen's shape that fits.
Vec2i FitInside(Vec2i room) {
    // The smaller scale wins: a 540x960 shape in a 1000x960 window has scales 1.85 and 1, so it
    // stays 540x960 with an offset of 230. The floor of 1 pixel keeps an empty window from giving
    // an empty screen.
    const Vec2 scales = Vec2(room) / Vec2(state.shape);
    return glm::max(Vec2i(glm::round(Vec2(state.shape) * std::min(scales.x, scales.y))), 1);
}

}  // namespace

Vec2i Size() {
    return state.size;
}
Vec2i Offset() {
    return (state.windowSize - state.size) / 2;
}
Vec2i WindowSize() {
    return state.windowSize;
}
Vec2i RenderSize() {
    return state.resolution ? glm::min(FitInside(*state.resolution), state.size) : state.size;
}
void SetResolution(std::optional<Vec2i> resolution) {
    state.resolution = resolution;
}
int TargetFrameRate() {
    return state.frameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    state.frameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}
void Reset(Vec2i size) {
    // Size and window size start out as the new shape, through their default initialisers.
    state = {.shape = size};
}

void FitToWindow(Vec2i windowSize) {
    state.windowSize = windowSize;
    state.size = FitInside(windowSize);
}

}  // namespace torvane::Screen
