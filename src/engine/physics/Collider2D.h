#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace torvane {

class Outline;
struct RayHit2D;

/// A shape in the x-y plane that follows its node, mirroring included. It is part of the nearest body on or above the
/// node; without one it stands fixed.
class Collider2D : public Component {
public:
    static void Describe(Type<Collider2D>& type);

    /// A trigger stops nothing and reports what overlaps it.
    bool IsTrigger() const { return m_Trigger; }
    void SetTrigger(bool trigger);
    Vec2 Offset() const { return m_Offset; }
    void SetOffset(const Vec2& offset);
    float Friction() const { return m_Friction; }
    void SetFriction(float friction);
    float Bounce() const { return m_Bounce; }
    void SetBounce(float bounce);

    Ref<RigidBody2D> Body() const;
    /// Its body's node, or its own if it has no body.
    Node& Owner() const;

    // These two go by the shape and the node alone, so they also answer while the collider is switched off.
    Rect WorldBounds() const;
    bool Contains(const Vec2& worldPoint) const;

    /// Whether, at the last step, it touched or overlapped a collider on one of these layers.
    bool IsTouchingLayers(LayerMask layers) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { MarkStale(); }
    void OnReparented() override { MarkStale(); }
    void OnLayerChanged() override;

protected:
    /// An outline, or without one a circle of radius 1, and how it is stretched.
    struct Form {
        const Outline* outline = nullptr;
        Vec2 stretch{1};
    };

    virtual Form GetForm() const = 0;
    void Reshape();

private:
    friend class RigidBody2D;
    friend class World2D;

    /// Takes the form's points into another plane.
    using Placement = glm::mat3x2;

    Placement PlaceBy(const Mat4& matrix) const;
    Placement PlaceOnBody() const;
    void MarkStale();
    void Refresh();
    void Join(RigidBody2D* body);
    void Leave();
    void BuildFixtures();
    void RemoveFixtures();
    /// Tells the world when the fixed ground that the solver holds has changed, if this collider is part of it.
    void NoteIfGround() const;

    std::optional<RayHit2D> Raycast(const Vec2& origin, const Vec2& direction, float length);
    /// Whether a contact on one convex piece pushes in a direction that the whole outline could.
    bool CanPush(const b2Fixture& piece, const Vec2& worldPoint, const Vec2& worldNormal) const;

    bool m_Trigger = false;
    Vec2 m_Offset{0};
    float m_Friction = 0.4f;
    float m_Bounce = 0;

    /// Names one unbroken stay in the world; 0 while out of it.
    uint64_t m_Stay = 0;
    RigidBody2D* m_JoinedBody = nullptr;
    b2Body* m_Carrier = nullptr;  // the joined body's, or a fixed one of its own
    std::vector<b2Fixture*> m_Fixtures;
    std::vector<int> m_PieceOfFixture;
    std::optional<Placement> m_Placement;  // on the carrier, as the fixtures were built

    /// Of a trigger on a body: about each of its fixtures, the parts of the fixed ground that a search of the solver
    /// found in a box round it, each with the box that the solver keeps it by, kept while the fixture's box stays
    /// within that and the ground as it was.
    struct GroundNear {
        const b2Fixture* own = nullptr;
        Vec2 lower{0}, upper{0};  // of the box searched
        uint64_t groundVersion = 0;
        struct Part {
            b2Fixture* fixture = nullptr;
            Vec2 lower{0}, upper{0};  // of its box in the solver
        };
        std::vector<Part> parts;
        /// How the fixture lay at the last step, by its pose and its box in the solver, and while it lies so still,
        /// which of those parts it overlaps.
        std::optional<std::array<float, 8>> lay;
        bool areOverlapsKnown = false;
        std::vector<b2Fixture*> overlapping;
        /// Of the fixtures of bodies that it has been tested against since it came to lie so, how each lay then and
        /// whether the two overlapped, while no fixture has been made or destroyed.
        struct BodyPart {
            const b2Fixture* fixture = nullptr;
            std::array<float, 8> lay{};
            bool overlaps = false;
        };
        std::vector<BodyPart> bodyParts;
        uint64_t fixturesMade = 0;
    };
    std::vector<GroundNear> m_GroundNear;
    bool m_Stale = false;

    /// What Body() found, kept until the scenes change shape.
    struct BodyFound {
        std::optional<uint64_t> at;  // Node::ReshapesSoFar() when found
        Ref<RigidBody2D> body;
    };
    mutable BodyFound m_BodyFound;
};

}  // namespace torvane
