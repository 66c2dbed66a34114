// Time as the frame sees it, in seconds. It moves only between frames, so a run can be repeated exactly.
#pragma once

#include <cstdint>

namespace torvane::Clock {

inline constexpr float kDefaultPhysicsStep = 1.0f / 60;

/// Scaled time since launch.
float Time();
/// Scaled time since the last scene that replaced the others was loaded.
float TimeSinceSceneLoad();
/// Time since launch, whatever the scale.
float RealTime();
/// The same two clocks at full precision, for deadlines.
double PreciseTime();
double PreciseRealTime();

/// The scaled length of this frame, or of the step while physics is stepping.
float DeltaTime();
float RealDeltaTime();
int64_t FrameCount();

float TimeScale();
/// Takes effect from the next frame. 0 stops scaled time and physics.
void SetTimeScale(float scale);
float PhysicsStepTime();
void SetPhysicsStepTime(float seconds);

// For the frame alone.

void BeginFrame(float realSeconds);
/// Whether another physics step is due in this frame. Until it answers false, DeltaTime is the step.
bool TakePhysicsStep();
void MarkSceneLoad();
void Reset();

}  // namespace torvane::Clock
