#pragma once

#include "engine/scene/Codec.h"

namespace torvane {

/// The part of its parent that a rectangle holds on to, as fractions from the bottom left. Where the two corners
/// differ, the rectangle stretches with its parent.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchors Fill() { return {Vec2(0), Vec2(1)}; }
    Vec2 Middle() const { return (min + max) * 0.5f; }
    glm::bvec2 Stretches() const { return glm::notEqual(min, max); }
    bool operator==(const Anchors&) const = default;
};

/// A name such as "top-left" or "fill", a point [x, y], or [left, bottom, right, top].
template <>
struct Codec<Anchors> {
    static void Read(const Value& value, Anchors& out, ReadContext& context);
    static Value Write(const Anchors& in);
};

/// Where content sits in the room it is given: 0 is left or bottom, 1 right or top.
struct Alignment {
    Vec2 at{0.5f};

    bool operator==(const Alignment&) const = default;
};

/// Written as an anchor point is.
template <>
struct Codec<Alignment> {
    static void Read(const Value& value, Alignment& out, ReadContext& context) {
        out.at = Decode<Anchors>(value, context).Middle();
    }
    static Value Write(const Alignment& in) { return Codec<Vec2>::Write(in.at); }
};

}  // namespace torvane
