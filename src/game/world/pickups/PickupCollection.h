#pragma once

#include "game/world/pickups/HelperBehaviourState.h"
#include "game/world/pickups/Pickup.h"

namespace torvane {

enum class CollectCategory { Default, Human, Item, MapChip };
ENUM_NAMES(CollectCategory, Default, Human, Item, MapChip)

/// A figure for showing off a collection. A human one keeps itself busy.
class PickupCollection final : public Pickup {
public:
    static void Describe(Type<PickupCollection>& type);

    /// Mostly waves for help.
    void StayInMountain();
    /// Safe and sound: it celebrates, and cannot be collected.
    void StayInCollection();
    void SetActiveStateOfAnyLinkedMeshes(bool switchOn);
    void RoleJump();
    void SetUpdateIdleBehaviourOn() { isUpdateIdleBehaviourOn = true; }
    bool ChangeBehaviourState(HelperBehaviourState state);

    std::string id;

private:
    void OnCreate() override;
    void OnUpdate() override;

    CollectCategory m_Category = CollectCategory::Default;
    Ref<Animator> m_Animator;
    float m_MinTimeBetweenIdleSound = 3.5f;  // seconds
    float m_MaxTimeBetweenIdleSound = 5;

    HelperBehaviourState helperBehaviourState = HelperBehaviourState::Idle;
    std::vector<HelperBehaviourState> helperIdleStates;
    float m_TimeToNextPlayIdle = 0;
    bool isUpdateIdleBehaviourOn = true;
};

}  // namespace torvane
