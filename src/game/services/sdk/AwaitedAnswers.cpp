/*
 * Keeps a list of waits with at most one per result type, in the order of asking.
 */
#include "game/services/sdk/AwaitedAnswers.h"

#include <algorithm>

namespace torvane::Sdk {

void AwaitedAnswers::Await(Wait wait) {
    // A repeated request moves to the back of that order.
    std::erase_if(m_Waits, [&](const Wait& earlier) { return earlier.resultType == wait.resultType; });
    m_Waits.push_back(std::move(wait));
}

bool AwaitedAnswers::IsAwaited(int resultType) const {
    return std::ranges::find(m_Waits, resultType, &Wait::resultType) != m_Waits.end();
}

void AwaitedAnswers::Settle(int resultType, int code) {
    std::erase_if(m_Waits, [&](const Wait& wait) {
        // With progress codes {2}, code 2 keeps the wait and code 1 ends it.
        return wait.resultType == resultType && std::ranges::find(wait.progressCodes, code) == wait.progressCodes.end();
    });
}

std::vector<Value> AwaitedAnswers::GiveUp() {
    std::vector<Value> failures;
    failures.reserve(m_Waits.size());
    // The exchange empties the list before the failures are moved out.
    for (Wait& wait : std::exchange(m_Waits, {})) failures.push_back(std::move(wait.failure));
    return failures;
}

}  // namespace torvane::Sdk
