// The online parameters, the cool-down timers, chest draws and the progress of seasonal events, without the game's
// start-up.
#include "game/liveops/LiveOpsManager.h"
#include "game/liveops/chests/ChestConfig.h"
#include "game/liveops/chests/UIGetGadget.h"
#include "game/liveops/events/EventConfig.h"
#include "game/liveops/events/UIEventLinerCollection.h"
#include "game/liveops/timers/P_TimerManager.h"
#include "game/liveops/timers/UTimer.h"
#include "support/SavedGameTest.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using LiveOpsTest = SavedGameTest;

// The static getters must work before any manager exists. A time left of -1 means that there is no
// timer manager, which differs from the 0 of a timer that is over.
TEST_F(LiveOpsTest, WithoutAManagerEveryValueIsItsFixedOne) {
    ASSERT_FALSE(LiveOpsManager::Instance);
    EXPECT_EQ(LiveOpsManager::EndlessSosTime(), 5);
    EXPECT_EQ(LiveOpsManager::DeathGadgetPushTime(), 5);
    EXPECT_EQ(LiveOpsManager::AdInterstitialRound(), 1);
    EXPECT_EQ(LiveOpsManager::GadgetFreeCount(), 0);
    EXPECT_TRUE(LiveOpsManager::ShowIAP());
    EXPECT_FALSE(LiveOpsManager::AdResurrectSwitch());
    EXPECT_EQ(P_TimerManager::TimerLeftTime(TimerType::DailyBonus), -1);
    EXPECT_FALSE(P_TimerManager::StartTimer(TimerType::DailyBonus));
}

// Keys are compared without trimming: the double coin switch is stored with a trailing space, and
// asking without it finds nothing and gives false. A key that is absent reads as the zero of the
// type asked for.
TEST_F(LiveOpsTest, BuiltInTextsAreReadByTypeAndTheKeysAreTakenAsWritten) {
    EXPECT_TRUE(LiveOpsManager::GetParameter<bool>("ad_double_coin_switch "));
    EXPECT_FALSE(LiveOpsManager::GetParameter<bool>("ad_double_coin_switch"));
    EXPECT_EQ(LiveOpsManager::GetParameter<int>("ad_interstitial_round"), 1);
    EXPECT_EQ(LiveOpsManager::GetParameter<float>("tips_show_time"), 5);
    EXPECT_FALSE(LiveOpsManager::GetParameter<bool>("community_switch"));
    EXPECT_EQ(LiveOpsManager::GetParameter<int>("no_such_key"), 0);
    EXPECT_EQ(LiveOpsManager::GetEditorParameter("dailylogin_bonus_cd"), "360");
    EXPECT_EQ(LiveOpsManager::GetEditorParameter("ad_interstitial_round"), "1");
}

// A stored timer is its id, repeat flag, repeat count, start and duration, joined by underscores,
// with commas between timers. Entries without those fields are dropped, a field that is no number
// or is too large reads as 0, and a sixth field is ignored. Writing the store out again therefore
// gives the cleaned text.
TEST_F(LiveOpsTest, StoredTimersThatAreGarbledReadAsNothingAndTheRestRoundTrip) {
    UTimer& store = UTimer::Instance();
    EXPECT_TRUE(store.SetupTimers("A_1_2_1700000000_60,B_x_y_z_w,,plain,C_0_0_99999999999999999999999_-5_extra"));
    const Ref<UTimerRunable> a = UTimer::Timer("A");
    EXPECT_TRUE(a->m_isRepeat);
    EXPECT_EQ(a->m_repeatCount, 2);
    EXPECT_EQ(a->m_startTimeStamp, 1700000000);
    const Ref<UTimerRunable> b = UTimer::Timer("B");
    EXPECT_EQ(b->m_repeatCount, 0);
    EXPECT_EQ(b->m_startTimeStamp, 0);
    EXPECT_EQ(b->m_duration, 0);
    const Ref<UTimerRunable> c = UTimer::Timer("C");
    EXPECT_EQ(c->m_startTimeStamp, 0);
    EXPECT_EQ(c->m_duration, -5);
    // A negative duration leaves no time, not a negative rest.
    EXPECT_EQ(c->RestOfTime(), 0);
    EXPECT_EQ(store.ToString(), "A_1_2_1700000000_60,B_0_0_0_0,C_0_0_0_-5");
}

