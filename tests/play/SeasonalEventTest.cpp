// Seasonal events: switched on by the online parameters alone, shown on the map, and paid step by step.
#include "engine/platform/Localization.h"
#include "game/climber/PlayerController.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/climber/gadgets/UserGadget.h"
#include "game/core/GlobalEvents.h"
#include "game/core/config/CollectionConfig.h"
#include "game/core/config/ShopBundleConfig.h"
#include "game/core/config/TimerConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/LevelData.h"
#include "game/liveops/LiveOpsManager.h"
#include "game/liveops/events/EventConfig.h"
#include "game/liveops/events/UIEventLinerCollection.h"
#include "game/liveops/timers/P_TimerManager.h"
#include "game/liveops/timers/UTimer.h"
#include "game/missions/views/MissionHud.h"
#include "game/missions/views/UIMissionCounter.h"
#include "game/progression/shop/UICollectionScreen.h"
#include "game/world/pickups/InGamePickup.h"
#include "game/world/pickups/PickupManager.h"
#include "play/MenuScreenTest.h"
#include "playtest/Route.h"
#include "playtest/bot/ClimbBot.h"

namespace torvane {
namespace {

using Tab = CollectionTabPanelState;

// The online parameters switch an event on, and a test can then write the collected total straight
// into the event, so that steps can be reached without a climb.
class SeasonalEventTest : public MenuScreenTest {
public:
    // Refers to the game's own entry and not to a copy, so a value set here is what the screens
    // then show.
    static EventConfigItem& Summer() { return *Global::EventConfig().GetEvent(EventConfig::EventType::SummerEvent); }

    /// The entry waits for the first climb to be done.
    void ReturnToMapAfterFirstClimb() {
        // The level is marked rather than climbed, and the main menu is loaded anew so that the
        // map takes it in.
        Saved().GetLevelData("100101")->m_Status = LevelStatus::Completed;
        P_GameManager::instance->LoadMainMenu();
        RunUntil([] { return Controls::CanPress("EventEntry/Side"); }, 40);
        Game().RunSeconds(3);
    }

