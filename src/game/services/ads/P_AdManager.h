#pragma once

#include "engine/scene/Component.h"
#include "game/services/ads/AdResult.h"
#include "game/services/ads/AdType.h"

namespace torvane {

/// Decides when adverts may be offered, and plays them.
// TODO: only the interface so far.
class P_AdManager final : public Component {
public:
    static inline Ref<P_AdManager> instance;
    static inline Event<const std::string&> OnWarningMessageRequested;

    static bool AreRewardedAdsAvailable() { return false; }
    static void AttemptToPlayAd(std::function<void(AdResult)> onDone, AdType) {
        onDone(AdResult::FailedNoAdsAvailable);
    }
    static bool NeedToShowInterstitialAd() { return false; }
    static void PrepareInterstitialAd() {}
};

}  // namespace torvane
