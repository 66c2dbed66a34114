#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// The coin balance: price checks, spending and awards.
// TODO: only the interface so far.
class P_EconomyManager final : public Component {
public:
    static inline Ref<P_EconomyManager> instance;
    static inline Event<int /*newBalance*/, bool /*showCoinParticleAnim*/> OnCreditsAwarded;
    static inline Event<int /*newBalance*/> OnSuccessfulPurchase;

    bool HasEnoughCredits(int /*cost*/) { return false; }
    bool AttemptPurchaseWithCredits(int /*creditsCostOfPurchase*/) { return false; }
    void AwardCredits(int /*amount*/, bool /*showCoinParticleAnim*/) {}

    int m_WatchAdCoinAdditional = 50;
    float m_ChanceOfMultiplier = 0.6f;
    int m_WatchAdCoinMultiplierFactor = 2;
};

}  // namespace torvane
