/*
 * Plays the shipped levels through their screens, from the start screen and HUD to the pause,
 * fail, recovery and end screens, and checks what can be pressed, what is shown and what is paid
 * or recorded. A typical test enters a level, begins the climb, then dies or reaches the flag, and
 * goes on by pressing buttons. Deaths and arrivals are mostly brought about directly, by a kill or
 * by raising the flag's events, so that the moment is exact. The fixture reads the level manager
 * and the saved data live, so counts add up over the attempts of one test. A new attempt has to be
 * started from a screen's Retry or a restart before the climb can begin again.
 */
#include <ranges>

#include "engine/base/DateTime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/climber/PlayerController.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/climber/gadgets/UserGadget.h"
#include "game/climber/gadgets/screens/UIChooseGadgetsScreen.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelEnd.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/endless/EndlessModeManager.h"
#include "game/liveops/chests/GadgetPanelParam.h"
#include "game/liveops/chests/NextPanelType.h"
#include "game/services/ads/P_AdManager.h"
#include "game/ui/framework/UIGroup.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/framework/UISceneMenu.h"
#include "game/ui/gameover/UIGameOver.h"
#include "game/ui/level/FailMenu.h"
#include "game/ui/level/Hud.h"
#include "game/ui/level/UIGamePause.h"
#include "game/ui/level/UIGameStart.h"
#include "game/ui/notices/UIMessageBox.h"
#include "game/ui/notices/UIWarningMessage.h"
#include "game/world/pickups/InGamePickup.h"
#include "game/world/pickups/Pickup.h"
#include "game/world/pickups/PickupManager.h"
#include "play/PlayTest.h"
#include "playtest/Controls.h"
#include "playtest/Route.h"
#include "publisher/StandIn.h"
#include "support/SceneTest.h"

namespace torvane {

namespace {

constexpr auto kLevel = "100101";

class LevelScreensTest : public PlayTest {
public:
    // The row is changed once the map is up and before the level is opened, so the level starts
    // with the new type and limit. The search result is used unchecked: kLevel has to be in the
    // table.
    void EnterAs(LevelType type, int timeLimit = 0) {
        EnterMap();
        LevelConfigItem& row = *std::ranges::find(Global::LevelConfig().levels, kLevel, &LevelConfigItem::id);
        row.leveltype = type;
        row.timeLimit = timeLimit;
        Route::ToLevel(Game(), kLevel);
    }

    // Leaves the climber on the rope, a short way up. The assertion ends this helper alone; the
    // calling test runs on after a failure here, so its later errors may merely follow from this
    // one.
    void BeginClimb() {
        Do("ready");
        Do("climb 10");
        ASSERT_EQ(Level().m_GameState, GameState::Normal);
    }

    void Die() { Level().m_Player->Kill(CauseOfDeath::DeathZone); }

    // Past the wait before the fail screens take presses, which lies between 1 s and 1.5 s after a
    // death.
    void WatchDeath() { Game().RunSeconds(1.8f); }

    /// Late enough in the climb, and in the game, to be offered a recovery.
    void DieWithAnOffer() {
        BeginClimb();
        // A recovery needs more than 10 s on the clock since the first shot, so 12 s leaves a
        // margin.
        Game().RunSeconds(12);
        Die();
        WatchDeath();
        ASSERT_TRUE(IsShown<FailMenu>());
    }

    /// As if the climber had just got there.
    static void ReachFlag() {
        // Raised in the order of a real arrival. The climber does not move and collects nothing,
        // so an attempt ended this way brings in no coins from pickups.
        LevelEnd::OnReachingEndMarker.Raise(Vec3(0));
        LevelEnd::OnReachedEndOfLevelScreen.Raise();
    }

    template <class Screen>
    static bool IsShown() {
        // A screen that does not exist counts as not shown, so this can be asked at any time, also
        // while waiting for one to appear.
        const Ref<Screen> screen = UIRoot::FindInChild<Screen>();
        return screen && screen->m_GroupActive;
    }

    static std::vector<std::string> Buttons() {
        std::vector<std::string> names;
        // Bare node names without their paths; the tests compare them in no particular order.
        for (const Pointers::Control& control : Pointers::PressableControls()) names.push_back(control.node->Name());
        return names;
    }

    static std::string TextAt(std::string_view path) {
        // Matches the end of the path and takes the first text that fits, so a short path has to
        // be unique on the current screens. The fixed answer for no match is itself compared
        // against by tests that expect a text to be absent.
        for (const Ref<Text>& text : UIRoot::CurrentSceneMenu()->GetNode().GetComponentsInChildren<Text>()) {
            if (text->GetNode().PathEndsWith(path)) return text->GetText();
        }
        return "(not shown)";
    }

    /// Checks that every text fits in every language, and leaves pictures in build/shots to be looked at.
    void Look(std::string_view name) {
        std::filesystem::create_directories(BuildFolder() / "shots");
        // Backwards, so that the first language of the list is the one left set when the test goes
        // on.
        for (const Language& language : Localization::kLanguages | std::views::reverse) {
            Localization::SetLanguage(language.code);
            // Lets the texts take up the new language before they are measured.
            Game().RunFrames();
            for (const Ref<Text>& text : Text::FindOverflowing()) ADD_FAILURE() << text->DebugName() << " overflows";
            Game().Shot(BuildFolder() / fmt::format("shots/level-{}-{}.png", name, language.code));
        }
    }

