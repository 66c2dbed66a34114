/*
 * Plays adverts through the advert manager against a publisher whose answers the tests choose, and
 * checks what comes back to the game. The publisher either follows a mode set for all adverts,
 * answers with a scripted message, or is sent a message by hand while an advert is open. Results
 * collect in one list, and waiting for them also empties it, so every check sees what arrived
 * since the last one. Around an advert the tests also watch the time scale, the two volumes and
 * the warning panel, all of which must return to their earlier state.
 */
#include "engine/platform/Preferences.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/liveops/LiveOpsManager.h"
#include "game/liveops/timers/P_TimerManager.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/progression/P_EconomyManager.h"
#include "game/services/ads/AdButton.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/notices/UIWarningMessage.h"
#include "play/ServicesTest.h"

namespace torvane {
namespace {

using namespace testing;
using enum AdResult;

// Real seconds the game waits after a watched answer before it reports the result.
constexpr float kCountdownSeconds = 5;

class AdvertTest : public ServicesTest {
protected:
    void SetAdverts(AdvertMode mode) { Game().Publisher().Config().adverts = mode; }

    // The entry is labelled with the type that was asked for, so an answer delivered to the wrong
    // request shows up under the wrong type.
    void Play(AdType type) {
        P_AdManager::AttemptToPlayAd([this, type](AdResult result) { m_Results.emplace_back(type, result); }, type);
    }

    // Returns everything collected, even if that is more than count, so an exact match by the
    // caller also catches a duplicate that has already come.
    auto AwaitResults(size_t count = 1) {
        RunUntil([&] { return m_Results.size() >= count; });
        return std::exchange(m_Results, {});
    }

    static Vec2 Volumes() { return {SoundManager::Instance().fxVolume, SoundManager::Instance().musicVolume}; }

    // The two values differ from each other and from 0, so a swapped or still muted volume cannot
    // pass for a restored one.
    void ChooseVolumes() {
        P_GameManager::instance->SetSoundVolume(kVolumes.x);
        P_GameManager::instance->SetMusicVolume(kVolumes.y);
    }

    // Gives an empty string when no panel is found, which the tests read as no warning showing.
    static std::string Warning() {
        const Ref<UIWarningMessage> panel = Scenes::FindComponent<UIWarningMessage>();
        return panel ? WordsBelow(panel->GetNode()) : "";
    }

    // Does nothing without a warning, so it can follow every case. A panel left open would be
    // mistaken for the next case's warning.
    void DismissWarning() {
        if (Warning() != "") Press("Content/Continue");
    }

    static constexpr Vec2 kVolumes{0.75f, 0.5f};

