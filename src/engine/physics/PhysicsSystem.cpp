#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/BoxCollider3D.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/RigidBody3D.h"
#include "engine/physics/World2D.h"

namespace torvane {

PhysicsSystem::PhysicsSystem() {
    World2D::Get().Restart();
}

void PhysicsSystem::Step() {
    World2D::Get().Step(Clock::DeltaTime());
    for (RigidBody3D* body : RigidBody3D::AllLive()) body->Step(Clock::DeltaTime());
    DeliverBoxOverlaps();
}

PhysicsSystem::BoxOverlaps PhysicsSystem::FindBoxOverlaps() {
    std::vector<BoxCollider3D*> boxes;
    for (Collider3D* collider : Collider3D::AllLive()) {
        if (auto* box = dynamic_cast<BoxCollider3D*>(collider)) boxes.push_back(box);
    }

    BoxOverlaps overlaps;
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            BoxCollider3D &older = *boxes[j], &newer = *boxes[i];
            if (!older.IsTrigger() && !newer.IsTrigger()) continue;
            if (Physics2D::LayersCollide(older.GetNode().Layer(), newer.GetNode().Layer()) && older.Overlaps(newer)) {
                overlaps[{older.Stay(), newer.Stay()}] = {older, newer};
            }
        }
    }
    return overlaps;
}

void PhysicsSystem::DeliverBoxOverlaps() {
    const auto tell = [](const BoxOverlaps& these, const BoxOverlaps& except, auto call) {
        for (const auto& [stays, boxes] : these) {
            BoxCollider3D *a = boxes.first.Get(), *b = boxes.second.Get();
            if (except.contains(stays) || !a || !b || stays != std::pair(a->Stay(), b->Stay())) continue;
            TellListeners(a->GetNode(), call, *b);
            TellListeners(b->GetNode(), call, *a);
        }
    };
    const BoxOverlaps before = std::exchange(m_BoxOverlaps, FindBoxOverlaps());
    tell(before, m_BoxOverlaps, &ITriggerListener3D::OnTriggerExit3D);
    tell(m_BoxOverlaps, before, &ITriggerListener3D::OnTriggerEnter3D);
}

}  // namespace torvane
