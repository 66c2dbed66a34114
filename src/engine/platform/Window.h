#pragma once

#include <memory>
#include <optional>

#include "engine/base/Math.h"

namespace torvane {

/// A window with an OpenGL ES 3 context, which is current for as long as the window lives.
/// Its own framebuffer has colour only: a scene is drawn elsewhere and copied to it.
class Window {
public:
    enum class Mode {
        Desktop,
        /// Needs no display and shows nothing.
        Offscreen,
    };

    /// Without a size it is as tall as fits the desktop. Throws StartupError.
    Window(Mode mode, std::optional<Vec2i> size);
    ~Window();

    /// In pixels.
    Vec2i Size() const;
    /// Passes what the player did on to Input, Screen and Application. True if the window needs repainting.
    bool PollEvents();
    /// Shows what has been drawn.
    void Present();

private:
    struct Native;

    std::unique_ptr<Native> m_Native;
};

}  // namespace torvane
