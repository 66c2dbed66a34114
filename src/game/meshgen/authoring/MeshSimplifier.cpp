/*
 * Reads the mesh stored in a node, thins it level by level, recalculates its normals and writes it
 * back to the same renderer. Each level hands the mesh to a new Simplification, which collapses
 * edges until the target is met or nothing more can go. All work is done on a copy, so the node
 * changes only at the end and keeps its mesh if there is none to read.
 */
#include "game/meshgen/authoring/MeshSimplifier.h"

#include <chrono>

#include "engine/base/Log.h"
#include "game/meshgen/authoring/MeshHelper.h"
#include "game/meshgen/authoring/NodeDraft.h"
#include "game/meshgen/authoring/NormalSolver.h"
#include "game/meshgen/authoring/Simplification.h"

namespace torvane {
namespace {

constexpr float kSmoothingAngle = 10;

/// Logs steps with the time since it was made.
class Progress {
public:
    void Say(std::string_view text) const {
        const std::chrono::duration<float> elapsed = std::chrono::steady_clock::now() - m_Start;
        Log::Info("{:.3f}{}", elapsed.count(), text);
    }

private:
    std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
};

// The scale is undone by division after the collapses, so it must not be zero. The mesh is
// replaced by the simplified one, and its triangle count is the base of the next level's target.
void SimplifyOnce(MeshData& mesh, int target, float scale, const Progress& progress) {
    for (Vec3& position : mesh.positions) position *= scale;
    Simplification simplification(mesh.positions, mesh.indices);
    progress.Say(" : finished creating new Simplification");
    progress.Say(fmt::format(" : finished calculating targetFaceCount: {}", target));

    int collapses = 0;
    while (simplification.CollapseTowards(std::max(0, target))) ++collapses;
    progress.Say(fmt::format(" : finished loop, iterations: {}", collapses));
    Log::Info("Simplification face {0}/{1}", simplification.FaceCount(), mesh.indices.size() / 3);

    mesh = simplification.ToMesh();
    for (Vec3& position : mesh.positions) position /= scale;
    progress.Say(" : finished one recursion.");
}

}  // namespace

void MeshSimplifier::Simplify(Value& node) const {
    const Progress progress;
    const NodeDraft::Found found = NodeDraft::FindLastRenderer(node, Search::ActiveOnly);
    if (!found)
        return Log::Warning("No mesh filter found in children of MeshSimplifier object, aborting simplification job");

    Value& renderer = NodeDraft::Fields(*found.node, "MeshRenderer");
    ReadContext context;
    const std::shared_ptr<Mesh> stored = Mesh::FromValue(renderer["mesh"], context);
    if (!stored) return;
    MeshData mesh = stored->Data();
    progress.Say(" : finished getting mesh.");

    float levelRatio = 1;
    for (int level = 0; level < recursionLevel; ++level) {
        // The ratio shrinks per level and is applied to an already thinned mesh, so the cuts
        // compound. With a ratio of 0.5, 1000 triangles become 500 at the first level, then 0.25 *
        // 500 = 125 at the second.
        levelRatio *= ratio;
        const int byRatio = FloorToInt(levelRatio * mesh.indices.size() / 3);
        // An override gives each level the same fixed target, whatever the ratio.
        SimplifyOnce(mesh, m_OverideTargetFaceCount > 0 ? m_OverideTargetFaceCount : byRatio, scale, progress);
    }
    progress.Say(" : finished all recursions.");

    if (m_MakeAllVerticesUniqueForFlatShading) {
        MeshHelper::MakeAllVerticesUnique(mesh, m_GenerateNormalsOnMakingVertsUnique, m_GenerateUVsOnMakingVertsUnique);
        // Splitting comes first, so that each triangle can have normals of its own.
        NormalSolver::RecalculateNormals(mesh, kSmoothingAngle, false);
        progress.Say(" : finished making all vertices unique and recalculating normals");
    } else {
        NormalSolver::RecalculateNormals(mesh, kSmoothingAngle, false);
    }
    renderer.Set("mesh", Mesh(std::move(mesh)).ToValue());
}

}  // namespace torvane
