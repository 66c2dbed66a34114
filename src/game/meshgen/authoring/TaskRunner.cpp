/*
 * Keeps started sequences in one list and advances them together until each is over.
 */
#include "game/meshgen/authoring/TaskRunner.h"

namespace torvane {

SequenceHandle TaskRunner::Start(Sequence task) {
    const auto run = std::make_shared<SequenceRun>(nullptr, std::move(task));
    m_Tasks.push_back(run);
    run->Advance();
    return SequenceHandle(run);
}

bool TaskRunner::Update() {
    // Walks a copy, because a step that calls Start would grow m_Tasks during the loop.
    for (const auto& task : std::vector(m_Tasks)) task->Advance();
    std::erase_if(m_Tasks, [](const auto& task) { return task->IsOver(); });
    return !m_Tasks.empty();
}

void TaskRunner::RunToEnd() {
    while (Update()) {
    }
}

}  // namespace torvane
