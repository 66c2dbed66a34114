#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Layer.h"

namespace torvane {

/// Keeps which pairs of 2D colliders touch from step to step, and tells their listeners what changed.
class ContactLedger {
public:
    /// Two colliders touching, as the first sees it.
    struct Contact {
        Contact Reversed() const {
            return {second, first, overlap, resting, point, -normal, -relativeVelocity, ownVelocity + relativeVelocity};
        }
        float ImpactSpeed() const { return Dot(normal, relativeVelocity); }

        Ref<Collider2D> first;
        Ref<Collider2D> second;
        bool overlap = false;  // of a trigger
        bool resting = false;
        Vec2 point{0};
        Vec2 normal{0};
        Vec2 relativeVelocity{0};
        Vec2 ownVelocity{0};
    };

    /// Of all the contacts of one pair in a step, the hardest stands for them.
    void Record(const Contact& contact);
    bool IsRecorded(const Collider2D& a, const Collider2D& b) const;
    /// Closes the step: exits first, then enters and stays, each with the pairs of the oldest colliders first.
    void Deliver();

    bool IsTouching(const Collider2D& collider, LayerMask layers) const;

private:
    /// The stays of the two colliders, the earlier first.
    using Pair = std::pair<uint64_t, uint64_t>;

    /// In the order of their pairs, each pair once.
    using Contacts = std::vector<std::pair<Pair, Contact>>;

    static Pair PairOf(const Collider2D& a, const Collider2D& b);
    /// False once either collider has left the world, even if it has come back since.
    static bool StillHolds(const Pair& pair, const Contact& contact);
    static bool Holds(const Contacts& contacts, const Pair& pair);

    Contacts m_Recorded;
    Contacts m_Touching;
    Contacts m_Spare;  // the room of an older list, to record the next step's in
};

}  // namespace torvane
