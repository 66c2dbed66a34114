/*
 * Turns a queue of input events into one steady picture for each frame. The Queue functions only
 * append; BeginFrame clears what lasted one frame, then applies events from the front until one
 * must wait. That event and all behind it stay for the next frame, so their order is kept. The
 * queries read the resulting state, which is a single object without a lock.
 */
#include "engine/platform/Input.h"

#include <array>
#include <deque>
#include <map>
#include <variant>

#include "engine/base/Strings.h"

namespace torvane::Input {
namespace {

struct MoveEvent {
    Vec2 position;
};
struct ButtonEvent {
    PointerButton button;
    bool down;
};
struct WheelEvent {
    float notches;
};
struct KeyEvent {
    std::string key;
    bool down;
};
struct TextEvent {
    std::string text;
};
using InputEvent = std::variant<MoveEvent, ButtonEvent, WheelEvent, KeyEvent, TextEvent>;

/// A button or a key.
struct Switch {
    // Down for a switch already held leaves changed false but sets typed, which is how a repeat
    // differs from a press. Up for one not held changes nothing.
    void Set(bool down) {
        changed = held != down;
        held = typed = down;
    }
    bool WasPressed() const { return changed && held; }
    bool WasReleased() const { return changed && !held; }

    bool held = false;
    bool changed = false;
    bool typed = false;
};

struct InputState {
    std::deque<InputEvent> queue;
    Vec2 position{0};
    Vec2 delta{0};
    float wheel = 0;
    std::array<Switch, 2> buttons;
    std::map<std::string, Switch> keys;  // by lower-case name
    std::string text;
    std::optional<Touch> touch;
    // Hides the switches instead of clearing them, so a button held through a withheld frame is
    // still held in the next.
    bool withheld = false;
};

InputState state;

Switch& Button(PointerButton button) {
    return state.buttons[static_cast<size_t>(button)];
}

Switch SeenButton(PointerButton button) {
    return state.withheld ? Switch{} : Button(button);
}

// Looks with find, so asking about a key never adds it to the map.
Switch Key(std::string_view key) {
    const auto found = state.keys.find(ToLower(key));
    return state.withheld || found == state.keys.end() ? Switch{} : found->second;
}

bool HasAButtonChanged() {
    return std::ranges::any_of(state.buttons, &Switch::changed);
}

// Each of these answers false when its event must wait for the next frame.

bool Apply(const MoveEvent& event) {
    // A move behind a press or release waits, so that the position stays where the button changed.
    if (HasAButtonChanged()) return false;
    state.delta += event.position - state.position;
    state.position = event.position;
    return true;
}

// After a tap is queued, the first frame takes the press; the release then finds a changed button
// and waits for the second. A change of the other button waits just the same.
bool Apply(const ButtonEvent& event) {
    if (HasAButtonChanged()) return false;
    Button(event.button).Set(event.down);
    // A finger does not travel to where it lands.
    if (Button(event.button).WasPressed()) state.delta = {};
    return true;
}

bool Apply(const WheelEvent& event) {
    state.wheel += event.notches;
    return true;
}

bool Apply(const KeyEvent& event) {
    Switch& key = state.keys[event.key];
    // A repeat sets typed without changed. Without the second test, two repeats would merge into
    // one, or a release would wipe out the repeat before anyone saw it. Different keys do not hold
    // each other up.
    if (key.changed || key.typed) return false;
    key.Set(event.down);
    return true;
}

bool Apply(const TextEvent& event) {
    state.text += event.text;
    return true;
}

void ForgetLastFrame() {
    state.withheld = false;
    state.delta = {};
    state.wheel = 0;
    state.text.clear();
    // Setting only held puts changed and typed back to false.
    for (Switch& button : state.buttons) button = {.held = button.held};
    for (auto& [name, key] : state.keys) key = {.held = key.held};
}

// A change of the button outranks movement. In the frame of the release the button is no longer
// held but has changed, so the touch is still there as Ended; one frame later it is gone.
std::optional<Touch> PointerAsTouch() {
    const Switch& button = Button(PointerButton::Left);
    if (!button.held && !button.changed) return std::nullopt;

    TouchPhase phase = state.delta == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
    if (button.changed) phase = button.held ? TouchPhase::Began : TouchPhase::Ended;
    return Touch{.phase = phase, .position = state.position, .delta = state.delta};
}

}  // namespace

Vec2 PointerPosition() {
    return state.position;
}
Vec2 PointerDelta() {
    return state.delta;
}
float WheelDelta() {
    return state.wheel;
}
bool IsHeld(PointerButton button) {
    return SeenButton(button).held;
}
bool WasPressed(PointerButton button) {
    return SeenButton(button).WasPressed();
}
bool WasReleased(PointerButton button) {
    return SeenButton(button).WasReleased();
}
// Points into the state, so it holds only until the next BeginFrame, WithholdFrame or Reset.
std::span<const Touch> Touches() {
    return state.touch ? std::span(&*state.touch, 1) : std::span<Touch>();
}
bool IsKeyHeld(std::string_view key) {
    return Key(key).held;
}
bool WasKeyPressed(std::string_view key) {
    return Key(key).WasPressed();
}
bool WasKeyTyped(std::string_view key) {
    return Key(key).typed;
}
bool WasKeyReleased(std::string_view key) {
    return Key(key).WasReleased();
}
const std::string& TypedText() {
    return state.text;
}

// The pointer's position and delta stay, and so does the queue. A press in this frame is not
// reported later as a press, only as held.
void WithholdFrame() {
    state.withheld = true;
    state.wheel = 0;
    state.text.clear();
    state.touch.reset();
}

void QueueMove(Vec2 position) {
    state.queue.emplace_back(MoveEvent{position});
}

// The move goes first, so the press is seen at this position.
void QueuePress(Vec2 position, PointerButton button) {
    QueueMove(position);
    state.queue.emplace_back(ButtonEvent{button, true});
}

void QueueRelease(PointerButton button) {
    state.queue.emplace_back(ButtonEvent{button, false});
}

void QueueTap(Vec2 position, PointerButton button) {
    QueuePress(position, button);
    QueueRelease(button);
}

void QueueWheel(float notches) {
    state.queue.emplace_back(WheelEvent{notches});
}
void QueueKeyDown(std::string_view key) {
    // Names are lowered here and again in Key; the two must agree or a key would not be found.
    state.queue.emplace_back(KeyEvent{ToLower(key), true});
}
void QueueKeyUp(std::string_view key) {
    state.queue.emplace_back(KeyEvent{ToLower(key), false});
}

void QueueKeyTap(std::string_view key) {
    QueueKeyDown(key);
    QueueKeyUp(key);
}

void QueueText(std::string text) {
    state.queue.emplace_back(TextEvent{std::move(text)});
}
bool HasQueuedEvents() {
    return !state.queue.empty();
}

// Forgetting comes first, because leftover changes would make events wait. With them gone the
// front event is always accepted, so each frame shortens a queue that is not empty. The touch
// comes last, as it is made from the finished state.
void BeginFrame() {
    ForgetLastFrame();
    const auto apply = [](const auto& event) { return Apply(event); };
    while (!state.queue.empty() && std::visit(apply, state.queue.front())) state.queue.pop_front();
    state.touch = PointerAsTouch();
}

// Drops held buttons and keys without a release being seen.
void Reset() {
    state = {};
}

}  // namespace torvane::Input
