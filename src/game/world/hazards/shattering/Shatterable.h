#pragma once

#include "game/world/base/ITriggerable.h"
#include "game/world/base/SceneObject.h"

namespace torvane {

class Collider3D;
class Mesh;
class MeshRenderer;
struct MeshData;

/// Breaks a mesh into flying fragments, one for each triangle that is big enough. They fly away from its pivot, the
/// outer ones faster.
class Shatterable final : public SceneObject, public ITriggerable {
public:
    static void Describe(Type<Shatterable>& type);

    void Shatter(Vec2 velocityBeforeImpact = Vec2(0));
    void PerformTriggeredAction() override { Shatter(); }
    /// Fragments in flight are left to fall.
    void Reset() override;

private:
    /// Three vertices of the whole mesh.
    using Triangle = std::array<uint32_t, 3>;

    void OnCreate() override;

    Sequence CR_ShatterIntoFragments(Vec2 velocityBeforeImpact);
    std::vector<Vec2> OutlineOf(const Triangle& triangle) const;
    MeshData BuildFragmentMesh(const Triangle& triangle) const;
    void LaunchFragment(const Triangle& triangle, Vec2 velocityBeforeImpact) const;

    Ref<MeshRenderer> m_MeshRenderer;
    Ref<Collider3D> m_OriginalCollider;
    std::shared_ptr<const Mesh> m_OriginalMesh;  // as it was before any cracks
    bool m_CurrentlyShattering = false;

    float m_ExplosionForceMin = 20;  // impulse for each unit from the pivot
    float m_ExplosionForceMax = 70;
    Vec2 m_FractionOfParentsVelocityToInherit{0};
    bool m_IgnoreCollisionWithPlayer = false;
    bool m_ProcessUVs = false;
    bool m_ProcessColours = false;
    bool m_GeneratedFragmentWithDepth = false;  // a pyramid in place of a flat triangle
    float m_GeneratedFragmentThicknessMin = 0.3f;
    float m_GeneratedFragmentThicknessMax = 0.4f;
    float m_GeneratedFragmentMass = 8;
    float m_MinimumFragmentSize = 0.4f;
    int m_NumFragmentsToProcessInBatch = 0;  // to a physics step; 0 makes them all at once
    int m_NumFragmentsGeneratedMax = 50;     // it stops one past this
};

}  // namespace torvane