    static bool IsScreenShown(std::string_view name) {
        const Ref<Node> screen = Scenes::FindNode(name);
        return screen && screen->IsActive();
    }
};

TEST_F(SeasonalEventTest, AnEventSwitchedOnOnlineIsOnTheMapAndPaysEachStepOnceUpToTheLast) {
    RunSummerFestival();
    EnterMap();
    EXPECT_FALSE(Controls::CanPress("EventEntry/Side")) << "before the first climb";
    ReturnToMapAfterFirstClimb();
    EXPECT_EQ(WordsOn("EventEntry/Counter/Amount"), "0|");
    EXPECT_EQ(WordsOn("EventEntry/Side/Dates"), "01.01 - 02.28|");
    Look("event-entry");

    Summer().SetDataValue(EventConfigItem::Collect, 75);  // past the last of 10, 15, 30, 50 and 70
    // Taken before the first step, so that the exact sums below show that none of the gifts was
    // paid twice.
    const int coins = Saved().m_NumCredits;
    const int radars = P_GadgetManager::GetGadgetByType(GadgetType::Radar)->Count();
    const int thrusters = P_GadgetManager::GetGadgetByType(GadgetType::ThrusterPack)->Count();
    Touch("EventEntry/Side");
    ASSERT_TRUE(IsScreenShown("UISummerEvent"));
    Game().RunSeconds(1);
    EXPECT_EQ(WordsOn("UISummerEvent/Date"), "2027/01/01 ~ 2027/02/28|");
    Look("event-summer");

    // A step out of turn pays nothing.
    EXPECT_FALSE(Controls::CanPress("Steps/Step2"));
    for (int step = 1; step <= 5; ++step) {
        Touch(fmt::format("Steps/Step{}", step));
        EXPECT_TRUE(IsScreenShown(fmt::format("Gift{}", step))) << step;
        if (step == 2) Look("event-summer-gift");
        Touch("UISummerEvent/Gift");
    }
    // Between them the five steps pay 50 coins, a helicopter, a radar, a thruster pack and a skin,
    // and each amount goes up by one gift's worth.
    EXPECT_EQ(Saved().m_NumCredits, coins + 50);
    EXPECT_TRUE(UICollectionScreen::IsEntryUnlocked(Tab::Helicopter, "1006"));
    EXPECT_EQ(P_GadgetManager::GetGadgetByType(GadgetType::Radar)->Count(), radars + 1);
    EXPECT_EQ(P_GadgetManager::GetGadgetByType(GadgetType::ThrusterPack)->Count(), thrusters + 1);
    EXPECT_TRUE(UICollectionScreen::IsEntryUnlocked(Tab::Human, "1000155"));
    EXPECT_TRUE(Summer().IsFinish());
    // Reward counts the steps paid, 5 of 5 here, and after that none of the steps can be pressed
    // again.
    EXPECT_EQ(Summer().GetDataValue(EventConfigItem::Reward, 0), 5);
    for (int step = 1; step <= 5; ++step) EXPECT_FALSE(Controls::CanPress(fmt::format("Steps/Step{}", step)));
    Look("event-summer-done");

    Touch("UISummerEvent/Back");
    EXPECT_FALSE(IsScreenShown("UISummerEvent"));
    EXPECT_TRUE(Controls::CanPress("EventEntry/Side"));

    // The go button starts the event's own climb.
    Touch("EventEntry/Side");
    Game().RunSeconds(1);
    Touch("UISummerEvent/Go");
    // There is no level data until the level has loaded, so it is tested before its id is read.
    RunUntil([] { return LevelManager::CurrentLevelData() && LevelManager::CurrentLevelData()->m_LevelId == "100003"; },
             60);
    Game().RunSeconds(3);
    Game().Shot(ShotFile("event-climb"));
}

TEST_F(SeasonalEventTest, BeforeItsStartTheScreenCountsDownAndOpensAtTheStartAndANewShowingCountsUpTheNewItems) {
    SetOnline("summer_festival_switch", "on");
    SetOnline("summer_festival_start", "2027-1-15 12:00:00");
    SetOnline("summer_festival_end", "2027-2-28 23:59:59");
    EnterMap();
    // Raises the request for the screen itself, as the test opens it before the event has begun.
    const auto open = [this] {
        GlobalEvents::OnShowSubMenuRequest.Raise(ScreenType::Of<UISummerEvent>(), &Summer());
        Game().RunSeconds(1);
    };
    // Reads the number of steps that the screen shows as reached, which runs behind the total
    // while it counts up.
    const auto reached = [this] {
        return Do("get UISummerEvent")["values"].AsList().front()["m_rewardAvailable"].AsInt();
    };

    open();
    EXPECT_FALSE(Controls::CanPress("UISummerEvent/Go"));
    const std::string before = WordsOn("UISummerEvent/Go");
    // The pattern takes one or two whole hours left, so the clock must stand after 9:00 and no
    // later than 11:00 for a start at 12:00.
    EXPECT_THAT(before, testing::MatchesRegex("0[12]:[0-9][0-9]:[0-9][0-9]\\|")) << "hours, minutes and seconds left";
    // One second past the start. The screen is left open, so that it has to notice the start by
    // itself.
    Calendar::SetLocalNow(*DateTime::From(2027, 1, 15, 12, 0, 1));
    Game().RunSeconds(1.5f);
    EXPECT_TRUE(Controls::CanPress("UISummerEvent/Go")) << "set up again once the event has begun";
    EXPECT_EQ(WordsOn("UISummerEvent/Go"), Localization::Translate("Event_Botton_Go") + "|");

    // Shown at 20 of 10, 15, 30, ...; at 30 the third step is reached, counted up from the 20 shown last.
    Summer().SetDataValue(EventConfigItem::Collect, 20);
    Touch("UISummerEvent/Back");
    open();
    EXPECT_EQ(reached(), 2);
    Touch("UISummerEvent/Back");
    Summer().SetDataValue(EventConfigItem::Collect, 30);
    // Raised without the full second that open() waits, as the count would be over by then. Two
    // frames in, the screen still shows the 2 from last time, and half a second later the 3.
    GlobalEvents::OnShowSubMenuRequest.Raise(ScreenType::Of<UISummerEvent>(), &Summer());
    Game().RunFrames(2);
    EXPECT_EQ(reached(), 2);
    Game().RunSeconds(0.5f);
    EXPECT_EQ(reached(), 3);
}

/// The climb takes a while.
class SlowSeasonalEventTest : public SeasonalEventTest {};

TEST_F(SlowSeasonalEventTest, TheEventsClimbScattersItsItemsAndThosePickedUpCountTowardsItsSteps) {
    // Every kind of pickup pays a known amount here: coins and gifts 5 event coins, the keepsake 2 of its kind.
    WriteDataFile("publisher.json", R"({"adverts": "watch", "onlineParameters": {
        "summer_festival_switch": "on",
        "summer_festival_start": "2027-1-1 00:00:00",
        "summer_festival_end": "2027-2-28 23:59:59",
        "summer_festival_config": "ratio,0,1;coin,5,5,101;item,2,2;step,2,4,6,8,10;types_ratio,30,10,60"}})");
    EnterMap();
    ReturnToMapAfterFirstClimb();
    Touch("EventEntry/Side");
    Touch("UISummerEvent/Go");
    Route::ToFirstShot(Game());
    ASSERT_EQ(LevelManager::CurrentLevelId, "100003");

