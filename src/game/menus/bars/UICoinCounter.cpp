/*
 * Moves the shown number towards m_count in a sequence. Add raises the target and starts a new
 * count from the number reached so far.
 */
#include "game/menus/bars/UICoinCounter.h"

#include "engine/ui/text/Text.h"

namespace torvane {
namespace {

constexpr float kTicksPerSecond = 30;
constexpr float kLongestCountSeconds = 1.5f;

}  // namespace

REGISTER_COMPONENT(UICoinCounter);

void UICoinCounter::Describe(Type<UICoinCounter>& type) {
    type.Field("m_coinText", &UICoinCounter::m_coinText);
    type.Operation("Add", &UICoinCounter::Add);
}

void UICoinCounter::Add(int count) {
    m_count += count;
    StartCounting();
}

void UICoinCounter::Set(int /*count*/) {
    StopCounting();
    m_count = m_curCount = 0;
}

void UICoinCounter::StartCounting() {
    StopCounting();
    StartSequence(CR_Count());
}

void UICoinCounter::StopCounting() {
    m_animRunning = false;
    StopAllSequences();
}

std::string UICoinCounter::CoinText() const {
    return m_coinText ? m_coinText->GetText() : "";
}

void UICoinCounter::SetCoinText(std::string text) {
    if (m_coinText) m_coinText->SetText(std::move(text));
}

Sequence UICoinCounter::CR_Count() {
    // Spreads the gap over 45 ticks, rounded up: 100 coins give steps of 3 and arrive on the 34th
    // tick.
    const int step = std::max(1, CeilToInt((m_count - m_curCount) / double{kTicksPerSecond * kLongestCountSeconds}));
    m_animRunning = true;
    while (m_animRunning) {
        // Ends the loop when a full step would pass the target; the minimum then lands on it
        // exactly. A target below the current number is reached in one tick.
        m_animRunning = m_curCount + step <= m_count;
        m_curCount = std::min(m_curCount + step, m_count);
        SetCoinText(std::to_string(m_curCount));
        co_await Seconds(1 / kTicksPerSecond);
    }
}

}  // namespace torvane
