#pragma once

#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Sequence.h"

namespace torvane {

/// The engine's side of one started sequence: the stack of coroutines it is inside, and what it is waiting for.
class SequenceRun {
public:
    /// The moments of a frame at which sequences resume.
    enum class Moment { AfterPhysicsStep, AfterUpdate, EndOfFrame };

    SequenceRun(Ref<const Object> owner, Sequence sequence);
    ~SequenceRun() { Unwind(); }

    /// Runs to the next wait. Whoever calls this keeps the run alive meanwhile.
    void Advance();
    void AdvanceIfDue(Moment moment);
    void Finish();
    void Stop();
    bool IsOver() const { return m_Stopped; }

    /// Numbers the waits, so that a pass over the runs can leave alone those that began waiting during it.
    static uint64_t WaitsSoFar() { return s_WaitsSoFar; }
    uint64_t WaitNumber() const { return m_WaitNumber; }

    // Called from inside the sequence, by what it awaits.
    void Enter(Sequence nested);
    void Suspend(Wait wait);

private:
    bool IsDue(Moment moment) const;
    void ResumeInnermost();
    void Unwind();

    static inline thread_local uint64_t s_WaitsSoFar = 0;  // the bake runs sequences on several threads

    Ref<const Object> m_Owner;
    std::vector<Sequence> m_Stack;
    std::optional<Wait> m_Wait;
    uint64_t m_WaitNumber = 0;
    int64_t m_WaitFrame = 0;
    bool m_Advancing = false;
    bool m_Stopped = false;
};

}  // namespace torvane
