/*
 * Keeps two lists, one of started sequences and one of delayed calls, and works through each when
 * asked. Both passes take the list's length first, so entries added by the code they run wait for
 * a later pass. Entries that are over or spent are erased at the end of a pass, so indexes hold
 * while it runs.
 */
#include "engine/scene/Scheduler.h"

#include <deque>

#include "engine/base/Clock.h"

namespace torvane::Scheduler {
namespace {

constexpr double kTimeTolerance = 1e-5;

struct DelayedCall {
    bool Matches(const Object& object, std::optional<std::string_view> wanted) const {
        return owner == &object && (!wanted || name == *wanted);
    }

    Ref<const Object> owner;  // emptied when the call is spent or cancelled
    std::string name;
    double due = 0;
    float interval = 0;
    std::function<void()> call;
};

// Deques, because an entry must stay where it is while the code it runs adds more.
std::deque<std::shared_ptr<SequenceRun>> runs;
std::deque<DelayedCall> calls;

}  // namespace

void Start(std::shared_ptr<SequenceRun> run) {
    runs.emplace_back(std::move(run))->Advance();
}

void ResumeSequences(SequenceRun::Moment moment) {
    const uint64_t lastEarlierWait = SequenceRun::WaitsSoFar();
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        if (runs[i]->WaitNumber() <= lastEarlierWait) runs[i]->AdvanceIfDue(moment);
    }
    std::erase_if(runs, [](const auto& run) { return run->IsOver(); });
}

void AddCall(Ref<const Object> owner, std::string name, float delay, float interval, std::function<void()> call) {
    calls.push_back({owner, std::move(name), Clock::PreciseTime() + delay, interval, std::move(call)});
}

void CancelCalls(const Object& owner, std::optional<std::string_view> name) {
    for (DelayedCall& call : calls) {
        // Only emptied here, because a call may cancel others from inside RunDueCalls, whose loop
        // needs the entries to stay in place.
        if (call.Matches(owner, name)) call.owner = nullptr;
    }
}

void RunDueCalls() {
    const double now = Clock::PreciseTime();
    for (size_t i = 0, count = calls.size(); i < count; ++i) {
        DelayedCall& call = calls[i];
        const Ref<const Object> owner = call.owner;
        if (!owner || call.due > now + kTimeTolerance) continue;

        // With an interval of 0.5, a call due at 1.0 and run at 1.2 is next due at 1.5; run at
        // 3.0, it is next due at 3.0, and the rest of the backlog is dropped.
        call.due = std::max(call.due + call.interval, now);
        if (call.interval <= 0) call.owner = nullptr;
        RunGuarded(owner, "a delayed call", call.call);
    }
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

void Reset() {
    runs.clear();
    calls.clear();
}

}  // namespace torvane::Scheduler
