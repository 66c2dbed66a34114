// Starts tweens. Each is known to Kill by its first argument, and a rectangle's by its node as well.
#pragma once

#include "engine/anim/TweenRun.h"
#include "engine/scene/Node.h"

namespace torvane {

class RectTransform;

/// Whether a rotation takes the short way to its angles, or counts them as written so that 360 is a whole turn.
enum class Turn { Shortest, AsWritten };

namespace Tweens {

/// Takes any number, vector or colour from what the getter gives at the start to `to`.
template <class T, class Getter, class Setter>
Tween To(Ref<const Object> target, Getter get, Setter set, T to, float seconds) {
    return TweenRun::Start(target, seconds, [=, from = std::optional<T>()](float progress, bool snapped) mutable {
        if (!from) from = get();
        T value = progress == 1 ? to : LerpUnclamped(*from, to, progress);
        if constexpr (!std::same_as<T, Color>) value = snapped ? glm::round(value) : value;
        set(value);
    });
}

template <class T, class Setter>
Tween Between(Ref<const Object> target, T from, T to, float seconds, Setter set) {
    return To(target, [from] { return from; }, set, to, seconds);
}

Tween Move(Ref<Node> node, const Vec3& to, float seconds);
Tween MoveLocal(Ref<Node> node, const Vec3& to, float seconds);
Tween MoveLocalX(Ref<Node> node, float to, float seconds);
Tween MoveLocalY(Ref<Node> node, float to, float seconds);
/// Hops there in arcs of that height; there is always at least one.
Tween JumpLocal(Ref<Node> node, const Vec3& to, float height, int jumps, float seconds);
Tween Rotate(Ref<Node> node, const Vec3& degrees, float seconds, Turn turn = Turn::Shortest);
Tween RotateLocal(Ref<Node> node, const Vec3& degrees, float seconds, Turn turn = Turn::Shortest);
Tween Scale(Ref<Node> node, const Vec3& to, float seconds);
Tween Scale(Ref<Node> node, float to, float seconds);

Tween MoveAnchored(Ref<RectTransform> rect, const Vec2& to, float seconds);
Tween MoveAnchoredY(Ref<RectTransform> rect, float to, float seconds);
/// Changes its size delta.
Tween Resize(Ref<RectTransform> rect, const Vec2& to, float seconds);

/// For a graphic, a renderer's material, or anything else with a colour.
template <class T>
Tween Tint(Ref<T> target, const Color& to, float seconds) {
    return To(
        target, [=] { return target->GetColor(); }, [=](const Color& color) { target->SetColor(color); }, to, seconds);
}

/// For a group, or anything with a colour.
template <class T>
Tween Fade(Ref<T> target, float to, float seconds) {
    if constexpr (requires { target->SetAlpha(target->Alpha()); }) {
        return To(target, [=] { return target->Alpha(); }, [=](float alpha) { target->SetAlpha(alpha); }, to, seconds);
    } else {
        const auto set = [=](float alpha) { target->SetColor(target->GetColor().WithAlpha(alpha)); };
        return To(target, [=] { return target->GetColor().a; }, set, to, seconds);
    }
}

// These three do not look inside sequences.

bool IsTweening(Ref<const Object> target);
void Kill(Ref<const Object> target);
void Complete(Ref<const Object> target);

/// Completes every tween in the game that has an end, then kills what is left, and what their calls started.
void CompleteAndKillAll();
void KillAll();

}  // namespace Tweens
}  // namespace torvane
