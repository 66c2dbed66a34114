#pragma once

#include <future>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace torvane {

/// Where the mix goes, and the samples that are kept ready for it. There is at most one, and it outlives its voices.
class AudioDevice {
public:
    static constexpr int kLoopbackChannels = 2;

    /// A sound server may keep the opening waiting for as long as it likes, so it runs on a thread of its own, and the
    /// device comes out of the future when it is ready: null if there are no speakers. One that nobody takes is closed
    /// on that thread. It plays once it is made current.
    static std::future<std::unique_ptr<AudioDevice>> OpenSpeakers();
    /// Mixes into memory, and only when asked to. Null if there is no such device; it is current already.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    ~AudioDevice();

    /// Makes this the device that sounds play on. False if it cannot be.
    [[nodiscard]] bool MakeCurrent();

    /// The buffer with the whole of a short sound, which is decoded the first time it is asked for.
    unsigned BufferOf(const std::string& eventPath);
    static void Fill(unsigned buffer, std::span<const int16_t> samples, int channels);

    void SetSuspended(bool suspended);
    /// Appends the next frames of a loopback device's mix.
    void Render(int frames, std::vector<float>& samples);

private:
    struct Handles;

    explicit AudioDevice(std::unique_ptr<Handles> handles);
    static std::unique_ptr<AudioDevice> Create(std::unique_ptr<Handles> handles, std::vector<int> attributes);

    std::unique_ptr<Handles> m_Handles;
    std::map<std::string, unsigned> m_Buffers;
    bool m_Suspended = false;
};

}  // namespace torvane
