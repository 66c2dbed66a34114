#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Resources.h"

namespace torvane {

inline float SemitonesToRatio(float semitones) {
    return std::exp2(semitones / 12);
}

/// What a named number that the game sets does to a sound. Until it is set it does nothing.
struct SoundParameter {
    static void Describe(Type<SoundParameter>& type);

    // Factors, by the parameter's value.
    Curve volume = Curve::Constant(1);
    Curve pitch = Curve::Constant(1);
    /// If given, a value of 1 ends the sound with a fade of so many seconds.
    std::optional<float> release;
};

/// How one sound is played. Its samples lie beside it in a file of their own.
struct SoundEvent {
    static constexpr std::string_view kResourceKind = "sounds";
    static constexpr std::string_view kScheme = "event:/";
    static constexpr std::string_view kSamplesExtension = ".flac";
    static constexpr int kSampleRate = 44100;

    static void Describe(Type<SoundEvent>& type);
    /// The resource that an event path stands for; empty if it is not an event path.
    static std::string_view ResourcePath(std::string_view eventPath);
    static bool Exists(std::string_view eventPath);

    /// A long sound is decoded a little at a time while it plays, instead of being kept in memory.
    bool IsStreamed() const { return length > 5; }

    std::string group = "vca:/FX";
    float volume = 1;
    float length = 0;  // seconds
    bool loop = false;
    float fadeIn = 0;          // seconds
    float fadeOut = 0.15f;     // seconds
    float pitchVariation = 0;  // semitones either way, drawn at each playing
    bool yields = false;       // fades out when another sound of its group is played
    bool spatial = true;
    Vec2 range{36, 80};  // full volume within the first distance, and silence beyond the second
    OrderedMap<SoundParameter> parameters;
};

}  // namespace torvane
