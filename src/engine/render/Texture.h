#pragma once

#include <memory>
#include <optional>

#include "engine/base/Value.h"
#include "engine/render/Pixels.h"

namespace torvane {

class ReadContext;

/// A picture to draw with, always held by a shared_ptr. UV (0, 0) is its bottom left corner.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    static constexpr std::string_view kResourceKind = "pictures";

    struct Options {
        /// The edges that keep their size when the picture is sliced: left, bottom, right, top, in units.
        Vec4 border{0};
        /// Pixels to a unit of the canvas.
        float density = 1;
        bool repeat = false;
        /// For a picture that is drawn much smaller than it is.
        bool mipmaps = false;
        /// White all over, so that only its alpha is kept, here and on the GPU, in a quarter of the memory. Its
        /// pixels are then only its size, and its alphas are read and edited by themselves.
        bool whiteWithAlpha = false;
    };

    explicit Texture(Pixels pixels) : Texture(std::move(pixels), Options()) {}
    Texture(Pixels pixels, const Options& options);
    /// One of white with these alphas, top row first.
    static std::shared_ptr<Texture> WhiteWithAlpha(Vec2i size, std::vector<uint8_t> alphas);
    /// One read from a file, which it keeps: a PNG is decoded when its pixels are first needed, and they need not
    /// stay in memory once the GPU has them.
    static std::shared_ptr<Texture> FromFile(std::string encoded, const Options& options);

    /// One for a camera to draw into. Its pixels stay on the GPU, where RenderSystem can read them.
    static std::shared_ptr<Texture> CreateTarget(Vec2i size);

    static std::shared_ptr<Texture> FromValue(const Value& value, ReadContext& context);
    Value ToValue() const;

    Vec2i PixelSize() const { return m_Pixels.size; }
    /// The size it was drawn for, in units of the canvas.
    Vec2 Size() const { return Vec2(m_Pixels.size) / m_Options.density; }
    const Vec4& Border() const { return m_Options.border; }
    const Options& GetOptions() const { return m_Options; }
    bool IsTarget() const { return m_Pixels.colors.empty() && m_Encoded.empty() && !m_Options.whiteWithAlpha; }

    /// A picture from a file is decoded again here if its pixels went to the GPU.
    const Pixels& GetPixels() const;
    /// The changes, which may include the size, show at the next drawing.
    Pixels& EditPixels();
    uint32_t Version() const { return m_Version; }
    /// Of a picture of white with alpha, top row first. They may stop short of its last row: the rows past them are
    /// clear, and cost no memory until they are edited.
    const std::vector<uint8_t>& Alphas() const { return m_Alphas; }
    /// All of them may change.
    std::vector<uint8_t>& EditAlphas() { return EditAlphaRows(0, m_Pixels.size.y); }
    /// Only the rows from first up to end change; the alphas then reach at least to end.
    std::vector<uint8_t>& EditAlphaRows(int first, int end);

    /// The rows of alphas from first up to end, top row first.
    struct Rows {
        int first = 0;
        int end = 0;
    };
    /// Which rows changed after that version, or nothing where that is no longer known (then any may have).
    std::optional<Rows> RowsChangedSince(uint32_t version) const;

    /// The pixels to hand to the GPU. A picture that can be decoded again from its file gives its own up, since
    /// otherwise every picture on screen would be held twice, once here and once by the driver.
    Pixels TakePixelsForGpu() const;
    /// Every pixel fully opaque, as far as is known: false until its pixels have been seen.
    bool IsOpaque() const { return m_Opaque; }

private:
    // Mutable because they are a cache of m_Encoded, when that is set.
    mutable Pixels m_Pixels;
    mutable bool m_Opaque = false;
    std::string m_Encoded;
    std::vector<uint8_t> m_Alphas;
    Options m_Options;
    uint32_t m_Version = 1;
    /// The rows that the latest edits changed, each with the version that it made.
    std::vector<std::pair<uint32_t, Rows>> m_RecentEdits;
};

}  // namespace torvane
