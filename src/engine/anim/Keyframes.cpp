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

Vec4 Keyframes::Evaluate(float time) const {
    if (m_Keys.empty()) return Vec4(0);
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::time);
    if (next == m_Keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == m_Keys.end() || next->value == last.value) return last.value;

    if (next->ease)
        return LerpUnclamped(last.value, next->value, Eased(*next->ease, InverseLerp(last.time, next->time, time)));
    return {m_Smooth[0].Evaluate(time), m_Smooth[1].Evaluate(time), m_Smooth[2].Evaluate(time),
            m_Smooth[3].Evaluate(time)};
}

}  // namespace torvane
