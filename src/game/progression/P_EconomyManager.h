#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace torvane {

/// The one way to test a price against the saved coin balance, to spend coins and to award them.
class P_EconomyManager final : public Component {
public:
    using EconomyManagerAction = Event<int /*newCreditsValue*/>;
    using EconomyManagerActionCredits = Event<int /*newCreditsValue*/, bool /*showCoinParticleAnim*/>;

    static inline Ref<P_EconomyManager> instance;
    static inline EconomyManagerAction OnSuccessfulPurchase;
    /// Carries the cost that was refused.
    static inline EconomyManagerAction OnFailedPurchase;
    static inline EconomyManagerActionCredits OnCreditsAwarded;

    static void Describe(Type<P_EconomyManager>& type);

    /// Tells the player when the answer is no.
    bool HasEnoughCredits(int creditsCostOfPurchase);
    /// It is for the caller to save.
    bool AttemptPurchaseWithCredits(int creditsCostOfPurchase);
    /// A negative amount spends, whatever the balance.
    void AwardCredits(int numCreditsAwarded, bool showCoinParticleAnim = false);
    /// For those who have changed the balance themselves.
    void SendEventCreditsAwarded(int newCreditsValue, bool showCoinParticleAnim);
    std::string MainMenuGetNextCheapestPeakName() const;

    // What the advert at a level's end offers: extra coins, or by chance a multiple of those earned.
    int m_WatchAdCoinAdditional = 50;
    int m_WatchAdCoinMultiplierFactor = 2;
    float m_ChanceOfMultiplier = 0.6f;

private:
    void OnCreate() override;
};

}  // namespace torvane