    /// Only the screens need to take the first mountain for an endless one.
    void ClimbAsIfEndless(int metres, int coins) {
        EnterLevel(kLevel);
        BeginClimb();
        // The mode changes after the climb has begun, so the start is announced once more below
        // for the screens to hear it in endless mode. The manager is added disabled and just holds
        // the heights. Both heights get the same value, and callers pass more than the stored best
        // of 120.
        Level().m_GameMode = GameMode::Endless;
        Node::Create("Endless")->AddComponent<EndlessModeManager>()->SetEnabled(false);
        GlobalEvents::OnStartedClimbingMountain.Raise();
        Record().m_BestClimbMeters = 120;
        EndlessModeManager::instance->m_CurrentHeight = metres;
        EndlessModeManager::instance->m_MaxHeightReachedThisAttempt = metres;
        PickupManager::instance->m_NumCoin = coins;
    }

    void WaitForMap() {
        RunUntil([] { return UIRoot::IsInStartScene() && !UIRoot::IsInLoading(); });
    }
    static LevelManager& Level() { return *LevelManager::instance; }
    static LevelData& Record() { return *Global::GameData()->GetLevelData(kLevel); }
    static int Coins() { return Global::GameData()->m_NumCredits; }
};

using SlowLevelScreensTest = LevelScreensTest;
using testing::UnorderedElementsAre;

TEST_F(LevelScreensTest, PauseHoldsTheClimbAndEachOfItsWaysOutWorks) {
    EnterLevel(kLevel);
    EXPECT_THAT(Buttons(), testing::IsEmpty());
    BeginClimb();
    Game().RunSeconds(1);
    EXPECT_THAT(Buttons(), UnorderedElementsAre("Pause"));
    // Covers the area between the edges in steps of 60: 14 rows from 20 to 800 and 9 columns from
    // 20 to 500, 126 points. None may be over a control, or a shot aimed there would be lost to
    // the HUD.
    for (int y = 20; y < 860; y += 60) {
        for (int x = 20; x < 540; x += 60) EXPECT_FALSE(Pointers::IsOverControl(Vec2(x, y))) << x << ", " << y;
    }

    Game().Click("HUD/Pause");
    EXPECT_EQ(Clock::TimeScale(), 0);
    Game().ClickWhenReady("Resume");
    EXPECT_EQ(Clock::TimeScale(), 1);

    // Odd presses open the pause screen and even ones close it. An odd number in all leaves it
    // open for the Restart below.
    for (int press = 1; press <= 5; ++press) {
        Game().PressKey("Escape");
        EXPECT_EQ(IsShown<UIGamePause>(), press % 2 == 1);
        EXPECT_EQ(Level().IsGamePaused(), press % 2 == 1);
    }
    Game().ClickWhenReady("Restart");
    EXPECT_TRUE(IsShown<UIChooseGadgetsScreen>());

    BeginClimb();
    Game().Click("HUD/Pause");
    Game().ClickWhenReady("Leave");
    // A back key pressed just after Leave must not call off the way to the map.
    Game().PressKey("Escape");
    WaitForMap();
    EXPECT_FALSE(Record().IsCompleted());
}

TEST_F(LevelScreensTest, OnlyChangesBetweenTheMapAndALevelAreAnnounced) {
    EnterMap();
    int leavingTheMap = 0, returningToIt = 0;
    GlobalEvents::OnLeavingMainMenu.Subscribe(&Game(), [&] { ++leavingTheMap; });
    GlobalEvents::OnAboutToReturnToMenu.Subscribe(&Game(), [&] { ++returningToIt; });

    Route::ToLevel(Game(), kLevel);
    EXPECT_EQ(leavingTheMap, 1);
    const Ref<UISceneMenu> levelScreens = UIRoot::CurrentSceneMenu();
    UIRoot::LoadNewSceneByName(UIRoot::CurrentSceneName(), true);
    // The menu may be missing for a while between the scenes. A menu other than the one kept from
    // before is the sign that the level has loaded again.
    RunUntil([&] { return UIRoot::CurrentSceneMenu() && UIRoot::CurrentSceneMenu() != levelScreens; });
    // The sum is still the 1 from leaving the map, so the reload has added to neither count.
    EXPECT_EQ(leavingTheMap + returningToIt, 1) << "the same level again is neither";

    BeginClimb();
    Game().Click("HUD/Pause");
    Game().ClickWhenReady("Leave");
    WaitForMap();
    EXPECT_EQ(leavingTheMap, 1);
    EXPECT_EQ(returningToIt, 1);
}

TEST_F(LevelScreensTest, PressesOnItsButtonsNeverFireTheRope) {
    EnterLevel(kLevel);
    BeginClimb();
    const GrappleScript& rope = *Level().m_Player->m_Grapple;
    // The bot's last shot may still be on its way.
    RunUntil([&] {
        return rope.m_GrappleAttached && !rope.m_PivotList().empty() &&
               rope.m_PivotList().front() == XY(rope.m_LastFirePosition);
    });
    // Noted once the first pivot and the last shot agree, that is, when the hook of the latest
    // shot has caught. Taken earlier, both could change without any press.
    const Vec3 shot = rope.m_LastFirePosition;
    const Vec2 hook = rope.m_PivotList().front();
    const Vec2 pause = RectTransform::Of(*Scenes::FindNode("HUD/Pause")).ScreenCenter();
    for (int round = 0; round < 3; ++round) {
        Game().Tap(pause);
        Game().Tap(pause);  // a double click lands on the pause screen
        EXPECT_TRUE(IsShown<UIGamePause>());
        Game().ClickWhenReady("Resume");
        // A press that had slipped through to the rope would show within these frames.
        Game().RunFrames(2);
        EXPECT_EQ(rope.m_LastFirePosition, shot);
        ASSERT_TRUE(rope.m_GrappleAttached);
        EXPECT_EQ(rope.m_PivotList().front(), hook);
    }
}

TEST_F(LevelScreensTest, ClosingAScreenUncoversTheOneBelowAndHidesEveryPopUp) {
    EnterLevel(kLevel);
    UIRoot::ShowSubMenu<UIGamePause>();
    // Opened twice on purpose: a single close below has to clear the screen as well as the pop-up
    // over it.
    UIRoot::ShowSubMenu<UIGamePause>();
    UIRoot::CurrentSceneMenu()->ShowPopup<UIMessageBox>(UIMessageBox::MessageParam{});
    EXPECT_THAT(Buttons(), testing::IsEmpty()) << "neither has been filled in yet";
    Game().RunSeconds(0.5f);
    EXPECT_FALSE(IsShown<UIGameStart>());

    GlobalEvents::OnMenuClose.Raise();
    EXPECT_FALSE(IsShown<UIMessageBox>());
    EXPECT_FALSE(IsShown<UIGamePause>());
    EXPECT_TRUE(IsShown<UIGameStart>());
    BeginClimb();
    EXPECT_FALSE(UIRoot::CurrentSceneMenu()->HasAnyMenu());
}

TEST_F(LevelScreensTest, AFadeTakesItsTimeInSlowMotionAndStandsStillInAPause) {
    EnterLevel(kLevel);
    const Ref<Node> node = Node::Create("Panel", UIRoot::CurrentSceneMenu()->GetNode());
    const Ref<CanvasGroup> group = node->AddComponent<CanvasGroup>();
    const Ref<UIGroup> panel = node->AddComponent<UIGroup>();
    // Slow motion tells the two clocks apart: after 0.5 s a fade on real time is at 0.5, while one
    // on game time would be at 0.325, outside the tolerance.
    Level().SetTimeScale(0.65f);

    panel->SetActiveStateWithFade(true, 1);
    // The panel is active and catches presses from the start of the fade; the alpha alone takes
    // its time.
    EXPECT_TRUE(panel->m_GroupActive) << "at once";
    EXPECT_TRUE(group->BlocksRaycasts());
    EXPECT_EQ(group->Alpha(), 0);
    Game().RunSeconds(0.5f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.05f) << "half of its time, in real seconds";

    Level().SetPauseState(true);
    // As long as the whole fade, so it would have finished here if the pause did not hold it.
    Game().RunSeconds(1);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.05f);
    Level().SetPauseState(false);
    // Together with the half second before the pause this makes 0.9 s of 1, not quite full. The
    // next 0.15 s go to 1.05 s, where the alpha has to stop at exactly 1.
    Game().RunSeconds(0.4f);
    EXPECT_LT(group->Alpha(), 1);
    Game().RunSeconds(0.15f);
    EXPECT_EQ(group->Alpha(), 1);
}

TEST_F(LevelScreensTest, AFailureOffersARetryAfterWhichTheBackKeyPausesAgain) {
    EnterLevel(kLevel);
    BeginClimb();
    Die();
    Game().ClickWhenReady("FailButtons/Retry");
    BeginClimb();
    Game().PressKey("Escape");
    EXPECT_TRUE(IsShown<UIGamePause>());
    Game().ClickWhenReady("Resume");

    // Without a recovery to offer, the fail screen only passes on.
    UIRoot::ShowSubMenu<FailMenu>();
    Game().ClickWhenReady("FailButtons/Map");
    WaitForMap();
    // Neither the failed attempt nor leaving by the fail screen may count as a completion.
    EXPECT_EQ(Record().m_NumTimesCompletedLevel, 0);
}

TEST_F(LevelScreensTest, ADeathIsWatchedBeforeItsScreenTakesPressesAndOnlyALatePressHurriesIt) {
    EnterLevel(kLevel);
    BeginClimb();
    Game().RunSeconds(12);
    Die();
    Game().RunFrames(2);
    for (int press = 0; press < 5; ++press) {
        // Taps the place where the button will be, without asking whether it can be pressed yet. A
        // hasty tap there must not buy the recovery.
        Game().Tap(RectTransform::Of(*Scenes::FindNode("Dialog/Buy")).ScreenCenter());
        Game().PressKey("Escape");
    }
    Game().RunSeconds(1);
    EXPECT_FALSE(Controls::CanPress("Decline"));
    Game().RunSeconds(0.5f);
    // The countdown still shows its full 5, so the early presses took nothing off it.
    EXPECT_EQ(TextAt("Countdown/Number"), "5");
    Game().Click("Decline");
    Game().ClickWhenReady("FailButtons/Retry", 1);  // not watched a second time

    BeginClimb();
    Die();
    Game().RunSeconds(0.8f);
    // By 0.8 s a press is late enough to cut the watching short: Retry has to be ready within
    // another 0.4 s. The tap falls where the Map button is, yet it must not lead to the map, as
    // Retry is pressed next.
    Game().Tap(RectTransform::Of(*Scenes::FindNode("FailButtons/Map")).ScreenCenter());
    Game().ClickWhenReady("FailButtons/Retry", 0.4f);
    BeginClimb();
}

TEST_F(LevelScreensTest, OnlyALateDeathThatIsNotATimeOutOrACallForHelpIsOfferedARecovery) {
    EnterLevel(kLevel);
    int64_t climbStart = 0;
    // Notes the clock at the first shot of each attempt. The offer is decided by the same clock,
    // in whole seconds, so the wait below compares clock readings and does not count frames.
    GlobalEvents::OnStartedClimbingMountain.Subscribe(&Game(), [&] { climbStart = Calendar::UnixTime(); });
    using enum CauseOfDeath;
    // The online setting gives a recovery only to deaths more than 10 s of the clock after the first shot.
    for (const auto& [seconds, cause, offered] :
         {std::tuple{10, DeathZone, false}, {11, DeathZone, true}, {12, TimeOut, false}, {12, SOS, false}}) {
        // The first two rows differ by one second: 10 is not more than 10, so nothing is offered,
        // and 11 is. The last two are late enough at 12 s, so their cause alone rules the offer
        // out.
        BeginClimb();
        RunUntil([&] { return Calendar::UnixTime() - climbStart >= seconds; }, 20);
        Level().m_Player->Kill(cause);
        WatchDeath();
        EXPECT_EQ(Controls::CanPress("Decline"), offered) << EnumName(cause) << " after " << seconds << " s";
        if (offered) Game().Click("Decline");
        Game().ClickWhenReady("FailButtons/Retry");
    }
    // One of the four deaths brought an offer, and the count outlasts the retries.
    EXPECT_EQ(Level().m_NumRecoveriesOfferedThisLevel, 1);

    // An answer from sharing, were one ever asked for, ends the attempt the same way.
    BeginClimb();
    UIRoot::FindInChild<Hud>()->OnShareCallback(true);
    Game().ClickWhenReady("FailButtons/Retry");
    EXPECT_FALSE(Record().IsCompleted());
}

TEST_F(LevelScreensTest, AQuickDeathWithAGadgetOffersAnotherForARetry) {
    EnterLevel(kLevel);
    P_GadgetManager::DebugAddAllGadgets(2);
    // A reference to the player's own entry, so the counts read below are the current ones.
    const UserGadget& radar = *P_GadgetManager::GetGadgetByType(GadgetType::Radar);
    const auto dieWithTheRadar = [&] {
        Game().ClickWhenReady("Radar/Select");
        BeginClimb();
        Die();
        WatchDeath();
    };
    Level().ReStartLevel();
    dieWithTheRadar();
    Look("free-gadget");
    Game().Click("Dialog/Close");
    Game().ClickWhenReady("FailButtons/Retry");
    // Closing the offer gives nothing. The second time round it is accepted with Button1, which
    // adds one.
    EXPECT_EQ(radar.ExtraCount(), 0);

    dieWithTheRadar();
    Game().Click("Button1");
    EXPECT_EQ(radar.ExtraCount(), 1);
    BeginClimb();
    EXPECT_EQ(radar.ExtraCount(), 0) << "the gift is taken on the climb";
    EXPECT_TRUE(Controls::CanPress("HUD/Pause"));
}

TEST_F(SlowLevelScreensTest, EveryWayOfDecliningARecoveryEndsTheAttempt) {
    EnterLevel(kLevel);
    const std::function<void()> waysOut[] = {
        [&] { Game().Click("Decline"); },
        [&] { Game().PressKey("Escape"); },
        [&] {
            Look("recovery");
            // A press on the clock takes one second off, 5 to 4. The remaining 4.4 s then bring it
            // to 0 and the offer lapses by itself.
            Game().Click("Clock");
            EXPECT_EQ(TextAt("Countdown/Number"), "4");
            Game().RunSeconds(4.4f);
            EXPECT_EQ(TextAt("Countdown/Number"), "0");
        },
        [&] {
            // The advert is asked for but skipped, which earns no recovery and counts as
            // declining.
            Game().Publisher().Config().adverts = AdvertMode::Skip;
            Game().Click("Watch");
        },
    };
    for (const auto& decline : waysOut) {
        DieWithAnOffer();
        decline();
        Game().ClickWhenReady("FailButtons/Retry");
        EXPECT_FALSE(IsShown<FailMenu>());
    }
    // One offer for each of the four ways out. They share one visit to the level, so the count
    // runs on from attempt to attempt.
    EXPECT_EQ(Level().m_NumRecoveriesOfferedThisLevel, 4);
    EXPECT_EQ(Level().m_NumRecoveriesTakenThisLevel, 0);
}

TEST_F(SlowLevelScreensTest, AnAttemptHasOneRecoveryWhicheverButtonGivesIt) {
    EnterLevel(kLevel);
    Game().Publisher().Config().adverts = AdvertMode::Watch;
    for (const auto* button : {"Buy", "Watch"}) {
        DieWithAnOffer();
        // The helicopter comes at no cost, and the button says so.
        EXPECT_EQ(TextAt("Buy/Price/Label"), Global::Translate("FailMenu_BuyPrice"));
        const Ref<Image> icon = Scenes::FindNode("Buy/Icon")->GetComponent<Image>();
        ASSERT_TRUE(icon && icon->Picture() == Resources::Load<Texture>("UI/Helicopter")) << "a helicopter calls it";
        Game().Click(button);
        // The back key right after accepting must not throw the recovery away: it still has to
        // arrive.
        Game().PressKey("Escape");
        RunUntil([] { return Level().m_didAdResurrected; });
        EXPECT_FALSE(IsShown<UIGameOver>());

        Game().RunSeconds(5);
        Do("climb 20");
        // Makes the second death late enough for an offer, so that its absence can only come from
        // the recovery already used in this attempt.
        Game().RunSeconds(12);
        Die();
        EXPECT_FALSE(IsShown<FailMenu>());
        Game().ClickWhenReady("FailButtons/Retry");
    }
    // One for each button. The retry in between starts a new attempt, which may have a recovery of
    // its own.
    EXPECT_EQ(Level().m_NumRecoveriesTakenThisLevel, 2);
}

TEST_F(LevelScreensTest, NeitherAnEarlyBackKeyNorASecondRequestLosesOrRepeatsACompletion) {
    EnterLevel(kLevel);
    BeginClimb();
    // Set by hand so that the totals have something to add. After two completions they must stand
    // at 2 and 1, which shows that the level's counts were added a single time.
    Level().m_NumRecoveriesOfferedThisLevel = 2;
    Level().m_NumRecoveriesTakenThisLevel = 1;
    ReachFlag();
    Game().ClickWhenReady("Skip");
    Game().ClickWhenReady("NormalButtons/Retry");

    BeginClimb();
    ReachFlag();
    // Asks for the end screen again while the one from the flag is on its way. Neither this nor
    // the back keys that follow may record the climb twice: with the first round, 2 completions in
    // all.
    UIRoot::ShowSubMenu<UIGameOver>(UIGameOverState::Finish);
    for (int press = 0; press < 20; ++press) Game().PressKey("Escape");
    WaitForMap();
    EXPECT_EQ(Record().m_NumTimesCompletedLevel, 2);
    EXPECT_EQ(Global::GameData()->m_NumRecoveriesOfferedEver, 2);
    EXPECT_EQ(Global::GameData()->m_NumRecoveriesTakenEver, 1);
}

TEST_F(SlowLevelScreensTest, DoubleClicksOnTheEndScreenPayOnceAndGoOnOnce) {
    EnterLevel(kLevel);
    const int before = Coins();
    ASSERT_TRUE(Do("climb all")["finished"].AsBool());
    const auto doubleClick = [&](std::string_view path) {
        RunUntil([&] { return Controls::CanPress(path); });
        // The place is noted before the first tap, as the button may be gone by the second. That
        // one then lands on whatever has come up there.
        const Vec2 centre = Controls::FindPressable(path).position;
        Game().Tap(centre);
        Game().Tap(centre);
    };
    doubleClick("Skip");
    doubleClick("NormalButtons/Retry");
    Game().RunSeconds(1);
    // The second click on Retry has not pressed anything on the screen that replaced the end
    // screen.
    EXPECT_TRUE(IsShown<UIChooseGadgetsScreen>());
    // What the full climb brought in. The arrival further down picks nothing up, so the balance
    // must stay at before + paid even after more double clicks.
    const int paid = Coins() - before;
    EXPECT_GT(paid, 0);

    BeginClimb();
    ReachFlag();
    doubleClick("Skip");
    doubleClick("NormalButtons/Next");
    WaitForMap();
    EXPECT_EQ(Coins(), before + paid);
    EXPECT_EQ(Record().m_NumTimesCompletedLevel, 2);
}

TEST_F(SlowLevelScreensTest, TwoEscapesAtAnyMomentAfterTheFlagOrADeathLeaveAWayOnAndLoseNoCompletion) {
    EnterLevel(kLevel);
    constexpr int kMoments = 12;
    constexpr int kFramesApart = 5;
    // With 12 moments 5 frames apart the two presses come 0, 5, 10 and so on up to 55 frames after
    // the event, to catch the screens at different points of opening.
    const auto escapeTwiceAfter = [&](int frames) {
        Game().RunFrames(frames);
        Game().PressKey("Escape");
        Game().PressKey("Escape");
    };
    // Goes on from wherever the two presses led: from the map by entering the level again, from
    // the pause screen by Resume and then Retry, otherwise by Retry. With none of these to be had,
    // the wait fails.
    const auto carryOn = [&] {
        RunUntil(
            [] { return Controls::CanPress("Retry") || Controls::CanPress("Resume") || UIRoot::IsInStartScene(); });
        if (UIRoot::IsInStartScene()) return Route::ToLevel(Game(), kLevel);
        if (Controls::CanPress("Resume")) Game().Click("Resume");
        Game().Click("Retry");
    };
    for (int moment = 0; moment < kMoments; ++moment) {
        SCOPED_TRACE(moment);
        BeginClimb();
        ReachFlag();
        escapeTwiceAfter(moment * kFramesApart);
        carryOn();
        // One more completion for each pass, counted from 0, so a lost one shows at the moment it
        // happens and a repeated one too.
        EXPECT_EQ(Record().m_NumTimesCompletedLevel, moment + 1);

        BeginClimb();
        Die();
        escapeTwiceAfter(moment * kFramesApart);
        carryOn();
    }
    EXPECT_EQ(Record().m_NumTimesFailed, kMoments);
}

TEST_F(SlowLevelScreensTest, TheClockEndsATimeLimitLevelAndBeatingItWinsOneChest) {
    EnterAs(LevelType::Limit, 9);
    EXPECT_EQ(TextAt("TimeLimit/Label"), "Time limit: 9 s");
    Game().RunSeconds(0.6f);
    Look("limit-start");
    BeginClimb();
    Look("limit-hud");
    Game().Click("HUD/Pause");
    Game().RunSeconds(0.5f);
    Look("limit-pause");
    Game().Click("Resume");
    // With 9 s in all, 5.8 s are left at 3.2 s, which the warning rounds up to 6.
    RunUntil([] { return Level().GetTimeBeenPlayingLevel() > 3.2f; });
    EXPECT_EQ(TextAt("Countdown/Warning"), "6");
    EXPECT_EQ(TextAt("Countdown/Seconds"), "(not shown)");
    RunUntil(IsShown<UIGameOver>);
    EXPECT_NEAR(Level().GetTimeBeenPlayingLevel(), 9, 0.1);
    WatchDeath();
    Look("limit-failed");
    Game().ClickWhenReady("NormalButtons/Retry");

    // The test stands in for the chest's screen.
    int chests = 0;
    // Takes off the listeners there are, so that the chest's request reaches the test alone. The
    // handler below passes other requests on to the ordinary event, or those screens would no
    // longer open.
    GlobalEvents::OnShowPrioritySubMenuRequest.Clear();
    GlobalEvents::OnShowPrioritySubMenuRequest.Subscribe(
        &Game(), [&](const ScreenType& type, const std::any& param, bool) {
            // The pointer form of any_cast gives null for another type and does not throw, so it
            // serves to pick out the chest's parameter.
            if (!std::any_cast<GadgetPanelParam>(&param)) return GlobalEvents::OnShowSubMenuRequest.Raise(type, param);
            ++chests;
            // Stands for the chest's screen being done, which lets the end screen go on. It waits
            // for the next frame so as not to answer from inside the request.
            UIRoot::CallAtNextFrame([] { GlobalEvents::OnShowNext.Raise(NextPanelType::LimitLevel); });
        });
    for (int win = 0; win < 2; ++win) {
        BeginClimb();
        ReachFlag();
        Game().RunSeconds(2.5f);
        if (win == 1) Look("limit-won");
        Game().ClickWhenReady("NormalButtons/Retry");
    }
    // Two wins but one chest: the level gives it for the first.
    EXPECT_EQ(chests, 1);
    EXPECT_EQ(Record().m_NumTimesCompletedLevel, 2);

    BeginClimb();
    Die();
    WatchDeath();
    EXPECT_THAT(Buttons(), UnorderedElementsAre("Map", "Retry"));
}

// Running out of time is not a fall, and the screen after it says so in words and in its picture.
TEST_F(SlowLevelScreensTest, ATimeOutEndsOnAScreenOfItsOwn) {
    // Asks whether one node is active, where the fixture's IsShown asks about a whole screen. A
    // missing node counts as not shown.
    const auto isShown = [](std::string_view path) {
        const Ref<Node> node = Scenes::FindNode(path);
        return node && node->IsActive();
    };
    EnterLevel("100205");
    BeginClimb();
    // Nobody climbs on after the first metres, so the attempt runs until the clock ends it.
    RunUntil(IsShown<UIGameOver>, 60);
    WatchDeath();
    EXPECT_EQ(TextAt("FailView/Dialog/Banner/Title"), "Time's up!");
    EXPECT_TRUE(isShown("FailView/Dialog/TimeUp"));
    EXPECT_FALSE(isShown("FailView/Dialog/Snowdrift"));
    Localization::SetLanguage("zh-CN");
    Game().RunFrames();
    EXPECT_EQ(TextAt("FailView/Dialog/Banner/Title"), "时间到！");
    Localization::SetLanguage("en");
    Look("limit-timeout");

    // The same level again with another ending. The words and the picture of the time-out must
    // give way to those of a fall.
    Game().ClickWhenReady("NormalButtons/Retry");
    BeginClimb();
    Die();
    WatchDeath();
    EXPECT_EQ(TextAt("FailView/Dialog/Banner/Title"), "Ouch!");
    EXPECT_TRUE(isShown("FailView/Dialog/Snowdrift"));
    EXPECT_FALSE(isShown("FailView/Dialog/TimeUp"));
}

// A time-limit level won once, then played again until the clock runs out: the end says the chest is the player's
// from before, and not that this climb won it.
TEST_F(SlowLevelScreensTest, ATimeOutAfterTheChestWasWonSaysItWasWonBefore) {
    EnterLevel("100405");
    // A real climb to the flag wins the chest here, so its prizes have to be gone through before
    // the end screen offers Retry.
    const Value climb = Do("climb");
    ASSERT_TRUE(climb["finished"].AsBool()) << climb["cause"].ToText();
    Game().ClickWhenReady("NextGroup/NextButton", 30);  // the chest's prizes
    Game().ClickWhenReady("NormalButtons/Retry", 30);
    Route::ToFirstShot(Game());
    BeginClimb();
    RunUntil(IsShown<UIGameOver>, 60);
    WatchDeath();
    ASSERT_EQ(TextAt("FailView/Dialog/Banner/Title"), "Time's up!");
    const std::pair<const char*, const char*> languages[]{{"en", "on an earlier climb"}, {"zh-CN", "之前的攀登"}};
    // The screen stays open while the language changes, so the line has to be rewritten where it
    // stands.
    for (const auto& [language, before] : languages) {
        Localization::SetLanguage(language);
        Game().RunFrames();
        EXPECT_THAT(TextAt("FailView/Dialog/Won/Line"), testing::HasSubstr(before)) << language;
    }
    Look("limit-timeout-won-before");
}

// Frame by frame from the flag, through the end screen's cheer, to the map where the next marker opens with a burst.
TEST_F(LevelScreensTest, EveryCheerFromTheFlagToTheNextMarkerThrowsPiecesSmallerThanAFinger) {
    EnterLevel(kLevel);
    BeginClimb();
    ReachFlag();
    Piece largest;
    int framesWithPieces = 0;
    const auto watch = [&](std::string_view where) {
        // Each watch lasts 360 frames and leaves a picture at frames 0, 40 and so on up to 320,
        // nine in all.
        for (int frame = 0; frame < 6 * 60; ++frame) {
            Game().RunFrames();
            const Piece piece = LargestParticleOnTheScreens();
            if (piece.pixels > largest.pixels) largest = piece;
            framesWithPieces += piece.pixels > 0;
            if (frame % 40 == 0) Game().Shot(ShotFile(fmt::format("cheer-{}-{:03}", where, frame)));
        }
    };
    watch("level-end");
    Game().ClickWhenReady("NormalButtons/Next", 30);
    RunUntil([] { return UIRoot::IsInStartScene() && !UIRoot::IsInLoading(); }, 30);
    watch("map");
    // Keeps the size check from passing for want of anything to measure: pieces must have been
    // seen in more than 120 of the 720 frames.
    EXPECT_GT(framesWithPieces, 120);
    EXPECT_LT(largest.pixels, FingerWidth()) << "pixels across the largest piece, of " << largest.owner;
}

TEST_F(LevelScreensTest, TheConfettiFallsBehindTheSummitRibbon) {
    EnterLevel(kLevel);
    BeginClimb();
    ReachFlag();
    // The end screen opens some time after the flag, and its parts cannot be looked up before
    // that.
    RunUntil([] { return bool(Scenes::FindNode("NormalView/Dialog/Banner/Title")); });
    const Ref<Node> view = Scenes::FindNode("NormalView");
    std::vector<Ref<ParticleSystem>> confetti;
    for (const Ref<ParticleSystem>& system : view->GetComponentsInChildren<ParticleSystem>())
        if (system->GetNode().Name() == "Confetti") confetti.push_back(system);
    // Without any confetti the two pictures would be the same and the test would prove nothing.
    ASSERT_FALSE(confetti.empty());
    const RectTransform& title = RectTransform::Of(*Scenes::FindNode("NormalView/Dialog/Banner/Title"));

    // The ribbon is drawn with and without the paper in flight: where it reads, the two must not differ.
    int covered = 0;
    for (int look = 0; look < 15; ++look) {
        Game().RunFrames(8);
        // No frame runs between the two pictures, so nothing but the confetti can differ. It is
        // switched on again afterwards to go on falling until the next look, 8 frames later.
        const Pixels with = RenderSystem::Current()->CaptureScreen();
        for (const Ref<ParticleSystem>& system : confetti) system->SetEnabled(false);
        const Pixels without = RenderSystem::Current()->CaptureScreen();
        for (const Ref<ParticleSystem>& system : confetti) system->SetEnabled(true);
        const Vec2 low = title.LocalToScreen(title.LocalRect().min);
        const Vec2 high = title.LocalToScreen(title.LocalRect().max);
        for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
                // Screen positions and picture rows count in opposite directions, so y is turned
                // over: in a picture 960 high, y = 0 reads row 959.
                const Color32 a = with.At(x, with.size.y - 1 - y);
                const Color32 b = without.At(x, without.size.y - 1 - y);
                // Adds up the differences of the three colours and lets slight ones pass: 8 in
                // each makes 24 and does not count, 25 does.
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24) ++covered;
            }
        }
    }
    EXPECT_EQ(covered, 0) << "pixels of the ribbon hidden by confetti";
    Game().Shot(ShotFile("level-confetti"));
}

