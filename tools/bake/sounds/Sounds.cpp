/*
 * Bakes a described sound into two outputs: encoded samples, and an event that holds the remaining
 * keys and the true length. Render makes the samples either from a score or from layers mixed with
 * random numbers, then adds echo and room, folds a loop and masters the channels together. Encode
 * packs them losslessly by way of a temporary file. The resource path both names the outputs and
 * seeds the random numbers, so renaming a sound changes its chance details.
 */
#include "bake/sounds/Sounds.h"

#include <sndfile.h>

#include "bake/Composer.h"
#include "bake/sounds/Orchestra.h"
#include "bake/sounds/SoundLayer.h"

namespace torvane {
namespace {

/// The keys that make the samples. All the others belong to the event, which the content check reads.
constexpr std::array kRecipeKeys{"layers", "score", "speaker", "stereo", "echo", "room"};

// Reads the path as a number in base 131: "ab" gives 97 * 131 + 98 = 12805. Long paths wrap round,
// which is well defined for an unsigned type.
uint64_t SeedOf(std::string_view path) {
    constexpr uint64_t kMultiplier = 131;
    // The start value must be a uint64_t, because std::accumulate keeps its running total in the
    // type of that argument. A plain 0 would hold the seed in an int.
    return std::accumulate(path.begin(), path.end(), uint64_t{0},
                           [](uint64_t seed, char letter) { return seed * kMultiplier + letter; });
}

/// The channels of a stereo sound differ only by chance, which makes noise wide.
Recording Synthesise(const Value& sound, std::optional<float> loopLength, uint64_t seed) {
    // A single stream serves all layers and channels in turn. Seeding it afresh for each channel
    // would make both sides of a stereo sound alike, and putting a layer in front shifts what the
    // later ones draw.
    RandomStream random(seed);
    Recording recording(ReadOr(sound["stereo"], false) ? 2 : 1);
    for (const Value& written : sound["layers"].AsList()) {
        const SoundLayer layer(written, Speaker::Read(sound["speaker"]), loopLength);
        for (Signal& signal : recording) layer.MixInto(signal, random);
    }
    return recording;
}

void AddSpace(Signal& signal, const Value& sound, int channel) {
    if (sound.Has("echo")) {
        const Vec2 echo = ReadOr(sound["echo"], Vec2(0));
        // Both ends are refused, so an echo that falls back to Vec2(0) is an error too and does
        // not pass as no echo.
        if (echo.y <= 0 || echo.y >= 1) throw BakeError(sound["echo"], "an echo's level must be between 0 and 1");
        AddEcho(signal, echo.x, echo.y);
    }
    if (sound.Has("room")) AddRoom(signal, ReadOr(sound["room"], 0.0f), channel);
}

Recording Render(const Value& sound, uint64_t seed) {
    const bool loop = ReadOr(sound["loop"], false);
    float length = ReadOr(sound["length"], 0.0f);
    Recording recording;
    if (sound.Has("score")) {
        const Score score(sound["score"]);
        // A score decides its own length, whatever the description says, and the loop below is
        // folded at that length.
        length = static_cast<float>(score.Length());
        recording = Perform(score);
    } else {
        recording = Synthesise(sound, loop ? std::optional(length) : std::nullopt, seed);
    }
    // This has to wait until here, since a score's length is known only once it has been read, and
    // it must come before the fold, which needs a length above zero.
    if (loop && length <= 0) throw BakeError(sound, "a loop needs a length");
    if (Peak(recording.front()) == 0) throw BakeError(sound, "this sound is silent");

    for (int channel = 0; channel < std::ssize(recording); ++channel) {
        // Echo and room go in before the fold, so that the fold works on the sound with its tails.
        AddSpace(recording[channel], sound, channel);
        if (loop) FoldIntoLoop(recording[channel], ToSamples(length));
    }
    // Mastering comes last and takes all the channels at once, so it hears the echo, the room and
    // the folded ends.
    Master(recording, loop);
    return recording;
}

/// A lossless form, so that a loop's ends meet exactly.
std::string Encode(const Recording& recording) {
    // The samples alternate by channel, as libsndfile expects: left 0, right 0, left 1, right 1.
    // The first channel's length is used for all, so they must be equally long.
    Signal interleaved;
    for (size_t i = 0; i < recording.front().size(); ++i) {
        for (const Signal& signal : recording) interleaved.push_back(signal[i]);
    }

    // A file from tmpfile is deleted when it is closed, so the throws below leave nothing on the
    // disk.
    const std::unique_ptr<FILE, int (*)(FILE*)> scratch(std::tmpfile(), std::fclose);
    SF_INFO format{.samplerate = SoundEvent::kSampleRate,
                   .channels = static_cast<int>(recording.size()),
                   .format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16};
    // SF_FALSE leaves the descriptor in the hands of `scratch`. Otherwise sf_close would close it
    // and the bytes could not be read back.
    SNDFILE* file = scratch ? sf_open_fd(fileno(scratch.get()), SFM_WRITE, &format, SF_FALSE) : nullptr;
    const bool written =
        file && sf_write_float(file, interleaved.data(), std::ssize(interleaved)) == std::ssize(interleaved);
    // The order matters: a null file is never passed to sf_close, and an open one is closed even
    // if the write fell short. Closing also completes the FLAC data, so the size may be taken only
    // afterwards.
    if (!file || sf_close(file) != 0 || !written) throw std::runtime_error("cannot encode a sound");

    const long size = std::fseek(scratch.get(), 0, SEEK_END) == 0 ? std::ftell(scratch.get()) : -1;
    if (size < 0 || std::fseek(scratch.get(), 0, SEEK_SET) != 0) throw std::runtime_error("cannot read back a sound");
    std::string bytes(size, '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), scratch.get()));
    return bytes;
}

void BakeSound(BakeJob& job, const std::string& path, const Value& sound) {
    const Recording recording = Render(sound, SeedOf(path));
    job.WriteFile(fmt::format("{}/{}{}", SoundEvent::kResourceKind, path, SoundEvent::kSamplesExtension),
                  Encode(recording));

    Value event = sound;
    for (const char* key : kRecipeKeys) MergeKey(event, key, {});
    // The measured length replaces a written one, so the event agrees with the samples after a
    // score or the effects have changed it.
    event.Set("length", ToSeconds(recording.front().size()));
    job.Write(SoundEvent::kResourceKind, path, event);
}

}  // namespace

// A file without `sounds` is one sound under its own resource path. Otherwise each entry is baked
// under that path and its name: "tap" in "ui" becomes "ui/tap". Keys beside `sounds` are the
// common ground on which each entry's own keys are merged.
void BakeSounds(BakeJob& job) {
    const Value file = job.ReadYaml(job.Source());
    if (!file.Has("sounds")) return BakeSound(job, job.ResourcePath(), file);

    Value shared = file;
    MergeKey(shared, "sounds", {});
    for (const auto& [name, own] : file["sounds"].AsMap()) {
        Value sound = shared;
        // The copy would otherwise keep the origin of the whole file, and an error about this
        // sound would not point to its entry.
        sound.SetOrigin(own.GetOrigin());
        for (const auto& [key, value] : own.AsMap()) MergeKey(sound, key, value);
        BakeSound(job, job.ResourcePath() + "/" + name, sound);
    }
}

}  // namespace torvane
