/*
 * Evaluates a piecewise cubic through keys sorted by time. Linear derives the slopes from
 * neighbouring points, and Smooth starts from those and evens them out. Evaluate deals with the
 * ends and leaves the stretch between two keys to EvaluateBefore.
 */
#include "engine/base/Curve.h"

namespace torvane {

Curve::Curve(std::vector<Key> keys) : m_Keys(std::move(keys)) {
    // Stable, so that keys at the same time keep their given order and a jump keeps its direction.
    std::ranges::stable_sort(m_Keys, {}, &Key::time);
}

Curve Curve::Constant(float value) {
    return Linear({{0, value}});
}

Curve Curve::Linear(const std::vector<Vec2>& points) {
    std::vector<Key> keys;
    keys.reserve(points.size());
    for (const Vec2& point : points) keys.push_back({.time = point.x, .value = point.y});

    Curve curve(std::move(keys));
    for (size_t i = 1; i < curve.m_Keys.size(); ++i) {
        Key& from = curve.m_Keys[i - 1];
        Key& to = curve.m_Keys[i];
        // Two points at the same time make a jump; their slopes towards each other stay 0 instead
        // of dividing by zero.
        if (to.time > from.time) from.outSlope = to.inSlope = (to.value - from.value) / (to.time - from.time);
    }
    return curve;
}

Curve Curve::Smooth(const std::vector<Vec2>& points) {
    Curve curve = Linear(points);
    for (Key& key : curve.m_Keys) {
        // The harmonic mean of the two slopes keeps each stretch monotonic; peaks and ends lie flat.
        const float product = key.inSlope * key.outSlope;
        // Slopes of 1 and 3 give 1.5.
        key.inSlope = key.outSlope = product > 0 ? 2 * product / (key.inSlope + key.outSlope) : 0;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (IsEmpty()) return 0;
    if (!(time > m_Keys.front().time)) return m_Keys.front().value;  // also catches NaN
    if (time >= m_Keys.back().time) return m_Keys.back().value;

    // The checks above ensure a key on either side, and the search finds the first one strictly
    // later, so the span is never zero.
    return EvaluateBefore(std::ranges::upper_bound(m_Keys, time, {}, &Key::time) - m_Keys.begin(), time);
}

float Curve::EvaluateBefore(size_t next, float time) const {
    const Key& from = m_Keys[next - 1];
    const Key& to = m_Keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return SmoothStep(from.value, to.value, t) + span * t * rest * (rest * from.outSlope - t * to.inSlope);
}

}  // namespace torvane
