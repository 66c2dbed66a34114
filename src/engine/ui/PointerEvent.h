// What the pointer tells controls, and the interfaces through which a component hears it.
//
// An event goes to every live component with its interface, on the nearest node at or above the hit that has one.
#pragma once

#include "engine/scene/Node.h"

namespace torvane {

enum class PointerEventType { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll };
ENUM_NAMES(PointerEventType, Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll)

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0};  // since the last frame
    Vec2 pressPosition{0};
    Vec2 scroll{0};  // notches of the wheel, up and right
    /// The frontmost graphic under the pointer.
    Ref<Node> hit;
    bool dragging = false;
};

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the node that took the press, wherever the pointer is let go, or when a drag takes the press over.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press and a release on the same control.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

struct IDragHandler {
    virtual ~IDragHandler() = default;
    /// A press that may become a drag, whoever else takes it.
    virtual void OnGrab() {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

}  // namespace torvane
