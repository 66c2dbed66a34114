#pragma once

#include "game/services/ads/P_AdManager.h"
#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Button;
class Text;

/// Offers coins for watching an advert at the end of a level: a fixed bonus, or the level's coins multiplied.
/// The screen that holds it calls Initialise, and pays what it announces.
class AdButton final : public UIGroup {
public:
    using AdButtonAction = Event<int /*coins*/>;

    static void Describe(Type<AdButton>& type);

    static inline AdButtonAction OnCoinEarnAdFinishedSuccessfully;

    void Initialise(int coinsEarned);
    void Button_Execute();
    void DelegateAdFinished(AdResult result);

private:
    void OnCreate() override;
    int Reward() const;
    static void SendEventCoinEarnAdFinishedSuccessfully(int coins) { OnCoinEarnAdFinishedSuccessfully.Raise(coins); }

    Ref<Button> m_Button;
    Ref<UIGroup> m_UIGroupMultiplierOnCoins;
    Ref<UIGroup> m_UIGroupAdditionalCoins;
    Ref<Text> m_TextNumAdditionalCoinsCanEarn;
    Ref<Text> m_TextCoinMultiplier;

    AdType m_AdType = AdType::CoinsAdded;
    int m_NumCreditsEarnedOnLevelBeforeAd = 0;
    P_AdManager::DelOnAdFinished Handler_AdFinished;
};

}  // namespace torvane
