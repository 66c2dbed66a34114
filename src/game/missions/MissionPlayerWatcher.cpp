/*
 * Follows the player during endless play and turns movement and states into action reports on
 * GlobalEvents::OnActionEvent. Methods such as StartFalling and EnterLava set flags; OnUpdate
 * reads them each frame, measures the step from m_historyPos and passes it to WatchFall,
 * WatchTimed and WatchForHelp. SpinChecker counts whole turns and is driven from WatchFall. Times
 * are gathered and reported in portions, with the rest sent when the state ends. A separate pair
 * of events asks for help, and withdraws it, when the player gets nowhere.
 */
#include "game/missions/MissionPlayerWatcher.h"

#include "game/climber/PlayerController.h"
#include "game/core/CauseOfDeath.h"
#include "game/core/GlobalEvents.h"
#include "game/core/level/LevelManager.h"
#include "game/liveops/LiveOpsManager.h"

namespace torvane {
namespace {

constexpr float kFullTurn = 360;  // degrees
constexpr float kHalfTurn = 180;  // degrees

void Report(ActionType action, float amount) {
    GlobalEvents::OnActionEvent.Raise(action, amount);
}

}  // namespace

// The turns

void SpinChecker::Init(Ref<Node> target) {
    m_target = target;
    Stop();
}

float SpinChecker::CurrentAngle() const {
    return m_target->EulerAngles().z;
}

void SpinChecker::Stop() {
    m_TotalAngle = 0;
    // Takes the present angle as the new reference, so that rotation made while not watching is
    // left out of the next delta.
    if (m_target) m_LastAngle = CurrentAngle();
}

float SpinChecker::GetDeltaAngle() {
    if (!m_target) return 0;
    const float angle = CurrentAngle();
    float delta = angle - m_LastAngle;
    while (std::abs(delta) >= kHalfTurn) delta += delta > 0 ? -kFullTurn : kFullTurn;
    m_LastAngle = angle;
    return delta;
}

void SpinChecker::Update() {
    if (!m_target) return;
    const float delta = GetDeltaAngle();
    // The part of a turn gathered so far is lost, and this frame's step does not count towards the
    // new direction. A frame without rotation gives 0 and keeps the total.
    if (delta * m_TotalAngle < 0) return Stop();  // the turn reversed

    m_TotalAngle += delta;
    int turns = 0;
    while (std::abs(m_TotalAngle) >= kFullTurn) {
        // The remainder counts towards the next turn: 350 degrees plus 30 makes 380, which reports
        // one turn and keeps 20. The sign is kept too, so -380 leaves -20.
        m_TotalAngle -= std::copysign(kFullTurn, m_TotalAngle);
        ++turns;
    }
    if (turns > 0) Report(ActionType::FallingSpin, static_cast<float>(turns));
}

// The watcher

REGISTER_COMPONENT(MissionPlayerWatcher);

void MissionPlayerWatcher::Describe(Type<MissionPlayerWatcher>& type) {
    type.State("m_isFreeFalling", &MissionPlayerWatcher::m_isFreeFalling);
    type.State("m_fallingHeight", &MissionPlayerWatcher::m_fallingHeight);
    type.State("m_explosionHit", &MissionPlayerWatcher::m_explosionHit);
    type.State("m_isInLava", &MissionPlayerWatcher::m_isInLava);
    type.State("m_isHootWithGoat", &MissionPlayerWatcher::m_isHootWithGoat);
    type.State("m_needHelp", &MissionPlayerWatcher::m_needHelp);
    type.State("m_endlessFallingTime", &MissionPlayerWatcher::m_endlessFallingTime);
}

void MissionPlayerWatcher::OnCreate() {
    m_player = GetComponent<PlayerController>();
    // Without a player the checker has no target, and its calls do nothing.
    if (m_player) m_spinChecker.Init(GetNode());
    m_historyPos = GetNode().Position();
}

bool MissionPlayerWatcher::CaughtByAnimal() const {
    if (!m_player) return false;
    const BehaviourState state = m_player->Behaviour();
    return state == BehaviourState::CaughtByAnimal || state == BehaviourState::CaughtByAnimalAndSwinging;
}

bool MissionPlayerWatcher::IsDizzy() const {
    return m_player && m_player->Behaviour() == BehaviourState::Dazed;
}

bool MissionPlayerWatcher::IsDead() const {
    return m_player && m_player->Behaviour() == BehaviourState::Dead;
}

void MissionPlayerWatcher::StartFalling() {
    // Takes back StopEndlessHelp, so watching for help resumes with the next fall.
    m_stopEndlessHelp = false;
    m_isFreeFalling = true;
    m_fallingHeight = 0;
}

void MissionPlayerWatcher::EnterLava() {
    // Entering again while already in lava keeps the time gathered so far.
    if (std::exchange(m_isInLava, true)) return;
    m_lavaLivingTime = 0;
}

void MissionPlayerWatcher::ExitLava() {
    m_isInLava = false;
    // Sends what OnUpdate has not yet reported. A player who died in the lava gets no credit for
    // this last portion, but it is cleared all the same.
    if (m_lavaLivingTime > 0 && !IsDead()) Report(ActionType::SurviveInLavaPatch, m_lavaLivingTime);
    m_lavaLivingTime = 0;
}

void MissionPlayerWatcher::StartHookWithGoat() {
    m_isHootWithGoat = true;
    m_hookGoatTime = 0;
}

void MissionPlayerWatcher::StopEndlessHelp() {
    m_stopEndlessHelp = true;
    m_endlessFallingTime = 0;
}

void MissionPlayerWatcher::ResetWatcher() {
    m_explosionHit = m_isFreeFalling = m_isInLava = m_isBittenByAnimal = false;
    // OnUpdate leaves this reference alone while the player is dead, so without a new one the next
    // step would be measured from the old place.
    m_historyPos = GetNode().Position();
    m_fallingTime = m_fallingHeight = m_bittenLivingTime = m_lavaLivingTime = m_hookGoatTime = 0;
    m_spinChecker.Stop();
}

void MissionPlayerWatcher::OnUpdate() {
    const Ref<LevelManager> level = LevelManager::instance;
    if (IsDead() || !level || level->m_GameMode != GameMode::Endless) return;
    const Vec3 position = GetNode().Position();
    // Paused or in a sequence: the reference follows, so that nothing jumps when play resumes.
    if (level->m_GameState != GameState::Normal) {
        m_historyPos = position;
        return;
    }

    const Vec3 delta = position - m_historyPos;
    const float seconds = Clock::DeltaTime();
    if (m_isFreeFalling) {
        WatchFall(delta, seconds);
    } else {
        // Rotation outside a fall must not count, so the reference angle is renewed every such
        // frame.
        m_spinChecker.Stop();
    }
    if (m_isInLava) {
        m_lavaLivingTime += seconds;
        if (m_lavaLivingTime > kReportSeconds) {
            Report(ActionType::SurviveInLavaPatch, m_lavaLivingTime);
            m_lavaLivingTime = 0;
        }
    }

    const bool caught = CaughtByAnimal();
    // The frame of the catch only starts the clock; time is added from the next one. Being caught
    // also ends the effect of an explosion.
    if (!m_isBittenByAnimal && caught) {
        m_bittenLivingTime = 0;
        m_isBittenByAnimal = true;
        m_explosionHit = false;
    } else if (m_isBittenByAnimal) {
        m_isBittenByAnimal = caught;
        // On the frame of release caught is false, which makes WatchTimed send the remaining time.
        WatchTimed(caught, m_bittenLivingTime, ActionType::StandForMountaincatBitten, seconds);
    }
    WatchTimed(m_isHootWithGoat, m_hookGoatTime, ActionType::HookWithGoat, seconds);

    m_historyPos = position;
    if (!m_stopEndlessHelp) WatchForHelp(delta, seconds);
}

void MissionPlayerWatcher::WatchFall(const Vec3& delta, float seconds) {
    if (delta.y > 0) {
        // Any frame without descent starts the height again, so only an unbroken fall can become
        // deadly. Falling 3 metres, rising a little and falling 2 leaves 2.
        m_fallingHeight = 0;
        Report(ActionType::FlyUpwards, delta.y);
    } else if (delta.y < 0) {
        m_fallingHeight += -delta.y;
        Report(ActionType::FallingDown, -delta.y);
    } else {
        m_fallingHeight = 0;
    }
    m_fallingTime += seconds;
    m_spinChecker.Update();
    if (m_explosionHit) Report(ActionType::BlewUpwards, std::abs(delta.y));
    // Comes after the reports, so the last step of a deadly fall still counts.
    if (m_fallingHeight > kDeadlyFallMetres && m_player) m_player->Kill(CauseOfDeath::OutOfLevelBounds);
}

// While active, time gathers until it exceeds kReportSeconds and is then sent whole. Once
// inactive, any rest is sent a single time, and with nothing left the call does nothing.
void MissionPlayerWatcher::WatchTimed(bool active, float& unreported, ActionType action, float seconds) {
    if (active) {
        unreported += seconds;
        if (unreported <= kReportSeconds) return;
    } else if (unreported <= 0) {
        return;
    }
    Report(action, unreported);
    unreported = 0;
}

void MissionPlayerWatcher::WatchForHelp(const Vec3& delta, float seconds) {
    m_endlessFallingTime += seconds;
    // Sums signed steps, so this is the distance from where the box was last centred, not the path
    // covered: 5 metres up and 5 down make 0. A player who only swings back and forth therefore
    // stays inside.
    m_endlessDeltaPos += delta;
    if (std::abs(m_endlessDeltaPos.y) > kHelpBoxHalfHeight || std::abs(m_endlessDeltaPos.x) > kHelpBoxHalfWidth) {
        m_endlessDeltaPos = Vec3(0);
        m_endlessFallingTime = 0;
        // The exchange makes sure that help is withdrawn once, and only if it had been asked for.
        if (std::exchange(m_needHelp, false)) GlobalEvents::OnEndlessNeedHelp.Raise(false);
        return;
    }
    // The request is raised once and then stands until the player leaves the box.
    if (m_needHelp) return;
    if (LevelManager::instance->m_GameMode == GameMode::Endless &&
        m_endlessFallingTime > LiveOpsManager::EndlessSosTime()) {
        m_needHelp = true;
        GlobalEvents::OnEndlessNeedHelp.Raise(true);
    }
}

}  // namespace torvane
