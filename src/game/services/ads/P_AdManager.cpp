/*
 * Decides whether an advert may be offered, plays it and gives control back to whoever asked. An
 * attempt is reported and counted, the game is paused and silenced, and a video, an interstitial
 * or a simulation follows. Each route ends in CR_ReturnControlToFunctionThatRequestedAd, which
 * releases the game once no advert is outstanding, then notifies the requester and raises
 * OnADFinished. The time of the last advert, the number of finished levels and the cooldown timers
 * then limit what is offered next.
 */
#include "game/services/ads/P_AdManager.h"

#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/core/util/ScriptLocalization.h"
#include "game/devtools/DebugAutoQA.h"
#include "game/liveops/LiveOpsManager.h"
#include "game/liveops/timers/P_TimerManager.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/services/ads/AdAnalytics.h"
#include "game/services/ads/AdEvent.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/services/sdk/P_PelqoSDKManager.h"
#include "game/services/sdk/SdkProtocol.h"
#include "game/tutorial/TutorialManager.h"

namespace torvane {
namespace {

constexpr char kAllowPushKey[] = "ALLOW PUSH";
// Lies 999 seconds before the clock's zero, so that after ResetAdTimers the usual waits count as
// over.
constexpr float kLongAgo = -999;

// The two coin offers share one timer, so an attempt at either starts the cooldown of both. An
// interstitial has no entry because CountInterstitial starts its timer.
std::optional<TimerType> CoolDownOf(AdType type) {
    switch (type) {
        case AdType::Resurrect: return TimerType::Resurrect;
        case AdType::CoinsMultiplied:
        case AdType::CoinsAdded: return TimerType::DoubleCoin;
        case AdType::GadgetAdd: return TimerType::GadgetPush;
        case AdType::EndlessGadget: return TimerType::EndlessGadget;
        default: return std::nullopt;
    }
}

/// Nothing for a result that the player need not be told of.
std::optional<std::string> FailureReason(AdResult result) {
    switch (result) {
        case AdResult::Watched:
        case AdResult::Skipped:
        case AdResult::FailedInterstitialAdsNotReady: return std::nullopt;
        case AdResult::FailedNoAdsAvailable: return ScriptLocalization::WarningMessage_AdFail_NoAdsAvailable();
        case AdResult::FailedNoInternet: return ScriptLocalization::WarningMessage_AdFail_NoInternet();
        // Covers an advert already playing, a failed server response, a placement limit and an
        // unknown reason, which share one general message.
        default: return ScriptLocalization::WarningMessage_AdFail_UnknownReason();
    }
}

// Lets a check log its reason and return false in one statement.
bool Refuse(std::string_view reason) {
    Log::Info("{}", reason);
    return false;
}

}  // namespace

REGISTER_COMPONENT(P_AdManager);

void P_AdManager::Describe(Type<P_AdManager>& type) {
    type.Field("m_MinTimeToAllowNewResurrectionAd", &P_AdManager::m_MinTimeToAllowNewResurrectionAd);
    type.Field("m_MinTimeToAllowNewEarnCoinsAd", &P_AdManager::m_MinTimeToAllowNewEarnCoinsAd);
    type.Field("m_DebugForcePauseViaFakeAdScreenOnMobile", &P_AdManager::m_DebugForcePauseViaFakeAdScreenOnMobile);
    type.Field("m_DebugForcePauseViaFakeAdScreenOnPc", &P_AdManager::m_DebugForcePauseViaFakeAdScreenOnPc);
    type.Field("m_DebugWaitTimeForAdToCompleteMobile", &P_AdManager::m_DebugWaitTimeForAdToCompleteMobile);
    type.Field("m_DebugWaitTimeForAdToCompleteOnPc", &P_AdManager::m_DebugWaitTimeForAdToCompleteOnPc);
    type.Field("m_ResultOnAttemptingFakeAd", &P_AdManager::m_ResultOnAttemptingFakeAd);
    type.State("m_AttemptingToShowAd", &P_AdManager::m_AttemptingToShowAd);
    type.State("m_InterstitialAdReadyToBeShown", &P_AdManager::m_InterstitialAdReadyToBeShown);
    type.State("m_adInterstitialHasOpened", &P_AdManager::m_adInterstitialHasOpened);
    type.State("m_NumPlayerLevelFinished", &P_AdManager::m_NumPlayerLevelFinished);
    type.State("m_NumResurrectAdsPlayedThisLevel", &P_AdManager::m_NumResurrectAdsPlayedThisLevel);
    type.State("m_TimeLastAdFinished", &P_AdManager::m_TimeLastAdFinished);
}

void P_AdManager::OnCreate() {
    // Only the first manager survives. It is kept across scenes, and with it the counts and times
    // that space out the adverts.
    if (instance) return Destroy(GetNode());
    instance = this;
    GetNode().KeepAcrossScenes();
    m_GameRunningOnSupportedMobilePlatform = true;
    Log::Info("Game running on iphone or android, so setting m_GameRunningOnSupportedMobilePlatform to true");
}

void P_AdManager::OnStart() {
    // The count of resurrection adverts is per level, so each load starts it again from zero.
    LevelManager::OnLevelLoaded.Subscribe(this, [this] { m_NumResurrectAdsPlayedThisLevel = 0; });
    GlobalEvents::OnLevelFinished.Subscribe(this, &P_AdManager::OnLevelFinished);
    GlobalEvents::OnEnteringMainMenu.Subscribe(this, &P_AdManager::OnEnteringMainMenu);
    Log::Info("Result on attempting fake ad will be: {}", EnumName(m_ResultOnAttemptingFakeAd));
}

void P_AdManager::OnAppPause(bool paused) {
    Log::Info("{}", paused ? "App was soft closed" : "App was brought back after soft closing");
    if (paused) AdAnalytics::ReportSoftClose();
}

// What may be offered

bool P_AdManager::IsAvailable(bool (*isReadyOnDevice)()) {
    // Video and interstitial share these checks and differ only in the question put to the SDK,
    // passed as a function. The SDK is asked last, once the tutorial has unlocked adverts.
    if (!instance || !TutorialManager::Instance) return false;
    if (!TutorialManager::IsFeatureUnlock(TutorialUnlockFeature::AdVideo, false)) return false;
    if (instance->m_GameRunningOnSupportedMobilePlatform) return isReadyOnDevice();
    Log::Info(
        "Ironsource reports ads NOT available but we are running in editor or on PC build, so allowing ads via "
        "simulated mode");
    return true;
}

bool P_AdManager::AreRewardedAdsAvailable() {
    return IsAvailable(P_PelqoSDKManager::HasAdVideo);
}

bool P_AdManager::IsInterstitialReady() {
    return IsAvailable(P_PelqoSDKManager::HasInterstitialAd);
}

bool P_AdManager::AllowOptionToWatchAdToGainCurrency() {
    // Passing this check also means that instance is set, which the lines below rely on.
    if (!AreRewardedAdsAvailable()) return false;
    const float wait = instance->m_MinTimeToAllowNewEarnCoinsAd;
    // A time of 0 is taken to mean that no advert has finished yet. Without this test the first
    // seconds of a session would count as the time just after an advert.
    if (instance->m_TimeLastAdFinished == 0 || !instance->FinishedAnAdWithin(wait)) return true;
    return Refuse(fmt::format("Time last ad finished: {}, now: {}, wait: {}. Not allowing ad option",
                              instance->m_TimeLastAdFinished, Clock::Time(), wait));
}

bool P_AdManager::WasLastAnotherResurrectionAdWatchedRecently() {
    if (!instance || !instance->FinishedAnAdWithin(instance->m_MinTimeToAllowNewResurrectionAd)) return false;
    Log::Info("Time last ad finished: {}, now: {}, wait: {}", instance->m_TimeLastAdFinished, Clock::Time(),
              instance->m_MinTimeToAllowNewResurrectionAd);
    return true;
}

void P_AdManager::ResetAdTimers() {
    if (instance) instance->m_TimeLastAdFinished = kLongAgo;
}

bool P_AdManager::NeedToShowInterstitialAd() {
    return instance && instance->IsInterstitialDue();
}

// Every condition must hold: the switch is on, an advert is ready, the cooldown is over, the
// player has bought nothing, the last advert is long enough ago and enough levels are finished.
// One purchase is enough to stop interstitials. Each early refusal logs its reason.
bool P_AdManager::IsInterstitialDue() {
    if (!LiveOpsManager::AdInterstitialSwitch()) return Refuse("Interstitial Switch is OFF!!!");
    if (!IsInterstitialReady()) return Refuse("IsInterstitialReady is False!!!");
    if (P_TimerManager::IsTimerRunning(TimerType::Interstitial)) return Refuse("Interstitial is on CD !!!");
    if (const int purchases = Global::GameData()->m_NumPurchasesMade; purchases > 0)
        return Refuse(
            fmt::format("Not showing any interstitial ad, user has previously made a purchase. Total num purchases: {}",
                        purchases));

    // Read again at each check, so a new live-ops value takes effect without a restart.
    m_MinTimeToShowInterstitialAfterVideo = static_cast<float>(LiveOpsManager::AdInterstitialDelay());
    // If the round is 3, two finished levels are too few and the third makes the interstitial due,
    // provided the wait is over as well.
    return !FinishedAnAdWithin(m_MinTimeToShowInterstitialAfterVideo) &&
           m_NumPlayerLevelFinished >= m_NumPlayerLevelFinishedSet;
}

void P_AdManager::OnLevelFinished() {
    ++m_NumPlayerLevelFinished;
    // The round is taken over whenever a level ends, so a new live-ops value counts from the next
    // finished level.
    m_NumPlayerLevelFinishedSet = LiveOpsManager::AdInterstitialRound();
}

// Playing

void P_AdManager::AttemptToPlayAd(DelOnAdFinished onDone, AdType type) {
    // The requester gets an answer even without a manager, so a screen waiting for its callback is
    // not left hanging.
    if (!instance) return Sdk::Notify(onDone, AdResult::FailedNoAdsAvailable);
    instance->Attempt({std::move(onDone), type});
}

// True means that an advert or its simulation was started and that the answer follows through the
// callback. False means that nothing was started.
bool P_AdManager::Attempt(const Request& request) {
    if (DebugAutoQA::Instance && DebugAutoQA::Instance->IsDebug) return false;
    // Only a rewarded advert blocks a new one. An interstitial sets the other flag, so a video can
    // begin while it is outstanding, and HoldGame and the release allow for that.
    if (m_AttemptingToShowAd) {
        Log::Warning("Already currently trying to show an ad - did you call to AdManager twice?");
        Sdk::Notify(request.m_Delegate_ReturnControlAfterAd, AdResult::FailedAdAlreadyPlaying);
        return false;
    }

    AdAnalytics::ReportAttempt(request.currentAdType);
    CountAttempt(request.currentAdType);
    // Must run before the flag below is set: HoldGame saves the pause state only if no advert
    // holds the game yet, and this attempt must not count as one.
    HoldGame();
    (request.IsRewarded() ? m_AttemptingToShowAd : m_AwaitingInterstitial) = true;

    if (m_GameRunningOnSupportedMobilePlatform) Log::Info("Attempting to play ad on supported mobile platform");
    // An interstitial that was not prepared is simulated even on a device. A rewarded request on a
    // device goes to the SDK's video.
    if (!m_GameRunningOnSupportedMobilePlatform || !(request.IsRewarded() || m_InterstitialAdReadyToBeShown)) {
        Simulate(request);
    } else if (request.IsRewarded()) {
        ShowVideo(request);
    } else {
        ShowInterstitial(request);
    }
    return true;
}

// Counts when the attempt begins and not when the advert has been watched, so the cooldown starts
// whatever the result.
void P_AdManager::CountAttempt(AdType type) {
    if (type == AdType::Resurrect) ++m_NumResurrectAdsPlayedThisLevel;
    if (type == AdType::CoinsMultiplied || type == AdType::CoinsAdded) ++Global::GameData()->m_NumCoinEarningAdsWatched;
    if (const std::optional<TimerType> coolDown = CoolDownOf(type)) P_TimerManager::StartTimer(*coolDown);
}

void P_AdManager::HoldGame() {
    // A second advert would take the first one's pause for the player's, and leave the level paused.
    if (!IsHoldingGame())
        m_PauseStateBeforeAdAttempted = LevelManager::instance && LevelManager::instance->IsGamePaused();
    if (LevelManager::instance) LevelManager::instance->SetPauseState(true);

    // The volumes come from the player's settings, not from what is sounding. A second advert
    // therefore saves the real values again, and not the silence set by the first.
    m_SoundVolBeforeAdAttempted = P_GameManager::instance->m_VolumeSound;
    m_MusicVolBeforeAdAttempted = P_GameManager::instance->m_VolumeMusic;
    SoundManager::Instance().ChangeFXVolume(0);
    SoundManager::Instance().ChangeMusicVolume(0);
    // The map starts its music a moment after it opens, which may be under an interstitial.
    SoundManager::Instance().HoldMusicSilent(true);
}

// The request is bound into the callback, so the answer brings along who asked and for what, and
// needs no field for it.
void P_AdManager::ShowVideo(const Request& request) {
    P_PelqoSDKManager::ShowAdVideo(
        this, WhileAlive(this, std::bind_front(&P_AdManager::RewardedVideoAdClosedEvent, this, request)));
    P_AnalyticsManager::VideoShow(request.currentAdType);
}

// Watched, closed and not shown each end the attempt. A click is only reported to analytics, and
// the game stays held until one of the others arrives.
void P_AdManager::RewardedVideoAdClosedEvent(const Request& request, const std::string& result) {
    if (result == P_PelqoSDKManager::kVideoWatched) {
        StartSequence(CR_ReturnControlToFunctionThatRequestedAd(request, AdResult::Watched));
        P_AnalyticsManager::VideoFinish(request.currentAdType);
    } else if (result == P_PelqoSDKManager::kVideoClicked) {
        P_AnalyticsManager::VideoClick(request.currentAdType);
    } else if (result == P_PelqoSDKManager::kVideoClosed) {
        StartSequence(CR_ReturnControlToFunctionThatRequestedAd(request, AdResult::Skipped));
    } else if (result == P_PelqoSDKManager::kVideoNotShown) {
        StartSequence(CR_ReturnControlToFunctionThatRequestedAd(request, AdResult::FailedUnknownReason));
    }
}

void P_AdManager::Simulate(const Request& request) {
    // A simulated interstitial does not pass through ShowInterstitial, so its cooldown and level
    // count are handled here.
    if (!request.IsRewarded()) CountInterstitial();
    Log::Info("Simulating an advert, with the result {}", EnumName(m_ResultOnAttemptingFakeAd));
    StartSequence(CR_ReturnControlToFunctionThatRequestedAd(request, m_ResultOnAttemptingFakeAd));
}

// Interstitials

void P_AdManager::PrepareInterstitialAd() {
    if (!instance) return;
    Log::Info("<color=#FF4060> Preparing interstitial ad in advance </color>");
    // Only sets the flag, which lets PlayInterstitial go ahead and sends Attempt to the SDK
    // instead of the simulation.
    instance->m_InterstitialAdReadyToBeShown = true;
}

// Without a prepared interstitial nothing is played and onDone is not called.
void P_AdManager::PlayInterstitial(DelOnAdFinished onDone) {
    if (instance && instance->m_InterstitialAdReadyToBeShown) AttemptToPlayAd(std::move(onDone), AdType::Interstitial);
}

// Starts the cooldown and the level count afresh, as if an interstitial had been shown, but shows
// none.
void P_AdManager::PreplayInterstitial() {
    if (instance) instance->CountInterstitial();
}

void P_AdManager::CountInterstitial() {
    m_InterstitialAdReadyToBeShown = false;
    m_NumPlayerLevelFinished = 0;
    P_TimerManager::StartTimer(TimerType::Interstitial);
}

void P_AdManager::OnEnteringMainMenu() {
    P_PelqoSDKManager::CancelAllNotifications();
    // Set before Attempt, which reads this flag to choose between a real interstitial and a
    // simulated one.
    m_InterstitialAdReadyToBeShown = IsInterstitialDue();
    if (!m_InterstitialAdReadyToBeShown) return;

    const auto logEnd = [](AdResult) { Log::Info("--------------- Interstital is over ------------------"); };
    // The simulation ends by itself, so the watch for touches below is only needed on a device.
    if (!Attempt({logEnd, AdType::Interstitial}) || !m_GameRunningOnSupportedMobilePlatform) return;
    // HoldGame has silenced the music already. This call also remembers the volume that ResetMusic
    // will bring back.
    MuteMusic();
    m_adInterstitialHasOpened = true;
    StartSequence(CR_CheckingInterstitialPlayback());
}

void P_AdManager::ShowInterstitial(const Request& request) {
    // The SDK's event does not carry the request, so it is kept here for EndInterstitial.
    m_Interstitial = request;
    P_PelqoSDKManager::ShowInterstitialAd(WhileAlive(this, std::bind_front(&P_AdManager::OnInterstitialAdEvent, this)));
    P_AnalyticsManager::InterstitalShow(request.currentAdType);
    // Clears the ready flag, which Attempt has already used by now to choose this route.
    CountInterstitial();
}

// A click ends an interstitial as watched, whereas for a video it is only reported. The events for
// loading, a successful show and a purchase change nothing here.
void P_AdManager::OnInterstitialAdEvent(AdEvent event) {
    if (event == AdEvent::AdEventClose || event == AdEvent::AdEventFinish || event == AdEvent::AdEventClick)
        EndInterstitial(AdResult::Watched);
    if (event == AdEvent::AdEventShowFail) EndInterstitial(AdResult::FailedUnknownReason);
}

Sequence P_AdManager::CR_CheckingInterstitialPlayback() {
    // A touch can only reach the game once the advert has gone, whether or not the SDK says so.
    for (co_await NextFrame(); m_adInterstitialHasOpened; co_await NextFrame()) {
        const std::span<const Touch> touches = Input::Touches();
        // Only a touch that has just begun counts, so a finger still resting on the screen does
        // not end the advert.
        if (!touches.empty() && touches.front().phase == TouchPhase::Began) EndInterstitial(AdResult::Watched);
    }
}

void P_AdManager::EndInterstitial(AdResult result) {
    ResetMusic();
    // This also stops the loop in CR_CheckingInterstitialPlayback.
    m_adInterstitialHasOpened = false;
    m_InterstitialAdReadyToBeShown = false;
    StartSequence(CR_ReturnControlToFunctionThatRequestedAd(m_Interstitial, result));
}

void P_AdManager::MuteMusic() {
    // The player's setting stays as it is, so that quitting now cannot lose it.
    m_musicVolumeBefore = P_GameManager::instance->m_VolumeMusic;
    SoundManager::Instance().ChangeMusicVolume(0);
}

void P_AdManager::ResetMusic() {
    // Taking the volume out and leaving 0 means that a second call restores nothing. A player who
    // had the music at 0 keeps it there.
    const float volume = std::exchange(m_musicVolumeBefore, 0);
    // A video that is still playing keeps the music down until it ends.
    if (m_AttemptingToShowAd) return;
    SoundManager::Instance().HoldMusicSilent(false);
    if (volume > 0) SoundManager::Instance().ChangeMusicVolume(volume);
}

// Handing back

Sequence P_AdManager::CR_ReturnControlToFunctionThatRequestedAd(Request request, AdResult result) {
    // Watched and skipped adverts restart the waits, while failures leave them as they were. The
    // time is taken before the countdown, so the countdown counts towards the wait. The request is
    // a parameter by value because the sequence lives on after its caller has returned.
    if (result == AdResult::Watched || result == AdResult::Skipped) m_TimeLastAdFinished = Clock::Time();
    if (result == AdResult::Watched) co_await CR_CountDown();
    // Failures of an interstitial are not shown to the player, who did not ask for it.
    if (const std::optional<std::string> reason = FailureReason(result); reason && request.IsRewarded()) {
        OnWarningMessageRequested.Raise(ScriptLocalization::WarningMessage_AdFail_FailedToShowAdvert() + ": " +
                                        *reason);
        co_await EndOfFrame();
    }

    (request.IsRewarded() ? m_AttemptingToShowAd : m_AwaitingInterstitial) = false;
    // If an interstitial ends while a video is outstanding, the game stays held until the video
    // ends too. The release comes before the callback, so a pause or volume that the requester
    // sets is not overwritten.
    if (!IsHoldingGame()) ReleaseGame();
    Sdk::Notify(request.m_Delegate_ReturnControlAfterAd, result);
    GlobalEvents::OnADFinished.Raise(request.currentAdType, result);
}

Sequence P_AdManager::CR_CountDown() {
    const bool onDevice = m_GameRunningOnSupportedMobilePlatform;
    // Each platform has its own switch. With it off, the game goes on without a countdown.
    if (!(onDevice ? m_DebugForcePauseViaFakeAdScreenOnMobile : m_DebugForcePauseViaFakeAdScreenOnPc)) co_return;
    const float seconds = onDevice ? m_DebugWaitTimeForAdToCompleteMobile : m_DebugWaitTimeForAdToCompleteOnPc;
    OnFakeAdStarting.Raise(seconds);
    // Steps in the same way as the loop in FakeAdvert, so both take equally long. Parts of a
    // second round up: 2.5 gives three waits, at 2.5, 1.5 and 0.5.
    for (float left = seconds; left > 0; --left) co_await RealSeconds(1);
}

void P_AdManager::ReleaseGame() {
    // A level that was already paused before the advert stays paused.
    if (LevelManager::instance) LevelManager::instance->SetPauseState(m_PauseStateBeforeAdAttempted);
    SoundManager::Instance().ChangeFXVolume(m_SoundVolBeforeAdAttempted);
    SoundManager::Instance().HoldMusicSilent(false);
    SoundManager::Instance().ChangeMusicVolume(m_MusicVolBeforeAdAttempted);
    Log::Info("Just returned music and sound volumes to what they were before the ad");
}

// Reminders

void P_AdManager::OnRateWindow(const std::string&) {
    SetPushNotificationAndroid();
    P_PelqoSDKManager::GetInstance().PushEveryDayNotification();
}

void P_AdManager::SetPushNotificationAndroid() {
    // GetPushNotificationAndroid reads the same key, so the choice lasts beyond this session.
    Preferences::SetInt(kAllowPushKey, 1);
}

int P_AdManager::GetPushNotificationAndroid() {
    return Preferences::GetInt(kAllowPushKey);
}

}  // namespace torvane