    std::map<CollectItemType, int> picked;
    // Counts by kind what the climb picks up, apart from the game's own sums, so that the two can
    // be compared at the end.
    GlobalEvents::OnPickupCollected.Subscribe(LevelManager::instance.Get(),
                                              [&](Ref<InGamePickup> pickup) { ++picked[pickup->ItemType()]; });
    // An event pickup has a row in the collection table that names this event, and is shown at a
    // scale of one and a half.
    const auto isOfTheEvent = [](const Ref<InGamePickup>& pickup) {
        const CollectionConfigItem* row = Global::GetCollectionItem(pickup->vo.id);
        return row && row->m_event_id == EventConfig::EventType::SummerEvent &&
               pickup->GetNode().LocalScale().x == 1.5f;
    };
    const Ref<MissionHud> hud = UIRoot::FindInChild<MissionHud>();
    bool hasLookedAtPickup = false;
    bool hasLookedAtCounter = false;
    // Climbs ten higher each time until a keepsake has been picked up and its counter has been
    // seen; the bound of 400 ends a climb that finds none. Asking the map for a kind not yet
    // picked up gives 0.
    for (float height = 10; picked[CollectItemType::EventItem] == 0 || !hasLookedAtCounter; height += 10) {
        ASSERT_LT(height, 400) << "no keepsake picked up";
        const std::vector<Ref<InGamePickup>> pickups = Scenes::FindComponents<InGamePickup>();
        ASSERT_FALSE(pickups.empty());
        EXPECT_TRUE(std::ranges::all_of(pickups, isOfTheEvent));
        const Vec3 climber = LevelManager::instance->m_Player->GetNode().Position();
        const bool isPickupInSight = std::ranges::any_of(pickups, [&](const Ref<InGamePickup>& pickup) {
            const Vec3 offset = pickup->GetNode().Position() - climber;
            return pickup->ItemType() == CollectItemType::EventItem && std::abs(offset.x) < 12 && offset.y > 4 &&
                   offset.y < 24;
        });
        // The exchange runs only when a pickup is in sight, and sets the flag, so one picture is
        // taken, of the first.
        if (isPickupInSight && !std::exchange(hasLookedAtPickup, true)) Game().Shot(ShotFile("event-climb-pickup"));

        ASSERT_TRUE(ClimbBot(Game()).ClimbToHeight(height).finished);
        // The counter floats for a short time, so it is looked for right after the stretch that
        // brought the keepsake. If it has gone, the loop climbs on to the next one.
        if (!hasLookedAtCounter && picked[CollectItemType::EventItem] > 0 && !hud->FloatingCounters().empty()) {
            Game().RunSeconds(0.4f);
            Game().Shot(ShotFile("event-climb-counter"));
            hasLookedAtCounter = true;
        }
    }
    const PickupManager& haul = *PickupManager::instance;
    // By the configuration above a keepsake pays 2 and a coin or gift 5: three keepsakes and four
    // coins make 6 and 20.
    EXPECT_EQ(haul.m_NumEventItem, 2 * picked[CollectItemType::EventItem]);
    EXPECT_EQ(haul.m_NumEventCoin, 5 * (picked[CollectItemType::EventCoin] + picked[CollectItemType::EventNothing]));
    EXPECT_EQ(WordsOn("Haul/Count"), std::to_string(haul.m_NumEventItem) + "|");

