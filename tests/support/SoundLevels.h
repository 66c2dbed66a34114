// Measuring what AudioSystem has recorded.
#pragma once

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace torvane {

// Where full scale is 1, this is -80 dB.
inline constexpr float kSilentPeak = 1e-4f;

inline float PeakOf(const std::vector<float>& samples) {
    // The lowest sample counts by its size: 0.2 and -0.5 give 0.5.
    return samples.empty() ? 0 : std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

inline float RmsOf(const std::vector<float>& samples) {
    // The 0.0 makes the sum a double, which keeps small samples from being lost in a long
    // recording. The list must not be empty.
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

/// 0 is left and 1 right.
inline std::vector<float> ChannelOf(const std::vector<float>& stereo, size_t channel) {
    std::vector<float> samples;
    // Left and right alternate, so channel 1 takes samples 1, 3, 5 and so on.
    for (size_t i = channel; i < stereo.size(); i += 2) samples.push_back(stereo[i]);
    return samples;
}

}  // namespace torvane
