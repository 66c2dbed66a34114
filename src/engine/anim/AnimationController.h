#pragma once

#include "engine/anim/Keyframes.h"
#include "engine/scene/Resources.h"

namespace torvane {

/// One thing that the states of a controller change: part of a node's pose, its switch, or a component's field.
struct AnimationChannel {
    enum class Kind { Position, Rotation, Scale, Active, Field };

    std::string path;
    Kind kind = Kind::Position;
    std::string component;
    std::string field;
    /// Whether a figure may lack it.
    bool optional = false;
    Value source;  // for its file and line
};

struct AnimationTrack {
    int channel = 0;
    /// Added to the rest pose (or for a scale, multiplied into it) instead of replacing it.
    bool offset = false;
    glm::bvec4 axes{true};
    Keyframes keys;
};

struct AnimationEvent {
    float time = 0;
    std::string operation;
    /// The node that has the operation. Left empty, it is the animator's or the nearest above it.
    std::string path;
    Value argument;
    bool optional = false;
    Value source;
};

/// A clip, and what follows it.
struct AnimationState {
    std::string name;
    float length = 0;  // seconds, at speed 1
    float speed = 1;
    bool loop = false;
    std::string next;
    float fadeToNext = 0;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // by time
};

/// The states that an Animator can play. docs/content.md shows how they are written.
struct AnimationController {
    static constexpr std::string_view kResourceKind = "animations";
    static std::shared_ptr<AnimationController> FromValue(const Value& value, ReadContext& context);

    const AnimationState* Find(std::string_view name) const;

    std::vector<AnimationState> states;
    std::vector<AnimationChannel> channels;
    std::string start;
    /// The state that each trigger leads to.
    OrderedMap<std::string> triggers;
};

/// A flag, number, vector or colour as the four numbers that tracks work in. Numbers left out are `missing`.
std::optional<Vec4> ToTrackValue(const Value& value, float missing = 0);

}  // namespace torvane
