#include "engine/render/gl/GpuCache.h"

#include <bit>
#include <cstdlib>

#include "engine/render/Batcher.h"
#include "engine/render/gl/Shaders.h"

namespace torvane {
namespace {

constexpr int kIdleDrawingsToKeepMesh = 120;
/// A picture's copy is larger than a mesh's and quicker to make again from what the texture keeps.
constexpr int kIdleDrawingsToKeepPicture = 30;
/// The nearest level of a mipmap is the one of the rounded log2 of the texels to a pixel, plus the bias. A large level
/// is left out only when that comes this far clear of it: software GL takes a quick log2 that may come up to 0.043
/// short, and may round either way.
constexpr float kLargeLevelMargin = 0.06f;
/// A small level is left out only when that comes this far clear of it, for rounding in the driver and the corners
/// of a triangle moved to its grid of subpixels.
constexpr float kSmallLevelMargin = 0.1f;
constexpr int64_t kBytesPerColor = 4;
/// How far the depths of a triangle's corners may differ, as a share, for it still to count as facing the eye.
constexpr float kSameDepth = 1e-5f;

/// The next level of a mipmap: half the size each way, rounded down, and each pixel the mean of the four it covers.
Pixels Halved(const Pixels& pixels) {
    Pixels half(glm::max(pixels.size / 2, Vec2i(1)));
    for (int y = 0; y < half.size.y; ++y) {
        const int top = std::min(2 * y, pixels.size.y - 1), bottom = std::min(2 * y + 1, pixels.size.y - 1);
        for (int x = 0; x < half.size.x; ++x) {
            const int left = std::min(2 * x, pixels.size.x - 1), right = std::min(2 * x + 1, pixels.size.x - 1);
            const std::array four{pixels.At(left, top), pixels.At(right, top), pixels.At(left, bottom),
                                  pixels.At(right, bottom)};
            const auto mean = [&](uint8_t Color32::* channel) {
                int sum = 2;  // to round to the nearest
                for (const Color32& color : four) sum += color.*channel;
                return static_cast<uint8_t>(sum / 4);
            };
            half.At(x, y) = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
        }
    }
    return half;
}

/// To the bound texture, as one channel that stands for all four: white multiplied by alpha is alpha everywhere. A
/// texture of the same size has only the rows handed over that changed since the version it had, as the atlas has
/// each time that it gains a stamp; the rows past the alphas it keeps are clear.
int64_t UploadAlpha(const Texture& texture, uint32_t uploadedVersion, Vec2i& uploadedSize) {
    const Vec2i size = texture.PixelSize();
    const std::vector<uint8_t>& topFirst = texture.Alphas();
    const int keptRows = static_cast<int>(topFirst.size() / std::max(size.x, 1));
    const bool sameSize = std::exchange(uploadedSize, size) == size;
    Texture::Rows rows{0, keptRows};
    if (const std::optional<Texture::Rows> changed = texture.RowsChangedSince(uploadedVersion); changed && sameSize)
        rows = {std::max(changed->first, 0), std::min(changed->end, keptRows)};

    // Bottom row first, and all of them for a new texture. A large allocation of zeros costs nothing until written.
    const int firstRow = sameSize ? size.y - rows.end : 0;
    const int rowCount = sameSize ? std::max(rows.end - rows.first, 0) : size.y;
    const size_t bytes = static_cast<size_t>(rowCount) * size.x;
    const std::unique_ptr<uint8_t, decltype(&std::free)> alphas(static_cast<uint8_t*>(std::calloc(bytes, 1)),
                                                                &std::free);
    for (int y = rows.first; y < rows.end; ++y) {
        const auto row = topFirst.begin() + static_cast<ptrdiff_t>(y) * size.x;
        std::copy(row, row + size.x, alphas.get() + static_cast<ptrdiff_t>(size.y - 1 - y - firstRow) * size.x);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (sameSize) {
        if (rowCount > 0)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, size.x, rowCount, GL_RED, GL_UNSIGNED_BYTE, alphas.get());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, alphas.get());
        for (const GLenum channel :
             {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        SetGlSampling(GL_LINEAR, texture.GetOptions().repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    return static_cast<int64_t>(size.x) * size.y;
}

/// The last level of a mipmap of this size: each is half the one before, rounded down, to a single pixel.
int FinalLevel(Vec2i size) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max({size.x, size.y, 1})))) - 1;
}

Vec2i SizeOfLevel(Vec2i size, int level) {
    for (int i = 0; i < level; ++i) size = glm::max(size / 2, Vec2i(1));
    return size;
}

/// Where the driver samples the nearest level to this, plus the shader's bias, for that many texels to a pixel.
float LevelOfDetail(float texelsPerPixel) {
    return std::log2(texelsPerPixel) + kSharpeningBias;
}

/// The texels of a picture's full size to a pixel of the surface over a drawing: the fewest and the most that the
/// driver may take over any of its triangles.
struct TexelsPerPixel {
    float fewest = std::numeric_limits<float>::infinity();
    float most = 0;
};

/// Nothing where it is not the same over each triangle, as it is not when seen in perspective, or where no triangle
/// covers a pixel: one that grows from nothing is best handed every level at once. Drivers may take the texels to a
/// pixel as anything from the largest of the two coordinates' steps along x and y to the larger of their sums.
std::optional<TexelsPerPixel> Spread(const PictureDrawing& drawing, Vec2 textureSize) {
    if (drawing.pixelsPerUnit <= 0 || drawing.surfaceSize == Vec2(0)) return std::nullopt;
    TexelsPerPixel spread;
    for (size_t first = 0; first + 2 < drawing.indices.size(); first += 3) {
        std::array<Vec2, 3> onSurface, texels;
        float w = 0;
        for (size_t corner = 0; corner < 3; ++corner) {
            const DrawVertex& vertex = drawing.vertices[drawing.indices[first + corner]];
            const Vec4 clip = drawing.worldToClip * Vec4(vertex.position, 1);
            if (clip.w <= 0 || (corner > 0 && std::abs(clip.w - w) > kSameDepth * w)) return std::nullopt;
            w = clip.w;
            onSurface[corner] = (Vec2(clip) / clip.w * 0.5f + 0.5f) * drawing.surfaceSize;
            texels[corner] = vertex.uv * drawing.uvScale * textureSize;
        }
        const glm::mat2 across(onSurface[1] - onSurface[0], onSurface[2] - onSurface[0]);
        if (glm::determinant(across) == 0) continue;  // it covers no pixel
        const glm::mat2 steps = glm::mat2(texels[1] - texels[0], texels[2] - texels[0]) * glm::inverse(across);
        const Vec2 alongX = glm::abs(steps[0]), alongY = glm::abs(steps[1]);
        spread.fewest = std::min(spread.fewest, std::max({alongX.x, alongX.y, alongY.x, alongY.y}));
        spread.most = std::max({spread.most, alongX.x + alongX.y, alongY.x + alongY.y});
    }
    if (spread.most == 0) return std::nullopt;
    return spread;
}

/// How many of the largest levels can never be sampled: by the canvas's graphics, which are never drawn larger than
/// their pictures' size at these pixels to a unit, and by this drawing, which may be. A sliced or repeated picture has
/// parts stretched past its size, and one without smaller levels samples its largest.
int FirstLevelSampled(const Texture& texture, float pixelsPerUnit, const std::optional<TexelsPerPixel>& spread) {
    const Texture::Options& options = texture.GetOptions();
    if (pixelsPerUnit <= 0 || !options.mipmaps || options.repeat || options.border != Vec4(0)) return 0;
    float fewest = options.density / pixelsPerUnit;
    if (spread) fewest = std::min(fewest, spread->fewest);
    const int level = static_cast<int>(std::floor(LevelOfDetail(fewest) + 0.5f - kLargeLevelMargin));
    return std::clamp(level, 0, FinalLevel(texture.PixelSize()));
}

/// The smallest level that a drawing may sample, with the largest held at first.
int LastLevelSampled(const Texture& texture, const std::optional<TexelsPerPixel>& spread, int first) {
    const Vec2i size = texture.PixelSize();
    if (!texture.GetOptions().mipmaps) return 0;
    const int final = FinalLevel(size);
    if (!spread) return final;
    // In texels of the largest level held, which may be more than half the size for each level left out.
    const Vec2 shrink = Vec2(SizeOfLevel(size, first)) / Vec2(glm::max(size, Vec2i(1)));
    const float most = spread->most * std::max(shrink.x, shrink.y);
    const int below = static_cast<int>(std::floor(LevelOfDetail(most) + 0.5f + kSmallLevelMargin));
    return std::clamp(first + below, first, final);
}

/// To the bound texture: bottom row first, and with colours multiplied by alpha so that filtering leaves no fringe.
/// The levels before the first are halved away first, so that the rest are exactly what they would have been. Its
/// storage holds just these levels, made here unless it already holds them at their sizes.
int64_t Upload(const Texture& texture, int first, int last, bool madeAlready) {
    Pixels pixels = texture.TakePixelsForGpu();
    pixels.FlipRows();
    for (Color32& color : pixels.colors) {
        for (uint8_t* channel : {&color.r, &color.g, &color.b}) *channel = *channel * color.a / UINT8_MAX;
    }
    for (int level = 0; level < first; ++level) pixels = Halved(pixels);
    const Texture::Options& options = texture.GetOptions();
    SetGlSampling(options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR,
                  options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (pixels.colors.empty()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 0, 0, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        return 0;
    }
    if (!madeAlready) glTexStorage2D(GL_TEXTURE_2D, last - first + 1, GL_RGBA8, pixels.size.x, pixels.size.y);

    // The smaller levels are made here: software GL makes them far more slowly, and before the first picture that
    // wait was the longest of all.
    int64_t bytes = 0;
    for (int level = first;; ++level) {
        glTexSubImage2D(GL_TEXTURE_2D, level - first, 0, 0, pixels.size.x, pixels.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.colors.data());
        bytes += kBytesPerColor * static_cast<int64_t>(pixels.colors.size());
        if (level == last) return bytes;
        pixels = Halved(pixels);
    }
}

}  // namespace

const GpuGeometry& GpuCache::GeometryOf(const Mesh& mesh) {
    const auto [entry, isNew] = m_Meshes.try_emplace(mesh.Version());
    MeshCopy& copy = entry->second;
    if (isNew) {
        std::vector<DrawVertex> vertices;
        Batcher::AppendVertices(mesh, vertices);
        copy.geometry.Upload(vertices, mesh.Indices(), GL_STATIC_DRAW);
    }
    copy.idleDrawings = 0;
    return copy.geometry;
}

void GpuCache::Bind(const Texture& texture, const PictureDrawing& drawing) {
    TextureCopy& copy = CopyOf(texture);
    copy.idleDrawings = 0;
    glBindTexture(GL_TEXTURE_2D, copy.surface ? copy.surface->PictureTexture() : *copy.name);
    if (texture.IsTarget()) return;
    const uint32_t uploadedVersion = std::exchange(copy.version, texture.Version());
    const bool changed = uploadedVersion != texture.Version();
    if (texture.GetOptions().whiteWithAlpha) {
        if (changed) copy.bytes = UploadAlpha(texture, uploadedVersion, copy.size);
        return;
    }

    // Handed over again when it changed, or when this drawing may sample a level that it lacks. How small it is
    // drawn is worked out only where a level may be lacking.
    const Vec2i size = texture.PixelSize();
    const bool mipmaps = texture.GetOptions().mipmaps;
    const bool uploaded = copy.lastLevel >= 0;
    const bool holdsAll = !mipmaps || (copy.firstLevel == 0 && copy.lastLevel == FinalLevel(size));
    std::optional<TexelsPerPixel> spread;
    if (mipmaps && (!holdsAll || !uploaded || changed)) spread = Spread(drawing, Vec2(size));
    const int first = FirstLevelSampled(texture, drawing.pixelsPerUnit, spread);
    const auto lastFrom = [&](int from) { return LastLevelSampled(texture, spread, from); };
    if (!changed && uploaded && (holdsAll || (first >= copy.firstLevel && lastFrom(copy.firstLevel) <= copy.lastLevel)))
        return;

    // Whatever an earlier drawing could sample stays, so that drawings at two sizes do not hand it over in turn.
    const bool keeps = uploaded && size == copy.size;
    const int firstLevel = keeps ? std::min(first, copy.firstLevel) : first;
    const int lastLevel = keeps ? std::max(lastFrom(firstLevel), copy.lastLevel) : lastFrom(firstLevel);
    const bool madeAlready = keeps && firstLevel == copy.firstLevel && lastLevel == copy.lastLevel;
    if (!madeAlready) {
        copy.name.emplace();
        glBindTexture(GL_TEXTURE_2D, *copy.name);
    }
    copy.firstLevel = firstLevel;
    copy.lastLevel = lastLevel;
    copy.bytes = Upload(texture, firstLevel, lastLevel, madeAlready);
    copy.size = size;
}

int64_t GpuCache::PictureBytes() const {
    int64_t bytes = 0;
    for (const auto& [texture, copy] : m_Textures) bytes += copy.bytes;
    return bytes;
}

const Surface& GpuCache::SurfaceOf(const Texture& target, bool antiAliased) {
    std::optional<Surface>& surface = CopyOf(target).surface;
    if (!surface) surface.emplace(target.PixelSize(), antiAliased);
    return *surface;
}

void GpuCache::Sweep() {
    for (auto& [version, copy] : m_Meshes) ++copy.idleDrawings;
    std::erase_if(m_Meshes, [](const auto& entry) { return entry.second.idleDrawings > kIdleDrawingsToKeepMesh; });
    // What a camera draws into keeps its copy, which holds the only record of what was drawn there.
    for (auto& [texture, copy] : m_Textures) ++copy.idleDrawings;
    std::erase_if(m_Textures, [](const auto& entry) {
        const TextureCopy& copy = entry.second;
        return copy.original.expired() || (!copy.surface && copy.idleDrawings > kIdleDrawingsToKeepPicture);
    });
}

GpuCache::TextureCopy& GpuCache::CopyOf(const Texture& texture) {
    auto found = m_Textures.find(&texture);
    // One that belonged to an earlier texture at the same address goes, with whatever its GL texture was set to.
    if (found != m_Textures.end() && found->second.original.expired()) {
        m_Textures.erase(found);
        found = m_Textures.end();
    }
    if (found == m_Textures.end()) {
        found = m_Textures.try_emplace(&texture).first;
        found->second.original = texture.weak_from_this();
    }
    return found->second;
}

}  // namespace torvane
