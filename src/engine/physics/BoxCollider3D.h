#pragma once

#include "engine/physics/Collider3D.h"

namespace torvane {

/// A box for rays and the pointer to hit. As a trigger it also reports the other boxes that overlap it.
class BoxCollider3D final : public Collider3D {
public:
    static void Describe(Type<BoxCollider3D>& type);

    Vec3 Center() const { return m_Center; }
    void SetCenter(const Vec3& center) {
        m_Center = center;
        NoteReshaped();
    }
    Vec3 Size() const { return m_Size; }
    void SetSize(const Vec3& size) {
        m_Size = size;
        NoteReshaped();
    }
    bool IsTrigger() const { return m_Trigger; }
    void SetTrigger(bool trigger) { m_Trigger = trigger; }

    /// The box as it lies in the world now, worked out once to be tested against many others.
    struct Placement {
        bool Overlaps(const Placement& other) const;

        Vec3 center{0};
        glm::mat3 halfAxes{0};  // from the centre to the middle of three of its faces
        Vec3 reach{0};          // half the size of the world-aligned box round it
    };

    Placement Placed() const;
    bool Overlaps(const BoxCollider3D& other) const { return Placed().Overlaps(other.Placed()); }

private:
    friend class PhysicsSystem;

    /// The box as the last sweep of the trigger boxes met it.
    struct Swept {
        uint64_t sweep = 0;
        uint64_t stay = 0;
        Placement placed;
        uint32_t poseVersion = 0;  // of the node, when it was placed so
        Vec3 center{0}, size{0};
        bool trigger = false;
        int layer = 0;
        bool isAsBefore = false;  // as the sweep before it of the same system met it
    };

    Bounds LocalBounds() const override { return Bounds::Around(m_Center, m_Size); }
    std::optional<LocalHit> Intersect(const Vec3& origin, const Vec3& direction) const override;

    Vec3 m_Center{0};
    Vec3 m_Size{1};
    bool m_Trigger = false;
    Swept m_LastSwept;
};

}  // namespace torvane
