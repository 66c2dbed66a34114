/*
 * Builds tweens for nodes and rectangles out of their getters and setters, and finds the running
 * ones by target. The makers go through Property, Axis or Angles, or straight to To, which calls
 * the getter when the value is first applied rather than when the tween is made. The functions
 * that ask about or end one target's tweens share RunsOf, which works on a copy of the running
 * list.
 */
#include "engine/anim/Tweens.h"

#include "engine/ui/RectTransform.h"

namespace torvane::Tweens {
namespace {

// A rectangle stands for its node. RunsOf maps both the wanted object and each run's target this
// way, so a tween started on either is found through either.
Ref<const Object> TargetOf(Ref<const Object> object) {
    const Ref<const RectTransform> rect = object.As<const RectTransform>();
    return rect ? Ref<const Object>(rect->GetNode()) : object;
}

std::vector<std::shared_ptr<TweenRun>> RunsOf(Ref<const Object> target) {
    std::vector<std::shared_ptr<TweenRun>> runs = TweenRun::Running();
    std::erase_if(runs, [wanted = TargetOf(target)](const auto& run) { return TargetOf(run->Target()) != wanted; });
    return runs;
}

/// Tweens what a pair of accessors reach.
template <class Owner, class Getter, class Setter, class T>
Tween Property(Ref<Owner> owner, Getter get, Setter set, const T& to, float seconds) {
    // The accessors use the owner without checking it. That holds because the owner is also the
    // tween's target, and a run applies nothing once its target is gone.
    return To(owner, [=] { return (*owner.*get)(); }, [=](const T& value) { (*owner.*set)(value); }, to, seconds);
}

/// The same for one axis of a vector, leaving the others free.
template <class Owner, class Getter, class Setter>
Tween Axis(Ref<Owner> owner, Getter get, Setter set, int axis, float to, float seconds) {
    // The whole vector is read again at each step and only one axis replaced, so an X and a Y
    // tween can run on the same node without undoing each other.
    const auto setAxis = [=](float value) {
        auto vector = (*owner.*get)();
        vector[axis] = value;
        (*owner.*set)(vector);
    };
    return To(owner, [=] { return (*owner.*get)()[axis]; }, setAxis, to, seconds);
}

Tween Angles(Ref<Node> node, Vec3 (Node::*get)() const, void (Node::*set)(const Vec3&), Vec3 to, float seconds,
             Turn turn) {
    // Moves the start rather than the end, so the tween still lands on the angles asked for.
    // Turning the short way from 350 to 10 starts at -10 and climbs 20 degrees. As written, a
    // start that reads as 360 becomes 0, so a turn to 360 goes all the way round.
    const auto start = [=] {
        Vec3 from = (*node.*get)();
        for (int axis = 0; axis < 3; ++axis) {
            // Angles read back as 0 to 360, so a hair below zero must not become a whole turn.
            if (turn == Turn::Shortest)
                from[axis] = to[axis] - DeltaAngle(from[axis], to[axis]);
            else if (Approximately(from[axis], 360))
                from[axis] = 0;
        }
        return from;
    };
    return To(node, start, [=](const Vec3& angles) { (*node.*set)(angles); }, to, seconds);
}

}  // namespace

Tween Move(Ref<Node> node, const Vec3& to, float seconds) {
    return Property(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween MoveLocal(Ref<Node> node, const Vec3& to, float seconds) {
    return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween MoveLocalX(Ref<Node> node, float to, float seconds) {
    return Axis(node, &Node::LocalPosition, &Node::SetLocalPosition, 0, to, seconds);
}

Tween MoveLocalY(Ref<Node> node, float to, float seconds) {
    return Axis(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, to, seconds);
}

Tween JumpLocal(Ref<Node> node, const Vec3& to, float height, int jumps, float seconds) {
    // The fourth number counts the jumps made.
    const auto set = [=](const Vec4& along) {
        // Each whole step of the counter is one hop. The parabola is 0 at both ends and reaches
        // the full height in the middle: with height 2 and three jumps, halfway along the counter
        // is 1.5, arc is 0.5 and the lift is 2. At the end the counter is whole, so no lift is
        // left.
        const float arc = glm::fract(along.w);
        node->SetLocalPosition(Vec3(along) + kUp * (4 * height * arc * (1 - arc)));
    };
    const auto start = [=] { return Vec4(node->LocalPosition(), 0); };
    // Linear keeps the hops equally long; the default ease would make the first ones quicker than
    // the last. Without the lower bound of one, zero jumps would leave the counter at 0 and the
    // path flat.
    return To(node, start, set, Vec4(to, std::max(jumps, 1)), seconds).SetEase(Ease::Linear);
}

Tween Rotate(Ref<Node> node, const Vec3& degrees, float seconds, Turn turn) {
    return Angles(node, &Node::EulerAngles, &Node::SetEulerAngles, degrees, seconds, turn);
}

Tween RotateLocal(Ref<Node> node, const Vec3& degrees, float seconds, Turn turn) {
    return Angles(node, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles, degrees, seconds, turn);
}

Tween Scale(Ref<Node> node, const Vec3& to, float seconds) {
    return Property(node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

Tween Scale(Ref<Node> node, float to, float seconds) {
    return Scale(node, Vec3(to), seconds);
}

Tween MoveAnchored(Ref<RectTransform> rect, const Vec2& to, float seconds) {
    return Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds);
}

Tween MoveAnchoredY(Ref<RectTransform> rect, float to, float seconds) {
    return Axis(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, 1, to, seconds);
}

Tween Resize(Ref<RectTransform> rect, const Vec2& to, float seconds) {
    return Property(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, seconds);
}

bool IsTweening(Ref<const Object> target) {
    return !RunsOf(target).empty();
}

void Kill(Ref<const Object> target) {
    // Only marks the runs as over. They leave the list the next time Running is called.
    for (const auto& run : RunsOf(target)) run->Kill();
}

void Complete(Ref<const Object> target) {
    // Calls made on completion may start new tweens on the same target. Those are not in the
    // copied list, so they keep running, as do the endless ones.
    for (const auto& run : RunsOf(target)) run->Complete();
}

void CompleteAndKillAll() {
    for (const auto& run : TweenRun::Running()) run->Complete();
    // Must come second and ask for the list afresh, since the completions above may have added to
    // it.
    KillAll();
}

void KillAll() {
    for (const auto& run : TweenRun::Running()) run->Kill();
}

}  // namespace torvane::Tweens