TEST_F(LevelScreensTest, TheMessageBoxClosesBeforeItCallsBackAndAWarningWaitsToBeDismissed) {
    EnterLevel(kLevel);
    int answers = 0;
    // Lives to the end of the test because the first box's callback refers to it and runs later,
    // when the button is clicked.
    const UIMessageBox::MessageParam second{.message = "Sure?", .button1Callback = [&] { ++answers; }};
    UIRoot::ShowSubMenu<UIMessageBox>(
        UIMessageBox::MessageParam{.message = "Go on?", .button2 = "No", .showClose = false, .button1Callback = [&] {
                                       // Opens the same kind of box from within the callback. If
                                       // the first were closed after calling back, it would take
                                       // this one away with it.
                                       UIRoot::ShowSubMenu<UIMessageBox>(second);
                                   }});
    Game().RunSeconds(0.5f);
    // The second button has a label but no callback, and the close button is turned off, so one
    // way on remains.
    EXPECT_THAT(Buttons(), UnorderedElementsAre("Button1"));
    Game().Click("Button1");
    Game().ClickWhenReady("Button1");
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(IsShown<UIMessageBox>());
    EXPECT_TRUE(IsShown<UIGameStart>());

    UIWarningMessage::OnWarningMessageDismissed.Subscribe(&Game(), [&] { ++answers; });
    for (const Language& language : Localization::kLanguages) {
        Localization::SetLanguage(language.code);
        P_AdManager::OnWarningMessageRequested.Raise(Global::Translate("WarningMessage_AdFail_FailedToShowAdvert") +
                                                     ": " + Global::Translate("WarningMessage_AdFail_NoInternet"));
        Game().RunSeconds(0.5f);
        Game().Shot(ShotFile(fmt::format("level-warning-{}", language.code)));
        Game().ClickWhenReady("Content/Continue");
    }
    // One answer from the second message box and one for each warning dismissed, in each language.
    EXPECT_EQ(answers, 1 + std::ssize(Localization::kLanguages));
    EXPECT_THAT(Buttons(), testing::IsEmpty());
}