    // The climb's end adds the keepsakes to the event, and the map opens on its screen.
    const int items = haul.m_NumEventItem;
    LevelManager::instance->m_Player->Kill(CauseOfDeath::DeathZone);
    // A climb can end on the result with its Map button or under a message that has to be closed
    // first.
    const auto hasEnded = [] { return Controls::CanPress("Map") || Controls::CanPress("UIMessageBox/Dialog/Close"); };
    // Whether another life is offered is left open: the wait ends with the offer or with the end
    // itself, and the offer is declined if it came.
    RunUntil([&] { return hasEnded() || Controls::CanPress("Decline"); }, 30);
    if (!hasEnded()) Game().Click("Decline");  // the offer of another life
    RunUntil(hasEnded, 30);
    EXPECT_EQ(Summer().GetDataValue(EventConfigItem::Collect, 0), items);
    if (Controls::CanPress("UIMessageBox/Dialog/Close")) Game().Click("UIMessageBox/Dialog/Close");  // the new best
    Game().RunSeconds(0.5f);
    Game().Shot(ShotFile("event-climb-end"));
    Game().ClickWhenReady("Map", 20);
    RunUntil([] { return Controls::CanPress("Steps/Step1"); }, 30);  // once the advert after the climb is over
    Game().RunSeconds(0.5f);
    Look("event-climb-steps");
    const int coins = Saved().m_NumCredits;
    // The first step stands at 2, which a single keepsake already pays.
    Touch("Steps/Step1");
    EXPECT_EQ(Saved().m_NumCredits, coins + 50);
    EXPECT_EQ(Summer().GetDataValue(EventConfigItem::Reward, 0), 1);
}

TEST_F(SeasonalEventTest, OnlineValuesSetTheCoolDownsSwitchesAndPricesAndAnOffSwitchKeepsTheLastPushed) {
    EnterMap();
    const auto duration = [](TimerType type) { return Global::TimerConfig().GetTimerConfig(type)->m_duration; };
    // The built-in values, and the table's own where the built-in one is 0.
    const std::pair<TimerType, int> builtIn[] = {{TimerType::MissionRefill, 7200}, {TimerType::MissionReplace, 7200},
                                                 {TimerType::MissionReload, 1800}, {TimerType::Resurrect, 30},
                                                 {TimerType::GadgetPush, 7200},    {TimerType::DoubleCoin, 21600},
                                                 {TimerType::Interstitial, 600},   {TimerType::EndlessGadget, 60},
                                                 {TimerType::DailyBonus, 21600},   {TimerType::GadgetByAD, 300}};
    for (const auto& [type, seconds] : builtIn) EXPECT_EQ(duration(type), seconds) << EnumName(type);

    SetOnline("ad_double_coin_cd", "100");
    // A list of waits, one for each free gadget: its length of 3 is the free count, and the count
    // of 5 set below lies beyond it and gets the last wait, 600.
    SetOnline("ad_gadget_free_cd", "0_300_600");
    // 4001 gets a price and 4002 has none after it, so the second keeps the cost noted below.
    SetOnline("coin_bundles_price", "4001_750,4002");
    SetOnline("ad_interstitial_round", "two");
    const std::string otherPrice = Global::GetShopBundle("4002")->cost;
    P_GadgetManager::Instance->SetGadgetByAdCount(5);
    // Entering the main menu is when the pushed values are taken over, so they have to be set
    // before it.
    GlobalEvents::OnEnteringMainMenu.Raise();
    EXPECT_EQ(duration(TimerType::DoubleCoin), 100);
    EXPECT_EQ(duration(TimerType::GadgetByAD), 600) << "the last wait, for any count beyond the list";
    EXPECT_EQ(LiveOpsManager::GadgetFreeCount(), 3);
    EXPECT_EQ(Global::GetShopBundle("4001")->cost, "750");
    EXPECT_EQ(Global::GetShopBundle("4002")->cost, otherPrice);
    EXPECT_EQ(LiveOpsManager::AdInterstitialRound(), 0);

    SetOnline("ad_double_coin_switch ", "off");
    SetOnline("ad_double_coin_cd", "200");
    // Yes is off here: of these texts, 1 and True alone count as on. Each is pushed by itself, and
    // each round also gives the switched-off 200 a chance to get through.
    for (const auto& [text, on] : {std::pair{"OFF", false}, {"Yes", false}, {"1", true}, {"True", true}}) {
        SetOnline("ad_resurrect_switch", text);
        GlobalEvents::OnEnteringMainMenu.Raise();
        EXPECT_EQ(LiveOpsManager::AdResurrectSwitch(), on) << text;
    }
    // The 200 came together with the switch turned off, so the 100 from before still holds.
    EXPECT_EQ(duration(TimerType::DoubleCoin), 100);
}

