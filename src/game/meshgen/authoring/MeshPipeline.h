#pragma once

#include "game/meshgen/authoring/MeshStages.h"

namespace torvane {

/// One run of the generator for one outline: it prepares the nodes, takes the mesh through the setting's stages and
/// stores it.
class MeshPipeline {
public:
    MeshPipeline(MeshGenerator& generator, PolyMeshDraft& outline, const MeshGeneratorConfig& config,
                 bool fullMeshRegen);

    /// The sequence keeps the pipeline for as long as it runs.
    static Sequence CR_Run(std::unique_ptr<MeshPipeline> pipeline, int seed);

private:
    void Begin();
    void ChooseStaticFlag();
    void MoveParentToDepth();
    void InstantiateTemplate();
    void WeighInstance(Value& instance);
    /// The node whose renderer takes the mesh.
    NodeDraft::Found FindOrAddRenderer();
    void SetUpRenderer(Value& renderer);
    void BuildFront();
    void AddFacets();
    Sequence CR_AwaitSubTask(Sequence task);
    void FinishShape();
    void ColourAndStore();
    /// A large plain piece is stored as tiles beside the renderer's node, which the view can cull one by one.
    void StoreTiles(const Mesh& mesh);

    MeshGenerator& m_Generator;
    PolyMeshDraft& m_Outline;
    const MeshGeneratorConfig& m_Config;
    MeshStages m_Stages;
    bool m_IsFull;

    std::string m_InstanceName;  // empty without a template
    MeshData m_Mesh;
    size_t m_VertsBefore = 0;
    size_t m_VertsAfterSubdividing = 0;
};

}  // namespace torvane