TEST_F(SlowLevelScreensTest, RescuesArePaidOnceAndTheCoinsShownAreTheCoinsSaved) {
    EnterLevel(kLevel);
    Game().RunSeconds(0.6f);
    Look("start");
    const int before = Coins();
    ASSERT_EQ(Do("climb all")["pickups"].AsInt(), 3);
    Look("hud");
    Game().Click("HUD/Pause");
    Game().RunSeconds(0.5f);
    Look("pause");
    Game().Click("Resume");

    RunUntil(IsShown<UIGameOver>);
    Game().RunSeconds(3);
    Look("coins");
    Game().RunSeconds(3);
    Look("summit");
    int rewards = 0;
    // Adds up what the level's pickups are worth. The balance must rise by exactly this sum, so
    // nothing may be paid twice, nor anything on top for reaching the flag.
    for (const Ref<Pickup>& pickup : PickupManager::instance->m_LevelPickups)
        rewards += pickup->GetComponent<InGamePickup>()->vo.reward;
    EXPECT_GT(rewards, 0);
    EXPECT_EQ(Coins(), before + rewards);
    EXPECT_EQ(TextAt("Balance/Label"), std::to_string(Coins()));
    EXPECT_TRUE(Record().IsAllPickupCollected());

    Game().Click("NormalButtons/Retry");
    BeginClimb();
    ReachFlag();
    Game().ClickWhenReady("Skip");
    // The pickups were paid for on the first climb, so completing the level again adds nothing.
    EXPECT_EQ(TextAt("Coins/Amount"), "+0");
    Game().ClickWhenReady("NormalButtons/Next");
    WaitForMap();
    EXPECT_EQ(Coins(), before + rewards);
}

