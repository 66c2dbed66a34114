#pragma once

#include "engine/scene/Component.h"
#include "game/meshgen/common/MeshGeneratorSettings.h"

namespace torvane {

class MeshRenderer;
class PolyMesh;

/// Holds a scene's terrain settings. The bake builds the scene's meshes from them (see MeshGenerator); in play they
/// only serve to colour a mesh again.
class MeshGenerationManager final : public Component, public MeshGeneratorSettings {
public:
    using MeshGeneratorConfig = torvane::MeshGeneratorConfig;
    using ExtrusionData = torvane::ExtrusionData;

    static void Describe(Type<MeshGenerationManager>& type);

    /// If no scene has one, a new one without settings.
    static Ref<MeshGenerationManager> instance();
    /// The last renderer below the outline, active or not. Empty, with an error, if there is none.
    static Ref<MeshRenderer> GetGeneratedMeshFromPolyMesh(const PolyMesh& polyMesh);
    /// That renderer and, if the bake cut the mesh into tiles, those of the other tiles: all that draw the mesh.
    static std::vector<Ref<MeshRenderer>> GetGeneratedMeshTilesFromPolyMesh(const PolyMesh& polyMesh);

private:
    static inline Ref<MeshGenerationManager> s_Instance;
};

}  // namespace torvane
