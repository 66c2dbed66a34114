#pragma once

#include "engine/physics/RigidBody2D.h"
#include "game/climber/PlayerController.h"
#include "game/core/level/LevelManager.h"
#include "game/world/animals/MountainCat.h"
#include "play/PlayTest.h"

namespace torvane {

/// The animal yard: goats, a cat, an avalanche and a stick of dynamite, with the climber hanging from the snow above.
class AnimalYardTest : public PlayTest {
protected:
    template <class T>
    static T& Named(const std::string& name) {
        return *Scenes::FindNode("Hazards/" + name)->GetComponent<T>();
    }
    static PlayerController& Climber() { return *LevelManager::instance->m_Player; }
    static MountainCat& Cat() { return Named<MountainCat>("Cat"); }

    void SetUp() override {
        EnterLevel("AnimalYard");
        PlayerController::OnPlayerKilled.Subscribe(&Game(), [this](CauseOfDeath cause, float) { m_Death = cause; });
        BeginClimb();
    }

    /// Hooks the snow above the start, out of every animal's reach.
    void BeginClimb() {
        Game().TapWorld({0, 22});
        Game().RunSeconds(2);
    }

    static void Drop(PhysicalObject& object, Vec2 position) {
        object.m_RigidBody->SetPosition(position);
        object.m_RigidBody->SetVelocity(Vec2(0));
    }

    static void DropClimber(Vec2 position) {
        Climber().DisconnectFromGrapple();
        Drop(Climber(), position);
    }

    std::optional<CauseOfDeath> m_Death;
};

}  // namespace torvane
