/*
 * Reads an animation controller from its written form. The value is first decoded into plain
 * structs, then a reader turns each state into tracks and sorted events, while the channels they
 * animate gather in one list that all states of the controller share. Names of states are checked
 * last, once every state is known. Mistakes are reported to the read context together with the
 * value they came from.
 */
#include "engine/anim/AnimationController.h"

namespace torvane {
namespace {

using Kind = AnimationChannel::Kind;

constexpr std::string_view kEaseKey = "ease";
constexpr std::string_view kAxes = "xyz";
// These stand alone as a property; any other name is taken for a component and needs a field after
// it.
const OrderedMap<Kind> kNodeProperties{
    {"position", Kind::Position}, {"rotation", Kind::Rotation}, {"scale", Kind::Scale}, {"active", Kind::Active}};

struct WrittenState {
    static void Describe(Type<WrittenState>& type) {
        type.Field("length", &WrittenState::length);
        type.Field("speed", &WrittenState::speed);
        type.Field("loop", &WrittenState::loop);
        type.Field("next", &WrittenState::next);
        type.Field("fade", &WrittenState::fade);
        type.Field("tracks", &WrittenState::tracks);
        type.Field("events", &WrittenState::events);
    }

    // Left out, the length comes from the last key or event.
    std::optional<float> length;
    float speed = 1;
    bool loop = false;
    std::string next;
    float fade = 0;
    // By the node's path, then by property; the innermost value holds the keys.
    OrderedMap<OrderedMap<Value>> tracks;
    // By time, still as text; several calls can share one time.
    OrderedMap<std::vector<Value>> events;
};

struct WrittenController {
    static void Describe(Type<WrittenController>& type) {
        type.Field("start", &WrittenController::start);
        type.Field("triggers", &WrittenController::triggers);
        type.Required("states", &WrittenController::states);
    }

    std::string start;
    OrderedMap<std::string> triggers;
    OrderedMap<WrittenState> states;
};

/// Takes the question mark off a name that need not lead anywhere.
bool TakeOptionalMark(std::string& name) {
    // "Arm?" becomes "Arm" and gives true; "Arm" stays as it is and gives false.
    const bool marked = name.ends_with('?');
    if (marked) name.pop_back();
    return marked;
}

/// Turns the written form into a controller.
class ControllerReader {
public:
    ControllerReader(AnimationController& controller, ReadContext& context)
        : m_Controller(controller), m_Context(context) {}

    AnimationState ReadState(const std::string& name, const WrittenState& written) {
        AnimationState state{.name = name,
                             .speed = std::max(0.0f, written.speed),
                             .loop = written.loop,
                             .next = written.next,
                             .fadeToNext = written.fade};
        for (const auto& [path, properties] : written.tracks) {
            for (const auto& [property, keys] : properties) state.tracks.push_back(ReadTrack(path, property, keys));
        }
        for (const auto& [time, calls] : written.events) {
            for (const Value& call : calls) state.events.push_back(ReadEvent(time, call));
        }
        // Written order need not be time order, and the code below takes the last event for the
        // latest. Being stable, the sort keeps calls at the same time in the order they were
        // written.
        std::ranges::stable_sort(state.events, {}, &AnimationEvent::time);

        for (const AnimationTrack& track : state.tracks) state.length = std::max(state.length, track.keys.EndTime());
        if (!state.events.empty()) state.length = std::max(state.length, state.events.back().time);
        // A written length wins over the derived one. With keys up to 0.8 and an event at 1.2 the
        // length is 1.2; if 1.0 is written, the event lies past the end and is reported. Keys past
        // a written end are not.
        state.length = written.length.value_or(state.length);
        if (!state.events.empty() && state.events.back().time > state.length) {
            m_Context.Fail(state.events.back().source, "this event comes after the end of " + name);
        }
        return state;
    }

private:
    /// The property is "position", "+rotation.x" or "CanvasGroup.alpha".
    AnimationTrack ReadTrack(const std::string& path, std::string_view property, const Value& keys) {
        AnimationTrack track{.offset = property.starts_with('+')};
        const std::vector<std::string> pieces = Split(property.substr(track.offset ? 1 : 0), '.');
        const Kind* nodeProperty = kNodeProperties.Find(pieces.front());
        // "rotation.x" has one name and an axis, "CanvasGroup.alpha" two names and no axis. A
        // third piece after a component and field must be an axis.
        const size_t nameCount = nodeProperty ? 1 : 2;
        const bool hasAxis =
            pieces.size() == nameCount + 1 && pieces.back().size() == 1 && Contains(kAxes, pieces.back());
        if (pieces.size() != nameCount && !hasAxis)
            m_Context.Fail(keys, fmt::format("{} cannot be animated", property));
        // Compares each position with the axis's index: y is 1, which gives false, true, false,
        // false.
        if (hasAxis) track.axes = glm::equal(glm::ivec4(0, 1, 2, 3), glm::ivec4(kAxes.find(pieces.back())));

        AnimationChannel channel{.path = path, .kind = nodeProperty ? *nodeProperty : Kind::Field, .source = keys};
        channel.optional = TakeOptionalMark(channel.path);
        // A lone unknown word has no second piece to read.
        if (!nodeProperty && pieces.size() > 1)
            std::tie(channel.component, channel.field) = std::tie(pieces[0], pieces[1]);

        // With an axis the number must fill all four places, so it is read as a plain field. As a
        // rotation, 30 for "rotation.x" would become (0, 0, 30, 0) and x would get 0.
        track.keys = ReadKeys(keys, hasAxis ? Kind::Field : channel.kind);
        track.channel = IndexOf(std::move(channel));
        return track;
    }

