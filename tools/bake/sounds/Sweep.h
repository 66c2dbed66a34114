#pragma once

#include "bake/Authored.h"

namespace torvane {

/// A number that changes over a layer: one value, or a list of values spread evenly from its start to its end.
class Sweep {
public:
    Sweep(const Value& value, std::optional<float> fallback = std::nullopt) {
        if (value.IsList()) {
            m_Points = ReadOr(value, m_Points);
        } else if (!value.IsNull() || fallback) {
            m_Points = {ReadOr(value, fallback.value_or(0))};
        }
    }

    explicit operator bool() const { return !m_Points.empty(); }

    /// Progress runs from 0 to 1.
    float Level(float progress) const {
        const auto [from, to, t] = Span(progress);
        return Lerp(from, to, t);
    }

    /// Moves by equal musical steps, as a frequency should.
    float Frequency(float progress) const {
        const auto [from, to, t] = Span(progress);
        return from * std::pow(to / from, t);
    }

private:
    std::array<float, 3> Span(float progress) const {
        const float place = Clamp01(progress) * static_cast<float>(m_Points.size() - 1);
        const auto index = static_cast<size_t>(place);
        return {m_Points[index], m_Points[std::min(index + 1, m_Points.size() - 1)], place - std::floor(place)};
    }

    std::vector<float> m_Points;
};

}  // namespace torvane
