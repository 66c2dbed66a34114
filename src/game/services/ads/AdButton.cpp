/*
 * Chooses one of two coin offers, plays the advert when tapped and announces the coins earned.
 * Initialise stores the kind of offer and the level's coins, and Reward reads both after the
 * advert, so Initialise must run before the button is tapped. The result comes back through
 * Handler_AdFinished, which either raises the event or decides whether the button returns.
 */
#include "game/services/ads/AdButton.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "game/core/util/ScriptLocalization.h"
#include "game/core/util/Util.h"
#include "game/progression/P_EconomyManager.h"

namespace torvane {
namespace {

/// Multiplying so few coins would be a poor offer.
constexpr int kMostCoinsNeverMultiplied = 20;

}  // namespace

REGISTER_COMPONENT(AdButton);

void AdButton::Describe(Type<AdButton>& type) {
    type.Extends<UIGroup>();
    type.Required("m_Button", &AdButton::m_Button);
    type.Required("m_UIGroupMultiplierOnCoins", &AdButton::m_UIGroupMultiplierOnCoins);
    type.Required("m_UIGroupAdditionalCoins", &AdButton::m_UIGroupAdditionalCoins);
    type.Required("m_TextNumAdditionalCoinsCanEarn", &AdButton::m_TextNumAdditionalCoinsCanEarn);
    type.Required("m_TextCoinMultiplier", &AdButton::m_TextCoinMultiplier);
    type.State("m_AdType", &AdButton::m_AdType);
    type.Operation("Initialise", &AdButton::Initialise);
}

void AdButton::OnCreate() {
    UIGroup::OnCreate();
    m_Button->OnClick.Subscribe(this, &AdButton::Button_Execute);
    Handler_AdFinished = WhileAlive(this, std::bind_front(&AdButton::DelegateAdFinished, this));
}

void AdButton::Initialise(int coinsEarned) {
    SetActiveState(P_AdManager::AllowOptionToWatchAdToGainCurrency());

    const P_EconomyManager& economy = *P_EconomyManager::instance;
    // With 20 coins the bonus is always the fixed one, and no random number is drawn. From 21 on,
    // a chance of 0.3 multiplies on a draw of 0.25 but not on 0.6.
    const bool multiplies =
        coinsEarned > kMostCoinsNeverMultiplied && economy.m_ChanceOfMultiplier > Util::Random(0.0f, 1.0f);
    m_AdType = multiplies ? AdType::CoinsMultiplied : AdType::CoinsAdded;
    m_NumCreditsEarnedOnLevelBeforeAd = coinsEarned;
    m_UIGroupMultiplierOnCoins->SetActiveState(multiplies);
    m_UIGroupAdditionalCoins->SetActiveState(!multiplies);
    m_TextCoinMultiplier->SetText(ScriptLocalization::Hud_TimesSymbolForMultiplierOnCredits() +
                                  std::to_string(economy.m_WatchAdCoinMultiplierFactor));
    m_TextNumAdditionalCoinsCanEarn->SetText(std::to_string(economy.m_WatchAdCoinAdditional));
}

void AdButton::Button_Execute() {
    // Hiding first prevents a second tap, and leaves it to DelegateAdFinished to show the button
    // again after a failure.
    SetActiveState(false);
    P_AdManager::AttemptToPlayAd(Handler_AdFinished, m_AdType);
}

void AdButton::DelegateAdFinished(AdResult result) {
    switch (result) {
        case AdResult::Watched: SetActiveState(false); return SendEventCoinEarnAdFinishedSuccessfully(Reward());
        // A skipped advert pays nothing, and the button stays hidden.
        case AdResult::Skipped:
            return Log::Warning(
                "Delegate reporting that ad was skipped but rewarded video ads should never be skippable");
        case AdResult::FailedInterstitialAdsNotReady: return;
        // The remaining failures bring the button back, so that the player can try again.
        default: return SetActiveState(true);
    }
}

// For 50 coins and a factor of 3 this gives 50 * (3 - 1) = 100, which with the 50 already paid
// makes three times the level's coins.
int AdButton::Reward() const {
    const P_EconomyManager& economy = *P_EconomyManager::instance;
    if (m_AdType == AdType::CoinsAdded) return economy.m_WatchAdCoinAdditional;
    // The level's own coins have been paid already.
    if (m_AdType == AdType::CoinsMultiplied)
        return m_NumCreditsEarnedOnLevelBeforeAd * (economy.m_WatchAdCoinMultiplierFactor - 1);
    // Initialise chooses only between the two kinds above. Another kind earns 0 coins.
    Log::Warning("Ad type: {} not supported from ad button", EnumName(m_AdType));
    return 0;
}

}  // namespace torvane
