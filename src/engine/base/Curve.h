#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace torvane {

/// A function of one number, drawn through keys. Outside its keys it holds the first or last value.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    static Curve Constant(float value);
    /// Straight lines between the (time, value) points.
    static Curve Linear(const std::vector<Vec2>& points);
    /// Eases out of the first point and into the last, and never overshoots a point between them.
    static Curve Smooth(const std::vector<Vec2>& points);

    /// A curve without keys is 0 everywhere.
    float Evaluate(float time) const;
    /// The same, for a time that lies after the first key, at or after key next - 1 and before key next: for curves
    /// with keys at the same times, which can share the search for where the time lies.
    float EvaluateBefore(size_t next, float time) const;

    std::span<const Key> Keys() const { return m_Keys; }
    bool IsEmpty() const { return m_Keys.empty(); }
    float EndTime() const { return IsEmpty() ? 0 : m_Keys.back().time; }

private:
    std::vector<Key> m_Keys;
};

}  // namespace torvane
