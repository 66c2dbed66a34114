#pragma once

#include "engine/scene/Component.h"
#include "game/services/ads/AdResult.h"
#include "game/services/ads/AdType.h"

namespace torvane {

enum class AdEvent;

/// Decides when adverts may be offered, and plays them with the level paused and the sound off.
/// Its statics are safe without a manager: there are no adverts then.
class P_AdManager final : public Component {
public:
    using DelOnAdFinished = std::function<void(AdResult)>;
    using AdManagerAction = Event<float /*seconds*/>;
    using AdManagerMessageAction = Event<const std::string& /*warning*/>;

    static void Describe(Type<P_AdManager>& type);

    static inline Ref<P_AdManager> instance;
    /// The countdown after a watched advert has begun.
    static inline AdManagerAction OnFakeAdStarting;
    static inline AdManagerMessageAction OnWarningMessageRequested;

    /// The one way to play an advert. Grant the reward on Watched alone. The callback may be empty; it is kept, so
    /// wrap one that needs its object in WhileAlive.
    static void AttemptToPlayAd(DelOnAdFinished onDone, AdType type);

    static bool AreRewardedAdsAvailable();
    static bool AllowOptionToWatchAdToGainCurrency();
    static bool WasLastAnotherResurrectionAdWatchedRecently();
    /// So that no rule about the time since the last advert holds the next one back.
    static void ResetAdTimers();

    // Interstitials come by themselves, on entering the main menu.

    static bool IsInterstitialReady();
    static bool NeedToShowInterstitialAd();
    static void PrepareInterstitialAd();
    /// Only one that has been prepared.
    static void PlayInterstitial(DelOnAdFinished onDone);
    /// Counts one as shown, without showing it.
    static void PreplayInterstitial();

    // The player's leave to send reminders

    static void OnRateWindow(const std::string& result);
    static void SetPushNotificationAndroid();
    static int GetPushNotificationAndroid();

    /// False makes every advert a simulated one.
    bool m_GameRunningOnSupportedMobilePlatform = false;
    int m_NumResurrectAdsPlayedThisLevel = 0;
    /// Scaled time since launch; 0 until an advert has been watched or skipped.
    float m_TimeLastAdFinished = 0;

private:
    /// Each advert carries its own, because a video may be asked for while an interstitial is still on.
    struct Request {
        bool IsRewarded() const { return currentAdType != AdType::Interstitial; }

        DelOnAdFinished m_Delegate_ReturnControlAfterAd;
        AdType currentAdType = AdType::Interstitial;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;

    static bool IsAvailable(bool (*isReadyOnDevice)());
    bool FinishedAnAdWithin(float seconds) const { return Clock::Time() < m_TimeLastAdFinished + seconds; }
    bool IsInterstitialDue();
    void OnLevelFinished();
    void OnEnteringMainMenu();

    /// False if the attempt was turned down.
    bool Attempt(const Request& request);
    void CountAttempt(AdType type);
    void HoldGame();
    void ShowVideo(const Request& request);
    void ShowInterstitial(const Request& request);
    void Simulate(const Request& request);
    void CountInterstitial();

    void RewardedVideoAdClosedEvent(const Request& request, const std::string& result);
    void OnInterstitialAdEvent(AdEvent event);
    Sequence CR_CheckingInterstitialPlayback();
    void EndInterstitial(AdResult result);
    void MuteMusic();
    void ResetMusic();

    Sequence CR_ReturnControlToFunctionThatRequestedAd(Request request, AdResult result);
    Sequence CR_CountDown();
    bool IsHoldingGame() const { return m_AttemptingToShowAd || m_AwaitingInterstitial; }
    void ReleaseGame();

    float m_MinTimeToAllowNewResurrectionAd = 20;  // seconds, like the other times
    float m_MinTimeToAllowNewEarnCoinsAd = 60;
    float m_MinTimeToShowInterstitialAfterVideo = 30;
    bool m_DebugForcePauseViaFakeAdScreenOnMobile = true;
    bool m_DebugForcePauseViaFakeAdScreenOnPc = true;
    float m_DebugWaitTimeForAdToCompleteMobile = 5;
    float m_DebugWaitTimeForAdToCompleteOnPc = 2;
    AdResult m_ResultOnAttemptingFakeAd = AdResult::Watched;

    bool m_AttemptingToShowAd = false;  // a rewarded one; it turns others away
    bool m_AwaitingInterstitial = false;
    bool m_InterstitialAdReadyToBeShown = false;
    bool m_adInterstitialHasOpened = false;
    Request m_Interstitial;
    int m_NumPlayerLevelFinished = 0;  // since the last interstitial
    int m_NumPlayerLevelFinishedSet = 1;

    bool m_PauseStateBeforeAdAttempted = false;
    float m_SoundVolBeforeAdAttempted = 1;
    float m_MusicVolBeforeAdAttempted = 1;
    float m_musicVolumeBefore = 0;
};

}  // namespace torvane