TEST_F(LiveOpsTest, ATimerCountsWallClockSecondsThroughRestartsResetsNewDurationsAndAClockSetBack) {
    const DateTime start = *DateTime::From(2027, 1, 15, 10);
    // The seconds count from the fixed start and not from the last call, so a smaller number than
    // before sets the clock back. The frame that follows lets the timers notice the new time.
    const auto at = [&](int seconds) {
        Calendar::SetLocalNow(start.AddSeconds(seconds));
        RunFrames(1);
    };
    at(0);
    Node::Create("Timers")->AddComponent<P_TimerManager>();
    RunFrames(1);
    // Never started: over at once.
    EXPECT_FALSE(P_TimerManager::IsTimerRunning(TimerType::DailyBonus));
    EXPECT_TRUE(P_TimerManager::IsTimerCompleted(TimerType::DailyBonus));
    // With a manager present, a timer that was never started has 0 left, not -1.
    EXPECT_EQ(P_TimerManager::TimerLeftTime(TimerType::DailyBonus), 0);

    std::vector<std::string> completed;
    const auto record = [&](const std::string& id) { completed.push_back(id); };
    EXPECT_TRUE(P_TimerManager::StartTimer(TimerType::DailyBonus, record));
    at(100);
    // After 100 seconds 21500 are left, so the duration in force is 21600 seconds.
    EXPECT_EQ(P_TimerManager::TimerLeftTime(TimerType::DailyBonus), 21500);
    // A new duration counts from the same start, without a restart.
    LiveOpsManager::SetTimerCD(TimerType::DailyBonus, 1000);
    EXPECT_EQ(P_TimerManager::TimerLeftTime(TimerType::DailyBonus), 900);
    // Starting a running timer again counts from now, so it ends at 100 + 1000 = 1100. The handler
    // was passed on both starts but is expected to be called once.
    EXPECT_TRUE(P_TimerManager::StartTimer(TimerType::DailyBonus, record));
    EXPECT_EQ(P_TimerManager::TimerLeftTime(TimerType::DailyBonus), 1000);
    // One second short of the end nothing may fire; the handler is due when the rest reaches
    // exactly 0.
    at(1099);
    EXPECT_TRUE(completed.empty());
    at(1100);
    EXPECT_THAT(completed, ElementsAre("DailyBonus"));
    EXPECT_FALSE(P_TimerManager::IsTimerRunning(TimerType::DailyBonus));
    EXPECT_EQ(P_TimerManager::GetTimerCompletedTimes(TimerType::DailyBonus), 1);

    // A reset stops it with no start and no handler.
    P_TimerManager::StartTimer(TimerType::DoubleCoin, record);
    P_TimerManager::ResetTimer(TimerType::DoubleCoin);
    at(30000);
    EXPECT_FALSE(P_TimerManager::IsTimerRunning(TimerType::DoubleCoin));
    EXPECT_TRUE(P_TimerManager::IsTimerCompleted(TimerType::DoubleCoin));
    EXPECT_EQ(P_TimerManager::TimerLeftTime(TimerType::DoubleCoin), 0);
    // The one completion is still that of the daily bonus, so the reset timer did not call its
    // handler even after the clock moved on.
    EXPECT_EQ(completed.size(), 1u);

    // The clock set back starts a running timer over; a repeating one counts a cycle at each completion.
    P_TimerManager::StartTimer(TimerType::MissionRefill);
    // The timer started at 30000, so the clock now stands 10000 seconds before its start. Plain
    // subtraction would leave 7200 + 10000 seconds; starting over leaves the full 7200.
    at(20000);
    EXPECT_EQ(P_TimerManager::TimerLeftTime(TimerType::MissionRefill), 7200);
    const Ref<UTimerRunable> repeating = UTimer::Instance().CreateTimer("Repeating", 10, {}, true);
    std::vector<int> cycles;
    repeating->onEventRepeated = [&](const std::string&, int count) { cycles.push_back(count); };
    repeating->Startup(0, {}, true, true);
    // The jump of 25 seconds spans two periods of 10 but counts as one cycle, and the next one
    // starts from 20025. At 20034 only 9 seconds have passed, and at 20035 the second cycle
    // completes.
    at(20025);
    at(20034);
    at(20035);
    EXPECT_THAT(cycles, ElementsAre(1, 2));
    EXPECT_TRUE(repeating->IsRunning());
}

TEST_F(LiveOpsTest, TimesAreWrittenForButtonsAndCountdowns) {
    constexpr float kDayAndABit = 86400 + 2 * 3600 + 3 * 60 + 4;
    // From a day upwards the seconds are left out even when asked for: 93784 seconds are 1 day, 2
    // hours, 3 minutes and 4 seconds, and the 4 is not shown.
    EXPECT_EQ(P_TimerManager::GetButtonFormatTimer(kDayAndABit, true), "1 02:03");
    EXPECT_EQ(P_TimerManager::GetButtonFormatTimer(3725, true), "01:02:05");
    EXPECT_EQ(P_TimerManager::GetButtonFormatTimer(3725, false), "01:02");
    // Fractions are cut off unless asked for. When they are, they appear as thousandths padded to
    // four digits, so 0.25 becomes 0250, and a time under a minute loses its minutes.
    EXPECT_EQ(P_TimerManager::GetFormatTimer(3725.5, false), "01:02:05");
    EXPECT_EQ(P_TimerManager::GetFormatTimer(65.25, false), "01:05");
    EXPECT_EQ(P_TimerManager::GetFormatTimer(65.25, true), "01:05:0250");
    EXPECT_EQ(P_TimerManager::GetFormatTimer(5.5, true), "05:0500");
}

