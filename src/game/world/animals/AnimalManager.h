#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Animal;
class PlayerController;

/// Keeps a level full of animals from becoming a chorus: of each kind, only the two idle ones nearest the climber call.
class AnimalManager final : public Component {
private:
    void OnStart() override;
    void OnUpdate() override;
    void SetNearestTwoAnimals(std::span<const Ref<Animal>> animals) const;

    Ref<PlayerController> m_Player;
    // Those there when the level began.
    std::vector<Ref<Animal>> m_AllGoats;
    std::vector<Ref<Animal>> m_AllCats;
};

}  // namespace torvane