TEST_F(SlowLevelScreensTest, AnEndlessClimbStoresItsRecordAndSkippingStillPays) {
    // Above the stored best of 120, so the record has to change to 134.
    ClimbAsIfEndless(134, 45);
    // The notices are raised together, as in a climb where several things happen at once, and the
    // pictures show whether they fit beside each other.
    EndlessModeManager::OnMovedToNextStage.Raise(2);
    EndlessModeManager::OnBeatPreviousHeight.Raise(120);
    GlobalEvents::OnEndlessNeedHelp.Raise(true);
    Game().RunSeconds(0.7f);
    EXPECT_EQ(TextAt("Height/Figure"), "134");
    Look("endless-hud");
    Game().Click("HUD/Pause");
    Game().RunSeconds(0.5f);
    Look("endless-pause");
    Game().Click("Resume");
    EXPECT_EQ(TextAt("NewStage/Notice/Label"), "(not shown)");

    const int before = Coins();
    // Ends the climb and brings up the end screen. The skip then comes while the coins are still
    // being counted, and all 45 must be paid nonetheless.
    GlobalEvents::OnGetGadgetComplete.Raise();
    Game().ClickWhenReady("Skip");
    Game().RunSeconds(1);
    EXPECT_EQ(TextAt("UIMessageBox/Dialog/Heading/Banner/Title"), Global::Translate("MessageBox_Title_ShareContent"));
    Look("endless-end");
    EXPECT_EQ(Record().m_BestClimbMeters, 134);
    // An endless climb stores its height but does not mark the level as completed.
    EXPECT_FALSE(Record().IsCompleted());
    EXPECT_EQ(Coins(), before + 45);
    EXPECT_EQ(TextAt("Balance/Label"), std::to_string(Coins()));
}

