#pragma once

#include "engine/scene/SequenceRun.h"

namespace torvane {

/// Runs authoring work a step at a time, away from the game's frame. Any wait in a task ends its step.
class TaskRunner {
public:
    /// Runs the first step before it returns.
    SequenceHandle Start(Sequence task);
    /// Gives each task one step. False once none is left.
    bool Update();
    void RunToEnd();

private:
    std::vector<std::shared_ptr<SequenceRun>> m_Tasks;
};

}  // namespace torvane
