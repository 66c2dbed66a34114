// The solver behind the 2D components. Only this folder includes this header.
#pragma once

#include <box2d/box2d.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactLedger.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"

namespace torvane {

class WeldJoint2D;

inline b2Vec2 ToSolver(const Vec2& v) {
    return {v.x, v.y};
}
inline Vec2 FromSolver(const b2Vec2& v) {
    return {v.x, v.y};
}

/// Radians about z, such that what remains of the rotation is a pure tilt out of the plane.
float PlaneAngle(const Quat& rotation);
/// Moves a body at once, and wakes it and whatever it touched.
void Teleport(b2Body& body, const Vec2& position, float radians);

/// The one 2D world. Changes to nodes and colliders are noted as they happen, and reach the solver in Sync.
class World2D final : b2ContactFilter, b2ContactListener {
public:
    static World2D& Get();

    /// Reads settings/Physics, and if nothing is in the world starts it afresh so that runs repeat exactly.
    void Restart();
    void Sync();
    void Step(float seconds);

    b2World& Solver() { return *m_Solver; }
    const ContactLedger& Contacts() const { return m_Contacts; }
    bool LayersCollide(int a, int b) const { return !m_IgnoredLayers[a].Contains(b); }
    /// Changes whenever which layers collide may have.
    uint64_t LayerRulesVersion() const { return m_LayerRulesVersion; }

    /// Nearest first.
    std::vector<RayHit2D> Raycast(const Vec2& origin, const Vec2& direction, float length, LayerMask layers,
                                  Triggers triggers);
    /// The nearest of those, without working out the others.
    std::optional<RayHit2D> RaycastFirst(const Vec2& origin, const Vec2& direction, float length, LayerMask layers,
                                         Triggers triggers);
    /// See Physics2D::RayFan. Fans do not nest.
    void OpenFan(const Vec2& origin, float reach);
    void CloseFan() { m_Fan.reset(); }
    std::vector<Ref<Collider2D>> OverlapCircle(const Vec2& center, float radius, LayerMask layers, Triggers triggers);
    std::vector<Ref<Collider2D>> OverlapCircleAmong(std::span<Collider2D* const> colliders, const Vec2& center,
                                                    float radius);

    /// These keep the world's lists. Adding a body again puts it in its new place in the order.
    void Add(RigidBody2D& body);
    void Remove(RigidBody2D& body);
    void Add(WeldJoint2D& joint) { m_Joints.push_back(&joint); }
    void Remove(WeldJoint2D& joint) { std::erase(m_Joints, &joint); }
    void ListAsTrigger(Collider2D& collider, bool listed);
    void NoteMoved(RigidBody2D& body) { m_MovedBodies.emplace_back(body); }
    void NoteStale(Collider2D& collider) { m_StaleColliders.emplace_back(collider); }
    uint64_t NewStay() { return ++m_LastStay; }
    /// Fixtures of colliders of no body were made, moved or destroyed.
    void NoteGroundChanged() {
        ++m_GroundVersion;
        NoteFixturesChanged();
    }
    /// Some fixture was made, moved, destroyed, switched on or off.
    void NoteFixturesChanged() { ++m_FixturesVersion; }
    /// Some fixture was made or destroyed, or some body came, went or was switched on or off.
    void NoteFixturesMade() {
        ++m_FixturesMade;
        NoteFixturesChanged();
    }
    static uint64_t StayOf(const Collider2D& collider) { return collider.m_Stay; }

private:
    struct ListedBody {
        int depth = 0;
        RigidBody2D* body = nullptr;
    };

    World2D() { Restart(); }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* before) override;
    void Record(b2Contact& contact);
    void RecordRestingContacts();
    void RecordOverlaps(Collider2D& trigger);
    /// The fixtures of the bodies, with the bounds of all their parts, for the triggers to test.
    void ListBodyFixtures();

    std::unique_ptr<b2World> m_Solver;
    std::array<LayerMask, kLayerCount> m_IgnoredLayers{};
    ContactLedger m_Contacts;
    /// Parents first, because moving a parent's node moves its children's.
    std::vector<ListedBody> m_Bodies;
    std::vector<WeldJoint2D*> m_Joints;
    std::vector<Collider2D*> m_Triggers;
    std::vector<std::pair<b2Fixture*, b2AABB>> m_BodyFixtures;
    uint64_t m_BodyFixturesListedAt = 0;   // m_FixturesMade when they were last listed afresh
    float m_WidestBodyFixture = 0;         // along x
    bool m_AreBodyFixturesAlongX = false;  // in the order in which they begin along x
    std::vector<Ref<RigidBody2D>> m_MovedBodies;
    std::vector<Ref<Collider2D>> m_StaleColliders;
    /// The fixtures of the world within a reach of one point by the directions in which they lie from there, as they
    /// were when it was made: in each of so many equal turns about the point, those that may lie that way, nearest
    /// first.
    struct Fan {
        static constexpr int kTurns = 512;
        static int TurnOf(float bearing) { return static_cast<int>(std::floor(bearing / (2 * kPi) * kTurns)); }
        struct Listed {
            b2Fixture* fixture = nullptr;
            int child = 0;
            /// How far its box lies from the point: a ray that stops nearer cannot cross it.
            float distance = 0;
            /// Its collider's layer and whether that is a trigger, which a search asks of it: a change to either is
            /// noted as one to the fixtures.
            int layer = 0;
            bool isTrigger = false;
        };
        Vec2 origin{0};
        /// The longest ray that it serves: what lies further cannot stop such a ray, nor be met by it.
        float reach = kInfinity;
        uint64_t fixturesVersion = 0;
        /// Turn by turn: those of a turn start where the turn's number says.
        std::vector<Listed> fixtures;
        std::array<int, kTurns + 1> starts{};
    };
    /// Where the solver's own search would report a fixture that the ray crosses, as its share of the ray; a fixture
    /// that a search of those layers and triggers does not count, whose report would change nothing, is passed by
    /// untested.
    template <class Visitor>
    bool CastFromFan(const b2Vec2& from, const b2Vec2& to, LayerMask layers, Triggers triggers, Visitor& visit) const;

    std::optional<Fan> m_Fan;
    uint64_t m_LastStay = 0;
    uint64_t m_FixturesVersion = 0;
    uint64_t m_FixturesMade = 1;
    uint64_t m_GroundVersion = 1;
    uint64_t m_LayerRulesVersion = 0;
};

}  // namespace torvane
