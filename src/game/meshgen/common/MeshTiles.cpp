/*
 * Builds tile names from a first name and a number, and strips that ending again.
 */
#include "game/meshgen/common/MeshTiles.h"

#include <fmt/format.h>

#include <algorithm>

namespace torvane::MeshTiles {
namespace {

constexpr std::string_view kTileMark = "_Tile";

}  // namespace

std::string TileName(std::string_view first, int tile) {
    return tile == 0 ? std::string(first) : fmt::format("{}{}{}", first, kTileMark, tile);
}

std::string_view FirstTileName(std::string_view name) {
    // Searches from the back, so that only the last ending goes: Cave_Tile2_Tile3 gives
    // Cave_Tile2, while Cave_TileSet stays whole.
    const size_t mark = name.rfind(kTileMark);
    if (mark == std::string_view::npos) return name;
    const std::string_view number = name.substr(mark + kTileMark.size());
    const bool isTile = !number.empty() && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
    return isTile ? name.substr(0, mark) : name;
}

}  // namespace torvane::MeshTiles
