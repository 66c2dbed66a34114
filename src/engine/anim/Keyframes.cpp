#include "engine/anim/Keyframes.h"

namespace torvane {

Keyframes::Keyframes(std::vector<Key> keys) : m_Keys(std::move(keys)) {
    std::ranges::stable_sort(m_Keys, {}, &Key::time);
    for (int axis = 0; axis < 4; ++axis) {
        std::vector<Vec2> points;
        points.reserve(m_Keys.size());
        for (const Key& key : m_Keys) points.emplace_back(key.time, key.value[axis]);
        m_Smooth[axis] = Curve::Smooth(points);
    }
}

Vec4 Keyframes::Evaluate(float time, glm::bvec4 axes) const {
    if (m_Keys.empty()) return Vec4(0);
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::time);
    if (next == m_Keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == m_Keys.end() || next->value == last.value) return last.value;

    if (next->ease)
        return LerpUnclamped(last.value, next->value, Eased(*next->ease, InverseLerp(last.time, next->time, time)));

    // Each axis's curve has a key at each key's time, so that the time lies in the same stretch of all four.
    if (!(time > m_Keys.front().time)) return m_Keys.front().value;
    Vec4 value(0);
    for (int axis = 0; axis < 4; ++axis) {
        if (axes[axis]) value[axis] = m_Smooth[axis].EvaluateBefore(next - m_Keys.begin(), time);
    }
    return value;
}

}  // namespace torvane
