/*
 * Converts pictures between files in memory and rows of RGBA bytes, and edits those rows. Decode
 * sends a PNG with a plausible header to libpng and other data through SDL_image. The two encoders
 * share Encode, which supplies the stream and leaves the format to a callback. Failures come back
 * as an empty optional or an empty string.
 */
#include "engine/render/Pixels.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

#include <mutex>

namespace torvane {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kBitsPerPixel = 32;
/// Room for the headers of a file, beside its pixels.
constexpr size_t kHeaderBytes = 4096;

void LoadCodecs() {
    // Encoding and decoding may start on several threads, and the codecs are to be set up once.
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

std::string Encode(const Pixels& pixels, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
    if (pixels.colors.empty()) return {};
    LoadCodecs();
    // The surface borrows the picture's memory instead of copying it, so the picture must outlive
    // it. The cast is there because SDL takes a mutable pointer.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.colors.data()), pixels.size.x, pixels.size.y,
                                           kBitsPerPixel, pixels.size.x * sizeof(Color32), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // Twice the raw size holds even noise, which neither format can shrink.
    std::string bytes(2 * pixels.colors.size() * sizeof(Color32) + kHeaderBytes, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // The stream's position after saving is the length of the file, so it is read before the
    // stream is closed. A failed save leaves an empty string.
    bytes.resize(save(surface.get(), stream) == 0 ? SDL_RWtell(stream) : 0);
    SDL_RWclose(stream);
    return bytes;
}

std::optional<Pixels> Load(std::string_view bytes, const std::function<SDL_Surface*(SDL_RWops*)>& load) {
    if (bytes.empty()) return std::nullopt;
    LoadCodecs();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface read(load(stream), SDL_FreeSurface);
    // The callbacks leave the stream open, so it is closed here whether or not loading succeeded.
    SDL_RWclose(stream);
    if (!read) return std::nullopt;

    // Most files are converted straight into the picture's own memory, so that a large one is not held three times
    // over while it loads. A palette or a key colour needs SDL's own conversion, which gives such pixels their alpha.
    if (!SDL_ISPIXELFORMAT_INDEXED(read->format->format) && !SDL_HasColorKey(read.get())) {
        Pixels pixels({read->w, read->h});
        // Zero means success. If SDL cannot convert directly, the general conversion below gets
        // its turn.
        if (SDL_ConvertPixels(read->w, read->h, read->format->format, read->pixels, read->pitch, SDL_PIXELFORMAT_RGBA32,
                              pixels.colors.data(), read->w * static_cast<int>(sizeof(Color32))) == 0)
            return pixels;
    }
    const Surface surface(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!surface) return std::nullopt;

    Pixels pixels({surface->w, surface->h});
    // Copied row by row, since a surface's pitch may be wider than its pixels.
    for (int y = 0; y < surface->h; ++y) {
        const char* row = static_cast<const char*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        std::memcpy(&pixels.At(0, y), row, surface->w * sizeof(Color32));
    }
    return pixels;
}

/// Straight into the picture's own memory, so that a large one is held once while it loads rather than twice.
std::optional<Pixels> LoadPng(std::string_view bytes, Vec2i size) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) return std::nullopt;
    // The buffer below is allocated from the given size, so a different size in the file would
    // make libpng write outside it. Leaving between the two read calls means freeing the image by
    // hand; libpng does so itself when a read call fails or finishes.
    if (Vec2i(static_cast<int>(image.width), static_cast<int>(image.height)) != size) {
        png_image_free(&image);
        return std::nullopt;
    }
    // Eight bits a channel with straight alpha, as Pixels stores it. The row stride of 0 passed
    // below means tightly packed rows.
    image.format = PNG_FORMAT_RGBA;
    Pixels pixels(size);
    if (png_image_finish_read(&image, nullptr, pixels.colors.data(), 0, nullptr) == 0) return std::nullopt;
    return pixels;
}

}  // namespace

