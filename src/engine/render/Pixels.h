#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace torvane {

/// A picture in memory, top row first, with straight alpha.
struct Pixels {
    Pixels() = default;
    explicit Pixels(Vec2i size, Color32 fill = {0, 0, 0, 0})
        : size(size), colors(static_cast<size_t>(size.x) * size.y, fill) {}

    /// Reads the contents of a PNG or JPEG file.
    static std::optional<Pixels> Decode(std::string_view bytes);
    /// The size that a PNG file's header gives, without decoding it. Nothing for any other file.
    static std::optional<Vec2i> PngSize(std::string_view bytes);
    /// As large as fits the size, in the drawing's own shape.
    static std::optional<Pixels> DrawSvg(std::string_view text, Vec2i size);

    /// Counted from the top left.
    Color32& At(int x, int y) { return colors[static_cast<size_t>(y) * size.x + x]; }
    const Color32& At(int x, int y) const { return colors[static_cast<size_t>(y) * size.x + x]; }

    void FlipRows();
    /// Copies another picture in, with its top left corner there. What overhangs is cut off.
    void Paste(const Pixels& other, Vec2i corner);
    /// Smaller by a whole factor, each pixel the mean of those it covers.
    Pixels Shrunk(int factor) const;

    /// The contents of a file, or nothing for an empty picture. These may be called on any thread.
    std::string ToPng() const;
    std::string ToJpeg(int quality = 75) const;
    /// Three bytes a pixel, red first, top row first, without alpha.
    std::string ToRgb() const;
    std::string PpmHeader() const;

    Vec2i size{0};
    std::vector<Color32> colors;
};

}  // namespace torvane
