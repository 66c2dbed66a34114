/*
 * Gives each vertex one colour, rock or snow, as the setting asks. Without painted snow the whole
 * mesh is filled with rock at once; otherwise ColourizeTriangle goes over the triangles and
 * HoldsSnow decides for each.
 */
#include "game/meshgen/common/MeshColourizer.h"

#include "game/meshgen/common/MeshGeneratorConfig.h"
#include "game/meshgen/common/MeshUtil.h"

namespace torvane::MeshColourizer {
namespace {

constexpr Color kDynamicRock{0.5f, 0.5f, 0.5f};

Color32 RockColour(const MeshGeneratorConfig& config) {
    return Color32::From(config.m_DynamicColor ? kDynamicRock : config.m_VertexColour);
}

Color32 SnowColour(const MeshGeneratorConfig& config) {
    return Color32::From(config.m_DynamicColor ? kWhite : config.m_SnowColour);
}

bool HoldsSnow(const Mesh& mesh, const MeshGeneratorConfig& config, std::span<const uint32_t> corners) {
    if (mesh.Normals().empty() || Angle(mesh.Normals()[corners[0]], kUp) >= config.m_SnowVertexColourAngleLimit)
        return false;

    const std::vector<Vec3>& at = mesh.Positions();
    // Zero takes faces of any size. Otherwise one edge longer than this is enough, so a long
    // sliver passes too.
    const float leastSize = config.m_SnowVertexColourTriSizeMin;
    return leastSize == 0 ||
           Util::IsAnyEdgeOfTriangleAboveSize(at[corners[0]], at[corners[1]], at[corners[2]], leastSize);
}

}  // namespace

void GenerateVertexColoursForMesh(Mesh& mesh, const MeshGeneratorConfig* config) {
    if (!config) return;

    const bool hasSnow = config->m_SnowGenType == SnowGen::VertexColours;
    // With snow, the clear colour is only a start, and a vertex that no triangle uses keeps it.
    std::vector<Color32> colours(mesh.VertexCount(), hasSnow ? Color32::From(kClear) : RockColour(*config));
    for (int triangle = 0; hasSnow && triangle < mesh.TriangleCount(); ++triangle)
        ColourizeTriangle(mesh, *config, triangle, colours);
    mesh.SetColors(std::move(colours));
}

void ColourizeTriangle(const Mesh& mesh, const MeshGeneratorConfig& config, int triangle, std::span<Color32> colours) {
    const auto corners = std::span(mesh.Indices()).subspan(3 * static_cast<size_t>(triangle), 3);
    const Color32 colour = HoldsSnow(mesh, config, corners) ? SnowColour(config) : RockColour(config);
    // A corner shared between triangles keeps the colour written last, so the order of the
    // triangles decides where rock meets snow.
    for (const uint32_t corner : corners) colours[corner] = colour;
}

}  // namespace torvane::MeshColourizer
