#pragma once

#include "engine/physics/Collider3D.h"

namespace torvane {

class Mesh;

/// The front faces of a mesh, for rays to hit. Without a mesh of its own it takes the one that its node draws.
class MeshCollider final : public Collider3D {
public:
    static void Describe(Type<MeshCollider>& type);

    std::shared_ptr<const Mesh> GetMesh() const;
    void SetMesh(std::shared_ptr<const Mesh> mesh) { m_Mesh = std::move(mesh); }

private:
    Bounds LocalBounds() const override;
    std::optional<LocalHit> Intersect(const Vec3& origin, const Vec3& direction) const override;

    std::shared_ptr<const Mesh> m_Mesh;
};

}  // namespace torvane