TEST_F(SlowLevelScreensTest, CoinsPaidOnTheEndlessEndScreenOutlastQuittingThere) {
    InEarlierLaunch([&] {
        ClimbAsIfEndless(150, 45);
        const int before = Coins();
        // Hands the balance to the next launch, which reads it back to work out what it should
        // find.
        Preferences::SetInt("CoinsBefore", before);
        GlobalEvents::OnGetGadgetComplete.Raise();
        RunUntil([] { return Controls::CanPress("Skip"); });
        Game().RunSeconds(1);  // long after the screen's own save
        Game().Click("Skip");
        RunUntil([&] { return Coins() == before + 45; });
        // All the time the game gets to save the coins before the launch ends.
        Game().RunFrames(2);
    });
    EnterMap();
    EXPECT_EQ(Coins(), Preferences::GetInt("CoinsBefore") + 45);
    EXPECT_EQ(Record().m_BestClimbMeters, 150);
}

TEST_F(SlowLevelScreensTest, EveryKindOfMessageFitsUnderItsOwnHeading) {
    using enum UIMessageBox::MessageType;
    // A plain message says in its own words what it is about.
    const std::pair<UIMessageBox::MessageType, std::string_view> kHeadings[] = {
        {Message, ""},
        {UseCoin, "MessageBox_Title_UseCoin"},
        {FreeGadget, "MessageBox_Title_FreeGadget"},
        {SendGadget, "MessageBox_Title_SendGadget"},
        {ShareContent, "MessageBox_Title_ShareContent"},
        {Waring, "WarningMessage_Title"},
    };
    EnterLevel(kLevel);
    // A box writes its words as it opens, so each language opens its own.
    for (const Language& language : Localization::kLanguages) {
        Localization::SetLanguage(language.code);
        for (const auto& [type, heading] : kHeadings) {
            UIRoot::ShowSubMenu<UIMessageBox>(
                UIMessageBox::MessageParam{.type = type,
                                           .message = Global::Translate("WarningMessage_AdFail_NoAdsAvailable"),
                                           .objectId = "900001",
                                           .tip = type == FreeGadget ? Global::Translate("Miss_Gadget4") : "",
                                           .count = 300,
                                           .warningBtn1ClosePanel = true});
            Game().RunSeconds(0.5f);
            // The plain message is the one kind without a heading, so there the text has to be
            // missing and not just empty.
            EXPECT_EQ(TextAt("UIMessageBox/Dialog/Heading/Banner/Title"),
                      heading.empty() ? "(not shown)" : Global::Translate(heading));
            for (const Ref<Text>& text : Text::FindOverflowing()) ADD_FAILURE() << text->DebugName() << " overflows";
            Game().Shot(ShotFile(fmt::format("level-message{}-{}", static_cast<int>(type), language.code)));
            // Closes the box, so that the next kind does not open over it.
            Game().Click("Button1");
        }
    }
}

TEST_F(SlowLevelScreensTest, AfterFourFailuresABannerRescuesEveryone) {
    EnterLevel(kLevel);
    for (int failure = 0; failure < 4; ++failure) {
        BeginClimb();
        Die();
        WatchDeath();
        if (failure == 3) Look("failed");
        // These deaths come too soon for a recovery, so the fail screen has nothing else to offer.
        EXPECT_THAT(Buttons(), UnorderedElementsAre("Map", "Retry"));
        Game().Click("FailButtons/Retry");
    }
    const int before = Coins();
    BeginClimb();
    // Arrives without picking anything up, so whatever is rescued or paid below comes from the
    // banner.
    ReachFlag();
    Game().RunSeconds(4.5f);
    Look("banner");
    Game().Click("AllPickupsBanner");
    Game().ClickWhenReady("Skip");
    Game().RunSeconds(1);
    EXPECT_TRUE(Record().IsAllPickupCollected());
    EXPECT_GT(Coins(), before);
    EXPECT_EQ(TextAt("Balance/Label"), std::to_string(Coins()));
    EXPECT_THAT(Buttons(), UnorderedElementsAre("Retry", "Next"));
}

}  // namespace

}  // namespace torvane
