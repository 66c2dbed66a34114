/*
 * Turns the climber's velocity and the direction of the rope into a pose in each late update.
 * PoseTrunk goes first, because the arm, limbs and head read its lean through ToFigure. Springs
 * carry angles and speeds over from frame to frame, so a target may jump while the figure moves
 * smoothly. The rope arm is the exception: it points straight along a rope that is out.
 */
#include "game/climber/model/ClimberPose.h"

#include "engine/physics/RigidBody2D.h"
#include "engine/physics/RigidBody3D.h"
#include "game/climber/PlayerController.h"
#include "game/climber/model/GrappleFollower.h"
#include "game/climber/rope/GrappleScript.h"

namespace torvane {
namespace {

/// The speed at which the wind has its whole effect.
constexpr float kFullSpeed = 20;
/// A longer frame would make the springs fly apart.
constexpr float kLongestStep = 1.0f / 60;

constexpr float kLeanOnLevelRope = 62;
/// Keeps the head clear of the rope.
constexpr float kLeanFromRope = 20;
constexpr float kLeanInFlight = 24;
constexpr float kLeanFrequency = 3.2f;
constexpr float kTumbleFrequency = 5;
constexpr float kHangSeconds = 0.12f;
/// The sine of how far across the body a shot must go before the figure changes hands.
constexpr float kChangeHandsBeyond = 0.15f;

constexpr float kArmAtRest = 38;
constexpr float kArmInFall = 135;
constexpr float kArmFrequency = 3;
constexpr float kHeadTurn = 32;
constexpr float kHeadNod = 20;
constexpr float kHeadFrequency = 2;
constexpr float kFlutterRate = 15;  // radians a second

// 1 comes to rest without overshooting.
constexpr float kFirm = 0.8f;
constexpr float kLoose = 0.35f;

// The velocity as a fraction of kFullSpeed, never longer than 1: 10 units a second gives a length
// of 0.5, and 40 gives 1.
Vec2 Effort(Vec2 velocity) {
    return ClampLength(velocity / kFullSpeed, 1);
}

}  // namespace

REGISTER_COMPONENT(ClimberPose);

void ClimberPose::Describe(Type<ClimberPose>& type) {
    type.Required("m_Follower", &ClimberPose::m_Follower);
    type.Required("m_Figure", &ClimberPose::m_Figure);
    type.Required("m_Head", &ClimberPose::m_Head);
    type.Required("m_RopeArm", &ClimberPose::m_RopeArm);
    type.Field("m_Limbs", &ClimberPose::m_Limbs);
}

void ClimberPose::Limb::Describe(Type<Limb>& type) {
    type.Required("joint", &Limb::joint);
    type.Field("rest", &Limb::rest);
    type.Field("trail", &Limb::trail);
    type.Field("fall", &Limb::fall);
    type.Field("flutter", &Limb::flutter);
    type.Field("pitch", &Limb::pitch);
    type.Field("frequency", &Limb::frequency);
}

// A damped spring, moved in short steps: a frame of 0.04 s becomes two steps of 1/60 s and a
// shorter rest. With the damping in the divisor, it can slow the spring but never reverse it.
// DeltaAngle takes the short way round, so from 170 to -170 the spring turns 20 degrees.
void ClimberPose::Spring::Chase(float target, float frequency, float damping) {
    const float rate = 2 * kPi * frequency;
    for (float left = Clock::DeltaTime(); left > 0; left -= kLongestStep) {
        const float step = std::min(left, kLongestStep);
        speed = (speed + rate * rate * DeltaAngle(angle, target) * step) / (1 + 2 * damping * rate * step);
        angle = DeltaAngle(0, angle + speed * step);
    }
}

void ClimberPose::OnLateUpdate() {
    if (!m_Climber && !FindClimber()) return;

    std::optional<Vec2> rope;
    if (const GrappleScript& grapple = *m_Climber->m_Grapple; grapple.IsOut()) {
        rope = Normalized(grapple.NextPoint() - m_Climber->GetNode().Position2D());
        // The side is chosen once a shot, told by a change in m_LastFirePosition. Choosing it each
        // frame would flip the figure whenever it swung past the vertical.
        if (std::exchange(m_LastShot, grapple.m_LastFirePosition) != grapple.m_LastFirePosition) ChooseSide(*rope);
    }
    const Vec2 velocity = m_Climber->m_RigidBody->Velocity();
    PoseTrunk(velocity, rope);
    PoseRopeArm(velocity, rope);
    PoseLimbs(velocity);
    PoseHead(velocity);
}

// Tried again each frame until the follower has a marker. PoseRopeArm writes the shoulder's place
// back unchanged, so a later search reads the same value.
bool ClimberPose::FindClimber() {
    const Ref<Node> marker = m_Follower->BodyToFollow();
    m_Climber = marker ? marker->GetComponentInParents<PlayerController>() : nullptr;
    m_Shoulder = m_RopeArm->LocalPosition();
    return bool(m_Climber);
}

/// Whether something other than the climber's own will decides which way up the figure is.
bool ClimberPose::IsLimp() const {
    using enum BehaviourState;
    const BehaviourState state = m_Climber->Behaviour();
    return state == Dazed || state == Dead || state == CaughtByAnimal ||
           (state == FlyingFromImpact && !m_Climber->m_Grapple->IsOut()) ||
           m_Follower->GetComponent<RigidBody3D>()->IsRotationFrozen();
}

void ClimberPose::ChooseSide(Vec2 rope) {
    // Negative means across the body. With m_Side at 1, a rope.x of -0.1 keeps the hand and -0.2
    // changes it, so shots nearly straight up do not flip the figure.
    if (rope.x * m_Side < -kChangeHandsBeyond) m_Side = -m_Side;
}

void ClimberPose::PoseTrunk(Vec2 velocity, std::optional<Vec2> rope) {
    if (IsLimp()) {
        m_Lean.Chase(SignedAngle(XY(kUp), XY(m_Follower->GetNode().Up())), kTumbleFrequency, kFirm);
    } else {
        // With m_Side at 1, a rope straight up gives 20 degrees and a level one to the right gives
        // -62. In flight, 10 units a second to the right gives -12.
        const float lean = rope ? m_Side * kLeanFromRope * std::max(rope->y, 0.0f) - rope->x * kLeanOnLevelRope
                                : -Effort(velocity).x * kLeanInFlight;
        m_Lean.Chase(lean, kLeanFrequency, kFirm);
    }
    m_Hang = MoveTowards(m_Hang, rope ? 1 : 0, Clock::DeltaTime() / kHangSeconds);

    // The follower is a step behind the marker, which would show as a gap between the hand and the rope.
    const Vec2 shoulder = Rotated(XY(m_Shoulder) * Vec2(m_Side, 1), m_Lean.angle);
    m_Figure->SetPosition(m_Follower->BodyToFollow()->Position() - WithZ(shoulder * m_Hang));
    m_Figure->SetRotation(AngleAxis(m_Lean.angle, kForward));
    m_Figure->SetLocalScale({m_Side, 1, 1});
}

void ClimberPose::PoseRopeArm(Vec2 velocity, std::optional<Vec2> rope) {
    if (rope) {
        // Measured from straight down, where the arm points at 0. Replacing the whole spring also
        // clears its speed, so on release the arm starts from rest at this angle.
        m_Aim = {.angle = SignedAngle(-XY(kUp), ToFigure(*rope))};
    } else {
        m_Aim.Chase(Lerp(kArmAtRest, kArmInFall, -Effort(velocity).y), kArmFrequency, kFirm);
    }
    m_RopeArm->SetLocalPosition(m_Shoulder);
    m_RopeArm->SetLocalRotation(AngleAxis(m_Aim.angle, kForward));
}

void ClimberPose::PoseLimbs(Vec2 velocity) {
    const Vec2 wind = ToFigure(-Effort(velocity));
    const Vec2 weight = ToFigure(-XY(kUp));
    // Weight fades as the wind grows: with m_Side at 1, a lean of -30 degrees adds 0.5 at rest and
    // nothing at full speed.
    const float sideways = Clamp(wind.x + weight.x * (1 - Length(wind)), -1, 1);

    float phase = Clock::Time() * kFlutterRate;
    for (Limb& limb : m_Limbs) {
        phase += 2;  // so that no two flutter in step
        const float target = limb.rest + limb.trail * sideways + limb.fall * std::max(wind.y, 0.0f) +
                             limb.flutter * Length(wind) * std::sin(phase);
        limb.swing.Chase(target, limb.frequency, kLoose);
        limb.joint->SetLocalEulerAngles({limb.pitch, 0, limb.swing.angle});
    }
}

void ClimberPose::PoseHead(Vec2 velocity) {
    const Vec2 heading = ToFigure(Effort(velocity));
    // At rest both targets are 0, so the head comes back to face front.
    m_HeadTurn.Chase(-heading.x * kHeadTurn, kHeadFrequency, kFirm);
    m_HeadNod.Chase(heading.y * kHeadNod, kHeadFrequency, kFirm);
    m_Head->SetLocalEulerAngles({m_HeadNod.angle, m_HeadTurn.angle, 0});
}

}  // namespace torvane
