#pragma once

#include "engine/scene/Component.h"
#include "game/missions/ActionType.h"

namespace torvane {

class PlayerController;

/// Counts the climber's full turns about the screen's axis, one way at a time: a turn back starts the count over.
class SpinChecker {
public:
    void Init(Ref<Node> target);
    void Stop();
    /// Degrees turned since the last reading, the short way round.
    float GetDeltaAngle();
    /// Once a frame of a free fall: reports each full turn.
    void Update();

private:
    float CurrentAngle() const;

    Ref<Node> m_target;
    float m_TotalAngle = 0;  // degrees, in the current direction
    float m_LastAngle = 0;   // degrees
};

/// Sits on the climber in an endless climb and turns its motion into the missions' steady actions: metres flown up
/// or fallen in a free fall, turns while falling, seconds in lava, in an animal's grip or hooked to a goat, and the
/// flight after a blast. It also ends a fall that has gone on too far, and asks for help when the climber has been
/// stuck in one place for a while.
class MissionPlayerWatcher final : public Component {
public:
    static void Describe(Type<MissionPlayerWatcher>& type);

    /// An unbroken fall longer than this kills.
    static constexpr float kDeadlyFallMetres = 200;
    /// How far the climber must move to count as moving, in metres.
    static constexpr float kHelpBoxHalfWidth = 5;
    static constexpr float kHelpBoxHalfHeight = 10;
    /// The steady actions are reported at most this often, in seconds.
    static constexpr float kReportSeconds = 0.1f;

    void StartFalling();
    void StopFalling() { m_isFreeFalling = false; }
    void EnterLava();
    void ExitLava();
    void StartHookWithGoat();
    void GrappleReturned() { m_isHootWithGoat = false; }
    /// Holds the call for help back until the next free fall.
    void StopEndlessHelp();
    bool IsHitByExplosion() const { return m_explosionHit; }
    void SetHitByExplosion(bool hit) { m_explosionHit = hit; }
    /// At each endless life's start.
    void ResetWatcher();

    bool IsFalling() const { return m_isFreeFalling; }
    float TotalFlyingTime() const { return m_fallingTime; }
    bool StayInLaval() const { return m_isInLava; }
    bool IsBittenByAnimal() const { return m_isBittenByAnimal; }
    float TotalLavaLivingTime() const { return m_lavaLivingTime; }
    bool CaughtByAnimal() const;
    bool IsDizzy() const;
    bool IsDead() const;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void WatchFall(const Vec3& delta, float seconds);
    /// Reports time in batches, and what is left once the state ends.
    void WatchTimed(bool active, float& unreported, ActionType action, float seconds);
    void WatchForHelp(const Vec3& delta, float seconds);

    Vec3 m_historyPos{0};
    bool m_explosionHit = false;
    bool m_isFreeFalling = false;
    float m_fallingTime = 0;    // seconds
    float m_fallingHeight = 0;  // metres lost in the descent under way
    bool m_stopEndlessHelp = false;
    float m_endlessFallingTime = 0;  // seconds since the climber last left its box
    Vec3 m_endlessDeltaPos{0};
    Ref<PlayerController> m_player;
    bool m_isInLava = false;
    bool m_isBittenByAnimal = false;
    float m_bittenLivingTime = 0;  // seconds not yet reported
    float m_lavaLivingTime = 0;    // seconds not yet reported
    float m_hookGoatTime = 0;      // seconds not yet reported
    bool m_isHootWithGoat = false;
    SpinChecker m_spinChecker;
    bool m_needHelp = false;
};

}  // namespace torvane
