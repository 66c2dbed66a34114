#pragma once

#include "engine/base/Value.h"

namespace torvane::Sdk {

/// The requests to one of the SDK's bridges whose answers a screen is waiting on, each known by the result type
/// that answers it.
///
/// The SDK says which request a message answers by its type alone, so a message that cannot be read answers
/// nothing, and whatever waits would wait for ever: a spinner that never stops, or an advert that never gives the
/// sound back. The bridge takes such a message as the failure of every request that is waiting, and hands each the
/// answer that the SDK sends when that request fails, so that it ends the way an ordinary failure does.
class AwaitedAnswers {
public:
    struct Wait {
        int resultType;
        /// What the SDK would answer had the request failed.
        Value failure;
        /// Answers with these codes only tell how the request is going, and it waits on.
        std::vector<int> progressCodes = {};
    };

    /// A second request of the same kind takes over the first one's wait.
    void Await(Wait wait);
    bool IsWaiting() const { return !m_Waits.empty(); }
    bool IsAwaited(int resultType) const;
    /// A message that could be read: it ends the wait for its type unless it only tells of progress.
    void Settle(int resultType, int code);
    /// A message that could not be read: it ends every wait. Gives their failures, in the order that they were
    /// asked for.
    std::vector<Value> GiveUp();

private:
    std::vector<Wait> m_Waits;
};

}  // namespace torvane::Sdk
