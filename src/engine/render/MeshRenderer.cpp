/*
 * Submits a node's mesh to the draw list and keeps its world bounds cached. Meshes are shared
 * until EditMesh replaces the current one with a private copy. Edits made through that reference
 * raise the mesh's version, which is how WorldBounds notices them.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"

namespace torvane {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Extends<Renderer>();
    type.Property("mesh", &MeshRenderer::GetMesh, &MeshRenderer::SetMesh);
    type.Field("tint", &MeshRenderer::m_Tint);
    type.Field("extraMaterial", &MeshRenderer::m_ExtraMaterial);
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    // Setting the same mesh again keeps the right to edit it; another one may be shared.
    if (mesh != m_Mesh) m_OwnMesh = nullptr;
    m_Mesh = std::move(mesh);
    NoteChanged();
    NoteBoundsChanged();
}

Mesh& MeshRenderer::EditMesh() {
    // A second holder may have taken the pointer from GetMesh since the last edit, so the mesh is
    // copied again to keep that holder's view unchanged. Fetch the reference anew for each round
    // of edits.
    if (!m_OwnMesh || m_Mesh.use_count() > 1) {
        auto copy = m_Mesh ? std::make_shared<Mesh>(*m_Mesh) : std::make_shared<Mesh>();
        m_OwnMesh = copy.get();
        m_Mesh = std::move(copy);
        NoteChanged();
        NoteBoundsChanged();
    }
    return *m_OwnMesh;
}

Bounds MeshRenderer::DrawnBounds(Node& root) {
    Bounds bounds;
    for (const Ref<MeshRenderer>& renderer : root.GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->IsEnabled()) bounds.Include(renderer->WorldBounds());
    }
    return bounds;
}

Bounds MeshRenderer::WorldBounds() const {
    if (!m_Mesh) return {};
    const Node& node = GetNode();
    // Recomputed when either the mesh or the pose has a new version. This writes to the cache from
    // a const method, so calls on one renderer must not overlap between threads.
    if (m_Known.meshVersion != m_Mesh->Version() || m_Known.poseVersion != node.PoseVersion())
        m_Known = {m_Mesh->GetBounds().Transformed(node.LocalToWorld()), m_Mesh->Version(), node.PoseVersion()};
    return m_Known.bounds;
}

void MeshRenderer::Submit(DrawList& list) const {
    if (!m_Mesh) return;
    list.AddMesh(*m_Mesh, GetNode().LocalToWorld(), *GetMaterial(), m_Tint);
    if (m_ExtraMaterial) list.AddMesh(*m_Mesh, GetNode().LocalToWorld(), *m_ExtraMaterial, m_Tint);
}

}  // namespace torvane
