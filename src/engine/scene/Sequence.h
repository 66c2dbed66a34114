// Timed flows written top to bottom, as coroutines.
//
//     Sequence Door::CR_OpenThenClose(float seconds) {
//         co_await CR_Swing(90);
//         co_await Seconds(seconds);
//         co_await CR_Swing(0);
//     }
//     StartSequence(CR_OpenThenClose(2));
//
// A sequence outlives the call that made it, so it takes its parameters by value and is never a capturing lambda.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace torvane {

class SequenceRun;

/// A sequence that has not begun. Give it to Component::StartSequence, or await it from another to run it in place.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        SequenceRun* run = nullptr;
        std::exception_ptr error;
    };

    Sequence(Sequence&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    ~Sequence() {
        if (m_Handle) m_Handle.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Handle caller);
    void await_resume() const {}

private:
    friend class SequenceRun;
    explicit Sequence(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

/// Something that a sequence can await.
struct [[nodiscard]] Wait {
    enum class Kind { Frame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Condition };

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Sequence::Handle caller);
    void await_resume() const {}

    Kind kind = Kind::Frame;
    double deadline = 0;
    std::function<bool()> condition;
};

/// Resumes after the next frame's update hooks, even when time stands still.
Wait NextFrame();
/// Resumes after this frame is drawn, or after the next if it already has been.
Wait EndOfFrame();
/// Resumes after the next physics step and its contacts.
Wait NextPhysicsStep();
/// Scaled time. Always waits at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Tests the condition now and then once a frame.
Wait Until(std::function<bool()> condition);
Sequence Frames(int count);

/// A sequence that was started. An empty handle, or one whose sequence is over, ignores everything.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceRun> run) : m_Run(std::move(run)) {}

    bool IsRunning() const;
    /// A sequence that stops itself carries on to its next wait.
    void Stop() const;
    /// Runs the rest of it now, passing over every wait.
    void Finish() const;

    /// Another sequence can wait for this one to be over.
    Wait operator co_await() const;

private:
    std::weak_ptr<SequenceRun> m_Run;
};

/// Runs a whole sequence now, passing over every wait.
void RunToEnd(Sequence sequence);

}  // namespace torvane