std::optional<Pixels> Pixels::Decode(std::string_view bytes) {
    // A PNG that libpng then fails to read is not tried again with SDL_image.
    if (const std::optional<Vec2i> size = PngSize(bytes)) return LoadPng(bytes, *size);
    return Load(bytes, [](SDL_RWops* stream) { return IMG_Load_RW(stream, SDL_FALSE); });
}

std::optional<Vec2i> Pixels::PngSize(std::string_view bytes) {
    // The signature, then the header chunk's length and name, then its width and height as big-endian numbers.
    constexpr std::string_view kStart{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
    // 16 bytes of fixed start and two numbers of 4 bytes make 24.
    constexpr size_t kSizeEnd = kStart.size() + 8;
    constexpr int kLargestSide = 1 << 15;
    if (bytes.size() < kSizeEnd || !bytes.starts_with(kStart)) return std::nullopt;

    const auto number = [&](size_t at) {
        uint32_t value = 0;
        // The cast stops a signed char from filling the upper bits with its sign. The bytes 0, 0,
        // 2, 128 give 2 * 256 + 128 = 640.
        for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
        return value;
    };
    const uint32_t width = number(kStart.size()), height = number(kStart.size() + 4);
    // Checked while still unsigned, so that the casts to int below cannot overflow.
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
    return Vec2i(static_cast<int>(width), static_cast<int>(height));
}

std::optional<Pixels> Pixels::DrawSvg(std::string_view text, Vec2i size) {
    return Load(text, [&](SDL_RWops* stream) { return IMG_LoadSizedSVG_RW(stream, size.x, size.y); });
}

void Pixels::FlipRows() {
    // Swaps the outer rows inwards. With 5 rows, 0 and 1 change places with 4 and 3, and row 2
    // stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + size.x, &At(0, size.y - 1 - y));
}

void Pixels::Paste(const Pixels& other, Vec2i corner) {
    // Cuts at the right and bottom edges: 20 columns pasted at 90 into a width of 100 become 10.
    // The corner must not be negative.
    const Vec2i part = glm::min(other.size, size - corner);
    for (int y = 0; y < part.y; ++y) std::copy_n(&other.At(0, y), part.x, &At(corner.x, corner.y + y));
}

Pixels Pixels::Shrunk(int factor) const {
    // The factor must be at least 1. Division rounds down, so 10 columns shrunk by 4 become 2 and
    // the last 2 columns are dropped.
    Pixels small(size / factor);
    for (int y = 0; y < small.size.y; ++y) {
        for (int x = 0; x < small.size.x; ++x) {
            // Weighted by alpha, so that clear pixels do not darken an edge.
            Color sum = kClear;
            for (int i = 0; i < factor * factor; ++i) {
                const Color color = At(x * factor + i % factor, y * factor + i / factor).ToColor();
                sum = sum + color.WithAlpha(1) * color.a;
            }
            // Dividing by the summed alpha undoes the weighting, and dividing that sum by the
            // pixel count gives the mean alpha. One opaque red pixel among three clear ones gives
            // pure red at alpha 0.25. A block that is wholly clear keeps the clear fill and avoids
            // a division by zero.
            if (sum.a > 0) small.At(x, y) = Color32::From((sum * (1 / sum.a)).WithAlpha(sum.a / (factor * factor)));
        }
    }
    return small;
}

std::string Pixels::ToPng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Pixels::ToJpeg(int quality) const {
    return Encode(*this,
                  [&](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SaveJPG_RW(surface, stream, 0, quality); });
}

std::string Pixels::ToRgb() const {
    std::string bytes;
    bytes.reserve(colors.size() * 3);
    for (const Color32& color : colors) bytes += {char(color.r), char(color.g), char(color.b)};
    return bytes;
}

std::string Pixels::PpmHeader() const {
    // The header of a binary PPM file; the bytes from ToRgb follow it directly.
    return fmt::format("P6\n{} {}\n255\n", size.x, size.y);
}

}  // namespace torvane
