#pragma once

#include <array>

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
        NoteChanged();
    }
    Vec3 Size() const { return m_Size; }
    void SetSize(const Vec3& size) {
        m_Size = size;
        NoteReshaped();
        NoteChanged();
    }
    bool IsTrigger() const { return m_Trigger; }
    void SetTrigger(bool trigger) {
        m_Trigger = trigger;
        NoteChanged();
    }

    /// The box as it lies in the world now, worked out once to be tested against many others.
    struct Placement {
        bool Overlaps(const Placement& other) const;

        Vec3 center{0};
        glm::mat3 halfAxes{0};  // from the centre to the middle of three of its faces
        Vec3 reach{0};          // half the size of the world-aligned box round it
    };

    /// What testing two boxes takes from how each is turned and sized alone. It holds for as long as neither turns or
    /// changes size, however far they move, so that a box that only slides past another is tested by where it lies.
    class Facing {
    public:
        Facing(const Placement& a, const Placement& b);
        /// What a.Overlaps(b) says of a and b so turned and sized, with b lying so far from a, to the bit.
        bool Overlaps(const Vec3& apart) const;

    private:
        Vec3 m_Reaches{0};
        /// Directions square to two of their six edges, along which the boxes may be parted, and how far apart their
        /// centres must lie along each for that.
        std::array<Vec3, 15> m_Axes{};
        std::array<float, 15> m_Spans{};
    };

    Placement Placed() const;
    bool Overlaps(const BoxCollider3D& other) const { return Placed().Overlaps(other.Placed()); }

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { NoteChanged(); }
    void OnLayerChanged() override {
        Collider3D::OnLayerChanged();
        NoteChanged();
    }

private:
    friend class PhysicsSystem;

    /// Hands over the live boxes that have been moved, or changed in anything that a sweep reads, since the last time
    /// they were taken, and whether it was the same taker then. Grows whenever a box comes or goes: the boxes changed
    /// say nothing of those.
    static bool TakeChanged(const void* taker, std::vector<Ref<BoxCollider3D>>& into);
    static uint64_t ComingsSoFar() { return s_Comings; }
    void NoteChanged();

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
        size_t place = 0;         // among the boxes as that sweep holds them
        /// Names how it is turned and sized, and stays the same from sweep to sweep for as long as that does.
        uint64_t shape = 0;
    };

    Bounds LocalBounds() const override { return Bounds::Around(m_Center, m_Size); }
    std::optional<LocalHit> Intersect(const Vec3& origin, const Vec3& direction) const override;

    Vec3 m_Center{0};
    Vec3 m_Size{1};
    bool m_Trigger = false;
    Swept m_LastSwept;
    bool m_IsNotedChanged = false;

    [[clang::no_destroy]] static inline std::vector<Ref<BoxCollider3D>> s_Changed;
    static inline const void* s_ChangesTaker = nullptr;
    static inline uint64_t s_Comings = 0;
};

}  // namespace torvane
