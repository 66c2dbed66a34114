/*
 * Walks a description once to collect its outlines, then rebuilds meshes, colliders or vertex
 * colours on request. The walk keeps all outlines in one list and points to the active ones from
 * another; the bulk operations filter that second list by setting name and handle the matches one
 * by one. Mesh building runs as tasks on the runner, with at most one main run kept per outline,
 * while recolouring edits the stored meshes directly.
 */
#include "game/meshgen/authoring/MeshGenerator.h"

#include "game/meshgen/authoring/MeshPipeline.h"
#include "game/meshgen/common/MeshColourizer.h"

namespace torvane {

MeshGenerator::MeshGenerator(MeshGeneratorSettings settings, Value& description, Top top, Compose compose)
    : MeshGeneratorSettings(std::move(settings)), m_Compose(std::move(compose)) {
    if (top == Top::Node) {
        FindOutlines({"the template", &description}, true);
    } else if (description.Has("children")) {
        for (auto& [name, root] : description.EditMap()["children"].EditMap()) FindOutlines({name, &root}, true);
    }
}

void MeshGenerator::FindOutlines(const PolyMeshDraft::Place& place, bool isActive) {
    Value& node = *place.node;
    // An inactive node makes everything below it inactive as well; outlines there are still
    // recorded, but the bulk operations pass them over.
    isActive &= node["active"].AsBool(true);
    // Inactive nodes count here too, because the flag does not depend on the node's state.
    m_IsEndless |= node.Has("EndlessModeManager") || node.Has("EndlessEndMarker");

    if (node.Has("PolyMesh")) {
        m_Outlines.emplace_back(*this, place);
        // The pointer stays good as more outlines are found, since adding to the end of a deque
        // does not move its elements.
        if (isActive) m_ActiveOutlines.push_back(&m_Outlines.back());
        for (const NodeDraft::Found& inner : NodeDraft::Descendants(node)) {
            // The walk does not go below an outline, so one nested there would never be recorded;
            // it is reported instead.
            if (inner.node->Has("PolyMesh")) ReadContext().Fail(*inner.node, "one outline cannot lie below another");
        }
    } else if (node.Has("children")) {
        // Covers the nodes above this one but not this one itself, which the child gets as its
        // parent. For root/cave/rock, the rock's place holds the cave as parent and the root's
        // matrix as what lies above it.
        const Mat4 aboveNode = place.parent ? place.aboveParent * NodeDraft::LocalMatrix(*place.parent) : Mat4(1);
        for (auto& [name, child] : node.EditMap()["children"].EditMap())
            FindOutlines({place.name + "/" + name, &child, &node, aboveNode}, isActive);
    }
}

Value MeshGenerator::ComposeTemplate(const std::string& path, Value overrides) const {
    overrides.Set("use", path);
    return m_Compose(overrides);
}

void MeshGenerator::GenerateMesh(PolyMeshDraft& outline, const MeshGeneratorConfig& config, int seed,
                                 bool fullMeshRegen, bool printDebugInfo) {
    outline.m_DebugLogging = printDebugInfo;
    // The old tasks are stopped before a new pipeline is made for the same outline, so that two
    // runs don't write to it at once.
    if (outline.m_ProcessingMesh) {
        outline.m_SubProcessingTask.Stop();
        outline.m_MainMeshProcessingTask.Stop();
        Log::Info("Stopped the main task and the sub-task that were still building {}", outline.GetPlace().name);
    }
    auto pipeline = std::make_unique<MeshPipeline>(*this, outline, config, fullMeshRegen);
    // The task takes over ownership of the pipeline, which has to outlive this call.
    outline.m_MainMeshProcessingTask = m_Runner.Start(MeshPipeline::CR_Run(std::move(pipeline), seed));
}

void MeshGenerator::CopyColliderMode(PolyMeshDraft& outline, const MeshGeneratorConfig& config) {
    using enum ColliderCreation;
    const ColliderCreation mode = config.m_ColliderCreation;
    const bool hasFront = mode == Build3DFaceOnly || mode == Build3DFaceAndSides;
    const bool hasSides = mode == Build3DSidesOnly || mode == Build3DFaceAndSides;

    outline.m_ColliderLayer = config.m_ColliderLayer;
    // A mode outside the known range changes the layer and leaves the outline's collider choices
    // as they were.
    if (mode < None || mode > Build3DFaceAndSides) return;
    outline.m_BuildCollider2D = mode == Build2D;
    outline.m_BuildCollider3D = hasFront || hasSides;
    // Without a 3D collider the front, edge and depth values keep what they had. The depth is
    // likewise copied just for modes that build sides.
    if (!outline.m_BuildCollider3D) return;
    outline.m_Collider3DBuildFront = hasFront;
    outline.m_Collider3DBuildEdges = hasSides;
    if (hasSides) outline.m_Collider3DDepth = config.m_ColliderDepth3D;
}

void MeshGenerator::RebuildCollision(PolyMeshDraft& outline, const MeshGeneratorConfig& config) {
    Log::Info("Regenerating polymesh collision: {} using meshConfig: {}", outline.GetPlace().name, config.Name);
    CopyColliderMode(outline, config);
    outline.ForceRebuildCollision();
}

void MeshGenerator::RegenerateAllOfAMeshType(std::string_view name, bool fullDebugOutput) {
    for (PolyMeshDraft* outline : ActiveOutlines(name)) {
        Log::Info("Regenerating polymesh detailed mesh: {} using meshConfig: {}", outline->GetPlace().name, name);
        outline->RebuildGeneratedMesh(true, fullDebugOutput);
        // An outline that has no setting after the rebuild is left without new collision, as there
        // would be nothing to read the mode from.
        if (outline->m_MeshConfig) RebuildCollision(*outline, *outline->m_MeshConfig);
    }
}

void MeshGenerator::RegenerateAllGeneratedMeshes(bool fullDebugOutput) {
    for (PolyMeshDraft* outline : ActiveOutlines()) {
        Log::Info("Regenerating polymesh detailed mesh: {}", outline->GetPlace().name);
        outline->RebuildGeneratedMesh(true, fullDebugOutput);
    }
}

void MeshGenerator::RebuildAllCollisionForMeshType(std::string_view name) {
    for (PolyMeshDraft* outline : ActiveOutlines(name)) {
        // The setting is read through a pointer, so it has to be resolved first; outlines where
        // that fails are skipped.
        if (outline->ResolveConfig()) RebuildCollision(*outline, *outline->m_MeshConfig);
    }
}

void MeshGenerator::ConvertAllMeshesOfFirstTypeToSecond(std::string_view first, std::string_view second,
                                                        bool fullDebugOutput) {
    for (PolyMeshDraft* outline : ActiveOutlines(first)) {
        Log::Info("Converting polymesh: {} of type: {} into type: {}", outline->GetPlace().name, first, second);
        // The new name has to be in place before the rebuild. Changing it doesn't disturb the
        // loop, which goes through a list that was filtered beforehand.
        outline->m_MeshConfigName = second;
        outline->RebuildGeneratedMesh(true, fullDebugOutput);
    }
}

void MeshGenerator::RegenerateVertexColoursForMeshType(std::string_view name, bool fullDebugOutput) {
    for (PolyMeshDraft* outline : ActiveOutlines(name)) {
        Log::Info("Regenerating vertex colours for polymesh: {} using meshConfig: {}", outline->GetPlace().name, name);
        Recolour(*outline, fullDebugOutput);
    }
}

void MeshGenerator::RegenerateVertexColoursForAllMeshTypes(bool fullDebugOutput) {
    for (PolyMeshDraft* outline : ActiveOutlines()) {
        Log::Info("Regenerating vertex colours for: {}", outline->GetPlace().name);
        Recolour(*outline, fullDebugOutput);
    }
}

std::vector<PolyMeshDraft*> MeshGenerator::ActiveOutlines(std::optional<std::string_view> configName) const {
    // Filters a copy, so the full list of active outlines stays intact. With no name given, all of
    // them are returned.
    std::vector<PolyMeshDraft*> matches = m_ActiveOutlines;
    if (configName)
        std::erase_if(matches, [&](PolyMeshDraft* outline) { return outline->m_MeshConfigName != *configName; });
    return matches;
}

void MeshGenerator::Recolour(PolyMeshDraft& outline, bool fullDebugOutput) {
    // Generated meshes that are switched off are recoloured too.
    const std::vector<Value*> generated = outline.FindGeneratedMeshes(Search::IncludeInactive);
    if (generated.empty()) return Log::Error("No generated mesh found on polymesh");
    if (!outline.ResolveConfig()) return;

    for (Value* node : generated) {
        Value& renderer = NodeDraft::Fields(*node, "MeshRenderer");
        ReadContext context;
        const std::shared_ptr<Mesh> mesh = Mesh::FromValue(renderer["mesh"], context);
        if (!mesh) return;
        MeshColourizer::GenerateVertexColoursForMesh(*mesh, outline.m_MeshConfig);
        // The colours were set on a mesh read out of the description, so it is written back for
        // them to show there.
        renderer.Set("mesh", mesh->ToValue());
    }
    if (fullDebugOutput) outline.DebugOutput("finished setting vertex colours");
}

}  // namespace torvane
