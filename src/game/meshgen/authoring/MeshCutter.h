// Cutting a large terrain mesh into the tiles that the game draws (see MeshTiles).
#pragma once

#include "engine/render/Mesh.h"
#include "game/meshgen/common/MeshTiles.h"

namespace torvane::MeshCutter {

/// Assigns each triangle wholly to the tile that holds its centroid, so that the cut shows no seam, and gives each tile
/// copies of the vertices that it uses. The order of triangles is kept. Empty tiles are left out; a mesh that is no
/// larger than about one tile comes back whole.
std::vector<MeshData> Cut(const MeshData& mesh, Vec2 tileSize = MeshTiles::kTileSize);

}  // namespace torvane::MeshCutter
