/*
 * Turns each frame's pointer input into events for nodes. ReadPointer raycasts once, then runs
 * hover, press or drag, release and scroll in that order, all sharing m_Event. Press picks the
 * nodes that will get the up, click and drag events, and Pull and Release work from those choices
 * until the button is let go.
 */
#include "engine/ui/UISystem.h"

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointers.h"

namespace torvane {
namespace {

using enum PointerEventType;

// Measured from the press. A shorter wander over something draggable still ends as a click.
constexpr float kDragThresholdPixels = 10;

}  // namespace

UISystem::UISystem() : m_LayoutSystem(FramePhase::Settle, Canvas::SettleAll) {
    s_Current = this;
}

UISystem::~UISystem() {
    s_Current = nullptr;
}

void UISystem::ReadPointer() {
    m_Event.position = Input::PointerPosition();
    m_Event.delta = Input::PointerDelta();
    m_Event.scroll = {0, Input::WheelDelta()};
    const bool moved = m_Event.delta != Vec2(0);
    // An idle frame keeps the last hit, hover chain and WasOverControl.
    if (!moved && m_Event.scroll.y == 0 && !Input::WasPressed() && !Input::WasReleased()) return;

    const std::vector<Ref<Node>> hits = Pointers::Raycast(m_Event.position);
    m_WasOverControl = !hits.empty();
    m_Event.hit = hits.empty() ? nullptr : hits.front();

    Hover();
    // Press runs before Release, so a tap that starts and ends within one frame still clicks.
    if (Input::WasPressed()) {
        Press();
    } else if (moved && m_Draggable) {
        Pull();
    }
    if (Input::WasReleased()) Release();
    if (m_Event.scroll.y != 0) Pointers::Send(Pointers::FindHandler(m_Event.hit, Scroll), Scroll, m_Event);
}

void UISystem::Hover() {
    std::vector<Ref<Node>> under;
    for (Ref<Node> node = m_Event.hit; node; node = node->Parent()) under.push_back(node);
    const std::vector<Ref<Node>> before = std::exchange(m_Hovered, under);

    for (const Ref<Node>& node : before) {
        // Parents common to both chains get neither event: going from one button to another in the
        // same panel, the panel hears nothing.
        if (std::ranges::count(under, node) == 0) Pointers::Send(node, Exit, m_Event);
    }
    for (const Ref<Node>& node : under) {
        if (std::ranges::count(before, node) == 0) Pointers::Send(node, Enter, m_Event);
    }
}

void UISystem::Press() {
    m_Event.pressPosition = m_Event.position;
    m_Pressed = Pointers::FindHandler(m_Event.hit, Down);
    m_Clickable = Pointers::FindHandler(m_Event.hit, Click);
    m_Draggable = Pointers::FindHandler(m_Event.hit, Drag);
    if (!m_Pressed) m_Pressed = Pointers::FindHandler(m_Event.hit, Up);

    if (m_Draggable) {
        for (const Ref<IDragHandler>& handler : m_Draggable->GetComponents<IDragHandler>()) handler->OnGrab();
    }
    Pointers::Send(m_Pressed, Down, m_Event);
}

void UISystem::Pull() {
    if (!m_Event.dragging) {
        if (Distance(m_Event.position, m_Event.pressPosition) < kDragThresholdPixels) return;
        m_Event.dragging = true;
        // Once a drag begins, the release no longer clicks, and a pressed node other than the
        // dragged one gets its Up now.
        m_Clickable = nullptr;
        if (m_Pressed != m_Draggable) LetGo();
        Pointers::Send(m_Draggable, BeginDrag, m_Event);
    }
    Pointers::Send(m_Draggable, Drag, m_Event);
}

void UISystem::Release() {
    LetGo();
    const Ref<Node> clickable = std::exchange(m_Clickable, nullptr);
    // Handlers are compared, not hits, so pressing a button's label and releasing on its edge
    // counts.
    if (clickable == Pointers::FindHandler(m_Event.hit, Click)) Pointers::Send(clickable, Click, m_Event);

    const Ref<Node> draggable = std::exchange(m_Draggable, nullptr);
    // The flag is cleared first, so handlers of EndDrag see dragging as false.
    if (std::exchange(m_Event.dragging, false)) Pointers::Send(draggable, EndDrag, m_Event);
}

void UISystem::LetGo() {
    Pointers::Send(std::exchange(m_Pressed, nullptr), Up, m_Event);
}

}  // namespace torvane
