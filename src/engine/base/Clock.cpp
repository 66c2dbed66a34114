/*
 * Holds the time of the current frame in one shared state. BeginFrame advances it, then
 * TakePhysicsStep is called until it answers false, paying out the scaled time in fixed steps.
 * What is left in unsteppedTime carries over to the next frame.
 */
#include "engine/base/Clock.h"

#include <algorithm>

namespace torvane::Clock {
namespace {

/// After a longer stall the game slows down instead of leaping ahead.
constexpr float kLongestFrame = 0.1f;
constexpr float kShortestStep = 1e-4f;
/// A step this close to due is taken now, so rounding never gives one frame no step and the next two.
constexpr double kStepTolerance = 1e-5;

struct ClockState {
    double time = 0;
    double realTime = 0;
    double sceneLoadTime = 0;
    double unsteppedTime = 0;
    float deltaTime = 0;
    float realDeltaTime = 0;
    float scale = 1;
    float step = kDefaultPhysicsStep;
    bool stepping = false;
    int64_t frame = 0;
};

ClockState state;

}  // namespace

float Time() {
    return static_cast<float>(state.time);
}
float TimeSinceSceneLoad() {
    return static_cast<float>(state.time - state.sceneLoadTime);
}
float RealTime() {
    return static_cast<float>(state.realTime);
}
double PreciseTime() {
    return state.time;
}
double PreciseRealTime() {
    return state.realTime;
}
float DeltaTime() {
    return state.stepping ? state.step : state.deltaTime;
}
float RealDeltaTime() {
    return state.realDeltaTime;
}
int64_t FrameCount() {
    return state.frame;
}
float TimeScale() {
    return state.scale;
}
void SetTimeScale(float scale) {
    // NaN becomes 0 as well, since max keeps its first argument when the comparison fails.
    state.scale = std::max(0.0f, scale);
}
float PhysicsStepTime() {
    return state.step;
}
void SetPhysicsStepTime(float seconds) {
    // A step of 0 would never use up unsteppedTime, and TakePhysicsStep would answer true forever.
    state.step = std::max(kShortestStep, seconds);
}

void BeginFrame(float realSeconds) {
    ++state.frame;
    state.realDeltaTime = realSeconds;
    state.realTime += realSeconds;
    // The cap comes before the scale: a 0.25 s stall at scale 2 gives 0.2 s, while real time moves
    // on by 0.25.
    state.deltaTime = std::min(realSeconds, kLongestFrame) * state.scale;
    state.time += state.deltaTime;
    state.unsteppedTime += state.deltaTime;
}

bool TakePhysicsStep() {
    // Without the first test, time left over could still be stepped at scale 0, for instance after
    // the step was shortened.
    state.stepping = state.deltaTime > 0 && state.unsteppedTime + kStepTolerance >= state.step;
    if (state.stepping) state.unsteppedTime -= state.step;
    return state.stepping;
}

void MarkSceneLoad() {
    state.sceneLoadTime = state.time;
}
void Reset() {
    state = {};
}

}  // namespace torvane::Clock
