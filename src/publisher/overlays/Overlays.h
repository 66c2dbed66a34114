#pragma once

#include "engine/scene/Frame.h"
#include "publisher/overlays/AlertOverlay.h"

namespace torvane {

/// The stack of what the publisher shows over the game. While anything is on it, the game sees no input.
class Overlays {
public:
    using OnClosed = std::function<void(int choice)>;

    /// From a template in Publisher/.
    template <std::derived_from<Overlay> T>
    T& Open(std::string_view name, OnClosed onClosed = {}) {
        return *Push(name, std::move(onClosed)).template As<T>();
    }

    void Alert(const AlertOverlay::Words& words, OnClosed onClosed = {}, std::string_view name = "Alert");
    /// A line that shows for a moment, in place of any other, and takes no input.
    void Toast(const std::string& icon, std::string text);

private:
    static Ref<Node> Create(std::string_view name);
    Ref<Overlay> Push(std::string_view name, OnClosed onClosed);
    void TakeInput();

    std::vector<Ref<Overlay>> m_Stack;
    Ref<Node> m_Toast;
    // It is newer than the engine's own, so the overlay's buttons have seen the pointer by the time it runs.
    FrameSystem m_InputSystem{FramePhase::Input, [this] { TakeInput(); }};
};

}  // namespace torvane