TEST_F(SeasonalEventTest, AnOnlineParameterThatIsEmptyNegativeHugeOrNotANumberBreaksNothing) {
    RunSummerFestival();
    EnterMap();
    Saved().GetLevelData("100101")->m_Status = LevelStatus::Completed;
    std::vector<std::string> keys;
    for (const TextArgument& key :
         {"ad_mission_replace_cd", "ad_mission_reload_cd", "ad_mission_refill_cd", "ad_resurrect_cd",
          "ad_gadget_push_cd", "ad_double_coin_cd", "ad_interstitial_cd", "ad_interstitial_round",
          "ad_interstitial_delay", "dailylogin_bonus_cd", "endless_sos_time", "death_push_time", "tips_show_time",
          "ad_gadget_free_cd", "ad_endless_gadget_cd", "ad_resurrect_switch", "rate_switch", "coin_bundles_price",
          "summer_festival_config"})
        keys.push_back(key.text);
    // A reference to the row in use, with its price copied below, so that a change by any of the
    // values would show.
    const ShopBundleConfigItem& bundle = *Global::GetShopBundle("4001");
    const std::string price = bundle.cost;
    const int coins = Saved().m_NumCredits;

    // The values cover nothing, a sign, zero, numbers too large for an int, plain words, lone
    // separators and prices that are no price. The step lists are zeros, 50 before 20, 10 twice
    // and none at all: steps have to rise to be counted.
    for (const char* value : {"", "-5", "0", "99999999999999999999", "1e40", "abc", "_", "4001_-5", "4001_abc,",
                              "step,0,0,0,0,0", "step,50,20,100,150,200", "step,10,10,30,50,70", "step"}) {
        SCOPED_TRACE(value);
        for (const std::string& key : keys) SetOnline(key, value);
        GlobalEvents::OnEnteringMainMenu.Raise();
        for (const TimerConfigItem& row : Global::TimerConfig().timers) EXPECT_GT(row.m_duration, 0) << row.m_name;
        EXPECT_GE(LiveOpsManager::GadgetFreeCount(), 1);
        EXPECT_EQ(bundle.cost, price);
        EXPECT_EQ(Saved().m_NumCredits, coins);

        // The event's screen closes itself on steps that cannot be counted. An empty text is the built-in one.
        const bool usable = std::string_view(value).empty();
        UIRoot::ShowSubMenu<UISummerEvent>();
        Game().RunSeconds(0.5f);
        EXPECT_EQ(IsScreenShown("UISummerEvent"), usable);
        if (usable) Touch("UISummerEvent/Back");
    }

    // A total as large as it can be is counted at once, whatever the steps.
    SetOnline("summer_festival_config", "step,1,2,3,4,5");
    GlobalEvents::OnEnteringMainMenu.Raise();
    // The largest int leaves no room to add even 1, and counting up to it one at a time would take
    // far longer than the half second given.
    Summer().SetDataValue(EventConfigItem::Collect, std::numeric_limits<int>::max());
    UIRoot::ShowSubMenu<UISummerEvent>();
    Game().RunSeconds(0.5f);
    EXPECT_TRUE(Controls::CanPress("Steps/Step1"));

    // Stored timers that are garbled read as nothing, and the rest load.
    UTimer::Instance().SetupTimers("MissionRefill_x_y_z_w,Odd_1_abc_99999999999999999999999_-5,,_,Plain");
    Game().RunFrames(2);
    // The first entry names this timer but holds no numbers, so it must not start it.
    EXPECT_FALSE(P_TimerManager::IsTimerRunning(TimerType::MissionRefill));
}

