#include "engine/platform/Desktop.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/platform/AlertBox.h"

namespace torvane::Desktop {
namespace {

/// Links can come from online parameters, and a file or another program's scheme could run something.
constexpr std::array<std::string_view, 3> kLinkSchemes{"https://", "http://", "mailto:"};

bool isPresent = false;
std::string headlessClipboard;

}  // namespace

bool OpenLink(const std::string& url) {
    if (std::ranges::none_of(kLinkSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
        Log::Error("Will not open \"{}\": it is not a web or mail address", url);
        return false;
    }
    // SDL passes the address as one argument, with no shell in between.
    if (isPresent && SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    OnLinkOpened.Raise(url);
    return true;
}

void Alert(const std::string& title, const std::string& text) {
    // Unseen windows are for tests and tools, which would wait for ever on a box that nobody closes.
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) return;
    // This works before SDL's video starts, and fails at once without a display, or without the display's own fonts.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0) return;
    Log::Info("The desktop cannot show its box ({}), so the game draws its own", SDL_GetError());
    AlertBox::Show(title, text);
}

std::string Clipboard() {
    if (!isPresent) return headlessClipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
    if (!isPresent) {
        headlessClipboard = text;
    } else if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Error("Cannot copy to the clipboard: {}", SDL_GetError());
    }
}

void Reset(bool windowed) {
    isPresent = windowed;
    headlessClipboard.clear();
}

}  // namespace torvane::Desktop
