/*
 * Lays a grid over the mesh's extent in x and y, drops each triangle into a cell and builds one
 * mesh per cell. Vertices are numbered anew per tile in the order in which its triangles first use
 * them, through a table from old index to new.
 */
#include "game/meshgen/authoring/MeshCutter.h"

namespace torvane::MeshCutter {
namespace {

constexpr uint32_t kNotPlaced = ~0u;

/// The number of whole tiles that best fit the extent, at least one.
int TilesAcross(float extent, float tileSize) {
    // An extent of 27 with tiles of 10 gives 3. The lower bound of one keeps a very small extent
    // from giving a count of zero, by which the extent is later divided.
    return std::max(1, RoundToInt(extent / tileSize));
}

/// An array that is shorter than the positions stays in step with them, filled out with defaults.
template <class T>
void CopyAttribute(const std::vector<T>& from, uint32_t vertex, std::vector<T>& to) {
    // An attribute that the mesh lacks altogether stays empty in the tile.
    if (!from.empty()) to.push_back(vertex < from.size() ? from[vertex] : T{});
}

}  // namespace

std::vector<MeshData> Cut(const MeshData& mesh, Vec2 tileSize) {
    if (mesh.positions.empty()) return {mesh};
    Vec2 least = XY(mesh.positions.front()), most = least;
    for (const Vec3& position : mesh.positions) {
        least = glm::min(least, XY(position));
        most = glm::max(most, XY(position));
    }
    const Vec2 extent = most - least;
    const int columns = TilesAcross(extent.x, tileSize.x), rows = TilesAcross(extent.y, tileSize.y);
    if (columns == 1 && rows == 1) return {mesh};
    // The cells share out the extent evenly, so they may differ from the size asked for: 27 across
    // 3 columns makes them 9 wide.
    const Vec2 cell = extent / Vec2(columns, rows);

    std::vector<MeshData> tiles(static_cast<size_t>(columns) * rows);
    // Per tile, where each of the mesh's vertices went, or none yet.
    std::vector<std::vector<uint32_t>> placed(tiles.size());
    for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const std::span corners = std::span(mesh.indices).subspan(first, 3);
        const Vec2 centroid =
            (XY(mesh.positions[corners[0]]) + XY(mesh.positions[corners[1]]) + XY(mesh.positions[corners[2]])) / 3.f;
        const auto along = [](float offset, float size, int count) {
            // An offset at the far edge would land one past the last cell: 27 / 9 is 3, which is
            // clamped to 2.
            return std::clamp(static_cast<int>(std::floor(offset / size)), 0, count - 1);
        };
        const size_t index = static_cast<size_t>(along(centroid.y - least.y, cell.y, rows)) * columns +
                             along(centroid.x - least.x, cell.x, columns);
        MeshData& tile = tiles[index];
        std::vector<uint32_t>& where = placed[index];
        // The table is as long as the whole mesh's vertex list, so it is made when a tile gets its
        // first triangle.
        if (where.empty()) where.assign(mesh.positions.size(), kNotPlaced);
        for (const uint32_t corner : corners) {
            if (where[corner] == kNotPlaced) {
                where[corner] = static_cast<uint32_t>(tile.positions.size());
                tile.positions.push_back(mesh.positions[corner]);
                CopyAttribute(mesh.normals, corner, tile.normals);
                CopyAttribute(mesh.uvs, corner, tile.uvs);
                CopyAttribute(mesh.colors, corner, tile.colors);
            }
            tile.indices.push_back(where[corner]);
        }
    }
    // After this a tile's place in the list no longer tells its row and column.
    std::erase_if(tiles, [](const MeshData& tile) { return tile.indices.empty(); });
    return tiles;
}

}  // namespace torvane::MeshCutter
