#pragma once

#include "engine/scene/Node.h"

namespace torvane {

/// A move, turn and scale in the plane. Controls lie flat on their canvas, whatever their z.
struct Affine {
    glm::mat2 linear{1};
    Vec2 shift{0};

    /// From the node's space to its parent's.
    static Affine Of(const Node& node) {
        const glm::mat2 turn(glm::mat3_cast(node.LocalRotation()));
        return {{turn[0] * node.LocalScale().x, turn[1] * node.LocalScale().y}, XY(node.LocalPosition())};
    }

    /// From the node's space to an ancestor's.
    static Affine Between(const Node& node, const Node& ancestor) {
        return &node == &ancestor || !node.Holder() ? Affine{} : Between(*node.Holder(), ancestor) * Of(node);
    }

    Vec2 operator*(Vec2 point) const { return linear * point + shift; }
    Affine operator*(const Affine& inner) const { return {linear * inner.linear, *this * inner.shift}; }

    /// The upright rectangle around a transformed one.
    Rect operator*(const Rect& rect) const {
        const Vec2 center = *this * rect.Center();
        const Vec2 reach = glm::mat2(glm::abs(linear[0]), glm::abs(linear[1])) * rect.Size() * 0.5f;
        return {center - reach, center + reach};
    }

    /// Nothing if the plane has been flattened to a line.
    std::optional<Vec2> Undo(Vec2 point) const {
        if (glm::determinant(linear) == 0) return std::nullopt;
        return glm::inverse(linear) * (point - shift);
    }
};

}  // namespace torvane