    // Gives the channel's place in the shared list, adding it if it is new. The optional mark and
    // the source are no part of the identity, so those of the first track to name a channel stay.
    int IndexOf(AnimationChannel channel) {
        const auto identity = [](const AnimationChannel& c) { return std::tie(c.path, c.kind, c.component, c.field); };
        auto& channels = m_Controller.channels;
        const auto index = std::ranges::find(channels, identity(channel), identity) - channels.begin();
        if (index == std::ssize(channels)) channels.push_back(std::move(channel));
        return static_cast<int>(index);
    }

    /// One value to hold, or {0: value, 0.5 OutBack: value, ease: Linear}.
    Keyframes ReadKeys(const Value& written, Kind kind) {
        if (!written.IsMap()) return Keyframes({{.value = ReadValue(written, kind)}});

        // Read before the loop, so it holds for keys written ahead of it too.
        const auto usualEase = Decode<std::optional<Ease>>(written[kEaseKey], m_Context);
        std::vector<Keyframes::Key> keys;
        for (const auto& [label, value] : written.AsMap()) {
            if (label == kEaseKey) continue;
            const std::vector<std::string> words = Split(label, ' ');
            const std::optional<Ease> ease = words.size() > 1 ? ParseEnum<Ease>(words[1]) : usualEase;
            if (words.size() > 1 && !ease) m_Context.Fail(value, "there is no ease " + words[1]);
            // A flag has nothing between its two values, so it steps whatever ease is named.
            keys.push_back(
                {ReadTime(words.front(), value), ReadValue(value, kind), value.IsBool() ? Ease::Step : ease});
        }
        return Keyframes(std::move(keys));
    }

    Vec4 ReadValue(const Value& written, Kind kind) {
        // A single number turns about z, as in a flat world.
        if (kind == Kind::Rotation && written.IsNumber()) return {0, 0, written.AsFloat(), 0};
        // Missing numbers of a scale are 1, so that [2, 2] leaves the depth alone instead of
        // flattening it to 0.
        const std::optional<Vec4> value = ToTrackValue(written, kind == Kind::Scale ? 1 : 0);
        if (!value) m_Context.Fail(written, "expected a flag, number, vector or colour, not " + written.ToText());
        return value.value_or(Vec4(0));
    }

    float ReadTime(const std::string& text, const Value& at) {
        const std::optional<float> time = ParseFloat(text);
        if (!time || *time < 0) m_Context.Fail(at, "expected a time in seconds, not " + text);
        return time.value_or(0);
    }

    AnimationEvent ReadEvent(const std::string& time, const Value& call) {
        // A call is either just the operation's name or a map with "call", "on" and "with".
        AnimationEvent event{.time = ReadTime(time, call),
                             .operation = (call.IsMap() ? call["call"] : call).ToText(),
                             .path = call["on"].ToText(),
                             .argument = call["with"],
                             .source = call};
        // Here the question mark goes on the operation; on a track it goes on the path.
        event.optional = TakeOptionalMark(event.operation);
        return event;
    }

    AnimationController& m_Controller;
    ReadContext& m_Context;
};

}  // namespace

std::shared_ptr<AnimationController> AnimationController::FromValue(const Value& value, ReadContext& context) {
    const auto written = Decode<WrittenController>(value, context);
    auto controller = std::make_shared<AnimationController>();
    ControllerReader reader(*controller, context);
    for (const auto& [name, state] : written.states) controller->states.push_back(reader.ReadState(name, state));
    controller->triggers = written.triggers;
    // Without a written start, the first state is used; with no states at all it stays empty.
    controller->start =
        written.start.empty() && !controller->states.empty() ? controller->states.front().name : written.start;

    // Looks at the written values, not the decoded ones, so that a failure points at the name
    // itself. A name left out is null and passes. This must follow the reading of all states,
    // since "next" may name a later one.
    const auto checkState = [&](const Value& name) {
        if (!name.IsNull() && !controller->Find(name.ToText()))
            context.Fail(name, "there is no state " + name.ToText());
    };
    checkState(value["start"]);
    for (const auto& [name, state] : value["states"].AsMap()) checkState(state["next"]);
    for (const auto& [trigger, state] : value["triggers"].AsMap()) checkState(state);
    return controller;
}

// The pointer leads into the list of states, so adding a state can leave it dangling. Null if no
// state has the name.
const AnimationState* AnimationController::Find(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimationState::name);
    return found == states.end() ? nullptr : &*found;
}

// Flags and single numbers fill all four places, so any axis picks the same value. A list fills
// from the front: [5] with 0 for missing gives (5, 0, 0, 1). An empty list, more than four entries
// or an entry that is no number gives nothing.
std::optional<Vec4> ToTrackValue(const Value& value, float missing) {
    if (value.IsBool()) return Vec4(value.AsBool() ? 1 : 0);
    if (value.IsNumber()) return Vec4(value.AsFloat());
    if (const std::optional<Color> color = Color::Parse(value.AsText()))
        return Vec4(color->r, color->g, color->b, color->a);

    const Value::List& list = value.AsList();
    if (list.empty() || list.size() > 4 || !std::ranges::all_of(list, &Value::IsNumber)) return std::nullopt;
    Vec4 numbers(Vec3(missing), 1);  // a colour is opaque unless it says otherwise
    for (int i = 0; i < std::ssize(list); ++i) numbers[i] = list[i].AsFloat();
    return numbers;
}

}  // namespace torvane
