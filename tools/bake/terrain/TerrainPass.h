#pragma once

#include "game/meshgen/authoring/MeshGenerator.h"

namespace torvane {

/// Builds the mesh, colliders and clip object of every PolyMesh in a composed scene or template. The settings are those
/// of its MeshGenerationManager, or without one those of the template Terrain/Generator. Throws BakeError.
void BuildTerrain(Value& description, MeshGenerator::Top top, const MeshGenerator::Compose& compose);

}  // namespace torvane
