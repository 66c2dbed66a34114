/*
 * Walks the time that has passed loop by loop, reporting bursts and then the steady stream. The
 * time starts below 0 by the delay, and what is left of a birth at the steady rate carries over
 * between calls, so Start must come before the first Advance.
 */
#include "engine/particles/ParticleEmission.h"

namespace torvane {
namespace {

// Keeps a loop of no length from repeating without end in Advance.
constexpr float kShortestDuration = 0.01f;

}  // namespace

void ParticleEmission::Burst::Describe(Type<Burst>& type) {
    type.Field("time", &Burst::time);
    type.Required("count", &Burst::count);
}

void ParticleEmission::Describe(Type<ParticleEmission>& type) {
    type.Field("duration", &ParticleEmission::duration);
    type.Field("loop", &ParticleEmission::loop);
    type.Field("delay", &ParticleEmission::delay);
    type.Field("prewarm", &ParticleEmission::prewarm);
    type.Field("rate", &ParticleEmission::rate);
    type.Field("bursts", &ParticleEmission::bursts);
    type.Field("limit", &ParticleEmission::limit);
    type.State("running", &ParticleEmission::m_Running);
}

void ParticleEmission::Start() {
    m_Running = true;
    m_Time = -delay;
    m_PartOfNext = 0;
}

void ParticleEmission::Advance(float seconds, const std::function<void(float age)>& onBirth) {
    const float length = std::max(duration, kShortestDuration);
    float end = m_Time + seconds;
    while (m_Running) {
        const float from = std::max(m_Time, 0.0f);
        const float to = std::min(end, length);
        for (const Burst& burst : bursts) {
            // The start counts and the end does not, so a burst on the border of two frames fires
            // once. One set at the duration or later never fires.
            if (burst.time < from || burst.time >= to) continue;
            for (int i = 0; i < burst.count; ++i) onBirth(end - burst.time);
        }
        // During the delay `to` lies before `from`, and nothing builds up. At a rate of 10, 0.25
        // seconds from the start make 2.5, so two are born, 0.15 and 0.05 seconds ago.
        m_PartOfNext += std::max(rate, 0.0f) * std::max(to - from, 0.0f);
        while (rate > 0 && m_PartOfNext >= 1) onBirth(end - to + --m_PartOfNext / rate);

        if (end < length) break;
        m_Running = loop;
        m_Time = 0;
        end -= length;
    }
    m_Time = end;
}

}  // namespace torvane
