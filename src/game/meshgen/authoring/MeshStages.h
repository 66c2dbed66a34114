#pragma once

#include "game/meshgen/authoring/Noise.h"
#include "game/meshgen/authoring/PolyMeshDraft.h"
#include "game/meshgen/common/MeshGeneratorSettings.h"

namespace torvane {

/// The stages that shape one outline's mesh by one setting. The sequences among them pause now and then; they need this
/// object and their mesh for as long as they run.
class MeshStages {
public:
    MeshStages(const MeshGeneratorSettings& settings, const MeshGeneratorConfig& config, PolyMeshDraft& outline)
        : m_Settings(settings), m_Config(config), m_Outline(outline) {}

    /// Takes a mesh whose vertices are an outline, in order, and fills that with facets.
    void TriangulateMesh(MeshData& mesh) const;
    void SubdivideMesh(MeshData& mesh) const;
    Sequence CR_DeformMesh(MeshData& mesh, int seed) const;
    Sequence CR_SimplifyMesh(MeshData& mesh) const;
    void ExtrudeMesh(MeshData& mesh, bool fullMeshRegen) const;
    void SmoothMesh(MeshData& mesh) const;
    void RecalculateNormals(MeshData& mesh) const;
    /// Lays the setting's UVs, if it has any, over the mesh as it is now.
    void ProjectUvs(MeshData& mesh) const;
    Sequence CR_GenerateVertexColoursForMesh(Mesh& mesh, bool skipDoingSecondaryColour) const;

    /// Within the setting's limits.
    float GetNoiseValue(const Noise::Function& noise, const Vec3& point) const;

private:
    float RefineFactor(size_t frontTriangles) const;
    Noise::Function BaseNoise(int seed) const;
    Noise::Function ShapeNoise(Noise::Function noise) const;
    Vec3 Deformed(const Mesh& mesh, int vertex, const Noise::Function& noise) const;
    bool IsTimeToPause(int itemsDone) const;

    const MeshGeneratorSettings& m_Settings;
    const MeshGeneratorConfig& m_Config;
    PolyMeshDraft& m_Outline;
};

}  // namespace torvane
