/*
 * Opens an SDL window with an OpenGL ES 3 context and feeds the player's events to the rest of the
 * engine. The constructor starts the video system, then makes the window, then the context, and
 * throws StartupError if a step fails. After that, PollEvents drains SDL's queue through Handle,
 * which turns mouse positions into screen pixels before queueing them in Input, and finally fits
 * Screen to the window's current size.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/base/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/StartupError.h"

namespace torvane {
namespace {

constexpr Vec2i kSmallestSize{180, 320};
/// Leaves room for the title bar.
constexpr float kShareOfDesktopHeight = 0.92f;

/// SDL's video system, for as long as this lives.
class Video {
public:
    explicit Video(Window::Mode mode) {
        const bool offscreen = mode == Window::Mode::Offscreen;
        // Leaves SIGINT and SIGTERM to the process, where SDL would turn them into a quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The click that brings the window to the front also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // At override priority the hint beats an SDL_VIDEODRIVER set in the environment.
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // Without a display SDL falls back on a window that nobody could see or close.
        const bool unseen = started && !offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
                            std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
        if (!started || unseen)
            throw StartupError("There is no display to open a window on: start the game from a desktop.");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
};

Vec2i TallestFit() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::kDefaultSize;

    constexpr Vec2i kShape{9, 16};
    // Whole steps of 9x16 keep the shape exact: a usable height of 1040 allows 956.8, which is 59
    // steps, so the window is 531x944.
    return glm::max(kShape * FloorToInt(static_cast<float>(desktop.h) * kShareOfDesktopHeight / kShape.y),
                    kSmallestSize);
}

SDL_Window* OpenWindow(Window::Mode mode, Vec2i size) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // For a picture drawn straight into the window.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Uint32 flags =
        mode == Window::Mode::Desktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    return SDL_CreateWindow("Torvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | flags);
}

/// From the window's points, counted from its top left.
Vec2 ToScreen(SDL_Window* window, int x, int y) {
    Vec2i points;
    SDL_GetWindowSize(window, &points.x, &points.y);
    const Vec2 pixelsPerPoint = Vec2(Screen::WindowSize()) / Vec2(points);
    // SDL counts points downwards from the top, Screen counts pixels upwards. With 360x640 points
    // over 720x1280 pixels and no bars, the point (0, 0) becomes (0, 639) and then (0, 1278).
    return Vec2(x, points.y - 1 - y) * pixelsPerPoint - Vec2(Screen::Offset());
}

void HandleButton(SDL_Window* window, const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;

    const PointerButton button = event.button == SDL_BUTTON_LEFT ? PointerButton::Left : PointerButton::Right;
    const Vec2 position = ToScreen(window, event.x, event.y);
    // A release counts wherever it happens, so a drag that ends over the bars does not leave the
    // button held. A press counts only on the screen itself.
    if (event.state == SDL_RELEASED) {
        Input::QueueRelease(button);
    } else if (Rect{Vec2(0), Screen::Size()}.Contains(position)) {
        Input::QueuePress(position, button);
    }
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::SetPaused(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetPaused(false);
}

void Handle(SDL_Window* window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window);
        case SDL_MOUSEMOTION: return Input::QueueMove(ToScreen(window, event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
            // Some desktops hand over clicks without the focus.
            Application::SetPaused(false);
            [[fallthrough]];
        case SDL_MOUSEBUTTONUP: return HandleButton(window, event.button);
        case SDL_MOUSEWHEEL: return Input::QueueWheel(event.wheel.preciseY);
        // The name comes from the symbol in the player's keyboard layout, not from the key's
        // physical place.
        case SDL_KEYDOWN: return Input::QueueKeyDown(SDL_GetKeyName(event.key.keysym.sym));
        case SDL_KEYUP: return Input::QueueKeyUp(SDL_GetKeyName(event.key.keysym.sym));
        case SDL_TEXTINPUT: return Input::QueueText(event.text.text);
        default: return;
    }
}

}  // namespace

struct Window::Native {
    explicit Native(Mode mode) : video(mode) {}

    // The order matters, as members are destroyed from last to first: the context goes before its
    // window, and both before the video system.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(Mode mode, std::optional<Vec2i> size) : m_Native(std::make_unique<Native>(mode)) {
    m_Native->window.reset(OpenWindow(mode, size ? *size : TallestFit()));
    if (m_Native->window) m_Native->context.reset(SDL_GL_CreateContext(m_Native->window.get()));
    // One check covers both failures, since no context is tried without a window. The throw
    // destroys m_Native, which closes whatever had been opened.
    if (!m_Native->context) {
        throw StartupError(fmt::format(
            "OpenGL ES 3 is not available ({}): install a graphics driver, such as libgl1-mesa-dri.", SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(m_Native->window.get(), kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
}

// Defaulted here because the unique_ptr can only delete Native where it is a complete type.
Window::~Window() = default;

Vec2i Window::Size() const {
    Vec2i size;
    // On a high-DPI display this is larger than the size in points that SDL_GetWindowSize gives.
    SDL_GL_GetDrawableSize(m_Native->window.get(), &size.x, &size.y);
    return size;
}

bool Window::PollEvents() {
    bool exposed = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        exposed |= event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED;
        Handle(m_Native->window.get(), event);
    }
    // Done on every poll, resized or not, so Screen learns the real window size from the first
    // poll on.
    Screen::FitToWindow(Size());
    return exposed;
}

void Window::Present() {
    SDL_GL_SwapWindow(m_Native->window.get());
}

}  // namespace torvane
