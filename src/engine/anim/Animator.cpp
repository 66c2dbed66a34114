/*
 * Keeps the current state's time and turns it into poses and event calls. In each frame Advance
 * moves the time on, collects the events that the step passed, poses the nodes through Sample and
 * only then makes the calls. Every change of state goes through Enter, which raises m_Entries;
 * code that runs hooks or events compares that count with an earlier copy to notice that its state
 * has been replaced. Channels are tied at the first Sample and stay tied until Rebind.
 */
#include "engine/anim/Animator.h"

namespace torvane {
namespace {

// With a path, only the node found there is tried, as the loop's step then yields null. Without
// one, the search climbs from the animator's node through its parents.
Ref<Node> FindReceiver(Node& root, const AnimationEvent& event) {
    const bool searchesUpwards = event.path.empty();
    Ref<Node> node = searchesUpwards ? Ref<Node>(root) : BoundChannel::FindNode(root, event.path);
    for (; node; node = searchesUpwards ? node->Parent() : nullptr) {
        for (const Component& component : node->EachComponent()) {
            if (component.GetType().HasOperation(event.operation)) return node;
        }
    }
    return {};
}

// Ties each required channel to a temporary BoundChannel just to see whether it holds. Events use
// the same search as at play time, so both agree on what can be reached.
void ReportLooseEnds(const AnimationController& controller, Node& root, ReadContext& context) {
    for (const AnimationChannel& channel : controller.channels) {
        if (channel.optional || BoundChannel(channel, root).IsBound()) continue;
        context.Fail(channel.source,
                     BoundChannel::FindNode(root, channel.path)
                         ? fmt::format("\"{}\" has no {}.{} to animate", channel.path, channel.component, channel.field)
                         : fmt::format("there is no node \"{}\" to animate", channel.path));
    }
    for (const AnimationState& state : controller.states) {
        for (const AnimationEvent& event : state.events) {
            if (!event.optional && !FindReceiver(root, event))
                context.Fail(event.source, "nothing has the operation " + event.operation);
        }
    }
}

}  // namespace

template <>
struct Codec<Animator::CheckedController> {
    using States = Codec<std::shared_ptr<const AnimationController>>;

