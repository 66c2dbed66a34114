/*
 * Declares a worker that holds one current chore, drawn from a list that its type decides.
 * Enabling the component plays that chore, and updating it may move on to another.
 */
#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Animator;

/// One of the base camp's crew, who passes from one chore to another every few seconds.
class SpaceWorker final : public Component {
public:
    enum class SpaceWorkerType { Welder, Model, Repairman, Programmer };
    // The values are indexes into the table of chores, so a state added, removed or moved here
    // needs the same change to the table's rows.
    enum class SpaceWorkerState {
        None,
        Welding,
        Repair,
        WatchPC,
        Tapkeyboard,
        RotatingChair,
        FunnyDog,
        StandIdle,
        StandBow,
        Walk
    };

    static void Describe(Type<SpaceWorker>& type);

    bool ChangeBehaviourState(SpaceWorkerState state);

private:
    void OnCreate() override;
    // Plays the current chore again from here without moving the deadline for the next one.
    void OnEnable() override { ChangeBehaviourState(currentState); }
    void OnUpdate() override { UpdateIdleBehaviour(); }
    void InitSpaceWorker();
    void UpdateIdleBehaviour();

    SpaceWorkerType workerType = SpaceWorkerType::Welder;
    Ref<Animator> m_ChairAnimator;
    // The bounds of the random wait between two chores.
    float m_MinTimeBetweenIdleSound = 3.5f;  // seconds
    float m_MaxTimeBetweenIdleSound = 5;

    Ref<Animator> m_Animator;
    std::vector<SpaceWorkerState> workerIdleStates;
    SpaceWorkerState currentState = SpaceWorkerState::None;
    // A point on the clock, not a time remaining: the next chore is picked once Clock::Time() has
    // passed it.
    float m_TimeToNextPlayIdle = 0;
};

ENUM_NAMES(SpaceWorker::SpaceWorkerType, Welder, Model, Repairman, Programmer)

}  // namespace torvane
