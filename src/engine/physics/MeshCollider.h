#pragma once

#include "engine/physics/Collider3D.h"

namespace torvane {

class Mesh;
class MeshRays;
class MeshRenderer;

/// The front faces of a mesh, for rays to hit. Without a mesh of its own it takes the one that its node draws.
class MeshCollider final : public Collider3D {
public:
    static void Describe(Type<MeshCollider>& type);

    std::shared_ptr<const Mesh> GetMesh() const;
    void SetMesh(std::shared_ptr<const Mesh> mesh) {
        m_Mesh = std::move(mesh);
        NoteReshaped();
    }

private:
    Bounds LocalBounds() const override;
    std::optional<LocalHit> Intersect(const Vec3& origin, const Vec3& direction) const override;

    /// The mesh that it takes now, found without counting a share of it: rays ask for it of every collider.
    const Mesh* MeshInUse() const;

    std::shared_ptr<const Mesh> m_Mesh;
    mutable Ref<MeshRenderer> m_Renderer;  // the one on its node, once looked for
    /// Its triangles in nested boxes, for the mesh as it was at that version.
    mutable std::shared_ptr<const MeshRays> m_Tree;
    mutable uint64_t m_TreeVersion = 0;
};

}  // namespace torvane
