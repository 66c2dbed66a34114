/*
 * Describes the fields of sound events and their parameters by name, and turns event paths into
 * resource paths. AudioSystem loads its events through ResourcePath.
 */
#include "engine/audio/SoundEvent.h"

namespace torvane {

void SoundParameter::Describe(Type<SoundParameter>& type) {
    type.Field("volume", &SoundParameter::volume);
    type.Field("pitch", &SoundParameter::pitch);
    type.Field("release", &SoundParameter::release);
}

void SoundEvent::Describe(Type<SoundEvent>& type) {
    type.Field("group", &SoundEvent::group).Names("sound group");
    type.Field("volume", &SoundEvent::volume);
    // The only field declared with Required; the others go through Field.
    type.Required("length", &SoundEvent::length);
    type.Field("loop", &SoundEvent::loop);
    type.Field("fadeIn", &SoundEvent::fadeIn);
    type.Field("fadeOut", &SoundEvent::fadeOut);
    type.Field("pitchVariation", &SoundEvent::pitchVariation);
    type.Field("yields", &SoundEvent::yields);
    type.Field("spatial", &SoundEvent::spatial);
    type.Field("range", &SoundEvent::range);
    type.Field("parameters", &SoundEvent::parameters);
}

// A path without the scheme gives an empty view, not the path unchanged. The result points into
// the argument's text, so it must not outlive it.
std::string_view SoundEvent::ResourcePath(std::string_view eventPath) {
    return eventPath.starts_with(kScheme) ? eventPath.substr(kScheme.size()) : std::string_view();
}

bool SoundEvent::Exists(std::string_view eventPath) {
    return Resources::Exists(kResourceKind, ResourcePath(eventPath));
}

}  // namespace torvane
