#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class GrappleFollower;
class PlayerController;

/// Brings the climber's figure to life: it hangs by one arm from the rope, leans into a swing, trails its limbs and
/// looks where it is going. None of this touches the climb itself.
///
/// Angles are degrees, anticlockwise, for a figure whose rope arm is on the right. For a shot to the left it is
/// mirrored.
class ClimberPose final : public Component {
public:
    /// An angle that swings after a target.
    struct Spring {
        void Chase(float target, float frequency, float damping);

        float angle = 0;
        float speed = 0;
    };

    /// A joint that hangs loose.
    struct Limb {
        static void Describe(Type<Limb>& type);

        Ref<Node> joint;
        float rest = 0;
        float trail = 0;      // added in a full wind from the left
        float fall = 0;       // added in a full wind from below
        float flutter = 0;    // either way, at full speed
        float pitch = 0;      // towards the camera
        float frequency = 2;  // swings a second
        Spring swing;
    };

    static void Describe(Type<ClimberPose>& type);

private:
    void OnLateUpdate() override;

    bool FindClimber();
    bool IsLimp() const;
    void ChooseSide(Vec2 rope);
    void PoseTrunk(Vec2 velocity, std::optional<Vec2> rope);
    void PoseRopeArm(Vec2 velocity, std::optional<Vec2> rope);
    void PoseLimbs(Vec2 velocity);
    void PoseHead(Vec2 velocity);
    /// A direction in the world as the figure has it, mirroring included.
    Vec2 ToFigure(Vec2 world) const { return Rotated(world, -m_Lean.angle) * Vec2(m_Side, 1); }

    Ref<GrappleFollower> m_Follower;
    Ref<Node> m_Figure;
    Ref<Node> m_Head;
    Ref<Node> m_RopeArm;
    std::vector<Limb> m_Limbs;

    Ref<PlayerController> m_Climber;
    Vec3 m_Shoulder{0};
    Vec3 m_LastShot{0};
    float m_Side = 1;
    float m_Hang = 0;  // 1 while the figure hangs from its shoulder, 0 while it turns about its middle
    Spring m_Lean;
    Spring m_Aim;
    Spring m_HeadTurn;
    Spring m_HeadNod;
};

}  // namespace torvane
