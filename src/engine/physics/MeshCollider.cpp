/*
 * Finds where a ray meets a mesh, either its own or the one its node's renderer draws. Both the
 * bounds and the hit test take the mesh from MeshInUse, and the search tree is built only when a
 * ray first needs it.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/MeshRays.h"
#include "engine/render/MeshRenderer.h"

namespace torvane {

REGISTER_COMPONENT(MeshCollider);

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Extends<Collider3D>();
    type.Field("mesh", &MeshCollider::m_Mesh);
}

std::shared_ptr<const Mesh> MeshCollider::GetMesh() const {
    if (m_Mesh) return m_Mesh;
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    return renderer ? renderer->GetMesh() : nullptr;
}

const Mesh* MeshCollider::MeshInUse() const {
    if (m_Mesh) return m_Mesh.get();
    // Looks again if the renderer is gone or sits on another node.
    if (!m_Renderer || &m_Renderer->GetNode() != &GetNode()) m_Renderer = GetComponent<MeshRenderer>();
    return m_Renderer ? m_Renderer->GetMesh().get() : nullptr;
}

Bounds MeshCollider::LocalBounds() const {
    const Mesh* mesh = MeshInUse();
    return mesh ? mesh->GetBounds() : Bounds{};
}

std::optional<Collider3D::LocalHit> MeshCollider::Intersect(const Vec3& origin, const Vec3& direction) const {
    const Mesh* mesh = MeshInUse();
    // A line that misses the whole box returns before any tree is built.
    if (!mesh || !EnterBox(mesh->GetBounds(), origin, direction)) return std::nullopt;
    // The tree holds copies of the corners, so a new mesh version calls for a new tree.
    if (!m_Tree || m_TreeVersion != mesh->Version()) {
        m_Tree = std::make_shared<const MeshRays>(*mesh);
        m_TreeVersion = mesh->Version();
    }
    const std::optional<MeshRays::Hit> hit = m_Tree->Nearest(origin, direction);
    return hit ? std::optional(LocalHit{hit->along, hit->normal}) : std::nullopt;
}

}  // namespace torvane
