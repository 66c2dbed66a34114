/*
 * Gives the physics tests a component that records touches as text and a fixture that sets gravity
 * and spawns nodes from short strings. A test adds a ContactDiary to a node, steps the engine and
 * compares what Take returns.
 */
#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/RigidBody2D.h"
#include "support/EngineTest.h"

namespace torvane {

/// Writes down what touches its node.
class ContactDiary final : public Component,
                           public ICollisionListener2D,
                           public ITriggerListener2D,
                           public ITriggerListener3D,
                           public IPickListener {
public:
    std::vector<std::string> Take() { return std::exchange(m_Lines, {}); }

    void OnCollisionEnter2D(const Collision2D& collision) override {
        lastHit = collision;
        Note("hit " + collision.node->Name());
    }
    // Stays are counted and not written down, so a resting contact does not flood the lines.
    void OnCollisionStay2D(const Collision2D&) override { ++stays; }
    void OnCollisionExit2D(const Collision2D& collision) override { Note("part " + collision.node->Name()); }
    void OnTriggerEnter2D(Collider2D& other) override { Note("enter " + other.GetNode().Name()); }
    void OnTriggerExit2D(Collider2D& other) override { Note("exit " + other.GetNode().Name()); }
    void OnTriggerEnter3D(Collider3D& other) override { Note("enter " + other.GetNode().Name()); }
    void OnTriggerExit3D(Collider3D& other) override { Note("exit " + other.GetNode().Name()); }
    void OnPickDown() override { Note("down"); }
    void OnPickDrag() override { Note("drag"); }
    void OnPickUp() override { Note("up"); }

    Collision2D lastHit;
    int stays = 0;
    // Runs inside the engine's own call after every written line, exits and picks included, so a
    // test can change the scene in the middle of a dispatch.
    std::function<void()> react;

private:
    void Note(std::string line) {
        // The line is stored first, so it is kept whatever the reaction does.
        m_Lines.push_back(std::move(line));
        if (react) react();
    }

    std::vector<std::string> m_Lines;
};

class PhysicsTest : public EngineTest {
public:
    // A round 10 makes a free fall cover about 5 in the first second.
    PhysicsTest() { Physics2D::SetGravity({0, -10}); }

    /// A cup 6 wide and 4 high, with walls and a floor 1 thick. The middle of its underside is at the origin.
    static constexpr auto kCup =
        "PolygonCollider2D: {points: [[-3, 4], [-2, 4], [-2, 1], [2, 1], [2, 4], [3, 4], [3, 0], [-3, 0]]}";

    static Ref<Node> Add(const std::string& name, const std::string& keys, Ref<Node> parent = {}) {
        return Spawn(fmt::format("{{name: {}, {}}}", name, keys), parent);
    }
    // The keys have to put the RigidBody2D on the node itself; one on a child is not looked for.
    static Ref<RigidBody2D> AddBody(const std::string& name, const std::string& keys, Ref<Node> parent = {}) {
        return Add(name, keys, parent)->GetComponent<RigidBody2D>();
    }
};

}  // namespace torvane
