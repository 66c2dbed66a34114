#pragma once

#include "game/presentation/audio/SoundManager.h"
#include "game/world/base/SceneObject.h"

namespace torvane {

class Animator;
class Mesh;
class MeshRenderer;
class ParticleSystem;
enum class CauseOfDeath;

/// The hook at the end of the rope: hidden, flying or holding. Its parent is a pivot of its own, which it hangs on a
/// moving object in order to ride along.
class GrappleHook final : public SceneObject {
public:
    static void Describe(Type<GrappleHook>& type);

    using GrappleHookLaunchAction = Event<>;
    using GrappleHookAction = Event<Vec2 /*pointConnectedTo*/>;

    static inline GrappleHookLaunchAction OnGrappleLaunchedOut;
    static inline GrappleHookLaunchAction OnGrappleReturnedToPlayer;
    static inline GrappleHookAction OnGrappleConnectedToTarget;

    void Reset() override;

    void LaunchGrapple(const Vec3& initialPosition, const Vec3& target);
    /// Hides the hook, in flight or not.
    void ReturnGrappleEndToPlayer();
    void CancelGrappleTravellingToTarget() { m_GrappleTravellingToTarget = false; }
    void ConnectToHardIce();

    void SetNewParent(Ref<Node> newParent);
    void ResetParentToOriginal();

    void HookScaleSet(float scale);
    void SetHookMesh(std::shared_ptr<const Mesh> travellingMesh, std::shared_ptr<const Mesh> connectedMesh);
    Node& GetGrappleHookConnectedObject() const { return *m_GrappleHookConnectedObj; }
    /// In units a second, once it has come so far of a whole flight.
    float SpeedAt(float flown, float wholeDistance) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void HandleEventPlayerKilled(CauseOfDeath cause);
    void Arrive();
    ParticleSystem& GripEffect() const;

    static inline const std::string m_GrappleComeLooseAnimName = "GrappleHookComeLoose";

    SoundHandle m_SoundEventLaunchGrapple{};
    Ref<MeshRenderer> m_GrappleHookTravellingRenderer;
    Ref<MeshRenderer> m_GrappleHookConnectedRenderer;
    Ref<Animator> m_GrappleHookAnimator;
    Ref<Node> m_OriginalParent;  // of the pivot
    Vec3 m_OriginalScale{1};
    Quat m_OriginalRotation = kNoRotation;

    Vec3 m_GrappleLaunchPos{0};
    float m_CurrentGrappleDistanceFromLaunchPos = 0;
    float m_InitialDistanceOfGrappleToTarget = 0;
    bool m_GrappleTravellingToTarget = false;
    bool m_lastSurfaceAttachedToWasHardIce = false;

    Ref<Node> m_GrappleHookTravellingObj;
    Ref<Node> m_GrappleHookConnectedObj;
    Curve m_GrappleSpeedModifierOverDist;
    float m_GrappleFireOutSpeed = 100;
    Ref<Node> m_DummyEndTarget;
    Ref<ParticleSystem> m_ParticlesConnectGrappleSnow;
    Ref<ParticleSystem> m_ParticlesConnectGrappleHardIce;
    Ref<ParticleSystem> m_ParticlesConnectGrappleSummer;
};

}  // namespace torvane
