// What the player is doing in this frame. Positions are screen pixels from the bottom left.
//
// The window and tests feed one queue. A frame takes at most one change of a button or key from it, so a press and
// its release are always seen in two frames, each at the place where it happened.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace torvane {

enum class PointerButton { Left, Right };
enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};
};

namespace Input {

inline constexpr std::string_view kBackKey = "Escape";

Vec2 PointerPosition();
/// How far the pointer went since the last frame.
Vec2 PointerDelta();
/// Notches turned in this frame; positive is away from the player.
float WheelDelta();

bool IsHeld(PointerButton button = PointerButton::Left);
/// These two are true for one frame.
bool WasPressed(PointerButton button = PointerButton::Left);
bool WasReleased(PointerButton button = PointerButton::Left);

/// The left button is touch 0, from the frame of its press to that of its release.
std::span<const Touch> Touches();

/// Keys go by the name on the cap, in any case: "Escape", "Space", "Return", "Backspace", "Left", "Left Shift", "R".
bool IsKeyHeld(std::string_view key);
bool WasKeyPressed(std::string_view key);
/// Pressed in this frame, or held long enough to repeat as it does in a text field.
bool WasKeyTyped(std::string_view key);
bool WasKeyReleased(std::string_view key);
/// The characters typed in this frame, as UTF-8.
const std::string& TypedText();

/// For a system dialog that has the input: the rest of this frame sees no button, key, wheel or touch.
void WithholdFrame();

// Feeding the queue. Nothing shows before the next frame.

void QueueMove(Vec2 position);
void QueuePress(Vec2 position, PointerButton button = PointerButton::Left);
void QueueRelease(PointerButton button = PointerButton::Left);
/// Takes two frames.
void QueueTap(Vec2 position, PointerButton button = PointerButton::Left);
void QueueWheel(float notches);
/// For a key that is already held, this is a repeat.
void QueueKeyDown(std::string_view key);
void QueueKeyUp(std::string_view key);
/// Takes two frames.
void QueueKeyTap(std::string_view key);
void QueueText(std::string text);
bool HasQueuedEvents();

// For the engine alone.

void BeginFrame();
void Reset();

}  // namespace Input
}  // namespace torvane
