#include "engine/render/gl/GpuCache.h"

#include <cstdlib>

#include "engine/render/Batcher.h"

namespace torvane {
namespace {

constexpr int kIdleDrawingsToKeepMesh = 120;
/// A picture's copy is larger than a mesh's and quicker to make again from what the texture keeps.
constexpr int kIdleDrawingsToKeepPicture = 30;
/// The nearest level of a mipmap is the one of the rounded log2 of the texels to a pixel; a level is left out only
/// when that comes this far clear of it, so that rounding in the driver cannot reach it either.
constexpr float kLevelRoundingMargin = 0.1f;
constexpr int64_t kBytesPerColor = 4;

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

/// How many of the largest levels a drawing at this many pixels to a unit can never sample. A sliced or repeated
/// picture has parts stretched past its size, and one without smaller levels samples its largest.
int LevelsNeverSampled(const Texture& texture, float pixelsPerUnit) {
    const Texture::Options& options = texture.GetOptions();
    if (pixelsPerUnit <= 0 || !options.mipmaps || options.repeat || options.border != Vec4(0)) return 0;
    const float texelsPerPixel = options.density / pixelsPerUnit;
    return std::max(0, static_cast<int>(std::floor(std::log2(texelsPerPixel) + 0.5f - kLevelRoundingMargin)));
}

/// To the bound texture: bottom row first, and with colours multiplied by alpha so that filtering leaves no fringe.
/// The levels left out are halved away first, so that the rest are exactly what they would have been.
int64_t Upload(const Texture& texture, int levelsLeftOut) {
    Pixels pixels = texture.TakePixelsForGpu();
    pixels.FlipRows();
    for (Color32& color : pixels.colors) {
        for (uint8_t* channel : {&color.r, &color.g, &color.b}) *channel = *channel * color.a / UINT8_MAX;
    }
    for (int level = 0; level < levelsLeftOut && pixels.size != Vec2i(1); ++level) pixels = Halved(pixels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.size.x, pixels.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.colors.data());
    int64_t bytes = kBytesPerColor * static_cast<int64_t>(pixels.colors.size());

    // The smaller levels are made here, down to a single pixel: software GL makes them far more slowly, and before the
    // first picture that wait was the longest of all.
    const Texture::Options& options = texture.GetOptions();
    for (int level = 1; options.mipmaps && !pixels.colors.empty() && pixels.size != Vec2i(1); ++level) {
        pixels = Halved(pixels);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, pixels.size.x, pixels.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.colors.data());
        bytes += kBytesPerColor * static_cast<int64_t>(pixels.colors.size());
    }
    SetGlSampling(options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR,
                  options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return bytes;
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

void GpuCache::Bind(const Texture& texture, float pixelsPerUnit) {
    TextureCopy& copy = CopyOf(texture);
    copy.idleDrawings = 0;
    glBindTexture(GL_TEXTURE_2D, copy.surface ? copy.surface->PictureTexture() : copy.name);
    if (texture.IsTarget()) return;
    // Handed over again when it changed, or when this drawing may sample a level that was left out.
    const int levelsLeftOut = LevelsNeverSampled(texture, pixelsPerUnit);
    const uint32_t uploadedVersion = std::exchange(copy.version, texture.Version());
    if (uploadedVersion == texture.Version() && levelsLeftOut >= copy.levelsLeftOut) return;
    if (texture.GetOptions().whiteWithAlpha) {
        copy.bytes = UploadAlpha(texture, uploadedVersion, copy.size);
        return;
    }
    copy.levelsLeftOut = levelsLeftOut;
    copy.bytes = Upload(texture, copy.levelsLeftOut);
    copy.size = texture.PixelSize();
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
