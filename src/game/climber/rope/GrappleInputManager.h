#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Camera;
class DynamicObject;
class GrappleScript;
class PlayerController;

/// Turns the player's taps into shots of the rope.
class GrappleInputManager final : public Component {
public:
    /// Where a shot would land.
    struct Hold {
        Vec3 point{0};
        Ref<DynamicObject> object;  // empty on the mountain itself
        /// The node of the collider that the hook bites into; empty for a survivor alone on the bare wall.
        Ref<Node> face;
        bool isHardIce = false;
        bool isPickupAlone = false;
    };

    static void Describe(Type<GrappleInputManager>& type);

    static inline Ref<GrappleInputManager> Instance;

    /// What the hook would catch if it were shot now towards this point at the climber's depth, range aside.
    std::optional<Hold> FindHold(const Vec3& tapped) const { return FindHold(tapped, true); }
    /// The same where the hook bites into something: not a survivor alone on the bare wall, who is looked for only
    /// once all else is missed.
    std::optional<Hold> FindFace(const Vec3& tapped) const { return FindHold(tapped, false); }
    float HardIceHoldSeconds() const { return m_TimeToStayOnHardSnowSurface; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    static bool IsValidTap();
    static bool IsPointerOverUIObject();
    bool CanAct() const;
    void ProcessGrappleInput();
    void ProcessDebugKeys();

    bool CanAimAt(const Vec3& tapped) const;
    std::optional<Hold> FindHold(const Vec3& tapped, bool orAPickupAlone) const;
    static std::optional<Hold> FindHoldAlong(const Ray& ray, float length);
    void Shoot(const Hold& hold);
    void Refuse(const Vec3& tapped);
    void StartClimb();

    Sequence CR_MovePlayerSmoothlyToCorrectZ();
    Sequence CR_DisconnectGrappleFromHardSurface();

    Ref<GrappleScript> m_Grapple;
    Ref<PlayerController> m_Player;
    Ref<Camera> m_Camera;
    float m_CamDistanceFromPlayer = 0;
    float z_MaxDistForZDepthRaycast = 100;
    bool m_GrappleConnectAnywhere = true;
    bool m_GrappleConnectAnywhereHitsSolidObstacles = true;
    bool m_AllowManualDisconnectFromRope = true;
    float m_TimeToStayOnHardSnowSurface = 0.9f;  // seconds, from the tap
    Curve m_PlayerPosZTransitionOnStartingClimbing;
    float m_PlayerZTransitionTimeOnStartingClimbing = 1;  // seconds

    SequenceHandle m_MoveToPlane;
    SequenceHandle m_SlipOffHardIce;
};

}  // namespace torvane
