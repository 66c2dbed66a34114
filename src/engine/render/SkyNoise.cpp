#include "engine/render/SkyNoise.h"

namespace torvane {
namespace {

constexpr int kSize = 256;
/// In pixels: how far up a cloud is probed to tell its underside from its top.
constexpr int kProbeHeight = 5;

struct Layer {
    int cells;
    float weight;
};

/// Broad banks, then ever smaller puffs along their edges.
constexpr Layer kCloudLayers[]{{4, 0.6f}, {11, 0.27f}, {24, 0.13f}};
constexpr Layer kAuroraLayers[]{{9, 0.6f}, {47, 0.4f}};

/// Where a cell's puff sits inside it.
Vec2 PuffIn(Vec2i cell, int cells) {
    const Vec2 seed = Vec2((cell + cells) % cells) + static_cast<float>(cells);
    return glm::fract(glm::sin(Vec2(Dot(seed, Vec2(127.1f, 311.7f)), Dot(seed, Vec2(269.5f, 183.3f)))) * 43758.5f);
}

/// A layer's puffs, each worked out once rather than for every pixel near it.
class PuffField {
public:
    explicit PuffField(const Layer& layer) : m_Cells(layer.cells), m_Weight(layer.weight) {
        m_Puffs.reserve(static_cast<size_t>(m_Cells) * static_cast<size_t>(m_Cells));
        for (int y = 0; y < m_Cells; ++y) {
            for (int x = 0; x < m_Cells; ++x) m_Puffs.push_back(PuffIn({x, y}, m_Cells));
        }
    }

    /// Round bumps, one to a cell: 1 at the middle of each, falling to about 0 between them. Weighted.
    float At(Vec2 place) const {
        place *= static_cast<float>(m_Cells);
        float nearest = 1;
        for (int i = 0; i < 9; ++i) {
            const Vec2i cell = Vec2i(place) + Vec2i(i % 3 - 1, i / 3 - 1);
            const Vec2i wrapped = (cell + m_Cells) % m_Cells;
            const int index = wrapped.y * m_Cells + wrapped.x;
            const Vec2 puff = m_Puffs[static_cast<size_t>(index)];
            nearest = std::min(nearest, Distance(place, Vec2(cell) + puff));
        }
        return m_Weight * (1 - nearest);
    }

private:
    int m_Cells;
    float m_Weight;
    std::vector<Vec2> m_Puffs;
};

float Layered(Vec2 place, std::span<const PuffField> layers) {
    float sum = 0;
    for (const PuffField& layer : layers) sum += layer.At(place);
    return sum;
}

}  // namespace

std::shared_ptr<Texture> MakeSkyNoise() {
    const std::array clouds{PuffField(kCloudLayers[0]), PuffField(kCloudLayers[1]), PuffField(kCloudLayers[2])};
    const std::array aurora{PuffField(kAuroraLayers[0]), PuffField(kAuroraLayers[1])};
    Pixels pixels{Vec2i(kSize)};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Vec2 place = Vec2(x, y) / static_cast<float>(kSize);
            pixels.At(x, y) = Color32::From({Layered(place, clouds), 0, Layered(place, aurora)});
        }
    }
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) pixels.At(x, y).g = pixels.At(x, (y + kSize - kProbeHeight) % kSize).r;
    }
    return std::make_shared<Texture>(std::move(pixels), Texture::Options{.repeat = true});
}

}  // namespace torvane
