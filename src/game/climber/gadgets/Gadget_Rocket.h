#pragma once

#include "game/climber/gadgets/GadgetBase.h"

namespace torvane {

class Collider2D;
class GadgetInPlayer;
class ParticleSystem;
class RigidBody2D;
enum class ActionType;

/// One flight of the thruster pack: it carries a climber who has fallen off the mountain back to his last safe hold,
/// in front of the rock and through whatever is in the way.
class Gadget_Rocket final : public SingleGadget<Gadget_Rocket> {
public:
    static void Describe(Type<Gadget_Rocket>& type);
    static bool IsOnRunning() { return Instance() && Instance()->m_onRunning; }

    void Init(Ref<PlayerController> pc) override;

private:
    void OnUpdate() override;
    void OnPhysicsStep() override;

    void AddListener() override;
    void RemoveListener() override;
    void Dispose() override;
    void OnGrappleLaunchedOut() override { StopFlying(); }
    void OnPlayerDead(CauseOfDeath) { StopFlying(); }
    void OnActionEvent(ActionType action, float value);
    void CancelFlying();

    void LiftOffMountain();
    void Steer(Vec2 toTarget) const;
    /// Counts this step towards the time that it may be stuck for.
    bool HasBeenStuckTooLong(Vec2 position);
    void LockRotation();
    void StopFlying();
    void Land();
    void SetDepth(float z) const;

    static inline int m_id = 0;

    Ref<RigidBody2D> m_body2D;
    Ref<GadgetInPlayer> m_model;
    bool m_onRunning = false;
    Vec2 m_lastSafePos{0};
    Vec2 m_lastPlayerPos{0};
    float m_launchHeight = 0;
    float m_timePassed = 0;  // seconds stuck

    // What the flight has changed, as it was before.
    float m_posZ = 0;
    float m_originGravityScale = 1;
    std::vector<Ref<Collider2D>> m_colliderBackup;
    /// It is called when the pack has closed, by when this is gone.
    std::function<void()> m_unlockRotation;
    float m_originBodyRoteSpeed = 0;
    bool m_locked = false;

    float m_timeLimit = 5;            // seconds
    float m_minStuckDistance = 0.2f;  // in one step
    float m_DistFromTargetToStartSlowingDown = 30;
    float m_flyingGravityScale = 1;
    Vec3 m_flyingAngle{88, -92, -82};
    Ref<ParticleSystem> m_fx;
};

}  // namespace torvane
