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

/// Round bumps, one to a cell: 1 at the middle of each, falling to about 0 between them.
float Puffs(Vec2 place, int cells) {
    place *= static_cast<float>(cells);
    float nearest = 1;
    for (int i = 0; i < 9; ++i) {
        const Vec2i cell = Vec2i(place) + Vec2i(i % 3 - 1, i / 3 - 1);
        nearest = std::min(nearest, Distance(place, Vec2(cell) + PuffIn(cell, cells)));
    }
    return 1 - nearest;
}

float Layered(Vec2 place, std::span<const Layer> layers) {
    float sum = 0;
    for (const auto& [cells, weight] : layers) sum += weight * Puffs(place, cells);
    return sum;
}

}  // namespace

std::shared_ptr<Texture> MakeSkyNoise() {
    Pixels pixels{Vec2i(kSize)};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Vec2 place = Vec2(x, y) / static_cast<float>(kSize);
            pixels.At(x, y) = Color32::From({Layered(place, kCloudLayers), 0, Layered(place, kAuroraLayers)});
        }
    }
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) pixels.At(x, y).g = pixels.At(x, (y + kSize - kProbeHeight) % kSize).r;
    }
    return std::make_shared<Texture>(std::move(pixels), Texture::Options{.repeat = true});
}

}  // namespace torvane
