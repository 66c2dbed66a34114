#pragma once

#include <deque>

#include "engine/base/Random.h"
#include "game/meshgen/authoring/PolyMeshDraft.h"
#include "game/meshgen/authoring/TaskRunner.h"
#include "game/meshgen/common/MeshGeneratorSettings.h"

namespace torvane {

/// The authoring half of MeshGenerationManager: it builds the terrain of one scene or template, in its description.
/// Runs advance only as its runner is updated.
class MeshGenerator : public MeshGeneratorSettings {
public:
    /// Writes out a node that uses a template.
    using Compose = std::function<Value(const Value& node)>;

    /// A scene's description holds only its roots, whereas a template's is a node itself.
    enum class Top { Scene, Node };

    MeshGenerator(MeshGeneratorSettings settings, Value& description, Top top, Compose compose);
    MeshGenerator(const MeshGenerator&) = delete;

    /// In the order of the tree, inactive ones included.
    std::deque<PolyMeshDraft>& Outlines() { return m_Outlines; }
    TaskRunner& Runner() { return m_Runner; }
    RandomStream& Seeds() { return m_Seeds; }
    bool IsSceneEndless() const { return m_IsEndless; }
    Value ComposeTemplate(const std::string& path, Value overrides) const;

    /// Stops the outline's last run, if that is still going, and starts another.
    void GenerateMesh(PolyMeshDraft& outline, const MeshGeneratorConfig& config, int seed, bool fullMeshRegen,
                      bool printDebugInfo);
    /// Gives the outline the setting's kinds of collider and their layer.
    static void CopyColliderMode(PolyMeshDraft& outline, const MeshGeneratorConfig& config);
    static void RebuildCollision(PolyMeshDraft& outline, const MeshGeneratorConfig& config);

    // Each of these goes through the active outlines, or through those with the named setting.

    void RegenerateAllOfAMeshType(std::string_view name, bool fullDebugOutput);
    void RegenerateAllGeneratedMeshes(bool fullDebugOutput);
    void RebuildAllCollisionForMeshType(std::string_view name);
    void ConvertAllMeshesOfFirstTypeToSecond(std::string_view first, std::string_view second, bool fullDebugOutput);
    void RegenerateVertexColoursForMeshType(std::string_view name, bool fullDebugOutput);
    void RegenerateVertexColoursForAllMeshTypes(bool fullDebugOutput);

private:
    void FindOutlines(const PolyMeshDraft::Place& place, bool isActive);
    std::vector<PolyMeshDraft*> ActiveOutlines(std::optional<std::string_view> configName = std::nullopt) const;
    static void Recolour(PolyMeshDraft& outline, bool fullDebugOutput);

    Compose m_Compose;
    std::deque<PolyMeshDraft> m_Outlines;
    std::vector<PolyMeshDraft*> m_ActiveOutlines;
    bool m_IsEndless = false;
    RandomStream m_Seeds;
    TaskRunner m_Runner;
};

}  // namespace torvane
