#pragma once

#include "engine/anim/Ease.h"
#include "engine/base/Curve.h"

namespace torvane {

/// Up to four numbers that change over time. Outside its keys it holds the first or the last.
class Keyframes {
public:
    struct Key {
        float time = 0;
        Vec4 value{0};
        /// How the value gets here from the key before. Without one it flows smoothly through both.
        std::optional<Ease> ease;
    };

    Keyframes() = default;
    explicit Keyframes(std::vector<Key> keys);

    /// Only the axes asked for are worked out: the others may come out as anything.
    Vec4 Evaluate(float time, glm::bvec4 axes = glm::bvec4(true)) const;
    float EndTime() const { return m_Keys.empty() ? 0 : m_Keys.back().time; }

private:
    std::vector<Key> m_Keys;
    std::array<Curve, 4> m_Smooth;
};

}  // namespace torvane
