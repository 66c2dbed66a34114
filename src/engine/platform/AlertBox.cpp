#include "engine/platform/AlertBox.h"

#include <SDL.h>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "engine/ui/text/Font.h"

namespace torvane::AlertBox {
namespace {

// In pixels of the display.
constexpr int kWidest = 560;
constexpr int kMargin = 24;  // kept clear between the box and the display's edges
constexpr int kPadding = 32;
constexpr int kTitlePixels = 28;
constexpr int kTextPixels = 20;
constexpr int kSmallestTextPixels = 12;  // for a message too long for the display at the usual size
constexpr float kLineSpacing = 1.45f;    // in text heights
constexpr float kBaseline = 1.05f;       // below a line's top, in text heights
constexpr int kGap = 20;                 // between the title, the text and the button
constexpr Vec2i kButtonSize{150, 52};
constexpr float kButtonRadius = 14;
constexpr int kButtonDepth = 5;  // how far the button's edge shows below it, and how far it dips when pressed

constexpr Color32 kPanel{0x1D, 0x28, 0x47};
constexpr Color32 kWriting{0xFF, 0xFF, 0xFF};
constexpr Color32 kButton{0xFF, 0x8A, 0x2B};
constexpr Color32 kButtonEdge{0xC2, 0x5A, 0x12};

/// Everything in the box is drawn here on the processor, then handed to the window whole.
class Picture {
public:
    explicit Picture(Vec2i size) : m_Size(size), m_Pixels(static_cast<size_t>(size.x) * size.y, Pack(kPanel)) {}

    Vec2i Size() const { return m_Size; }

    /// A line of text from its left end on the baseline.
    void Write(Font& font, std::u32string_view text, int pixelSize, Vec2 pen, Color32 color) {
        char32_t previous = 0;
        for (const char32_t character : text) {
            if (previous) pen.x += font.Kerning(previous, character) * pixelSize;
            const Atlas::Coverage glyph = font.Paint(character, pixelSize);
            const Vec2i corner(RoundToInt(pen.x + glyph.offset.x), RoundToInt(pen.y - glyph.offset.y - glyph.size.y));
            for (int y = 0; y < glyph.size.y; ++y) {
                for (int x = 0; x < glyph.size.x; ++x)
                    Blend(corner + Vec2i(x, y), color, glyph.alphas[y * glyph.size.x + x] / 255.0f);
            }
            pen.x += font.Advance(character) * pixelSize;
            previous = character;
        }
    }

    /// With soft edges.
    void FillRoundedBox(const Rect& box, float radius, Color32 color) {
        const Vec2 inner = box.Size() * 0.5f - radius;
        for (int y = FloorToInt(box.min.y); y < CeilToInt(box.max.y); ++y) {
            for (int x = FloorToInt(box.min.x); x < CeilToInt(box.max.x); ++x) {
                const Vec2 beyond = glm::abs(Vec2(x, y) + 0.5f - box.Center()) - inner;
                const float outside = glm::length(glm::max(beyond, 0.0f)) - radius;
                Blend({x, y}, color, Clamp01(0.5f - outside));
            }
        }
    }

    void ShowIn(SDL_Window* window) {
        SDL_Surface* const shown = SDL_GetWindowSurface(window);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> painted(
            SDL_CreateRGBSurfaceWithFormatFrom(m_Pixels.data(), m_Size.x, m_Size.y, 32, m_Size.x * 4,
                                               SDL_PIXELFORMAT_ARGB8888),
            SDL_FreeSurface);
        if (!shown || !painted || SDL_BlitSurface(painted.get(), nullptr, shown, nullptr) != 0 ||
            SDL_UpdateWindowSurface(window) != 0)
            Log::Error("The box cannot be drawn: {}", SDL_GetError());
    }

private:
    static uint32_t Pack(Color32 color) { return 0xFF000000u | color.r << 16 | color.g << 8 | color.b; }

    void Blend(Vec2i at, Color32 color, float alpha) {
        if (alpha <= 0 || at.x < 0 || at.y < 0 || at.x >= m_Size.x || at.y >= m_Size.y) return;
        uint32_t& pixel = m_Pixels[static_cast<size_t>(at.y) * m_Size.x + at.x];
        const auto mix = [&](int shift, uint8_t channel) {
            const float under = static_cast<float>(pixel >> shift & 0xFF);
            return static_cast<uint32_t>(RoundToInt(Lerp(under, static_cast<float>(channel), alpha))) << shift;
        };
        pixel = 0xFF000000u | mix(16, color.r) | mix(8, color.g) | mix(0, color.b);
    }

