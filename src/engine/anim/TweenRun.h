#pragma once

#include "engine/anim/Tween.h"

namespace torvane {

/// The state behind a Tween. A sequence is a run that changes nothing itself, and has others on its timeline.
class TweenRun {
public:
    /// Sets the value for an eased progress, rounded or not.
    using Apply = std::function<void(float progress, bool snapped)>;

    struct Settings {
        Ease ease = Ease::OutQuad;
        float delay = 0;
        int loops = 1;
        Loop loop = Loop::Restart;
        bool realTime = false;
        bool snapped = false;
        bool paused = false;
        std::function<void()> onComplete;
        std::function<void()> onUpdate;
    };

    static Tween Start(Ref<const Object> target, float seconds, Apply apply);
    /// A copy of the list of those that are not part of a sequence, oldest first.
    static std::vector<std::shared_ptr<TweenRun>> Running();
    static void AdvanceAll();

    TweenRun(Ref<const Object> target, float seconds, Apply apply);

    Ref<const Object> Target() const { return m_Target; }
    bool IsOver() const { return m_Over || !m_Target; }
    void Kill() { m_Over = true; }
    void Complete();

    void Adopt(float atSeconds, std::shared_ptr<TweenRun> part);
    /// Lengthens the timeline. Its old end becomes the last append time.
    void Extend(float seconds);
    float LastAppendTime() const { return m_LastAppendTime; }

    Settings settings;

private:
    static constexpr float kNotReached = -1;

    struct Part {
        float start = 0;
        std::shared_ptr<TweenRun> run;
    };

    float TotalSeconds() const;
    void Advance(float seconds);
    void GoTo(float time);
    void Show(float shareOfCycle);
    void MoveParts(float position);

    Ref<const Object> m_Target;
    float m_Seconds;  // of one cycle
    Apply m_Apply;
    float m_Elapsed = 0;         // with the delay
    float m_Time = kNotReached;  // without it
    int m_Cycle = 0;
    bool m_Over = false;
    bool m_Adopted = false;

    std::vector<Part> m_Parts;  // by their start
    float m_Position = kNotReached;
    float m_LastAppendTime = 0;
};

}  // namespace torvane
