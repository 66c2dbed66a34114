/*
 * Turns an outline of key points into a flat mesh, colliders and a clip object, and writes the
 * colliders and clip object straight into the node's description. The constructor reads the
 * PolyMesh fields into this object, and changes to them reach the node only through Store.
 * RebuildPolyMesh samples and triangulates the outline, then RebuildGeneratedMesh resolves the
 * setting and hands over to the generator. Colliders are built in the first of these for a plain
 * setting and in the second for one with a template, whose own nodes are filled instead of new
 * ones.
 */
#include "game/meshgen/authoring/PolyMeshDraft.h"

#include "game/core/Constants.h"
#include "game/meshgen/authoring/Bezier.h"
#include "game/meshgen/authoring/Contour.h"
#include "game/meshgen/authoring/MeshGenerator.h"
#include "game/meshgen/authoring/MeshHelper.h"
#include "game/meshgen/authoring/Triangulate.h"
#include "game/meshgen/common/MeshTiles.h"

namespace torvane {
namespace {

constexpr std::string_view kPolygonCollider = "PolygonCollider2D";
constexpr std::string_view kMeshCollider = "MeshCollider";
constexpr std::string_view kClipObject = "CameraClipObject";
constexpr float kClipDepth = 10;
constexpr float kFinestCurveDetail = 0.001f;

Value WithNormals(MeshData data) {
    Mesh mesh(std::move(data));
    mesh.RecalculateNormals();
    return mesh.ToValue();
}

void SetColliderPoints(Value& node, std::span<const Vec3> points) {
    Value::List list;
    for (const Vec3& point : points) list.push_back(Codec<Vec2>::Write(XY(point)));
    NodeDraft::Fields(node, kPolygonCollider).Set("points", std::move(list));
}

/// Side walls that face out of the outline whichever way it was drawn, since rays hit only the fronts of faces.
void AddBand(MeshData& mesh, std::span<const Vec3> points, float depth) {
    const uint32_t first = mesh.positions.size();
    for (const Vec3& point : points) mesh.positions.insert(mesh.positions.end(), {point + kForward * depth, point});

    const bool anticlockwise = Contour::SignedArea(points) > 0;
    const uint32_t count = mesh.positions.size() - first;
    for (uint32_t far = 0; far < count; far += 2) {
        // Vertices come in pairs, the far one first, so a and b are at the back and a + 1 and b +
        // 1 at the front. Four points make a count of 8, and the last pair, at 6, wraps round to 0
        // and closes the band.
        const uint32_t a = first + far, b = first + (far + 2) % count;
        if (anticlockwise) {
            mesh.indices.insert(mesh.indices.end(), {a, a + 1, b, b, a + 1, b + 1});
        } else {
            mesh.indices.insert(mesh.indices.end(), {a, b, a + 1, b, b + 1, a + 1});
        }
    }
}

void AddFace(MeshData& mesh, std::span<const Vec3> points, std::span<const uint32_t> triangles) {
    // The indices go first, because they are offset by the vertex count before the insertion: with
    // 8 band vertices in place, corner 2 becomes 10.
    for (const uint32_t corner : triangles) mesh.indices.push_back(mesh.positions.size() + corner);
    mesh.positions.insert(mesh.positions.end(), points.begin(), points.end());
}

/// A template's body may move, and the clip object has to go with it.
Value& ClipObjectParent(Value& outline) {
    if (outline["children"].AsMap().size() != 1) return outline;
    Value& only = outline.EditMap()["children"].EditMap().begin()->second;
    return only.Has("MeshRenderer") ? outline : only;
}

/// The renderers below the node, as one of its children would refer to them.
Value ListRenderers(Value& parent) {
    Value::List all, withoutShadow;
    for (const NodeDraft::Found& found : NodeDraft::Descendants(parent)) {
        if (!found.node->Has("MeshRenderer")) continue;
        // The list is read from a child of parent, so a path of "Body/Rock" becomes
        // "../Body/Rock".
        all.emplace_back("../" + found.path);
        if (!(*found.node)["MeshRenderer"]["castShadows"].AsBool(true)) withoutShadow.push_back(all.back());
    }
    return Value::Map{{"m_meshRenderList", all}, {"m_noShadowReshRenderList", withoutShadow}};
}

}  // namespace

PolyMeshDraft::PolyMeshDraft(MeshGenerator& generator, Place place)
    : m_Generator(generator), m_Place(std::move(place)) {
    Value fields = GetNode()["PolyMesh"];
    const auto take = [&](std::string_view key) {
        std::string text = fields[key].ToText();
        fields.EditMap().Remove(key);
        return text;
    };
    m_MeshCollider = take("m_MeshCollider");
    m_PolyCollider2D = take("m_PolyCollider2D");
    m_CameraClipObject = take("m_CameraClipObject");
    fields.EditMap().Remove("enabled");

    // A name that was written but left empty still counts as a name in ResolveConfig, unlike a
    // missing key, for which the generator is asked with no name at all.
    m_HasConfigName = fields.Has("m_MeshConfigName");
    ReadContext context;
    Codec<PolyMeshFields>::Read(fields, *this, context);
}

bool PolyMeshDraft::ResolveConfig() {
    const bool isNamed = m_HasConfigName || !m_MeshConfigName.empty();
    m_MeshConfig =
        m_Generator.GetMeshConfigFromName(isNamed ? std::optional<std::string_view>(m_MeshConfigName) : std::nullopt);
    return m_MeshConfig != nullptr;
}

void PolyMeshDraft::Store() {
    Value& stored = NodeDraft::Fields(GetNode(), "PolyMesh");
    const Value fields = Codec<PolyMeshFields>::Write(*this), defaults = Codec<PolyMeshFields>::Write({});
    for (const auto& [key, value] : fields.AsMap()) {
        // A default is left out only if the node lacks the key. A stored key has to be
        // overwritten, or a field set back to its default would keep its old value in the node.
        if (value != defaults[key] || stored.Has(key)) stored.Set(key, value);
    }

    const auto refer = [&](std::string_view key, const std::string& name) {
        stored.EditMap().Remove(key);
        if (!name.empty()) stored.Set(key, name);
    };
    refer("m_MeshCollider", m_MeshCollider);
    refer("m_PolyCollider2D", m_PolyCollider2D);
    refer("m_CameraClipObject", m_CameraClipObject);
}

std::vector<Vec3> PolyMeshDraft::GetEdgePoints() const {
    // A detail of 0.25 gives 4 samples, so a curve adds points at 0.25, 0.5 and 0.75. The floor of
    // 0.001 caps the samples at 1000 and prevents a division by 0.
    const int samples = CeilToInt(1 / std::max(m_CurveDetail, kFinestCurveDetail));
    std::vector<Vec3> points;
    for (size_t i = 0; i < m_KeyPoints.size(); ++i) {
        const Vec3 &from = m_KeyPoints[i], &to = m_KeyPoints[(i + 1) % m_KeyPoints.size()];
        points.push_back(from);
        // Segments beyond the end of either curve list are straight, so those lists may be shorter
        // than the key points.
        if (i >= m_IsCurve.size() || i >= m_CurvePoints.size() || !m_IsCurve[i]) continue;

        const Vec3 control = Bezier::Control(from, to, m_CurvePoints[i]);
        // Neither end is added here: from is already in the list, and to is the start of the next
        // segment or, for the last one, the first point.
        for (int k = 1; k < samples; ++k)
            points.push_back(Bezier::Curve(from, control, to, static_cast<float>(k) / samples));
    }
    return points;
}

void PolyMeshDraft::Roughen() {
    if (!m_MeshConfig || m_Roughness == 0) return;
    const Contour::Crags crags{m_MeshConfig->m_CragLength, m_MeshConfig->m_CragDepth * m_Roughness,
                               m_MeshConfig->m_CragDepthOnLedges};
    // The sampled curves become key points themselves, so the old curve data has to go or it would
    // bend segments it was not made for. With the roughness at 0, a second call does nothing.
    m_KeyPoints = Contour::Roughen(GetEdgePoints(), crags, m_Seed);
    m_CurvePoints.clear();
    m_IsCurve.clear();
    m_Roughness = 0;
}

void PolyMeshDraft::RecentrePivot() {
    const Vec3 pivot = WithZ(Contour::InnerPoint(GetEdgePoints()));
    for (Vec3& point : m_KeyPoints) point -= pivot;
    for (Vec3& point : m_CurvePoints) point -= pivot;
    // The matrix is built from the old position, before it is replaced. For an unrotated node at x
    // = 10 with scale 2 and a pivot of 3, the position becomes 16; the key point that was at 3 is
    // now at 0, which is still 16 in the parent.
    NodeDraft::SetPosition(GetNode(), NodeDraft::LocalMatrix(GetNode()) * Vec4(pivot, 1));
}

void PolyMeshDraft::RebuildPolyMesh() {
    m_FlatMesh = {.positions = GetEdgePoints()};
    m_FlatMesh.indices = Triangulate::Points(m_FlatMesh.positions);
    MeshHelper::ProjectUvs(m_FlatMesh, m_UVScale, m_UVPosition, m_UVRotation);

    // Whether there is a template to build around is known only once the setting is resolved, so a
    // failed lookup ends here with a flat mesh but no new colliders.
    if (m_UsingMeshGeneration && !m_MeshConfig && !ResolveConfig()) return;
    if (!BuildsAroundTemplate()) ForceRebuildCollision();
}

void PolyMeshDraft::RebuildGeneratedMesh(bool fullMehsRegeneration, bool fullDebugOutput) {
    if (m_Seed == 0) {
        Log::Info("Seed is 0 so has never been set. Generating seed and continuing with mesh generation.");
        GenerateSeed();
    }
    if (!ResolveConfig()) return;

    m_DynamicColor = m_MeshConfig->m_DynamicColor;
    m_Generator.GenerateMesh(*this, *m_MeshConfig, m_Seed, fullMehsRegeneration, fullDebugOutput);
    // A template's colliders are looked for among the node's descendants, so this waits until
    // GenerateMesh has returned.
    if (BuildsAroundTemplate()) ForceRebuildCollision();
}

void PolyMeshDraft::ForceRebuildCollision() {
    const std::vector<Vec3> points = GetEdgePoints();
    if (m_BuildCollider2D) GenerateCollider2D(points);
    if (m_BuildCollider3D) Generate3DMeshCollider(points, Triangulate::Points(points));
}

void PolyMeshDraft::GenerateCollider2D(std::span<const Vec3> points) {
    if (BuildsAroundTemplate()) {
        // A stored name that still leads to a node is kept, and otherwise the template is
        // searched. The trigger gets the same points but keeps its own layer.
        if (!FindColliderNode(m_PolyCollider2D))
            m_PolyCollider2D = FindTemplateCollider(Constants::m_CollisionMain, kPolygonCollider);
        if (Value* trigger = FindColliderNode(FindTemplateCollider(Constants::m_CollisionTrigger, kPolygonCollider)))
            SetColliderPoints(*trigger, points);
    } else if (!FindColliderNode(m_PolyCollider2D)) {
        m_PolyCollider2D = Constants::m_CollisionEnvironment2D;
        NodeDraft::Child(GetNode(), m_PolyCollider2D);
    }

    if (Value* node = FindColliderNode(m_PolyCollider2D)) {
        SetColliderPoints(*node, points);
        node->Set("layer", m_ColliderLayer);
    }
}

void PolyMeshDraft::Generate3DMeshCollider(std::span<const Vec3> points, std::span<const uint32_t> triangles) {
    if (!FindColliderNode(m_MeshCollider)) {
        if (BuildsAroundTemplate()) {
            Log::Info("Using the existing template for the 3D collision of {}", m_Place.name);
            m_MeshCollider = FindTemplateCollider("Collision_Background3D", kMeshCollider);
        } else {
            m_MeshCollider = Constants::m_CollisionEnvironment3D;
            NodeDraft::Child(GetNode(), m_MeshCollider);
        }
    }
    Value* node = FindColliderNode(m_MeshCollider);
    if (!node) return;

    // The front brings its own copies of the outline points instead of sharing the band's
    // vertices. With both flags off, the node gets an empty mesh.
    MeshData mesh;
    if (m_Collider3DBuildEdges) AddBand(mesh, points, m_Collider3DDepth);
    if (m_Collider3DBuildFront) AddFace(mesh, points, triangles);
    NodeDraft::Fields(*node, kMeshCollider).Set("mesh", WithNormals(std::move(mesh)));
    node->Set("layer", m_ColliderLayer);
}

void PolyMeshDraft::InitClipObject() {
    // Comes first, since a clip object from an earlier call would count among the children by
    // which ClipObjectParent chooses.
    NodeDraft::RemoveDescendant(GetNode(), kClipObject);
    Value& parent = ClipObjectParent(GetNode());
    Value renderers = ListRenderers(parent);
    // The box is measured from the flat mesh, so RebuildPolyMesh has to have run before.
    const Bounds bounds = Mesh(m_FlatMesh).GetBounds();

    Value& clip = NodeDraft::Child(parent, kClipObject);
    clip.Set("layer", "IgnoredFromGrappleRaycasts");
    clip.Set(kClipObject, std::move(renderers));
    clip.Set("BoxCollider3D", Value::Map{{"center", Codec<Vec3>::Write(bounds.Center())},
                                         {"size", Codec<Vec3>::Write(WithZ(XY(bounds.Size()), kClipDepth))},
                                         {"trigger", true}});
    m_CameraClipObject = kClipObject;
}

void PolyMeshDraft::RemoveAnyGeneratedMeshes() {
    m_FlatMesh = {};
    for (const NodeDraft::Found& found : NodeDraft::Descendants(GetNode())) {
        // Only the mesh goes. The renderer stays, so FindGeneratedMeshes still finds the node, and
        // as no node is added or removed, the gathered pointers remain good.
        if (found.node->Has("MeshRenderer")) NodeDraft::Fields(*found.node, "MeshRenderer").EditMap().Remove("mesh");
    }
}

std::vector<Value*> PolyMeshDraft::FindGeneratedMeshes(Search search) const {
    const NodeDraft::Found last = NodeDraft::FindLastRenderer(GetNode(), search);
    if (!last) return {};
    // A slash means that the renderer sits deeper than a direct child. It is returned alone, as
    // tiles are looked for only among direct children.
    if (last.path.find('/') != std::string::npos) return {last.node};

    const std::string first(MeshTiles::FirstTileName(last.path));
    std::vector<Value*> tiles;
    for (auto& [name, child] : GetNode().EditMap()["children"].EditMap()) {
        if (MeshTiles::FirstTileName(name) == first && child.Has("MeshRenderer")) tiles.push_back(&child);
    }
    return tiles;
}

void PolyMeshDraft::RemoveTiles() {
    if (!GetNode().Has("children")) return;
    Value::Map& children = GetNode().EditMap()["children"].EditMap();
    // Names are gathered first, so that the map does not change while it is being walked.
    std::vector<std::string> tiles;
    for (const auto& [name, child] : children) {
        if (MeshTiles::FirstTileName(name) != name) tiles.push_back(name);
    }
    for (const std::string& tile : tiles) children.Remove(tile);
}

void PolyMeshDraft::OnDuplicated() {
    // The names are emptied as the nodes go, so the rebuild below looks up or adds colliders
    // afresh.
    for (std::string* collider : {&m_MeshCollider, &m_PolyCollider2D})
        NodeDraft::RemoveDescendant(GetNode(), std::exchange(*collider, {}));
    RemoveAnyGeneratedMeshes();
    // An unknown setting stops here, with the colliders and meshes already removed and the copied
    // seed unchanged.
    if (m_UsingMeshGeneration && !ResolveConfig()) return;

    RebuildPolyMesh();
    GenerateSeed();
    RebuildGeneratedMesh(false, false);
}

void PolyMeshDraft::GenerateSeed() {
    // Starts at 1, because RebuildGeneratedMesh takes 0 for a seed that was never set.
    m_Seed = m_Generator.Seeds().Range(1, kHighestSeed + 1);
}

void PolyMeshDraft::DebugOutput(std::string_view text) const {
    const std::chrono::duration<float> elapsed = std::chrono::steady_clock::now() - m_TimeStartedProcessingMesh;
    Log::Info("{:.3f} {}: {}", elapsed.count(), m_Place.name, text);
}

bool PolyMeshDraft::BuildsAroundTemplate() const {
    return m_UsingMeshGeneration && m_MeshConfig && !m_MeshConfig->m_TemplateToConstructMeshAround.empty();
}

std::string PolyMeshDraft::FindTemplateCollider(std::string_view name, std::string_view collider) const {
    const NodeDraft::Found found = NodeDraft::FindDescendant(GetNode(), name);
    if (!found) {
        Log::Info("The template of {} has no \"{}\", so that collision is not generated", m_Place.name, name);
    } else if (!found.node->Has(collider)) {
        Log::Warning("\"{}\" in the template of {} has no {}, so it is ignored", name, m_Place.name, collider);
    } else {
        return std::string(name);
    }
    return {};
}

Value* PolyMeshDraft::FindColliderNode(const std::string& name) const {
    // The stored name may be a path, but only its last piece is compared, and the first descendant
    // of that name is taken.
    return name.empty() ? nullptr : NodeDraft::FindDescendant(GetNode(), LastPathPiece(name)).node;
}

}  // namespace torvane
