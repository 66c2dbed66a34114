/*
 * Chooses chores for a crew member and plays them on the worker's animator and, for those that
 * need it, on the chair's. Creation takes the list of chores for the worker's type and makes the
 * first one current. Each update then checks a deadline and, once it has passed, sets a new one
 * and fades into a chore picked at random from the list.
 */
#include "game/presentation/scenery/SpaceWorker.h"

#include "engine/anim/Animator.h"
#include "engine/base/Random.h"

namespace torvane {
namespace {

using enum SpaceWorker::SpaceWorkerState;

// The animation states for one chore. A null chair leaves the chair's animator doing whatever it
// did before.
struct Chore {
    const char* worker;
    const char* chair = nullptr;
};

/// By state.
constexpr std::array<Chore, 10> kChores{{{"Weding"},
                                         {"Weding"},
                                         {"Repair"},
                                         {"WatchPC", "Empty"},
                                         {"Tapkeyboard", "Empty"},
                                         {"RotatingChair", "Rotating"},
                                         {"Wave"},
                                         {"StandIdle"},
                                         {"StandBow"},
                                         {"Walk"}}};
constexpr float kFadeLength = 0.3f;  // of the state that is being left

std::vector<SpaceWorker::SpaceWorkerState> ChoresOf(SpaceWorker::SpaceWorkerType type) {
    switch (type) {
        case SpaceWorker::SpaceWorkerType::Welder: return {Welding};
        case SpaceWorker::SpaceWorkerType::Model: return {StandIdle, Walk, StandBow};
        case SpaceWorker::SpaceWorkerType::Repairman: return {Repair};
        case SpaceWorker::SpaceWorkerType::Programmer: return {WatchPC, Tapkeyboard, RotatingChair};
    }
    // An empty list makes UpdateIdleBehaviour return early, so such a worker is never given a new
    // chore.
    return {};
}

}  // namespace

REGISTER_COMPONENT(SpaceWorker);

void SpaceWorker::Describe(Type<SpaceWorker>& type) {
    type.Field("workerType", &SpaceWorker::workerType);
    type.Field("m_ChairAnimator", &SpaceWorker::m_ChairAnimator);
    type.Field("m_MinTimeBetweenIdleSound", &SpaceWorker::m_MinTimeBetweenIdleSound);
    type.Field("m_MaxTimeBetweenIdleSound", &SpaceWorker::m_MaxTimeBetweenIdleSound);
}

void SpaceWorker::OnCreate() {
    m_Animator = GetComponent<Animator>();
    InitSpaceWorker();
}

void SpaceWorker::InitSpaceWorker() {
    // The trigger is the enum's own name, such as Welder, so renaming a type means renaming the
    // animator's trigger too.
    m_Animator->SetTrigger(EnumName(workerType));
    workerIdleStates = ChoresOf(workerType);
    // This only records the chore; OnEnable is what plays it.
    if (!workerIdleStates.empty()) currentState = workerIdleStates.front();
}

void SpaceWorker::UpdateIdleBehaviour() {
    // The deadline starts at 0, so the first pick comes as soon as the clock has moved past 0,
    // without a full wait.
    if (Clock::Time() <= m_TimeToNextPlayIdle || workerIdleStates.empty()) return;
    m_TimeToNextPlayIdle = Clock::Time() + Random().Range(m_MinTimeBetweenIdleSound, m_MaxTimeBetweenIdleSound);
    // The pick may be the chore already in progress. A Welder has only one, which is faded into
    // again at each deadline.
    currentState = Random().Pick(workerIdleStates);
    ChangeBehaviourState(currentState);
}

bool SpaceWorker::ChangeBehaviourState(SpaceWorkerState state) {
    // A state beyond the end of the table leaves both animators alone.
    if (static_cast<size_t>(state) >= kChores.size()) return true;

    const Chore& chore = kChores[static_cast<size_t>(state)];
    // The chair spins from its first frame, so the worker on it must too.
    m_Animator->CrossFadeNormalized(chore.worker, state == RotatingChair ? 0 : kFadeLength);
    if (chore.chair && m_ChairAnimator) m_ChairAnimator->Play(chore.chair);
    return true;
}

}  // namespace torvane
