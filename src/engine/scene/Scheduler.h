// The engine's list of started sequences and delayed calls. Game code reaches it through Component.
#pragma once

#include <string>

#include "engine/scene/SequenceRun.h"

namespace torvane::Scheduler {

/// Lists the run and advances it to its first wait.
void Start(std::shared_ptr<SequenceRun> run);
void ResumeSequences(SequenceRun::Moment moment);

/// An interval of 0 calls once.
void AddCall(Ref<const Object> owner, std::string name, float delay, float interval, std::function<void()> call);
/// Without a name, all of the owner's calls.
void CancelCalls(const Object& owner, std::optional<std::string_view> name);
void RunDueCalls();

void Reset();

}  // namespace torvane::Scheduler