    std::vector<std::pair<AdType, AdResult>> m_Results;
};

TEST_F(AdvertTest, EveryPlacementAnswersOnceAndGivesTimeAndSoundBack) {
    EnterLevel("100101");
    ChooseVolumes();
    for (const AdType type : EnumValues<AdType>()) {
        const bool rewarded = type != AdType::Interstitial;
        // An interstitial carries no reward, so skipping it counts as watched. The other
        // placements report the skip.
        for (const auto [mode, result] :
             {std::pair{AdvertMode::Watch, Watched}, std::pair{AdvertMode::Skip, rewarded ? Skipped : Watched},
              std::pair{AdvertMode::Fail, FailedUnknownReason}}) {
            SCOPED_TRACE(EnumName(type) + " " + EnumName(mode));
            SetAdverts(mode);
            // One preparation serves one interstitial, so it is repeated for every mode.
            if (!rewarded) P_AdManager::PrepareInterstitialAd();
            const float began = Clock::RealTime();
            Play(type);
            // No frame has run since the request: time and sound must stop within the call itself.
            EXPECT_EQ(Clock::TimeScale(), 0);
            EXPECT_EQ(Volumes(), Vec2(0));

            EXPECT_THAT(AwaitResults(), ElementsAre(Pair(type, result)));
            // Measured in real time, because game time stands still during an advert. A skipped
            // interstitial counts as watched and so takes the five seconds too.
            EXPECT_NEAR(Clock::RealTime() - began, result == Watched ? kCountdownSeconds : 0, 0.2f);
            EXPECT_EQ(Clock::TimeScale(), 1);
            EXPECT_EQ(Volumes(), kVolumes);
            // A failed interstitial passes silently, as the player was promised nothing for it.
            EXPECT_EQ(Warning() != "", rewarded && mode == AdvertMode::Fail);
            DismissWarning();
        }
    }
    // Attempts count, whatever came of them.
    EXPECT_EQ(P_AdManager::instance->m_NumResurrectAdsPlayedThisLevel, 3);
    EXPECT_EQ(Global::GameData()->m_NumCoinEarningAdsWatched, 6);
}

// As the README has it: the stand-in answers "watch" at once, and the wait after it is the game's own countdown.
TEST_F(AdvertTest, AWatchedAnswerComesAtOnceAndATesterCanLeaveOutTheCountdownAfterIt) {
    EnterMap();
    SetAdverts(AdvertMode::Watch);
    for (const bool countdown : {true, false}) {
        Do(fmt::format("set P_AdManager m_DebugForcePauseViaFakeAdScreenOnMobile {}", countdown));
        const float began = Clock::RealTime();
        Play(AdType::GadgetFree);
        EXPECT_THAT(AwaitResults(), ElementsAre(Pair(_, Watched)));
        EXPECT_NEAR(Clock::RealTime() - began, countdown ? kCountdownSeconds : 0, 0.2f) << countdown;
    }
}

TEST_F(AdvertTest, ThePlaceholderIsWatchedOrSkippedAndKeepsItsTapsFromTheGame) {
    EnterLevel("100101");
    Play(AdType::GadgetFree);
    // This tap falls while the placeholder is up. Had it reached the level below, the state
    // checked after the skip would no longer be ReadyToStart.
    Game().Tap({270, 700});
    Press("PublisherAdvert/Skip");
    EXPECT_THAT(AwaitResults(), ElementsAre(Pair(_, Skipped)));
    EXPECT_EQ(LevelManager::instance->m_GameState, GameState::ReadyToStart);

    // The game is paused before the advert starts, so the end of the advert must leave it paused
    // and not simply set time running.
    LevelManager::instance->SetPauseState(true);
    Play(AdType::GadgetFree);
    // Waits until the countdown shows 2, so the checks below fall while it is still running.
    RunUntil([] { return Contains(WordsOn("FakeAdvert"), "|2|"); });
    EXPECT_THAT(Pointers::PressableControls(), IsEmpty());
    // Escape must neither end the countdown nor open the exit screen.
    Game().PressKey("Escape");
    EXPECT_EQ(Clock::TimeScale(), 0);
    EXPECT_EQ(WordsOn("PublisherExit"), "");
    EXPECT_THAT(AwaitResults(), ElementsAre(Pair(_, Watched)));
    Game().RunFrames();
    EXPECT_EQ(WordsOn("FakeAdvert"), "");
    EXPECT_TRUE(LevelManager::instance->IsGamePaused());
}

TEST_F(AdvertTest, ASecondVideoIsTurnedAwayAndNeitherAClickNorWordThatItIsShownEndsTheFirst) {
    EnterMap();
    // Both messages belong to the video, yet neither ends it, so it is still open when the second
    // request arrives.
    Script("showVideo", R"([[{"resulType": 1003, "code": 4}, {"resulType": 1003, "code": 2}]])");
    Play(AdType::SignIn);
    Play(AdType::MissionGet);
    Game().RunSeconds(10);
    // Ten seconds on, the refusal of the second request is the one result: the first is still
    // waiting.
    EXPECT_THAT(AwaitResults(), ElementsAre(Pair(AdType::MissionGet, FailedAdAlreadyPlaying)));

    // A message of the video's kind without a code does end it, and counts as a skip.
    Send("PelqoGxAdsSDK", R"({"resulType":1003})");
    EXPECT_THAT(AwaitResults(), ElementsAre(Pair(AdType::SignIn, Skipped)));
}

TEST_F(AdvertTest, AnAdvertAnsweredWithWhatCannotBeReadFailsAndGivesTheSoundBack) {
    EnterLevel("100101");
    ChooseVolumes();
    SetAdverts(AdvertMode::Watch);
    // A text, the text null, a number, an object of no kind, and the other kind of advert's answer after word that
    // this one is on screen.
    const auto unreadable = [](int kind, int otherKind) {
        // Each entry is the argument list handed to the answer callback. The last one holds two
        // messages in a row, the second of them from the other kind of advert.
        return std::vector<std::string>{
            R"(["nonsense"])", R"(["null"])", "[42]", "[{}]",
            fmt::format(R"([[{{"resulType":{},"code":4}},{{"resulType":{},"code":1}}]])", kind, otherKind)};
    };
    for (const AdType type : {AdType::Resurrect, AdType::Interstitial}) {
        const bool isVideo = type != AdType::Interstitial;
        const char* method = isVideo ? "showVideo" : "showInterstitial";
        // The kinds trade places between the two calls, so the closing message is foreign to the
        // advert on screen in both cases and must not make it count as watched.
        for (const std::string& answer : isVideo ? unreadable(1003, 1002) : unreadable(1002, 1003)) {
            SCOPED_TRACE(EnumName(type) + " " + answer);
            Do(fmt::format("sdk-answer {} {}", method, answer));
            if (!isVideo) P_AdManager::PrepareInterstitialAd();
            Play(type);
            EXPECT_THAT(AwaitResults(), ElementsAre(Pair(type, FailedUnknownReason)));
            EXPECT_EQ(Volumes(), kVolumes);
            EXPECT_EQ(Clock::TimeScale(), 1);
            DismissWarning();
        }
        // The next one plays.
        if (!isVideo) P_AdManager::PrepareInterstitialAd();
        // Nothing is scripted for this request, so the Watch mode set at the start answers it. A
        // failure must not leave the manager believing that an advert is still playing.
        Play(type);
        EXPECT_THAT(AwaitResults(), ElementsAre(Pair(type, Watched)));
        EXPECT_EQ(Volumes(), kVolumes);
    }
}

TEST_F(AdvertTest, AnInterstitialThatEndsDuringAVideoDoesNotAnswerForIt) {
    EnterLevel("100101");
    ChooseVolumes();
    SetAdverts(AdvertMode::Watch);
    // With null scripted the video gets no answer, so it stays open until the message sent by hand
    // below.
    Script("showVideo", "null");
    P_AdManager::PrepareInterstitialAd();
    Play(AdType::Interstitial);
    // The interstitial is still in its countdown when the video is asked for, so the two overlap.
    Play(AdType::Resurrect);
    EXPECT_THAT(AwaitResults(), ElementsAre(Pair(AdType::Interstitial, Watched)));
    // The interstitial is over, but the sound must stay off for as long as the video is open.
    EXPECT_EQ(Volumes(), Vec2(0));

    Send("PelqoGxAdsSDK", R"({"resulType":1003,"code":0})");
    EXPECT_THAT(AwaitResults(), ElementsAre(Pair(AdType::Resurrect, Skipped)));
    EXPECT_EQ(Volumes(), kVolumes);
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(AdvertTest, AnInterstitialComesOnTheMapAfterALevelAndLeavesTheMusicSettingAlone) {
    WriteDataFile("publisher.json",
                  R"({"onlineParameters": {"ad_interstitial_switch": "on", "ad_interstitial_round": "1",
                                                             "ad_interstitial_delay": "0"}})");
    EnterLevel("100101");
    // Without the online parameters the interstitial is not switched on, so there would be nothing
    // to test.
    if (!LiveOpsManager::AdInterstitialSwitch()) GTEST_SKIP() << "the online parameters are not being read";
    ChooseVolumes();
    // Here the game itself starts the advert, so no callback of the test's is passed along and the
    // result is picked up from the event.
    GlobalEvents::OnADFinished.Subscribe(
        &Game(), [this](AdType type, AdResult result) { m_Results.emplace_back(type, result); });
    EXPECT_FALSE(P_AdManager::NeedToShowInterstitialAd());

