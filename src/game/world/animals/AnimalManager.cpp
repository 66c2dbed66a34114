/*
 * Rations idle calls by distance. The animals are gathered once at the start; in each frame the
 * right to call is withdrawn from a whole kind, then handed to its two nearest idle members, goats
 * and cats being ranked apart.
 */
#include "game/world/animals/AnimalManager.h"

#include "engine/scene/Scenes.h"
#include "game/climber/PlayerController.h"
#include "game/world/animals/Goat.h"
#include "game/world/animals/MountainCat.h"

namespace torvane {

REGISTER_COMPONENT(AnimalManager);

void AnimalManager::OnStart() {
    m_Player = Scenes::FindComponent<PlayerController>();
    std::ranges::copy(Scenes::FindComponents<Goat>(), std::back_inserter(m_AllGoats));
    std::ranges::copy(Scenes::FindComponents<MountainCat>(), std::back_inserter(m_AllCats));
}

void AnimalManager::OnUpdate() {
    SetNearestTwoAnimals(m_AllGoats);
    SetNearestTwoAnimals(m_AllCats);
}

void AnimalManager::SetNearestTwoAnimals(std::span<const Ref<Animal>> animals) const {
    struct Candidate {
        Ref<Animal> animal;
        float distance = kInfinity;
    };
    Candidate nearest;
    Candidate second;

    for (const Ref<Animal>& animal : animals) {
        if (!animal) continue;
        // Withdrawn before the checks below, so an animal that has died or left Idle loses it too.
        animal->AllowAnimalToMakeIdleSounds(false);
        if (!animal->m_Alive || animal->Behaviour() != BehaviourState::Idle) continue;

        const Candidate candidate{animal, Distance(m_Player->GetNode().Position(), animal->GetNode().Position())};
        // Distances 9, 4, 6: 9 leads, 4 takes the lead and pushes 9 into second place, then 6
        // replaces 9.
        if (candidate.distance < nearest.distance) {
            second = std::exchange(nearest, candidate);
        } else if (candidate.distance < second.distance) {
            second = candidate;
        }
    }
    for (const Candidate& chosen : {nearest, second}) {
        // With fewer than two idle animals, a slot is still empty here.
        if (chosen.animal) chosen.animal->AllowAnimalToMakeIdleSounds(true);
    }
}

}  // namespace torvane