    static void Read(const Value& value, Animator::CheckedController& out, ReadContext& context) {
        States::Read(value, out.states, context);
        if (out.states) ReportLooseEnds(*out.states, *context.GetNode(), context);
    }
    static Value Write(const Animator::CheckedController& in) { return States::Write(in.states); }
};

REGISTER_COMPONENT(Animator);

void Animator::Describe(Type<Animator>& type) {
    type.Order(kEngineOrder);
    type.Property("controller", &Animator::m_Controller, [](Animator& animator, CheckedController checked) {
        animator.SetController(std::move(checked.states));
    });
    type.Field("autoplay", &Animator::m_Autoplay);
    type.Field("realTime", &Animator::m_RealTime);
    type.Property("speed", &Animator::Speed, &Animator::SetSpeed);
    type.Operation("Play", &Animator::Play);
}

// The order matters: Rebind restores the nodes through the old channels, and every pointer into
// the old states is dropped before the assignment can free them.
void Animator::SetController(std::shared_ptr<const AnimationController> controller) {
    Rebind();
    Stop();
    m_ShownState = nullptr;
    m_AddedEvents.clear();
    m_Controller.states = std::move(controller);
    // Set after Stop, because Enter clears the flag. An animator that is not live yet starts in
    // OnEnable instead.
    m_AwaitsStart = !IsLive();
    if (IsLive() && m_Autoplay) Enter(StartState(), 0);
}

// Emptying m_Channels makes the next Sample tie them afresh and read a new rest pose, so the old
// rest has to be written first. m_FadeFrom runs parallel to the channels and goes with them, which
// cuts short a fade under way.
void Animator::Rebind() {
    for (const BoundChannel& channel : std::exchange(m_Channels, {})) channel.Write(channel.Rest());
    m_FadeFrom.clear();
    m_OwesRestPose = true;
}

void Animator::PlayDefault() {
    if (const AnimationState* state = StartState()) Play(state->name);
}

void Animator::CrossFade(const std::string& state, float seconds) {
    const AnimationState* found = FindOrWarn(state);
    if (!found) return;
    // A state under way keeps its time, while one that has ended is entered again.
    if (found != m_State || m_Ended) Enter(found, seconds);
    m_OwesRestPose = true;
}

// Enter zeroes the time, so the position is set after it. With a clip of 2 seconds, 0.5 starts at
// 1 second; an event exactly there is still called, but earlier ones are skipped.
void Animator::Restart(const std::string& state, float normalizedTime) {
    const AnimationState* found = FindOrWarn(state);
    if (!found) return;
    Enter(found, 0);
    m_Time = std::max(0.0f, normalizedTime) * found->length;
}

void Animator::Rewind() {
    if (m_State) Enter(m_State, 0);
}

void Animator::Stop() {
    Enter(nullptr, 0);
}

void Animator::SetTrigger(const std::string& trigger) {
    if (const std::string* state = Controller() ? Controller()->triggers.Find(trigger) : nullptr) Play(*state);
}

float Animator::NormalizedTime() const {
    if (!m_State) return 0;
    // A state without length has nothing to divide by: it counts as 0 until its first Advance and
    // as 1 from then on.
    return m_State->length > 0 ? static_cast<float>(m_Time / m_State->length) : (m_JustEntered ? 0 : 1);
}

std::optional<float> Animator::ClipLength(std::string_view state) const {
    const AnimationState* found = Find(state);
    return found ? std::optional(SecondsOf(found)) : std::nullopt;
}

bool Animator::AddEvent(std::string_view state, float time, std::function<void()> call) {
    const AnimationState* found = Find(state);
    // Clamping keeps a late event reachable: 3 seconds in a clip of 2 becomes 2, and is called at
    // the end.
    if (found) m_AddedEvents.push_back({found, Clamp(time, 0, found->length), std::move(call)});
    return found != nullptr;
}

void Animator::OnEnable() {
    ListedComponent::OnEnable();
    if (m_AwaitsStart && m_Autoplay) Enter(StartState(), 0);
}

void Animator::OnDisable() {
    ListedComponent::OnDisable();
    // With the node still active, only the component was switched off, so the state and its time
    // are kept for when it is enabled again.
    if (GetNode().IsActive()) return;
    Stop();
    m_AwaitsStart = true;
}

const AnimationState* Animator::Find(std::string_view state) const {
    return Controller() ? Controller()->Find(state) : nullptr;
}

const AnimationState* Animator::FindOrWarn(std::string_view state) const {
    const AnimationState* found = Find(state);
    if (!found) Log::Warning("{} has no state \"{}\"", DebugName(), state);
    return found;
}

const AnimationState* Animator::StartState() const {
    return Controller() ? Find(Controller()->start) : nullptr;
}

// A null state is allowed and means that nothing plays. Advance and Sample then return at once.
void Animator::Enter(const AnimationState* state, float fadeSeconds) {
    ++m_Entries;
    m_State = state;
    m_Time = 0;
    m_JustEntered = m_OwesRestPose = true;
    m_Ended = m_AwaitsStart = false;

    // Fading from the pose as it stands lets one fade cut into another without a jump.
    m_FadeSeconds = fadeSeconds;
    m_FadeElapsed = 0;
    m_FadeFrom.clear();
    if (fadeSeconds <= 0) return;
    // Before the channels are first tied there is no pose to record, so the list stays empty and
    // the state appears without a fade.
    for (const BoundChannel& channel : m_Channels) m_FadeFrom.push_back(channel.Read());
}

// Keeps the controller's order, because tracks refer to their channels by index.
void Animator::Bind() {
    for (const AnimationChannel& channel : Controller()->channels) m_Channels.emplace_back(channel, GetNode());
}

void Animator::Sample() {
    if (!m_State) return;
    if (m_Channels.empty()) Bind();
    m_ShownState = m_State;

    // m_Time itself is left unwrapped for events and NormalizedTime. At 5 seconds a loop of 2 is
    // sampled at 1. A loop without length is excluded, as fmod by 0 gives no number.
    const bool wraps = m_State->loop && m_State->length > 0;
    const auto time = static_cast<float>(wraps ? std::fmod(m_Time, m_State->length) : m_Time);
    m_Pose.assign(m_Channels.size(), std::nullopt);
    for (const AnimationTrack& track : m_State->tracks) {
        const BoundChannel& channel = m_Channels[track.channel];
        // Tracks on the same channel build on each other: the first starts from the rest value,
        // the next from its result. A channel without a track stays empty.
        m_Pose[track.channel] = channel.Apply(track, time, m_Pose[track.channel].value_or(channel.Rest()));
    }

    const bool fading = !m_FadeFrom.empty() && m_FadeElapsed < m_FadeSeconds;
    const float blend = fading ? Eased(Ease::InOutSine, m_FadeElapsed / m_FadeSeconds) : 1;
    // The debt stays open while a fade runs, so that channels without a track keep blending
    // towards rest. The first Sample after the fade writes their exact rest value and settles it.
    const bool writesRest = std::exchange(m_OwesRestPose, fading);
    // Switching a node on runs its hooks, which may ask for another state.
    const uint32_t entry = m_Entries;
    // A new entry clears or refills m_FadeFrom, and m_Pose belongs to the old state, so the rest
    // of this pose is dropped.
    for (size_t i = 0; i < m_Channels.size() && entry == m_Entries; ++i) {
        if (!m_Pose[i] && !writesRest) continue;
        const Vec4 value = m_Pose[i].value_or(m_Channels[i].Rest());
        m_Channels[i].Write(fading ? m_Channels[i].Blend(m_FadeFrom[i], value, blend) : value);
    }
}

void Animator::Advance() {
    // An ended state is still advanced while it owes a pose, which lets a fade longer than its
    // clip finish.
    if (!m_State || (m_Ended && !m_OwesRestPose)) return;

    const float seconds = (m_RealTime ? Clock::RealDeltaTime() : Clock::DeltaTime()) * m_Speed;
    // A state's very first moment belongs to it, so that an event at 0 is called.
    const double from = std::exchange(m_JustEntered, false) ? std::nextafter(m_Time, -kInfinity) : m_Time;
    m_Time += seconds * m_State->speed;
    // The fade ignores the state's own speed: half a second stays half a second in a state at
    // speed 2.
    m_FadeElapsed += seconds;
    m_Ended = !m_State->loop && m_Time >= m_State->length;
    if (m_Ended) m_Time = m_State->length;

    // Both are taken before Sample, whose hooks may change the state. In that case none of the
    // collected calls is made.
    const uint32_t entry = m_Entries;
    const std::vector<std::function<void()>> due = EventsBetween(from, m_Time);
    Sample();
    for (const auto& call : due) {
        if (entry == m_Entries && IsLive()) RunGuarded(this, "an animation event", call);
    }
    // The unchanged count also proves that m_State is still the state advanced above. Time beyond
    // its end is not carried over, and a name that is not found leaves no current state.
    if (entry == m_Entries && m_Ended && !m_State->next.empty()) Enter(Find(m_State->next), m_State->fadeToNext);
}

std::vector<std::function<void()>> Animator::EventsBetween(double from, double to) {
    // Sorts the calls by time; at equal times they keep the order of insertion, the controller's
    // events before the added ones.
    std::multimap<double, std::function<void()>> due;
    const double period = m_State->loop ? m_State->length : 0;
    // However many loops a frame spans, an event is called once for it.
    const auto lastTime = [&](float time) {
        // The latest occurrence up to `to`. With a period of 2, an event at 0.5 and `to` at 5, it
        // is 4.5, which is due if `from` is below that. The maximum keeps an event not yet reached
        // at its first time.
        return time + (period > 0 ? std::max(0.0, std::floor((to - time) / period)) * period : 0);
    };
    const auto isDue = [&](float time) { return lastTime(time) > from && lastTime(time) <= to; };

    for (const AnimationEvent& event : m_State->events) {
        if (!isDue(event.time)) continue;
        // The event is copied, since an earlier call may replace the controller that holds it. Its
        // receiver is looked up only when the call is made.
        due.emplace(lastTime(event.time), [this, event] {
            if (const Ref<Node> receiver = FindReceiver(GetNode(), event))
                receiver->Send(event.operation, event.argument);
        });
    }
    for (const AddedEvent& event : m_AddedEvents) {
        if (event.state == m_State && isDue(event.time)) due.emplace(lastTime(event.time), event.call);
    }

    std::vector<std::function<void()>> calls;
    for (auto& [time, call] : due) calls.push_back(std::move(call));
    return calls;
}

}  // namespace torvane
