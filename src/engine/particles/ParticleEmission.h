#pragma once

#include "engine/scene/Type.h"

namespace torvane {

/// When particles are born: at a steady rate and in bursts, over a duration that may loop.
class ParticleEmission {
public:
    struct Burst {
        static void Describe(Type<Burst>& type);

        float time = 0;
        int count = 10;
    };

    static void Describe(Type<ParticleEmission>& type);

    void Start();
    void Stop() { m_Running = false; }
    bool IsRunning() const { return m_Running; }
    /// Reports each birth within these seconds by how long ago it was, so that a stream is even at any frame rate.
    void Advance(float seconds, const std::function<void(float age)>& onBirth);

    float duration = 1;
    bool loop = false;
    float delay = 0;
    /// Starts as though it had been running for as long as a particle lives.
    bool prewarm = false;
    float rate = 0;  // particles a second
    std::vector<Burst> bursts;
    /// No more are born while this many are alive.
    int limit = 500;

private:
    bool m_Running = false;
    float m_Time = 0;  // within the loop; negative during the delay
    float m_PartOfNext = 0;
};

}  // namespace torvane
