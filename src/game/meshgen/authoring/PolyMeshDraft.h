#pragma once

#include <chrono>

#include "engine/base/Log.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Sequence.h"
#include "game/meshgen/authoring/NodeDraft.h"
#include "game/meshgen/common/MeshGeneratorConfig.h"
#include "game/meshgen/common/PolyMeshFields.h"

namespace torvane {

class MeshGenerator;

/// A PolyMesh while it is being built: it turns its outline into a flat mesh, colliders and a clip object, and writes
/// them into its node's description.
class PolyMeshDraft : public PolyMeshFields {
public:
    /// Where the node is in the scene's description.
    struct Place {
        std::string name;
        Value* node = nullptr;
        Value* parent = nullptr;  // null for a root
        /// Takes the parent's position into the world.
        Mat4 aboveParent{1};
    };

    PolyMeshDraft(MeshGenerator& generator, Place place);

    const Place& GetPlace() const { return m_Place; }
    Value& GetNode() const { return *m_Place.node; }
    const MeshData& FlatMesh() const { return m_FlatMesh; }
    /// Looks the setting up again. False, with an error, if there is none of that name.
    bool ResolveConfig();
    /// Writes the fields back into the node.
    void Store();

    /// The key points, with each curved segment sampled.
    std::vector<Vec3> GetEdgePoints() const;
    /// Replaces the outline by one with the setting's crags.
    void Roughen();
    /// Moves the node to the middle of its outline, which stays where it is. The rope relies on that to tell the inside
    /// of a rock from the outside.
    void RecentrePivot();

    /// The flat mesh and, unless the setting builds around a template, the colliders.
    void RebuildPolyMesh();
    /// Starts a run of the generator. One that is not full leaves out the stages that change the shape.
    void RebuildGeneratedMesh(bool fullMehsRegeneration, bool fullDebugOutput);
    void ForceRebuildCollision();
    void GenerateCollider2D(std::span<const Vec3> points);
    void Generate3DMeshCollider(std::span<const Vec3> points, std::span<const uint32_t> triangles);
    void InitClipObject();
    void RemoveAnyGeneratedMeshes();
    /// The nodes that hold the generated mesh: the last renderer below the outline and, if its mesh was cut into tiles,
    /// the other tiles. Empty if there is no renderer.
    std::vector<Value*> FindGeneratedMeshes(Search search) const;
    /// Takes away the tiles of an earlier run, all but the first, which a new run fills again.
    void RemoveTiles();
    /// Gives a copied outline colliders, meshes and a seed of its own.
    void OnDuplicated();
    void GenerateSeed();

    void DebugOutput(std::string_view text) const;
    /// The same, but only while this outline's run is being logged.
    template <class... Args>
    void DebugLog(fmt::format_string<Args...> format, Args&&... args) const {
        if (m_DebugLogging) DebugOutput(fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static constexpr int kHighestSeed = 9999;

    const MeshGeneratorConfig* m_MeshConfig = nullptr;

    // The state of a run
    bool m_ProcessingMesh = false;
    bool m_RunningSubTask = false;
    bool m_DebugLogging = false;
    std::chrono::steady_clock::time_point m_TimeStartedProcessingMesh;
    SequenceHandle m_MainMeshProcessingTask;
    SequenceHandle m_SubProcessingTask;

private:
    bool BuildsAroundTemplate() const;
    /// The name of the template's node with that collider, or empty if it has none.
    std::string FindTemplateCollider(std::string_view name, std::string_view collider) const;
    Value* FindColliderNode(const std::string& name) const;

    MeshGenerator& m_Generator;
    Place m_Place;
    MeshData m_FlatMesh;
    bool m_HasConfigName = false;
    // The names of the nodes that hold these, or empty
    std::string m_MeshCollider;
    std::string m_PolyCollider2D;
    std::string m_CameraClipObject;
};

}  // namespace torvane
