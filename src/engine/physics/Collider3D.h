#pragma once

#include "engine/physics/Physics3D.h"
#include "engine/render/ListedComponent.h"

namespace torvane {

/// A shape that 3D rays can hit. It follows its node, mirroring included, and stops nothing.
class Collider3D : public ListedComponent<Collider3D> {
public:
    static void Describe(Type<Collider3D>& type) { type.Order(kEngineOrder); }

    Bounds WorldBounds() const { return LocalBounds().Transformed(GetNode().LocalToWorld()); }
    std::optional<RayHit3D> Raycast(const Ray& ray, float length);
    /// An upright box around it, a little wider than the shape, made again only once it has moved or changed its
    /// shape; empty if it has no shape.
    const Bounds& ReachBox() const;
    /// False only if the ray, of length 1, cannot hit within that length a collider of that reach box: the cheap test
    /// before Raycast.
    static bool MayBeHit(const Bounds& reach, const Ray& ray, float length);
    /// Grows whenever a collider is switched on or off, given another shape by its own setters or moved to another
    /// layer.
    static uint64_t ChangesSoFar() { return s_Changes; }

    /// Names one unbroken stay in the world; 0 while out of it.
    uint64_t Stay() const { return m_Stay; }

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

    struct LocalHit {
        float along = 0;  // in lengths of the direction
        Vec3 normal{0};
    };
    /// Where a line enters a box, which is behind its origin if it starts inside. Nothing if it misses.
    static std::optional<LocalHit> EnterBox(const Bounds& box, const Vec3& origin, const Vec3& direction);

protected:
    static void NoteReshaped() { ++s_Changes; }
    virtual Bounds LocalBounds() const = 0;
    virtual std::optional<LocalHit> Intersect(const Vec3& origin, const Vec3& direction) const = 0;

private:
    uint64_t m_Stay = 0;

    struct Reach {
        bool isKnown = false;
        uint32_t poseVersion = 0;
        Bounds local;
        Bounds world;
    };
    mutable Reach m_Reach;
    static inline uint64_t s_Changes = 0;
};

}  // namespace torvane
