/*
 * Takes one outline from its flat polygon to a finished mesh stored in its node tree. CR_Run fixes
 * the order: the nodes are prepared, the flat front is copied into m_Mesh, the stages change that
 * one mesh in place, and the result is coloured and written to a renderer node. A run that is not
 * full skips facets, deforming, simplifying, smoothing and vertex splitting, but still extrudes,
 * recalculates normals and stores. Progress is shared through flags on the outline, which the
 * deforming and simplifying stages also write.
 */
#include "game/meshgen/authoring/MeshPipeline.h"

#include "game/meshgen/authoring/MeshCutter.h"
#include "game/meshgen/authoring/MeshGenerator.h"
#include "game/meshgen/authoring/MeshHelper.h"
#include "game/meshgen/common/MeshColourizer.h"
#include "game/meshgen/common/MeshUtil.h"

namespace torvane {
namespace {

constexpr std::string_view kGeneratedMesh = "GeneratedMesh";

}  // namespace

MeshPipeline::MeshPipeline(MeshGenerator& generator, PolyMeshDraft& outline, const MeshGeneratorConfig& config,
                           bool fullMeshRegen)
    : m_Generator(generator),
      m_Outline(outline),
      m_Config(config),
      m_Stages(generator, config, outline),
      m_IsFull(fullMeshRegen) {}

// Moving the pipeline into the coroutine's parameter keeps it alive across each pause, so `run`
// and the references to m_Mesh held by the subtasks stay valid. The generator, outline and config
// are held only by reference and must outlive the sequence.
Sequence MeshPipeline::CR_Run(std::unique_ptr<MeshPipeline> pipeline, int seed) {
    MeshPipeline& run = *pipeline;
    run.Begin();
    run.BuildFront();
    if (run.m_IsFull) run.AddFacets();
    if (run.m_IsFull && run.m_Config.m_DeformType != DeformationType::None) {
        // The mesh is lent by reference, so the subtask has to end before the next stage touches
        // it.
        co_await run.CR_AwaitSubTask(run.m_Stages.CR_DeformMesh(run.m_Mesh, seed));
        run.m_Outline.DebugLog("finished deforming mesh");
    }
    if (run.m_IsFull && run.m_Config.m_SimplifyMesh) {
        co_await run.CR_AwaitSubTask(run.m_Stages.CR_SimplifyMesh(run.m_Mesh));
        run.m_Outline.DebugLog("finished simplifying mesh");
    }
    run.FinishShape();
    run.ColourAndStore();
    run.m_Outline.InitClipObject();
    run.m_Outline.m_ProcessingMesh = false;
}

void MeshPipeline::Begin() {
    m_Outline.m_TimeStartedProcessingMesh = std::chrono::steady_clock::now();
    m_Outline.m_ProcessingMesh = true;
    m_Outline.m_RunningSubTask = false;
    // Zero means "not measured yet": WeighInstance may fill it in below, and otherwise
    // TriangulateMesh measures the mesh itself when it needs the size. A value left from an
    // earlier run would be taken for the new shape's area.
    m_Outline.m_MeshSize2D = 0;

    m_Outline.RemoveTiles();
    ChooseStaticFlag();
    if (m_Config.m_ParentOffsetZ != 0) MoveParentToDepth();
    // The template comes before the search for a renderer, because a renderer that it brings along
    // is then found and reused instead of a new node being added.
    if (!m_Config.m_TemplateToConstructMeshAround.empty()) InstantiateTemplate();
    m_Outline.DebugLog("begin building new mesh. Source mesh original num verts: {}",
                       m_Outline.FlatMesh().positions.size());
    m_Outline.DebugLog("{}", NodeDraft::FindLastRenderer(m_Outline.GetNode(), Search::ActiveOnly)
                                 ? "Found existing generated mesh filter in children, using this one."
                                 : "No mesh filter found, creating new one.");
    SetUpRenderer(NodeDraft::Fields(*FindOrAddRenderer().node, "MeshRenderer"));
}

void MeshPipeline::ChooseStaticFlag() {
    // An endless scene overrides the setting, so the result is static only when the setting asks
    // for it and the scene has an end.
    m_Outline.m_GenerateAsStatic = m_Config.m_GenerateAsStatic && !m_Generator.IsSceneEndless();
    if (m_Generator.IsSceneEndless()) {
        Log::Info("scene is endless, so overriding flag and forcing mesh to be generated as NOT static");
    } else {
        Log::Info("scene is NOT endless, so setting static flag to same as MeshConfig: {}",
                  m_Config.m_GenerateAsStatic ? "True" : "False");
    }
}

void MeshPipeline::MoveParentToDepth() {
    const PolyMeshDraft::Place& place = m_Outline.GetPlace();
    if (!place.parent) {
        Log::Warning("Cannot apply Z offset of {} because the mesh we are generating from has no parent",
                     m_Config.m_ParentOffsetZ);
        return;
    }
    // The offset is an absolute depth, not a step. The parent's position is taken out of its own
    // frame, given the new z and taken back. If the frame above shifts z by 5 and the parent sits
    // at 2, its depth is 7; an offset of 3 gives 3 - 5 = -2 as the new local z.
    Vec4 world = place.aboveParent * Vec4(NodeDraft::Position(*place.parent), 1);
    world.z = m_Config.m_ParentOffsetZ;
    NodeDraft::SetPosition(*place.parent, glm::inverse(place.aboveParent) * world);
}

void MeshPipeline::InstantiateTemplate() {
    const std::string& path = m_Config.m_TemplateToConstructMeshAround;
    // A path whose last piece is Crate gives "Crate(Clone)". The fixed name lets the next run find
    // and replace this instance, and a name that is not empty also tells FindOrAddRenderer and
    // StoreTiles that a template is in use.
    m_InstanceName = fmt::format("{}(Clone)", LastPathPiece(path));
    if (m_Outline.GetNode()["children"].Has(m_InstanceName)) {
        m_Outline.DebugLog("Destroying the previous instance of the template first");
        NodeDraft::RemoveDescendant(m_Outline.GetNode(), m_InstanceName);
    }

    Value& instance = NodeDraft::Child(m_Outline.GetNode(), m_InstanceName);
    instance = m_Generator.ComposeTemplate(path, m_Outline.m_TemplateOverrides);
    WeighInstance(instance);
    m_Outline.DebugLog("Basing the generated mesh on {}", m_InstanceName);
}

// Only an instance with a body or a collapsing panel records the area; for others m_MeshSize2D
// stays 0. The area is that of the flat outline, before any stage has changed it.
void MeshPipeline::WeighInstance(Value& instance) {
    const float area = Util::CalculateArea(m_Outline.FlatMesh());
    if (instance.Has("RigidBody2D")) {
        m_Outline.m_MeshSize2D = area;
        m_Outline.DebugLog("Size is {}", area);
        Value& body = NodeDraft::Fields(instance, "RigidBody2D");
        // The template's mass counts as that of a standard-sized piece and grows with the area.
        // With a standard size of 100, an area of 50 and a mass of 2, the result is 1. A body
        // without a mass counts as 1.
        body.Set("mass", area / m_Generator.m_SizeOfStandardMeshForMassCalc * body["mass"].AsFloat(1));
    }
    if (instance.Has("CollapsingPanel")) {
        m_Outline.m_MeshSize2D = area;
        NodeDraft::Fields(instance, "CollapsingPanel").Set("m_MeshSize2D", area);
        Log::Info("------------- Found collapsing panel, sourcePolyMesh.m_MeshSize2D: {}", area);
    }
}

// Called once to set the renderer up and again to store the mesh, so it must lead to the same node
// both times. An existing active renderer wins; otherwise the node is made under the outline, or
// under the template's instance if there is one. The path is relative to the outline, as in
// "GeneratedMesh" or "Crate(Clone)/GeneratedMesh".
NodeDraft::Found MeshPipeline::FindOrAddRenderer() {
    Value& outline = m_Outline.GetNode();
    NodeDraft::Found found = NodeDraft::FindLastRenderer(outline, Search::ActiveOnly);
    if (found) return found;
    if (m_InstanceName.empty()) return {&NodeDraft::Child(outline, kGeneratedMesh), std::string(kGeneratedMesh)};
    return {&NodeDraft::Child(NodeDraft::Child(outline, m_InstanceName), kGeneratedMesh),
            fmt::format("{}/{}", m_InstanceName, kGeneratedMesh)};
}

void MeshPipeline::SetUpRenderer(Value& renderer) {
    const Value& own = m_Outline.GetNode()["MeshRenderer"];
    // The setting's material comes first and brings its own shadow flags. Without one, all three
    // fields are copied from the outline's renderer, so material and shadows come from one source.
    // With neither, the renderer keeps what it had.
    if (!m_Config.m_Material.IsNull()) {
        renderer.Set("castShadows", m_Config.m_ShadowCastingMode != ShadowCastingMode::Off);
        renderer.Set("receiveShadows", m_Config.m_ReceiveShadows);
        renderer.Set("material", m_Config.m_Material);
        m_Outline.DebugLog("Finished Setting material of generated mesh to: {}", m_Config.m_Material.ToText());
    } else if (own.IsMap()) {
        for (const char* field : {"castShadows", "receiveShadows", "material"}) renderer.Set(field, own[field]);
        m_Outline.DebugLog("Finished copying material from polymesh. Name is : {}", own["material"].ToText());
    } else {
        Log::Error("The setting {} names no material, and {} has no renderer to take one from", m_Config.Name,
                   m_Outline.GetPlace().name);
    }
}

void MeshPipeline::BuildFront() {
    // Positions and indices are copied, so later stages leave the outline's flat mesh alone.
    // Without a front the mesh starts out empty and still passes through the remaining stages.
    if (m_Config.m_BuildMeshFront)
        m_Mesh = {.positions = m_Outline.FlatMesh().positions, .indices = m_Outline.FlatMesh().indices};
    m_Outline.DebugLog("finished creating initial mesh directly from polyMesh");
    m_Stages.ProjectUvs(m_Mesh);
    m_Outline.DebugLog("finished copying vertices to new generated mesh");
    m_VertsBefore = m_VertsAfterSubdividing = m_Mesh.positions.size();
}

void MeshPipeline::AddFacets() {
    if (m_Config.m_TriangulationMethod == TriangulationMethod::Triangulation) {
        m_Stages.TriangulateMesh(m_Mesh);
        m_Outline.DebugLog("finished triangulating. Verts before: {}, Verts after: {}", m_VertsBefore,
                           m_Mesh.positions.size());
    } else if (m_Config.m_TriangulationMethod == TriangulationMethod::SimpleSubdivision) {
        m_Stages.SubdivideMesh(m_Mesh);
    }
    // Taken whichever method ran, even none, so the closing log line compares like with like.
    m_VertsAfterSubdividing = m_Mesh.positions.size();
}

Sequence MeshPipeline::CR_AwaitSubTask(Sequence task) {
    // The handle is kept on the outline along with the flag. The wait ends as soon as either the
    // subtask lowers m_RunningSubTask or the handle stops running, so a subtask that ends early
    // does not hold the pipeline up.
    m_Outline.m_SubProcessingTask = m_Generator.Runner().Start(std::move(task));
    while (m_Outline.m_RunningSubTask && m_Outline.m_SubProcessingTask.IsRunning()) co_await NextFrame();
}

void MeshPipeline::FinishShape() {
    if (m_Config.m_ExtrudeMesh) m_Stages.ExtrudeMesh(m_Mesh, m_IsFull);
    if (m_IsFull && m_Config.m_SmoothType != SmoothType::None) m_Stages.SmoothMesh(m_Mesh);
    if (m_IsFull && m_Config.m_MakeAllVerticesUniqueForFlatShading) {
        // Smoothing is done by now, and it finds neighbours by position. Normals are not copied,
        // since they are worked out afresh just below; UVs are copied only if the setting made
        // any.
        MeshHelper::MakeAllVerticesUnique(m_Mesh, false, m_Config.m_GenerateUVs);
        m_Outline.DebugLog("finished making all vertices unique");
    }
    // Last of the shape steps, because extruding, smoothing and splitting each change what the
    // normals depend on.
    m_Stages.RecalculateNormals(m_Mesh);
}

void MeshPipeline::ColourAndStore() {
    // m_Mesh is given up here, so from now on counts and data have to come from `mesh`.
    Mesh mesh(std::move(m_Mesh));
    if (m_Config.m_GenerateVertexColours) {
        MeshColourizer::GenerateVertexColoursForMesh(mesh, &m_Config);
        m_Outline.DebugLog("finished setting vertex colours");
    }
    // Snow as a second, duplicated mesh is a choice the generator refuses: the snow of every setting here is its
    // vertex colours. The error fails the bake, so no level can ask for it.
    if (m_IsFull && m_Config.m_SnowGenType == SnowGen::DuplicatedMesh)
        Log::Error("Duplication of mesh for snow not implemented you dummy!");

    StoreTiles(mesh);
    m_Outline.DebugOutput(fmt::format(
        "---------<<< finished everything. Verts before: {}, Verts after subdividing: {}, final num verts: {}",
        m_VertsBefore, m_VertsAfterSubdividing, mesh.VertexCount()));
}

void MeshPipeline::StoreTiles(const Mesh& mesh) {
    const NodeDraft::Found renderer = FindOrAddRenderer();
    // A template's mesh is its own, and its own code may read it whole.
    const bool isPlainPiece = m_InstanceName.empty() && renderer.path.find('/') == std::string::npos;
    // Only a renderer directly below the outline, without a slash in its path, is cut, as the
    // tiles are added to the outline's own children. Anything else gets an empty list and falls
    // into the branch that stores the mesh whole.
    std::vector<MeshData> tiles = isPlainPiece ? MeshCutter::Cut(mesh.Data()) : std::vector<MeshData>{};
    if (tiles.size() <= 1) {
        NodeDraft::Fields(*renderer.node, "MeshRenderer").Set("mesh", mesh.ToValue());
        return;
    }

    // Each tile is a copy of the node, so that whatever else it holds (a recolouring, say) reaches every tile.
    const Value prototype = *renderer.node;
    // The prototype was copied out first, so adding to this map cannot disturb the node being
    // copied. Tiles of an earlier run are already gone, since Begin removes them.
    Value::Map& siblings = m_Outline.GetNode().EditMap()["children"].EditMap();
    for (size_t tile = 0; tile < tiles.size(); ++tile) {
        Value node = prototype;
        NodeDraft::Fields(node, "MeshRenderer").Set("mesh", Mesh(std::move(tiles[tile])).ToValue());
        siblings[MeshTiles::TileName(renderer.path, static_cast<int>(tile))] = std::move(node);
    }
    m_Outline.DebugLog("cut the mesh into {} tiles", tiles.size());
}

}  // namespace torvane