    // With a round of 1 and a delay of 0, a single finished level is enough for the interstitial
    // to come up on the map.
    GlobalEvents::OnLevelFinished.Raise();
    P_GameManager::instance->LoadMainMenu();
    RunUntil([] { return Controls::CanPress("PublisherAdvert/Skip"); });
    EXPECT_EQ(Volumes(), Vec2(0));
    // The live volume is 0 but the stored one must still be 0.5, or leaving the game during an
    // advert would lose the player's choice.
    EXPECT_EQ(Preferences::GetFloat("MusicVolume"), kVolumes.y);

    // The tap that closes it must not end it a second time.
    Press("PublisherAdvert/Skip");
    // Runs one second past the countdown, so a second ending would have added its own entry to the
    // list.
    Game().RunSeconds(kCountdownSeconds + 1);
    EXPECT_THAT(m_Results, ElementsAre(Pair(AdType::Interstitial, Watched)));
    EXPECT_EQ(Volumes(), kVolumes);
    EXPECT_FALSE(P_AdManager::NeedToShowInterstitialAd());
}

TEST_F(AdvertTest, OnlyAPreparedInterstitialPlaysAndAResurrectionWaitsTwentySecondsAfterIt) {
    EnterMap();
    SetAdverts(AdvertMode::Watch);
    // Half a second is enough to see whether an advert starts, but too short for the countdown to
    // finish.
    const auto playInterstitial = [this] {
        P_AdManager::PlayInterstitial(
            [this](AdResult result) { m_Results.emplace_back(AdType::Interstitial, result); });
        Game().RunSeconds(0.5f);
    };
    // Not prepared, so nothing is shown and the timer does not start.
    playInterstitial();
    EXPECT_FALSE(P_TimerManager::IsTimerRunning(TimerType::Interstitial));

    P_AdManager::PrepareInterstitialAd();
    playInterstitial();
    EXPECT_THAT(AwaitResults(), ElementsAre(Pair(AdType::Interstitial, Watched)));
    // Taking the calls also clears them, so the later check covers just the attempts after this
    // point.
    EXPECT_THAT(TakeCalls("showInterstitial"), SizeIs(1));
    EXPECT_TRUE(P_TimerManager::IsTimerRunning(TimerType::Interstitial));
    // The preparation was used up by the advert just shown, so this attempt must come to nothing.
    playInterstitial();

    // Counted as shown without showing it.
    P_AdManager::PrepareInterstitialAd();
    P_AdManager::PreplayInterstitial();
    playInterstitial();
    EXPECT_THAT(TakeCalls("showInterstitial"), IsEmpty());
    EXPECT_THAT(m_Results, IsEmpty());

    // The countdown after the interstitial has taken five of the twenty seconds.
    Game().RunSeconds(13);
    EXPECT_TRUE(P_AdManager::WasLastAnotherResurrectionAdWatchedRecently());
    Game().RunSeconds(2);
    EXPECT_FALSE(P_AdManager::WasLastAnotherResurrectionAdWatchedRecently());
}

TEST_F(AdvertTest, EachFailureOfASimulatedAdvertHasItsWarning) {
    EnterMap();
    // Makes the manager simulate the advert itself, which is why the publisher receives no
    // showVideo call.
    P_AdManager::instance->m_GameRunningOnSupportedMobilePlatform = false;
    for (const auto [result, term] :
         {std::pair{FailedNoAdsAvailable, "NoAdsAvailable"}, std::pair{FailedNoInternet, "NoInternet"},
          std::pair{FailedPlacementLimitReached, "UnknownReason"}}) {
        Do("set P_AdManager m_ResultOnAttemptingFakeAd " + EnumName(result));
        Play(AdType::CoinsAdded);
        EXPECT_THAT(AwaitResults(), ElementsAre(Pair(_, result)));
        EXPECT_THAT(Warning(), HasSubstr(": " + Localization::Translate(std::string("WarningMessage_AdFail_") + term)));
        DismissWarning();
    }
    // A failed advert does not count as finished, so the time stays at its initial 0.
    EXPECT_EQ(P_AdManager::instance->m_TimeLastAdFinished, 0);
    EXPECT_THAT(TakeCalls("showVideo"), IsEmpty());
}

TEST_F(AdvertTest, TheCoinButtonPaysOnlyForAWatchedAdvertAndThenWaitsAMinute) {
    EnterMap();
    const Ref<AdButton> button =
        Instantiate(LoadTemplate<AdButton>("UI/Widgets/AdButton"), UIRoot::Instance->GetNode());
    std::vector<int> paid;
    AdButton::OnCoinEarnAdFinishedSuccessfully.Subscribe(button.Get(), [&](int coins) { paid.push_back(coins); });
    P_EconomyManager::instance->m_ChanceOfMultiplier = 2;
    // Runs half a second past the countdown, so a watched advert has paid out before the next
    // step.
    const auto press = [&](AdvertMode mode) {
        SetAdverts(mode);
        Press("AdButton");
        Game().RunSeconds(kCountdownSeconds + 0.5f);
        DismissWarning();
    };

    // Given 20 the button offers 50. Given 30, further down, it shows ×2 instead and reports 30
    // coins.
    button->Initialise(20);
    EXPECT_EQ(WordsOn("AdButton"), "50|");
    // A failure leaves the button usable, so the second press needs no new Initialise. The watched
    // advert then starts the wait, and the button stays hidden.
    press(AdvertMode::Fail);
    press(AdvertMode::Watch);
    button->Initialise(30);
    EXPECT_FALSE(button->m_GroupActive);

    Game().RunSeconds(60);
    button->Initialise(30);
    EXPECT_EQ(WordsOn("AdButton"), "×2|");
    press(AdvertMode::Watch);
    // Lifts the wait at once, so the skip can be tried without another minute passing.
    P_AdManager::ResetAdTimers();
    button->Initialise(30);
    press(AdvertMode::Skip);
    EXPECT_FALSE(button->m_GroupActive);
    // Of the four presses the failed and the skipped one pay nothing.
    EXPECT_THAT(paid, ElementsAre(50, 30));
}

}  // namespace
}  // namespace torvane