TEST_F(LiveOpsTest, TheDailyChestRedrawsForAGadgetButGivesUpOnOneThatHasNone) {
    ChestConfigItem& daily = Global::ChestConfig().rewards.back();
    // The test edits the last row in place, so it first makes sure that this is the daily chest.
    ASSERT_EQ(daily.m_id, "10004");
    EXPECT_FALSE(UIGetGadget::GetRewardList().empty());

    // A pool of coins alone can never yield a gadget, so redrawing until one turns up would not
    // end. The list has to come back empty, and likewise for a chest without items. The pool is
    // rebuilt after each edit because the items changed.
    daily.m_items = {{.m_id = "100", .m_type = ItemType::Coin, .m_amount = 50}};
    daily.InitDrawPool();
    EXPECT_TRUE(UIGetGadget::GetRewardList().empty());
    daily.m_items.clear();
    daily.InitDrawPool();
    EXPECT_TRUE(UIGetGadget::GetRewardList().empty());
}

TEST_F(LiveOpsTest, ProgressIsKeptInTheSavedGameByEventPrefix) {
    EventConfigItem& xmas = *Global::EventConfig().GetEvent(EventConfig::EventType::Xmas);
    xmas.SetDataValue(EventConfigItem::Collect, 35);
    EXPECT_EQ(Game().m_EventData, "xmas;collect,35");
    xmas.SetDataValue(EventConfigItem::Reward, 1);
    // Setting a value that exists takes the old pair out and appends the new one, which is why
    // collect moves behind reward. The event's prefix stays in front, and pairs are divided by
    // semicolons.
    xmas.SetDataValue(EventConfigItem::Collect, 40);
    EXPECT_EQ(Game().m_EventData, "xmas;reward,1;collect,40");
    EXPECT_EQ(xmas.GetDataValue(EventConfigItem::Reward, 0), 1);
    EXPECT_FALSE(xmas.IsFinish());
}

TEST_F(LiveOpsTest, OnlyAnEventThatIsOnAndStrictlyWithinItsDatesIsCurrent) {
    EventConfig& events = Global::EventConfig();
    for (EventConfigItem& event : events.events) {
        event.m_switch = true;
        event.Start = *DateTime::Parse("2027-1-1 00:00:00");
        event.End = *DateTime::Parse("2027-2-1 00:00:00");
    }
    // At the very moment of the start the two checks differ: the event's own test already accepts
    // the time, while the search for the current event does not.
    Calendar::SetLocalNow(events.events[0].Start);
    EXPECT_EQ(events.GetCurrentEvent(), nullptr);
    EXPECT_TRUE(events.events[0].TimeAwailable());
    Calendar::SetLocalNow(*DateTime::Parse("2027-1-15 10:00:00"));
    EXPECT_EQ(events.GetCurrentEvent(), &events.events[0]);
    // Both events have the same dates, so the first in the table wins, and switching it off passes
    // the turn to the next.
    events.events[0].m_switch = false;
    EXPECT_EQ(events.GetCurrentEvent(), &events.events[1]);
    Calendar::UseSystemTime();
}

// Equal neighbours are refused as well as falling ones, so 10, 10, 30 is unusable. A single step
// above zero is enough, but an empty list is not.
TEST_F(LiveOpsTest, StepsMustBeAboveZeroAndRiseToBeCounted) {
    using Steps = std::vector<int>;
    for (const auto& [steps, usable] :
         {std::pair{Steps{20, 50, 100, 150, 200}, true}, std::pair{Steps{5}, true}, std::pair{Steps{}, false},
          std::pair{Steps{0, 0, 0, 0, 0}, false}, std::pair{Steps{50, 20, 100}, false},
          std::pair{Steps{10, 10, 30}, false}, std::pair{Steps{-5, 10}, false}})
        EXPECT_EQ(UIEventLinerCollection::AreUsableSteps(steps), usable) << testing::PrintToString(steps);
}

TEST_F(LiveOpsTest, AWholeRoundOfStepsCountsOnceForEachStep) {
    EventConfigItem& summer = *Global::EventConfig().GetEvent(EventConfig::EventType::SummerEvent);
    summer.m_switch = true;
    summer.m_config = "step,20,50,100,150,200";
    const Ref<UISummerEvent> screen = Instantiate(LoadTemplate<UISummerEvent>("UI/Event/UISummerEvent"));
    screen->SetActiveState(true);
    screen->SetInitParam(&summer);
    RunFrames();
    // With 60 collected, steps 20 and 50 are reached, and the way to 100 is (60 - 50) / (100 - 50)
    // = 0.2 done. With 250, one round of 200 counts all five steps and the remaining 50 counts two
    // more, giving 7 and a fraction of 0. A negative amount counts as none.
    for (const auto [collected, reached, percent] :
         {std::tuple{0, 0, 0.0f}, std::tuple{60, 2, 0.2f}, std::tuple{250, 7, 0.0f}, std::tuple{-3, 0, 0.0f}}) {
        screen->UpdateCollect(collected);
        EXPECT_EQ(screen->RewardAvailable(), reached) << collected;
        EXPECT_FLOAT_EQ(screen->LastPercent(), percent) << collected;
    }
}

}  // namespace
}  // namespace torvane
