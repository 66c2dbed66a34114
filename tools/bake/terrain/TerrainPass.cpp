#include "bake/terrain/TerrainPass.h"

#include <thread>

#include "bake/BakeError.h"
#include "game/meshgen/authoring/Contour.h"

namespace torvane {
namespace {

constexpr std::string_view kManager = "MeshGenerationManager";

/// The generator logs its errors and carries on, but a bake must stop at them. Other threads bake other files.
class ErrorTrap {
public:
    const std::string& First() const { return m_First; }

private:
    void Hear(const LogLine& line) {
        if (std::this_thread::get_id() == m_Thread && line.level >= LogLevel::Error && m_First.empty())
            m_First = line.text;
    }

    std::thread::id m_Thread = std::this_thread::get_id();
    std::string m_First;
    LogListener m_Listener{[this](const LogLine& line) { Hear(line); }};
};

/// The fields of the first such component at or below the node.
const Value* FindComponent(const Value& node, std::string_view component) {
    if (node.Has(component)) return &node[component];
    for (const auto& [name, child] : node["children"].AsMap()) {
        if (const Value* found = FindComponent(child, component)) return found;
    }
    return nullptr;
}

MeshGeneratorSettings ReadSettings(const Value& description, const MeshGenerator::Compose& compose) {
    const Value* own = FindComponent(description, kManager);
    ReadContext context;
    return Decode<MeshGeneratorSettings>(own ? *own : compose(Value::Map{{"use", "Terrain/Generator"}})[kManager],
                                         context);
}

/// Depends on the outline and its place alone, so that editing the rest of a level leaves this piece as it was.
int SeedFor(const PolyMeshDraft& outline) {
    const Value* parent = outline.GetPlace().parent;
    std::vector<Vec3> points = outline.m_KeyPoints;
    points.push_back(NodeDraft::Position(parent ? *parent : outline.GetNode()));

    RandomStream mix;
    for (const Vec3& point : points) {
        for (const float coordinate : {point.x, point.y})
            mix = RandomStream(mix.Bits() ^ std::bit_cast<uint32_t>(coordinate));
    }
    return mix.Range(1, PolyMeshDraft::kHighestSeed + 1);
}

void BuildOutline(MeshGenerator& generator, PolyMeshDraft& outline) {
    if (!Contour::IsSimple(outline.GetEdgePoints()))
        return Log::Error("the outline crosses or touches itself, or has fewer than three points");
    if (outline.m_UsingMeshGeneration && !outline.ResolveConfig()) return;

    if (outline.m_Seed == 0) outline.m_Seed = SeedFor(outline);
    outline.Roughen();
    if (outline.m_AutoRecentrePivotOnEdit) outline.RecentrePivot();

    // No collider is ever taken away again, so a plain piece must not begin with the default one. A template's piece
    // does: that is how it gets both kinds.
    const MeshGeneratorConfig* config = outline.m_MeshConfig;
    if (config && config->m_TemplateToConstructMeshAround.empty()) MeshGenerator::CopyColliderMode(outline, *config);
    outline.RebuildPolyMesh();
    if (config) {
        outline.RebuildGeneratedMesh(true, outline.m_FullDebugLogOnGenerateJustThisMesh);
        generator.Runner().RunToEnd();
        MeshGenerator::RebuildCollision(outline, *config);
    }
    outline.Store();
}

}  // namespace

void BuildTerrain(Value& description, MeshGenerator::Top top, const MeshGenerator::Compose& compose) {
    if (!FindComponent(description, "PolyMesh")) return;

    const ErrorTrap errors;
    MeshGenerator generator(ReadSettings(description, compose), description, top, compose);
    if (!errors.First().empty()) throw BakeError(description, errors.First());

    for (PolyMeshDraft& outline : generator.Outlines()) {
        const Origin origin = outline.GetNode()["PolyMesh"]["m_KeyPoints"].GetOrigin();
        BuildOutline(generator, outline);
        if (!errors.First().empty()) throw BakeError(origin, outline.GetPlace().name + ": " + errors.First());
    }
}

}  // namespace torvane
