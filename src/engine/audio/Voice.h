#pragma once

#include <array>
#include <optional>

#include "engine/audio/SoundFile.h"
#include "engine/base/Math.h"

namespace torvane {

class AudioDevice;
struct SoundEvent;

/// One sound coming out of the device. It is silent until its first update, and stays so if the device is full.
class Voice {
public:
    struct Controls {
        float gain = 1;
        float pitch = 1;
        Vec3 offset{0};  // from the listener, along the listener's axes
        bool paused = false;
    };

    Voice(AudioDevice& device, const std::string& eventPath, const SoundEvent& event, bool loop, float startTime);
    ~Voice();
    Voice(const Voice&) = delete;

    /// Once a frame, which also keeps a stream fed.
    void Update(const Controls& controls);
    bool IsAudible() const;

private:
    /// Together they last two seconds, which carries the music over the longest frame of a scene's loading.
    static constexpr int kStreamBuffers = 8;

    int Query(int property) const;
    void Feed();
    void QueueNext(unsigned buffer);

    unsigned m_Source = 0;
    std::optional<SoundFile> m_Stream;
    std::array<unsigned, kStreamBuffers> m_StreamBuffers{};
    bool m_Loop;
    float m_Gain = 0;
};

}  // namespace torvane
