#pragma once

#include "engine/scene/Codec.h"

namespace torvane {

/// Distances inward from the four sides of a rectangle.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    Vec2 Low() const { return {left, bottom}; }
    Vec2 High() const { return {right, top}; }
    Vec2 Total() const { return Low() + High(); }
    Rect Shrink(const Rect& rect) const { return {rect.min + Low(), rect.max - High()}; }
    bool operator==(const Insets&) const = default;
};

/// One number, [sides, top and bottom], [left, bottom, right, top], or a map of the sides that are not 0.
template <>
struct Codec<Insets> {
    static void Read(const Value& value, Insets& out, ReadContext& context);
    static Value Write(const Insets& in);
};

}  // namespace torvane
