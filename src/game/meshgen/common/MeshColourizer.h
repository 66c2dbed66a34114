// Paints terrain: snow on the faces that look up, and rock on the rest.
#pragma once

#include <span>

#include "engine/render/Mesh.h"

namespace torvane {

struct MeshGeneratorConfig;

namespace MeshColourizer {

/// Without a setting the mesh keeps its colours.
void GenerateVertexColoursForMesh(Mesh& mesh, const MeshGeneratorConfig* config);
/// Writes the colour of the triangle's three corners. It goes by the normal of the first.
void ColourizeTriangle(const Mesh& mesh, const MeshGeneratorConfig& config, int triangle, std::span<Color32> colours);

}  // namespace MeshColourizer
}  // namespace torvane
