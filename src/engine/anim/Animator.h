#pragma once

#include "engine/anim/BoundChannel.h"
#include "engine/render/ListedComponent.h"

namespace torvane {

/// Plays the states of a controller on its node and those below, between the updates and the late hooks.
///
/// The rest pose is whatever it finds when it first poses them. What a state leaves alone goes back to rest as that
/// state begins. A disabled animator stands still and writes nothing, as does one whose state has ended. Deactivating
/// the node puts it back to its start.
class Animator final : public ListedComponent<Animator> {
public:
    static void Describe(Type<Animator>& type);

    const std::shared_ptr<const AnimationController>& Controller() const { return m_Controller.states; }
    /// Puts the nodes back to rest, and starts again with this one.
    void SetController(std::shared_ptr<const AnimationController> controller);
    /// Looks the nodes up again, after parts of the figure have been swapped.
    void Rebind();

    // A state that is already under way carries on, except with Restart. An unknown state is logged and ignored.

    void Play(const std::string& state) { CrossFade(state, 0); }
    /// Plays the starting state.
    void PlayDefault();
    void CrossFade(const std::string& state, float seconds);
    /// The fade lasts this many lengths of the state that is being left.
    void CrossFadeNormalized(const std::string& state, float lengths) { CrossFade(state, lengths * Length()); }
    void Restart(const std::string& state, float normalizedTime = 0);
    /// Takes the current state back to its beginning.
    void Rewind();
    /// Leaves everything as it is, with no current state.
    void Stop();
    /// Puts it back at the start of its state, posed so, and stops it there.
    void StopAtStart() {
        Rewind();
        Sample();
        Stop();
    }
    /// Plays the state that the controller gives for the trigger, if it gives one.
    void SetTrigger(const std::string& trigger);
    /// Poses the nodes now instead of later in the frame, even while disabled. No events are called.
    void Sample();

    /// The state last asked for or moved on to; empty if there is none.
    std::string_view CurrentState() const { return m_State ? std::string_view(m_State->name) : ""; }
    bool IsInState(std::string_view state) const { return m_State && m_State->name == state; }
    /// How many times the current state has played through; a loop counts on past 1.
    float NormalizedTime() const;
    /// True once a state that does not loop has reached its end, and when there is no state.
    bool HasEnded() const { return !m_State || m_Ended; }
    /// Of the current state, in seconds at the state's own speed.
    float Length() const { return SecondsOf(m_State); }
    /// The same for the state that the nodes show, which a request changes only when they are next posed.
    float ShownLength() const { return SecondsOf(m_ShownState ? m_ShownState : StartState()); }
    std::optional<float> ClipLength(std::string_view state) const;

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = std::max(0.0f, speed); }
    /// Whether it ignores the time scale.
    void SetRealTime(bool real) { m_RealTime = real; }

    /// Adds an event to a state, for this animator alone. False if there is no such state.
    bool AddEvent(std::string_view state, float time, std::function<void()> call);

    void OnEnable() override;
    void OnDisable() override;
    /// For the engine alone.
    void Advance();

private:
    /// A controller that, as it is read, reports the tracks and events that lead nowhere from this node.
    struct CheckedController {
        std::shared_ptr<const AnimationController> states;
    };
    friend struct Codec<CheckedController>;

    struct AddedEvent {
        const AnimationState* state = nullptr;
        float time = 0;
        std::function<void()> call;
    };

    static float SecondsOf(const AnimationState* state) {
        return state && state->speed > 0 ? state->length / state->speed : 0;
    }
    const AnimationState* Find(std::string_view state) const;
    const AnimationState* FindOrWarn(std::string_view state) const;
    const AnimationState* StartState() const;
    void Enter(const AnimationState* state, float fadeSeconds);
    void Bind();
    std::vector<std::function<void()>> EventsBetween(double from, double to);

    CheckedController m_Controller;
    bool m_Autoplay = true;
    bool m_RealTime = false;
    float m_Speed = 1;

    const AnimationState* m_State = nullptr;
    const AnimationState* m_ShownState = nullptr;
    uint32_t m_Entries = 0;  // counts changes of state, so that one made by an event is noticed
    double m_Time = 0;       // in the state, through all its loops
    bool m_JustEntered = false;
    bool m_Ended = false;
    bool m_OwesRestPose = false;
    bool m_AwaitsStart = true;

    std::vector<BoundChannel> m_Channels;
    std::vector<std::optional<Vec4>> m_Pose;
    std::vector<Vec4> m_FadeFrom;
    float m_FadeSeconds = 0;
    float m_FadeElapsed = 0;
    std::vector<AddedEvent> m_AddedEvents;
};

}  // namespace torvane
