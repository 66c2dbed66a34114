#pragma once

#include "engine/scene/Frame.h"
#include "engine/ui/PointerEvent.h"

namespace torvane {

/// Turns the pointer into events for controls at the start of each frame, and settles their layout at its end.
class UISystem {
public:
    UISystem();
    ~UISystem();

    /// Null while there is none.
    static const UISystem* Current() { return s_Current; }
    /// Whether a control lay under the pointer when it last did anything.
    bool WasOverControl() const { return m_WasOverControl; }

private:
    void ReadPointer();
    void Hover();
    void Press();
    void Pull();
    void Release();
    void LetGo();

    static inline UISystem* s_Current = nullptr;

    PointerEvent m_Event;
    bool m_WasOverControl = false;
    std::vector<Ref<Node>> m_Hovered;
    Ref<Node> m_Pressed;
    Ref<Node> m_Clickable;
    Ref<Node> m_Draggable;

    FrameSystem m_PointerSystem{FramePhase::Input, [this] { ReadPointer(); }};
    FrameSystem m_LayoutSystem;
};

}  // namespace torvane
