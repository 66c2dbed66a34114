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
    /// False only if the ray, of length 1, cannot hit it within that length: the cheap test before Raycast, by an
    /// upright box around it that is made again only once it has moved or changed its shape.
    bool MayBeHit(const Ray& ray, float length) const;
    /// That upright box, a little wider than the shape; empty if it has no shape.
    const Bounds& ReachBox() const;
    /// Grows whenever a collider is switched on or off or given another shape by its own setters.
    static uint64_t ChangesSoFar() { return s_Changes; }

    /// Names one unbroken stay in the world; 0 while out of it.
    uint64_t Stay() const { return m_Stay; }

    void OnEnable() override;
    void OnDisable() override;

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
