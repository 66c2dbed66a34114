// Finding the controls under a point of the screen, and sending them pointer events.
#pragma once

#include "engine/ui/PointerEvent.h"

namespace torvane::Pointers {

/// The nodes whose graphics stop the pointer at this point, frontmost first.
std::vector<Ref<Node>> Raycast(Vec2 screenPoint);
bool IsOverControl(Vec2 screenPoint);
/// The same for the pointer. In the frame of a press or release it tells how things stood before any control reacted.
bool IsOverControl();

/// The nearest node at or above this one that handles such events.
Ref<Node> FindHandler(Ref<Node> node, PointerEventType type);
/// To the node's own components alone. False if none of them handles it.
bool Send(Ref<Node> node, PointerEventType type, const PointerEvent& event);

/// The control that would take a press here, or failing that the graphic that would swallow it.
Ref<Node> PressTarget(Vec2 screenPoint);

struct Control {
    Ref<Node> node;
    std::string text;  // of its labels
    Vec2 position;     // its centre on the screen
};

/// Every control that a finger could press now: shown, enabled and not covered.
std::vector<Control> PressableControls();
/// Every control that the player sees and could press, now or once what lies over it has closed: shown and enabled,
/// and covered, if at all, only by what lets it show through, such as the shade behind a dialog.
std::vector<Control> ControlsInSight();

}  // namespace torvane::Pointers
