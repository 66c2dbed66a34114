// A large terrain mesh is drawn as tiles, each with a renderer and bounds of its own, so that the view culls what it
// cannot see. The bake cuts them; the game finds them again by name.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace torvane::MeshTiles {

/// In the mesh's own units: about a third of the view's height where the terrain lies. Smaller tiles would cull more
/// but cost more nodes, and draw calls once batching can no longer join them.
inline constexpr Vec2 kTileSize{24, 24};

/// The first tile keeps the name of the node that was cut; the others follow it as siblings.
std::string TileName(std::string_view first, int tile);
/// The name of the first tile of the node named so, which is the name itself for a node that was not cut.
std::string_view FirstTileName(std::string_view name);

}  // namespace torvane::MeshTiles