    Vec2i m_Size;
    std::vector<uint32_t> m_Pixels;  // ARGB, top row first
};

float WidthOf(Font& font, std::u32string_view text, int pixelSize) {
    float ems = 0;
    char32_t previous = 0;
    for (const char32_t character : text) {
        ems += font.Advance(character) + (previous ? font.Kerning(previous, character) : 0);
        previous = character;
    }
    return ems * static_cast<float>(pixelSize);
}

/// Breaks between words, and inside a word that is too long for a line after the last '/' that fits, or else the last
/// '-', '_' or '.': what is that long is mostly a path.
std::vector<std::u32string> Wrap(Font& font, std::string_view text, int pixelSize, float width) {
    const auto fits = [&](std::u32string_view line) { return WidthOf(font, line, pixelSize) <= width; };
    const auto cutAfter = [](std::u32string_view start, std::u32string_view marks) {
        const size_t mark = start.find_last_of(marks);
        return mark != std::u32string_view::npos && mark > 0 ? mark + 1 : 0;
    };
    std::vector<std::u32string> lines;
    for (const std::string& paragraph : Split(text, '\n')) {
        std::u32string line;
        for (const std::string& piece : Split(paragraph, ' ', EmptyPieces::Skip)) {
            std::u32string word = DecodeUtf8(piece);
            if (const std::u32string longer = line + U' ' + word; !line.empty() && fits(longer)) {
                line = longer;
                continue;
            }
            if (!line.empty()) lines.push_back(std::move(line));
            while (!fits(word)) {
                size_t count = 1;
                while (count < word.size() && fits(std::u32string_view(word).substr(0, count + 1))) ++count;
                const std::u32string_view start = std::u32string_view(word).substr(0, count);
                size_t cut = cutAfter(start, U"/");
                if (cut == 0) cut = cutAfter(start, U"-_.");
                if (cut == 0) cut = count;
                lines.push_back(word.substr(0, cut));
                word.erase(0, cut);
            }
            line = std::move(word);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

int LineHeight(int pixelSize) {
    return RoundToInt(static_cast<float>(pixelSize) * kLineSpacing);
}

/// The box's parts, placed for the display that it is shown on.
struct Layout {
    Layout(Font& font, const std::string& title, const std::string& text, Vec2i room) {
        const int width = std::min(kWidest, room.x);
        const float lineWidth = static_cast<float>(width - 2 * kPadding);
        titleLines = Wrap(font, title, kTitlePixels, lineWidth);
        int height = 0;
        for (textPixels = kTextPixels;; --textPixels) {
            textLines = Wrap(font, text, textPixels, lineWidth);
            height = kPadding + std::ssize(titleLines) * LineHeight(kTitlePixels) + kGap +
                     std::ssize(textLines) * LineHeight(textPixels) + kGap + kButtonSize.y + kButtonDepth + kPadding;
            if (height <= room.y || textPixels == kSmallestTextPixels) break;
        }
        // Lines that would not fit even so are left out, but the button stays.
        size = {width, std::min(height, room.y)};
        const Vec2 buttonCorner(static_cast<float>(width - kButtonSize.x) / 2,
                                static_cast<float>(size.y - kPadding - kButtonDepth - kButtonSize.y));
        button = {buttonCorner, buttonCorner + Vec2(kButtonSize)};
    }

    Vec2i size;
    std::vector<std::u32string> titleLines;
    std::vector<std::u32string> textLines;
    int textPixels;
    Rect button;  // in pixels from the top left
};

void Paint(Picture& picture, Font& font, const Layout& layout, bool pressed) {
    float top = kPadding;
    const auto writeLines = [&](const std::vector<std::u32string>& lines, int pixelSize) {
        for (const std::u32string& line : lines) {
            if (top + static_cast<float>(LineHeight(pixelSize)) > layout.button.min.y - kGap / 2) break;
            const float left = (static_cast<float>(picture.Size().x) - WidthOf(font, line, pixelSize)) / 2;
            picture.Write(font, line, pixelSize, {left, top + kBaseline * static_cast<float>(pixelSize)}, kWriting);
            top += static_cast<float>(LineHeight(pixelSize));
        }
        top += kGap;
    };
    writeLines(layout.titleLines, kTitlePixels);
    writeLines(layout.textLines, layout.textPixels);

    const Vec2 depth(0, kButtonDepth);
    const Rect face{layout.button.min + (pressed ? depth : Vec2(0)), layout.button.max + (pressed ? depth : Vec2(0))};
    picture.FillRoundedBox({layout.button.min, layout.button.max + depth}, kButtonRadius, kPanel);
    picture.FillRoundedBox({layout.button.min + depth, layout.button.max + depth}, kButtonRadius, kButtonEdge);
    picture.FillRoundedBox(face, kButtonRadius, kButton);
    const std::u32string ok = U"OK";
    picture.Write(font, ok, kTextPixels,
                  {face.Center().x - WidthOf(font, ok, kTextPixels) / 2, face.Center().y + 0.36f * kTextPixels},
                  kWriting);
}

/// SDL's video system, for as long as this lives.
class Video {
public:
    Video() : m_Started(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
    ~Video() {
        if (m_Started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    Video(const Video&) = delete;

    /// False without a display: SDL then falls back on one that nobody sees, where the box would wait for ever.
    bool IsSeen() const {
        if (!m_Started) return false;
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        return driver != "offscreen" && driver != "dummy";
    }

private:
    bool m_Started;
};

/// What the player is doing to the box.
struct Touch {
    bool pressed = false;  // the button, with the mouse
    std::optional<SDL_Keycode> key;
};

/// Keys and the button act when they are let go, as the desktop's own box does, and only after they were pressed on it.
bool IsOk(const SDL_Event& event, const Layout& layout, Touch& touch) {
    const auto onButton = [&](int x, int y) { return layout.button.Contains(Vec2(x, y)); };
    const auto isAnswer = [](SDL_Keycode key) {
        return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE;
    };
    switch (event.type) {
        case SDL_QUIT: return true;
        case SDL_WINDOWEVENT: return event.window.event == SDL_WINDOWEVENT_CLOSE;
        case SDL_KEYDOWN:
            if (isAnswer(event.key.keysym.sym)) touch.key = event.key.keysym.sym;
            return false;
        case SDL_KEYUP: return std::exchange(touch.key, std::nullopt) == event.key.keysym.sym;
        case SDL_MOUSEBUTTONDOWN:
            touch.pressed = event.button.button == SDL_BUTTON_LEFT && onButton(event.button.x, event.button.y);
            return false;
        case SDL_MOUSEBUTTONUP: return std::exchange(touch.pressed, false) && onButton(event.button.x, event.button.y);
        default: return false;
    }
}

}  // namespace

bool Show(const std::string& title, const std::string& text) {
    // Without a display there is nobody to tell, and SDL's video, started only to find that out, complains of it.
    std::optional<Video> video;
    if (SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY")) video.emplace();
    if (!video || !video->IsSeen()) {
        Log::Info("The game's own box is not shown either: there is no display");
        return false;
    }
    SDL_Rect desktop{0, 0, kWidest, kWidest};
    SDL_GetDisplayUsableBounds(0, &desktop);

    try {
        Font& font = Font::ForText();
        const Layout layout(font, title, text, Vec2i(desktop.w, desktop.h) - 2 * kMargin);
        const std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, layout.size.x,
                             layout.size.y, 0),
            SDL_DestroyWindow);
        if (!window) {
            Log::Error("The game's own box cannot be shown either: {}", SDL_GetError());
            return false;
        }
        SDL_RaiseWindow(window.get());

        Touch touch;
        bool stale = true;
        for (SDL_Event event;;) {
            if (stale) {
                Picture picture(layout.size);
                Paint(picture, font, layout, touch.pressed);
                picture.ShowIn(window.get());
            }
            if (!SDL_WaitEvent(&event)) {
                Log::Error("The box stops waiting: {}", SDL_GetError());
                return true;
            }
            const bool wasPressed = touch.pressed;
            if (IsOk(event, layout, touch)) return true;
            // A window that has been covered, or shown late, is handed its picture again.
            stale = touch.pressed != wasPressed ||
                    (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED);
        }
    } catch (const std::exception& error) {
        Log::Error("The game's own box cannot be shown either: {}", error.what());
        return false;
    }
}

}  // namespace torvane::AlertBox