TEST_F(SeasonalEventTest, EachFestivalPaysItsOwnFiveStepsAndTheLastFinishesIt) {
    struct Payout {
        EventConfig::EventType type;
        const char* prefix;
        const char* screen;
        int coins, radars, zorbs, thrusters;
        const char* helicopter;
        const char* skin;
    };
    using enum EventConfig::EventType;
    // The figures are the totals of a festival's five steps, not of one step. A null helicopter
    // means that none is checked for.
    const Payout payouts[] = {
        {SprintFestival, "sprint_festival", "UISprintFestival", 300, 3, 3, 0, nullptr, "1000152"},
        {SpringEvent, "spring_event", "UISpringEvent", 150, 3, 3, 0, nullptr, "1000153"},
        {Xmas, "xmas", "UIXmasEvent", 50, 1, 0, 1, "1006", "1000155"},
    };
    for (const Payout& payout : payouts) {
        SetOnline(fmt::format("{}_switch", payout.prefix), "on");
        SetOnline(fmt::format("{}_start", payout.prefix), "2027-1-1 00:00:00");
        SetOnline(fmt::format("{}_end", payout.prefix), "2027-2-28 23:59:59");
    }
    EnterMap();
    const auto count = [](GadgetType type) { return P_GadgetManager::GetGadgetByType(type)->Count(); };
    for (const Payout& payout : payouts) {
        SCOPED_TRACE(payout.screen);
        EventConfigItem& event = *Global::EventConfig().GetEvent(payout.type);
        event.SetDataValue(EventConfigItem::Collect, 1000);
        // Noted afresh for each festival, as they all pay into the same purse: after the 300 of
        // the first, the second has to add 150 to that and not to the start.
        const int coins = Saved().m_NumCredits;
        const int radars = count(GadgetType::Radar);
        const int zorbs = count(GadgetType::InflatingZorbBall);
        const int thrusters = count(GadgetType::ThrusterPack);
        GlobalEvents::OnShowSubMenuRequest.Raise(UIEventLinerCollection::ScreenOf(payout.type), &event);
        Game().RunSeconds(1);
        for (int step = 1; step <= 5; ++step) {
            Touch(fmt::format("Steps/Step{}", step));
            // False after steps 1 to 4 and true after the fifth: having collected enough does not
            // finish the event, paying the last step does.
            EXPECT_EQ(event.IsFinish(), step == 5) << step;
            Touch(fmt::format("{}/Gift", payout.screen));
        }
        EXPECT_EQ(Saved().m_NumCredits, coins + payout.coins);
        EXPECT_EQ(count(GadgetType::Radar), radars + payout.radars);
        EXPECT_EQ(count(GadgetType::InflatingZorbBall), zorbs + payout.zorbs);
        EXPECT_EQ(count(GadgetType::ThrusterPack), thrusters + payout.thrusters);
        if (payout.helicopter) EXPECT_TRUE(UICollectionScreen::IsEntryUnlocked(Tab::Helicopter, payout.helicopter));
        EXPECT_TRUE(UICollectionScreen::IsEntryUnlocked(Tab::Human, payout.skin));
        Touch(fmt::format("{}/Back", payout.screen));
    }
}

TEST_F(SeasonalEventTest, EachKindOfEventHasAScreenOfItsOwn) {
    for (const char* prefix : {"sprint_festival", "spring_event", "summer_festival", "xmas"}) {
        SetOnline(fmt::format("{}_switch", prefix), "on");
        SetOnline(fmt::format("{}_start", prefix), "2027-1-1 00:00:00");
        // The end lies before the test's day, so the events are over while their switches are
        // still on.
        SetOnline(fmt::format("{}_end", prefix), "2027-1-10 23:59:59");
    }
    EnterMap();
    using enum EventConfig::EventType;
    for (const auto& [type, screen] :
         {std::pair{SprintFestival, "UISprintFestival"}, std::pair{SpringEvent, "UISpringEvent"},
          std::pair{SummerEvent, "UISummerEvent"}, std::pair{Xmas, "UIXmasEvent"}}) {
        EventConfigItem* event = Global::EventConfig().GetEvent(type);
        // ScreenOf has to give a different screen for each kind; if two kinds shared one, the name
        // checked below would not be shown.
        GlobalEvents::OnShowSubMenuRequest.Raise(UIEventLinerCollection::ScreenOf(type), event);
        Game().RunSeconds(1);
        ASSERT_TRUE(IsScreenShown(screen));
        // The event is over, so its climb cannot be started.
        EXPECT_EQ(WordsOn(fmt::format("{}/Go", screen)), Localization::Translate("Event_Over") + "|");
        Look(fmt::format("event-{}", screen));
        Touch(fmt::format("{}/Back", screen));
    }
}

}  // namespace
}  // namespace torvane
