/*
 * Swaps a whole mesh for loose physics bodies cut along its own triangles. Shatter starts a
 * sequence that switches the collider off, walks the index list three at a time and has
 * LaunchFragment fit out a pooled fragment for each triangle that passes the size test. The
 * geometry comes from the mesh taken in OnCreate, so a mesh put into the renderer later does not
 * affect the pieces. The renderer goes off after the last launch, and Reset brings it and the
 * collider back. m_CurrentlyShattering keeps two runs from overlapping.
 */
#include "game/world/hazards/shattering/Shatterable.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/level/LevelManager.h"
#include "game/core/util/GeometryUtil.h"
#include "game/world/hazards/CollapsingPanel.h"
#include "game/world/hazards/shattering/ShatterableFregment.h"
#include "game/world/hazards/shattering/ShatterableFregmentFactory.h"

namespace torvane {
namespace {

/// Closes the back of a single triangle with three faces that meet behind it.
void AddPyramid(MeshData& mesh, float height) {
    // Copies, since the pushes below can move the vector's storage. The cross product points away
    // from the front: a (0,0,0), b (0,1,0), c (1,0,0) gives (0,0,1), so a height of 0.3 puts the
    // apex at z = 0.3, behind a face seen from negative z.
    const Vec3 a = mesh.positions[0], b = mesh.positions[1], c = mesh.positions[2];
    const Vec3 apex = Util::FindCentreOfTriangle(a, b, c) + Normalized(Cross(b - c, a - c)) * height;
    // Copied because a vector cannot insert a range of itself. Without UVs this is empty and
    // nothing is added below, so the mesh ends with 12 UVs or none.
    const std::vector<Vec2> frontUvs = mesh.uvs;
    // Each pair runs along a front edge backwards, which keeps the winding facing outwards. The
    // sides share no vertices, so each has a flat normal of its own, and the mesh grows from 3
    // vertices to 12.
    for (const auto& [from, to] : {std::pair{b, a}, {a, c}, {c, b}}) {
        for (const Vec3& corner : {apex, from, to}) {
            mesh.indices.push_back(mesh.positions.size());
            mesh.positions.push_back(corner);
            mesh.normals.push_back(Util::CalculateTriangleNormal(apex, from, to));
        }
        mesh.uvs.insert(mesh.uvs.end(), frontUvs.begin(), frontUvs.end());
    }
}

}  // namespace

REGISTER_COMPONENT(Shatterable);

void Shatterable::Describe(Type<Shatterable>& type) {
    type.Extends<SceneObject>();
    type.Field("m_MeshRenderer", &Shatterable::m_MeshRenderer);
    type.Field("m_OriginalCollider", &Shatterable::m_OriginalCollider);
    type.Field("m_ExplosionForceMin", &Shatterable::m_ExplosionForceMin);
    type.Field("m_ExplosionForceMax", &Shatterable::m_ExplosionForceMax);
    type.Field("m_FractionOfParentsVelocityToInherit", &Shatterable::m_FractionOfParentsVelocityToInherit);
    type.Field("m_IgnoreCollisionWithPlayer", &Shatterable::m_IgnoreCollisionWithPlayer);
    type.Field("m_ProcessUVs", &Shatterable::m_ProcessUVs);
    type.Field("m_ProcessColours", &Shatterable::m_ProcessColours);
    type.Field("m_GeneratedFragmentWithDepth", &Shatterable::m_GeneratedFragmentWithDepth);
    type.Field("m_GeneratedFragmentThicknessMin", &Shatterable::m_GeneratedFragmentThicknessMin);
    type.Field("m_GeneratedFragmentThicknessMax", &Shatterable::m_GeneratedFragmentThicknessMax);
    type.Field("m_GeneratedFragmentMass", &Shatterable::m_GeneratedFragmentMass);
    type.Field("m_MinimumFragmentSize", &Shatterable::m_MinimumFragmentSize);
    type.Field("m_NumFragmentsToProcessInBatch", &Shatterable::m_NumFragmentsToProcessInBatch);
    type.Field("m_NumFragmentsGeneratedMax", &Shatterable::m_NumFragmentsGeneratedMax);
}

void Shatterable::OnCreate() {
    SceneObject::OnCreate();
    if (m_MeshRenderer) m_OriginalMesh = m_MeshRenderer->GetMesh();
    if (!m_OriginalMesh) {
        Log::Warning("No mesh renderer found on object {}", GetNode().Name());
        m_OriginalMesh = std::make_shared<Mesh>();  // it still breaks, into nothing
    }
}

void Shatterable::Reset() {
    SceneObject::Reset();
    StopAllSequences();
    // A run stopped between batches does not reach the line that clears the flag. Left set, it
    // would turn the next Shatter away.
    m_CurrentlyShattering = false;
    if (m_MeshRenderer) m_MeshRenderer->SetEnabled(true);
    if (m_OriginalCollider) m_OriginalCollider->SetEnabled(true);
}

void Shatterable::Shatter(Vec2 velocityBeforeImpact) {
    if (!GetNode().IsActive()) return RunToEnd(CR_ShatterIntoFragments(velocityBeforeImpact));
    StartSequence(CR_ShatterIntoFragments(velocityBeforeImpact));
}

Sequence Shatterable::CR_ShatterIntoFragments(Vec2 velocityBeforeImpact) {
    // Sets the flag and reads its old value in one step, so a second call ends here before it
    // touches the collider or launches anything.
    if (std::exchange(m_CurrentlyShattering, true)) {
        co_return Log::Warning("Currently shattering object {}, cannot shatter it again till it's finished shattering.",
                               GetNode().Name());
    }
    if (m_OriginalCollider) m_OriginalCollider->SetEnabled(false);
    // The climber is likely to be hanging right under a panel.
    if (GetNode().Parent() && GetNode().GetComponentInParents<CollapsingPanel>()) m_IgnoreCollisionWithPlayer = true;

    const std::vector<uint32_t>& indices = m_OriginalMesh->Indices();
    int count = 0;
    for (size_t first = 0; first < indices.size() && count <= m_NumFragmentsGeneratedMax; first += 3) {
        const Triangle triangle{indices[first], indices[first + 1], indices[first + 2]};
        const std::vector<Vec2> corners = OutlineOf(triangle);
        // A triangle that is too small counts neither towards the limit nor towards the batch.
        if (!Util::AreTheEdgesOfThisTriangleBigEnough(corners[0], corners[1], corners[2], m_MinimumFragmentSize))
            continue;

        LaunchFragment(triangle, velocityBeforeImpact);
        ++count;
        // A batch of 10 pauses after the 10th fragment, the 20th and so on. The first test also
        // keeps a batch of 0 from being used as a divisor.
        if (m_NumFragmentsToProcessInBatch > 0 && count % m_NumFragmentsToProcessInBatch == 0)
            co_await NextPhysicsStep();
    }
    if (m_MeshRenderer) m_MeshRenderer->SetEnabled(false);
    m_CurrentlyShattering = false;
}

std::vector<Vec2> Shatterable::OutlineOf(const Triangle& triangle) const {
    const std::vector<Vec3>& positions = m_OriginalMesh->Positions();
    return {XY(positions[triangle[0]]), XY(positions[triangle[1]]), XY(positions[triangle[2]])};
}

MeshData Shatterable::BuildFragmentMesh(const Triangle& triangle) const {
    const MeshData& whole = m_OriginalMesh->Data();
    MeshData mesh{.indices = {0, 1, 2}};
    for (const uint32_t vertex : triangle) {
        mesh.positions.push_back(whole.positions[vertex]);
        mesh.normals.push_back(whole.normals.empty() ? -kForward : whole.normals[vertex]);
        if (m_ProcessUVs && !whole.uvs.empty()) mesh.uvs.push_back(whole.uvs[vertex]);
    }
    if (m_GeneratedFragmentWithDepth) {
        AddPyramid(mesh, Random().Range(m_GeneratedFragmentThicknessMin, m_GeneratedFragmentThicknessMax));
    } else {
        // The same three vertices wound the other way, so that a flat piece has a back face too.
        mesh.indices.insert(mesh.indices.end(), {2, 1, 0});
    }
    // This has to follow the step that adds depth, as the list must match the vertex count, 3 or
    // 12. The whole piece takes the colour of the mesh's first vertex.
    if (m_ProcessColours && !whole.colors.empty()) mesh.colors.assign(mesh.positions.size(), whole.colors.front());
    return mesh;
}

void Shatterable::LaunchFragment(const Triangle& triangle, Vec2 velocityBeforeImpact) const {
    const Ref<ShatterableFregment> fragment = ShatterableFregmentFactory::Get();
    if (!fragment) return;

    const LevelManager& level = *LevelManager::instance;
    Node& node = fragment->GetNode();
    node.SetLayer(m_IgnoreCollisionWithPlayer ? level.m_LayerForCollapsingPanelShatterFragments
                                              : level.m_LayerForStalactiteShatterFragments);
    // The whole world pose, or the pieces of a toppled or mirrored thing would not start where it was.
    node.SetPosition(GetNode().Position());
    node.SetRotation(GetNode().Rotation());
    node.SetLocalScale(GetNode().WorldScale());

    // The outline and the vertices stay in the space of the whole mesh. The pose copied above puts
    // them where they were, and leaves the old pivot as the fragment's origin.
    const std::vector<Vec2> corners = OutlineOf(triangle);
    fragment->m_meshRenderer->SetMesh(std::make_shared<Mesh>(BuildFragmentMesh(triangle)));
    // The renderer needs no null check: without one OnCreate stores an empty mesh, and the loop
    // has no triangle to launch.
    fragment->m_meshRenderer->SetMaterial(m_MeshRenderer->GetMaterial());
    fragment->m_collider->SetPoints(corners);

    RigidBody2D& body = *fragment->m_rigibody2D;
    const Vec2 fromPivot = XY(node.PointToWorld(WithZ(corners[0]))) - node.Position2D();
    // The order counts: setting the velocity after the impulse would wipe it out, and the impulse
    // is divided by the mass. A first corner 2 units from the pivot gets 40 to 140 by default,
    // which on a mass of 8 adds 5 to 17.5 units per second.
    body.SetVelocity(velocityBeforeImpact * m_FractionOfParentsVelocityToInherit);
    body.SetMass(m_GeneratedFragmentMass);
    body.AddImpulse(fromPivot * Random().Range(m_ExplosionForceMin, m_ExplosionForceMax));
}

}  // namespace torvane
