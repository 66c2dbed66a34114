// The map of peaks, from the title to a level and back.
#include <gmock/gmock.h>

#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/config/ShopBundleConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/liveops/chests/ChestConfig.h"
#include "game/liveops/timers/P_TimerManager.h"
#include "game/menus/bars/UIGroupMapScreenButtons.h"
#include "game/menus/map/LevelInfoPanel.h"
#include "game/menus/map/LevelMarker.h"
#include "game/menus/map/LevelMenu.h"
#include "game/menus/map/ScrollRectMover.h"
#include "game/progression/map/MapZone.h"
#include "game/progression/map/MapZoneManager.h"
#include "game/progression/zones/ZoneConfig.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/framework/UISceneMenu.h"
#include "game/ui/style/P_UIStyleManager.h"
#include "play/PlayTest.h"
#include "playtest/Controls.h"
#include "playtest/Route.h"
#include "support/SceneTest.h"

namespace torvane {
namespace {

// Shared by Row and the buying test, which tries a purse of 299 and then one of exactly 300.
constexpr int kPrice = 300;

// Builds a level row whose id and name are the same string. Only the name "Priced" brings a price,
// so any other row costs 0. Every row starts in zone 1001 with 90 seconds and three pickups, and a
// caller that wants another zone overwrites zoneId afterwards.
LevelConfigItem Row(std::string name, int index, std::string required, LevelType type = LevelType::Normal) {
    return {.id = name,
            .name = name,
            .code = fmt::format("1-{}", index),
            .index = index,
            .zoneId = "1001",
            .leveltype = type,
            .timeLimit = 90,
            .requireLevelId = std::move(required),
            .requireCoinCount = name == "Priced" ? kPrice : 0,
            .descKey = index == 1 ? "Level_Desc_100101" : "Level_Desc_100102",
            .pickupIds = {"10102", "10103", "10104"},
            .sortIndex = index,
            .scenePath = "BareLevel"};
}

/// The first peak holds a level of every kind, whatever the campaign puts there.
class MapTest : public PlayTest {
public:
    // The order matters: Setup loads the config, ArrangeLevels rewrites its rows in place, and
    // only then is the map entered, so it is built from the rewritten rows. ArrangeLevels is
    // virtual and runs here, not in a constructor, so a derived fixture's override is the one
    // called.
    void SetUp() override {
        Game();
        RunToEnd(Global::Setup());
        ArrangeLevels(Global::LevelConfig().levels);
        EnterMap();
        Settle();
    }

    // Replaces the rows of zone 1001 and leaves the other zones alone. One needs nothing ("0"),
    // Two and Endless need One, Priced, Timed and Three need Two, and Four needs Three. The tests
    // lean on this chain: winning One opens Two, and winning Two makes Priced purchasable.
    virtual void ArrangeLevels(std::vector<LevelConfigItem>& levels) {
        std::erase_if(levels, [](const LevelConfigItem& row) { return row.zoneId == "1001"; });
        levels.insert(levels.begin(),
                      {Row("One", 1, "0"), Row("Endless", 8, "One", LevelType::Endless), Row("Two", 2, "One"),
                       Row("Priced", 7, "Two"), Row("Timed", 0, "Two", LevelType::Limit), Row("Three", 3, "Two"),
                       Row("Four", 4, "Three")});
    }

    static MapZoneManager& Map() { return *MapZoneManager::instance(); }
    static LevelMenu& Menu() { return *UIRoot::FindInChild<LevelMenu>(); }
    // The result is dereferenced unchecked, so the id must be one the game data knows.
    static LevelData& Level(std::string_view id) { return *Global::GameData()->GetLevelData(id); }
    static std::string TextAt(std::string_view path) { return Scenes::FindNode(path)->GetComponent<Text>()->GetText(); }
    static std::string Popup(std::string_view name) { return fmt::format("Button_{}/Selector/Select", name); }

    // Projects a peak through the main camera and drops the depth. The answer holds only for the
    // current scroll, so tests ask again after each move and compare two answers to measure how
    // far the map has glided.
    static Vec2 OnScreen(std::string_view zoneId) {
        return XY(Camera::Main()->WorldToScreen(Map().GetMapZone(zoneId)->GetNode().Position()));
    }

    // The fixed 1.2 seconds come first because a glide or a star animation may not have begun yet.
    // Waiting on the condition alone could end at once, before there was anything to wait for. The
    // helicopter is not among the things waited for.
    void Settle() {
        Game().RunSeconds(1.2f);
        RunUntil([] { return !ScrollRectMover::IsMoving() && !LevelInfoPanel::m_AnimPanel; });
    }

    // Clicks and lets everything finish. Tests call Game().Click directly when they need to see or
    // disturb what happens in between.
    void Press(std::string_view path) {
        Game().Click(path);
        Settle();
    }

    /// As if the player had just won these, the last with that many stars.
    void ComeBackFrom(std::initializer_list<const char*> levels, int stars) {
        // VerifyStatus runs before each win is written, so it sees the earlier ones but never the
        // last. For One then Two, the second call finds One completed, while Two's win is left for
        // the map to deal with on arrival. The last id also ends up as the last level played.
        for (const char* id : levels) {
            Global::GameData()->VerifyStatus();
            Level(id).m_Status = LevelStatus::Completed;
            Level(id).m_PreviousStarRating = 0;
            Global::GameData()->m_LastPlayedLevelId = id;
        }
        // Stars go to the last level only, in slots 0 to stars - 1. The list must not be empty
        // when stars is above 0.
        for (int slot = 0; slot < stars; ++slot) Level(*std::rbegin(levels)).SetPickupCollected(slot, true);
        const Ref<UISceneMenu> old = UIRoot::CurrentSceneMenu();
        P_GameManager::instance->LoadMainMenu();
        // Loading may not have started on the first check, so the absence of loading alone proves
        // nothing. Waiting for the old menu's reference to go empty as well ensures that the scene
        // has really been replaced.
        RunUntil([&] { return !old && !UIRoot::IsInLoading(); });
    }

    /// Leaves its pictures in build/shots.
    void Look(std::string_view name) {
        std::filesystem::create_directories(BuildFolder() / "shots");
        // Takes each picture in both languages, since a text that fits in one may overflow in the
        // other. English comes last and stays set, so whatever a test reads after a Look is in
        // English.
        for (const char* language : {"zh-CN", "en"}) {
            P_GameManager::instance->SetLanguage(language);
            // Gives the texts two frames to take up the new language before they are measured and
            // drawn.
            Game().RunFrames(2);
            for (const Ref<Text>& text : Text::FindOverflowing()) ADD_FAILURE() << text->DebugName() << " overflows";
            const RenderStats stats = Game().Shot(BuildFolder() / fmt::format("shots/map-{}-{}.png", name, language));
            EXPECT_LE(stats.drawCalls, 100) << name;
            EXPECT_LE(stats.triangles, 25'000) << name;
        }
    }
};

TEST_F(MapTest, ALevelIsPickedPlayedAndItsStarsArriveBeforeTheNextOpens) {
    Look("overview");
    Press("Zone/Open");
    EXPECT_EQ(TextAt("LevelName/Name"), Localization::Translate("Level_Desc_100101"));
    Press(Popup("Two"));
    EXPECT_EQ(TextAt("LevelName/Name"), Localization::Translate("Level_Desc_100102"));
    // Two needs One, which has not been won yet: its panel can be read but not played.
    EXPECT_FALSE(Controls::CanPress("Playable/Play"));
    Look("locked");

    Press(Popup("One"));
    Game().Click("Playable/Play");
    // Shows that the Play button leads into a level that runs. The win itself is not played out;
    // ComeBackFrom writes it into the game data.
    Route::ToFirstShot(Game());

    ComeBackFrom({"One"}, 2);
    // Ten frames, not a Settle, because the test has to catch the stars while they are still
    // coming in.
    Game().RunFrames(10);
    ASSERT_TRUE(LevelInfoPanel::m_AnimPanel);
    // A negative previous rating marks a level whose opening the map has not shown yet. It turns
    // to 0 below, once the stars of One are in and Two has opened.
    EXPECT_LT(Level("Two").m_PreviousStarRating, 0);
    Game().Click(Popup("Endless"));  // not while the stars come in
    Settle();
    Settle();
    EXPECT_EQ(Level("One").m_PreviousStarRating, 2);
    EXPECT_EQ(Level("Two").m_PreviousStarRating, 0);
    // Two is selected without a press of its own, and the click on Endless during the animation
    // has left no trace.
    EXPECT_EQ(Map().m_currentSelectedLevel, "Two");
    EXPECT_TRUE(Controls::CanPress("Playable/Play"));
    Look("opened");

    Press("Level/Back");
    // The five rows of the normal type have three pickups each, 15 together, and 2 / 15 is 13.3
    // percent.
    EXPECT_EQ(TextAt("Ratio"), "13%");  // 2 of 15
}

TEST_F(MapTest, PeaksAnswerTapsButNotDrags) {
    const Vec2 middle = OnScreen("1001");
    // The drag starts on another peak on purpose: if it counted as a tap, 1002 would be selected
    // and Zone/Open would no longer be pressable. The map must follow by more than 100 of the 120
    // dragged.
    Game().Drag(OnScreen("1002"), OnScreen("1002") - Vec2(0, 120), 0.5f);
    Game().RunSeconds(2);
    EXPECT_LT(OnScreen("1001").y, middle.y - 100);
    EXPECT_TRUE(Controls::CanPress("Zone/Open")) << ToJson(Do("state")) << ToJson(Do("controls"));

    Game().Tap(OnScreen("1003"));  // out of reach
    Settle();
    EXPECT_TRUE(Controls::CanPress("Zone/Open")) << ToJson(Do("state")) << ToJson(Do("controls"));

    Game().Tap(OnScreen("1002"));
    Settle();
    // A locked peak that is next in line still glides to where the first one stood, but the
    // selection stays on 1001 and it offers no way in.
    EXPECT_LT(Distance(OnScreen("1002"), middle), 5);
    EXPECT_EQ(Map().m_currentSelectedZone, "1001");
    EXPECT_FALSE(Controls::CanPress("Zone/Open"));
    Look("locked-zone");
}

// The peak's markers: a line from the level each needs, in the colour that says whether it can be played.
TEST_F(MapTest, EachMarkerDrawsItsLineFromTheLevelItNeedsInTheColourOfItsState) {
    // Inactive markers are searched too, because this test never opens the peak. An unknown id
    // gives an empty reference, which the callers below do not check for.
    const auto marker = [](const std::string& id) {
        const std::vector<Ref<LevelMarker>> markers = Scenes::FindComponents<LevelMarker>(Search::IncludeInactive);
        const auto found = std::ranges::find(markers, id, &LevelMarker::LevelID);
        return found != markers.end() ? *found : Ref<LevelMarker>();
    };
    const auto line = [&](const std::string& id) { return marker(id)->GetNode().GetComponent<LineRenderer>(); };
    const P_UIStyleManager& styles = *P_UIStyleManager::instance();
    const Color available = styles.GetConfigColor(StyleType::Misc, StyleSubType::MiscLineAvailable);
    const Color locked = styles.GetConfigColor(StyleType::Misc, StyleSubType::MiscLineLocked);
    // Were the two colours equal, the checks on the line's colour would pass whatever the state.
    ASSERT_NE(available, locked);

    EXPECT_EQ(marker("Two")->GetNode().Name(), "Two_Two");
    EXPECT_FALSE(marker("One")->PreLevelMarker());
    EXPECT_FALSE(line("One")->IsEnabled()) << "the first level needs none";
    EXPECT_EQ(marker("Two")->PreLevelMarker(), marker("One"));
    EXPECT_THAT(marker("One")->NextLevelMarkers(), testing::Contains(marker("Two")));
    ASSERT_TRUE(line("Two")->IsEnabled());
    EXPECT_EQ(line("Two")->StartColor(), locked);
    const std::vector<Vec3>& points = line("Two")->Points();
    ASSERT_EQ(points.size(), 2u);
    // The line's points are local to its own node, so the far end is taken to world space before
    // it is compared with the marker of One.
    EXPECT_LT(glm::distance(marker("Two")->GetNode().PointToWorld(points[1]), marker("One")->GetNode().Position()),
              1e-3f);

    ComeBackFrom({"One"}, 1);
    // The lookup runs afresh because the reload has replaced the markers. No Settle comes before
    // it: the colour has to be right as soon as the map is back, without waiting for the stars.
    EXPECT_EQ(line("Two")->StartColor(), available);
}

// A selection that names no level, as a stale jump target could: the panel keeps what it shows, and says why.
TEST_F(MapTest, ASelectionOfNoKnownLevelIsLoggedAndChangesNothing) {
    Press("Zone/Open");
    ASSERT_TRUE(Controls::CanPress("Playable/Play"));
    const std::string name = TextAt("LevelName/Name");
    // Drops what was logged so far, so that the lines taken below come from the unknown selection
    // alone.
    Game().TakeLog();
    GlobalEvents::OnLevelSelect.Raise("999999");
    Game().RunFrames(2);
    const std::vector<LogLine> log = Game().TakeLog();
    EXPECT_TRUE(std::ranges::any_of(log, [](const LogLine& line) {
        return line.text == "Could not find LevelData : 999999" && line.level == LogLevel::Warning;
    }));
    EXPECT_FALSE(std::ranges::any_of(log, [](const LogLine& line) { return line.level == LogLevel::Error; }));
    EXPECT_TRUE(Controls::CanPress("Playable/Play"));
    EXPECT_EQ(TextAt("LevelName/Name"), name);
}

TEST_F(MapTest, ALevelIsBoughtOnlyWithEnoughCoins) {
    // Two has to be among the wins because Priced and Timed both need it; until then Priced could
    // not be bought at any price.
    ComeBackFrom({"One", "Two"}, 3);
    Settle();
    Settle();
    Press(Popup("Timed"));
    EXPECT_EQ(TextAt("TimeLimit/Label"), "Reach the flag in 90 seconds");
    Look("timed");
    Press(Popup("Priced"));
    Look("priced");

    // One coin short: Unlock then opens a dialog that offers a way to earn coins instead of
    // selling the level.
    Global::GameData()->m_NumCredits = kPrice - 1;
    Press("ForSale/Unlock");
    Look("short-of-coins");
    Press("Button2");  // to the endless climb
    EXPECT_EQ(Map().m_currentSelectedLevel, "Endless");
    EXPECT_EQ(Level("Priced").m_Status, LevelStatus::Locked);

    // Exactly the price is enough, and the purse ends at 0. Button1 is the confirmation, so the
    // purchase takes two presses.
    Global::GameData()->m_NumCredits = kPrice;
    Press(Popup("Priced"));
    Press("ForSale/Unlock");
    Press("Button1");
    EXPECT_EQ(Global::GameData()->m_NumCredits, 0);
    EXPECT_EQ(Level("Priced").m_Status, LevelStatus::Playable);
    EXPECT_TRUE(Controls::CanPress("Playable/Play"));
}

// A hidden route keeps its name to itself until it is bought, and is headed as one whether or not it can be yet.
TEST_F(MapTest, AHiddenRouteIsHeadedAsOneBeforeItCanBeBought) {
    // Collects the launcher's texts that can be seen and whose path ends in Heading or Name.
    // Hidden ones are passed over by their alpha, since they are still found in the tree.
    // Expecting exactly one element therefore also proves that the level's own name is not
    // showing.
    const auto headings = [] {
        std::vector<std::string> shown;
        for (const Ref<Text>& text : Scenes::FindNode("LevelMenu/Launcher")->GetComponentsInChildren<Text>()) {
            const Node& node = text->GetNode();
            if (Canvas::PlacementOf(node).alpha > 0 && (node.PathEndsWith("Heading") || node.PathEndsWith("Name")))
                shown.push_back(text->GetText());
        }
        return shown;
    };
    Press("Zone/Open");
    Press(Popup("Priced"));
    // Two has not been won here, so this is the state in which the route cannot even be bought.
    EXPECT_EQ(Level("Priced").m_Status, LevelStatus::Locked);
    EXPECT_TRUE(Controls::CanPress("Level/Back"));
    for (const char* language : {"zh-CN", "en"}) {
        P_GameManager::instance->SetLanguage(language);
        Game().RunFrames(2);
        EXPECT_THAT(headings(), testing::ElementsAre(Localization::Translate("Map/HiddenRoute"))) << language;
    }
    Look("hidden-route-locked");

    ComeBackFrom({"One", "Two"}, 3);
    Settle();
    Settle();
    Press(Popup("Priced"));
    // Now it is for sale but not yet bought, and the heading must be the same as before.
    EXPECT_TRUE(Controls::CanPress("ForSale/Unlock"));
    EXPECT_THAT(headings(), testing::ElementsAre(Localization::Translate("Map/HiddenRoute")));
}

TEST_F(MapTest, CompletingAZoneOpensTheNextAndTheHelicopterFliesThere) {
    Global::GameData()->GetZoneData("1002")->m_ShowNews = true;
    // Each level comes after the one it needs. Endless and Timed are left out, so the zone counts
    // as completed without them.
    ComeBackFrom({"One", "Two", "Three", "Priced", "Four"}, 1);
    Settle();
    EXPECT_TRUE(Scenes::FindNode("Level/TapHint"));
    Press("Level/Back");
    Game().Tap(OnScreen("1002"));
    EXPECT_EQ(Map().m_currentSelectedZone, "1002");

    const auto distance = [] {
        return Distance(Scenes::FindNode("Carrier")->Position(),
                        Map().GetMapZone("1002")->m_HelicopterPoint->Position());
    };
    // There is no Settle after the tap, so the flight is caught under way: more than 100 off after
    // two seconds, then within 1 before the limit of 5 runs out.
    Game().RunSeconds(2);
    EXPECT_GT(distance(), 100);
    Look("flight");
    RunUntil([&] { return distance() < 1; }, 5);
}

TEST_F(MapTest, ALockedZoneIsAnnouncedWhileTheHelicopterWaitsAtTheZoneBeforeIt) {
    std::vector<std::string> announced;
    GlobalEvents::OnZoneSelected.Subscribe(&Map(), [&](const std::string& zoneId) { announced.push_back(zoneId); });
    const Ref<Node> carrier = Scenes::FindNode("Carrier");
    // Where things stand on the map, which itself glides about the screen.
    const auto onMap = [&](const Ref<Node>& node) { return carrier->Parent()->PointToLocal(node->Position()); };
    // A local position, like the results of onMap, because the map's glide would change a world
    // position even while the helicopter stands still.
    const Vec3 parked = carrier->LocalPosition();
    ASSERT_LT(Distance(parked, onMap(Map().GetMapZone("1001")->m_HelicopterPoint)), 0.01f);

    // The two locked zones differ: 1002 is next in line and gets announced, while 1003 lies beyond
    // it and is refused with a log line. Neither becomes the selected zone, and neither moves the
    // helicopter.
    Map().SelectZone("1002", false);
    Map().SelectZone("1003", false);
    EXPECT_THAT(Do("log").ToText(), testing::HasSubstr("Error select zone 1003"));
    Game().RunSeconds(1);
    EXPECT_THAT(announced, testing::ElementsAre("1002")) << "one out of reach is not even announced";
    EXPECT_EQ(Map().m_currentSelectedZone, "1001");
    EXPECT_EQ(carrier->LocalPosition(), parked);

    // Coming in from afar, even to where it stands already.
    Map().SelectZone("1001", true);
    // Checked before any frame runs: the call itself has to put the helicopter at the far point,
    // from which it then flies back to where it was parked.
    EXPECT_LT(Distance(carrier->LocalPosition(), onMap(Scenes::FindNode("Offing"))), 0.01f);
    Game().RunSeconds(1);
    EXPECT_GT(Distance(carrier->LocalPosition(), parked), 10);
    RunUntil([&] { return Distance(carrier->LocalPosition(), parked) < 0.01f; }, 10);
}

TEST_F(MapTest, ATapOnAPeakMustStayPutAndWaitForTheMapUnlessItFollowsAnotherQuickly) {
    // Makes 1002 selectable, so that a tap that goes uncounted can only be due to its slip or its
    // timing.
    Global::GameData()->GetZoneData("1002")->m_Status = ZoneStatus::Playable;
    int selections = 0;
    GlobalEvents::OnZoneSelected.Subscribe(&Map(), [&](const std::string&) { ++selections; });
    // Each stage of the tap gets frames of its own, so that press, slip and release are seen
    // apart. The peak's place is looked up on each call because the map may have moved since the
    // last tap.
    const auto tapWithSlip = [&](std::string_view zoneId, float slip) {
        const Vec2 at = OnScreen(zoneId);
        Game().Press(at);
        Game().RunFrames(2);
        Game().Move(at + Vec2(slip, 0));
        Game().RunFrames(2);
        Game().Release();
        Game().RunFrames(2);
    };

    // The limit lies between these two: a slip of 10.5 turns the tap into a drag, a slip of 10
    // still counts.
    tapWithSlip("1002", 10.5f);
    EXPECT_EQ(selections, 0);
    Settle();
    tapWithSlip("1002", 10);
    EXPECT_EQ(selections, 1);
    ASSERT_TRUE(ScrollRectMover::IsMoving());

    Game().RunSeconds(0.3f);
    tapWithSlip("1001", 0);
    EXPECT_EQ(selections, 1) << "the map is still gliding";
    tapWithSlip("1001", 0);
    EXPECT_EQ(selections, 1) << "the first of the two did not count, so this one is not quick";
    Settle();
    tapWithSlip("1001", 0);
    // The tap before this one counted and set the map gliding. This one counts all the same
    // because it follows straight on, which takes the total from 1 to 3.
    tapWithSlip("1001", 0);
    EXPECT_EQ(selections, 3) << "a second tap straight after the first counts, glide or not";
}

using MapOfFewerZonesTest = PlayTest;

// Uses the plain fixture because the last zone has to go after Setup and before EnterMap, and
// MapTest's SetUp runs past that point. The last zone is 1007, so its peak must be gone while 1006
// keeps its own.
TEST_F(MapOfFewerZonesTest, APeakWithoutAZoneIsTakenOff) {
    Game();
    RunToEnd(Global::Setup());
    Global::ZoneConfig().zones.pop_back();
    EnterMap();
    const MapZoneManager& map = *MapZoneManager::instance();
    ASSERT_EQ(map.m_MapZones.size(), Global::ZoneConfig().zones.size());
    EXPECT_FALSE(map.GetMapZone("1007"));
    EXPECT_FALSE(Scenes::FindNode("Zone1007/Peak"));
    EXPECT_TRUE(Scenes::FindNode("Zone1006/Peak"));
}

TEST_F(MapTest, NoOrderOfClicksLeavesItStuck) {
    // A fixed seed gives the same pauses on every run, so a failure can be repeated.
    RandomStream dice(7);
    for (int i = 0; i < 60; ++i) {
        // Goes round open, pick and back, with 0 to 30 frames between, so clicks also land in the
        // middle of a zoom. If the control cannot be pressed at that moment, a peak is tapped
        // instead: 1001 on odd turns, 1002 on even ones.
        const std::string path = i % 3 == 0 ? "Zone/Open" : i % 3 == 1 ? Popup("Two") : "Level/Back";
        Controls::CanPress(path) ? Game().Click(path) : Game().Tap(OnScreen(i % 2 ? "1001" : "1002"));
        Game().RunFrames(dice.Range(0, 30));
        if (Menu().isScaleWolrd) EXPECT_FALSE(Scenes::FindNode("ZonePopups")) << i;
    }
    Settle();
    if (Menu().isScaleWolrd) Press("Level/Back");
    EXPECT_TRUE(ScrollRectMover::IsAvailable());
    // The menu and the map each keep their own idea of whether a peak is open, and the two must
    // agree once everything is at rest.
    EXPECT_EQ(Menu().isScaleWolrd, Map().IsZoneOpened());
}

TEST_F(MapTest, TheBackKeyZoomsOutThenClosesTheScreenAndOnlyThenAsksToLeave) {
    Game().Tap(OnScreen("1001"));
    Settle();
    Press("Zone/Open");
    ASSERT_TRUE(Menu().isScaleWolrd);
    Game().PressKey("Escape");
    Settle();
    EXPECT_FALSE(Menu().isScaleWolrd);
    // Each press of the key may undo one layer only, so the question about leaving must not show
    // yet, neither here nor after the settings close.
    EXPECT_FALSE(Controls::CanPress("PublisherExit/Dialog/Positive"));

    Press("TopBar/Settings/Open");
    ASSERT_TRUE(UIRoot::CurrentSceneMenu()->HasAnyMenu());
    Game().PressKey("Escape");
    Settle();
    EXPECT_FALSE(UIRoot::CurrentSceneMenu()->HasAnyMenu());
    EXPECT_FALSE(Controls::CanPress("PublisherExit/Dialog/Positive"));

    Game().PressKey("Escape");
    Settle();
    EXPECT_TRUE(Controls::CanPress("PublisherExit/Dialog/Positive"));
}

TEST_F(MapTest, PressesDuringTheLoadsToAndFromALevelStrandNobody) {
    RandomStream dice(11);
    // Forty taps at random places, up to four frames apart, so that many fall inside the load that
    // has just been started.
    const auto hammer = [&] {
        for (int press = 0; press < 40; ++press) {
            Game().Tap({dice.Range(20.0f, 520.0f), dice.Range(20.0f, 940.0f)});
            Game().RunFrames(dice.Range(0, 4));
        }
    };
    Press("Zone/Open");
    Press(Popup("One"));
    Game().Click("Playable/Play");
    hammer();
    Route::ToFirstShot(Game());
    // The taps during the load must not have swapped the chosen level for another.
    EXPECT_EQ(LevelManager::instance->m_LevelConfig->id, "One");

    P_GameManager::instance->LoadMainMenu();
    hammer();
    // The taps may have opened a screen or even another level on the way: any of them has its way on.
    RunUntil([] { return !UIRoot::IsInLoading(); });
    Settle();
    // Closing one screen may uncover another, so the four ways out are tried over several rounds.
    // Those that cannot be pressed are skipped.
    for (int closing = 0; closing < 5; ++closing) {
        for (const char* wayOut : {"Button1", "Dialog/Close", "Shop/Close", "Level/Back"}) {
            if (Controls::CanPress(wayOut)) Press(wayOut);
        }
    }
    EXPECT_FALSE(Pointers::PressableControls().empty()) << ToJson(Do("state"));
    // The taps may have ended in a level, where there is no map to ask about.
    if (UIRoot::IsInStartScene()) EXPECT_TRUE(ScrollRectMover::IsAvailable()) << ToJson(Do("controls"));
}

TEST_F(MapTest, AHiddenMapMovesAtOnceAndNeverHoldsUpADeparture) {
    const Vec2 middle = OnScreen("1001");
    Map().SelectZone("1002", false);
    // Twenty frames leave the glide unfinished, so hiding the content has to end a movement that
    // is under way.
    Game().RunFrames(20);
    Menu().ShowContent(false);
    EXPECT_FALSE(ScrollRectMover::IsMoving());
    Map().SelectZone("1001", false);
    EXPECT_FALSE(ScrollRectMover::IsMoving());
    // No frame has run since the selection, so the map must have jumped to its place within the
    // call.
    EXPECT_LT(Distance(OnScreen("1001"), middle), 5);

    GlobalEvents::OnLoadLevelRequest.Raise("One");
    RunUntil(UIRoot::IsInLoading, 1);
}

TEST_F(MapTest, AMapNoWiderThanItsViewStaysPutAcrossAndStillGlidesUpAndDown) {
    const ScrollRectMover& mover = *ScrollRectMover::Instance;
    // With the content exactly as wide as its view there is nothing to scroll sideways, and a
    // position worked out as a share of that range would divide by zero. Hence the check for
    // finite numbers below, and the comparison of heights only.
    RectTransform::Of(*Scenes::FindNode("Viewport/Content")).SetWidth(mover.GetComponent<RectTransform>()->Width());
    const Vec2 start = OnScreen("1001");
    Map().SelectZone("1002", false);
    Settle();
    const Vec2 scrolled = mover.GetComponent<ScrollView>()->NormalizedPosition();
    EXPECT_TRUE(std::isfinite(scrolled.x) && std::isfinite(scrolled.y));
    EXPECT_NEAR(OnScreen("1002").y, start.y, 5);
    EXPECT_TRUE(ScrollRectMover::IsAvailable());
}

TEST_F(MapTest, TheFirstArrivalHidesTheBarsUntilTheHelicopterIsIn) {
    bool arrived = false;
    Menu().StartFirstGameFadeIn([&] { arrived = true; });
    // After two seconds nothing may be pressable yet. The arrival must follow within the next 1.1,
    // and the bars be back by then.
    Game().RunSeconds(2);
    EXPECT_TRUE(Pointers::PressableControls().empty());
    RunUntil([&] { return arrived; }, 1.1f);
    EXPECT_TRUE(Controls::CanPress("Settings/Open"));
}

TEST_F(MapTest, TheDailyChestIsDueOnceADayForAPlayerWhoHasSettledIn) {
    P_GameManager& manager = *P_GameManager::instance;
    EXPECT_EQ(manager.m_DailyLandingTime(), "20270115_false");
    // Today's chest is untaken and still not due, because level 100201 has not been completed.
    EXPECT_FALSE(LevelMenu::IsShowDailyLanding());

    // A reference to the slot in the dictionary, which indexing creates empty if the id is
    // missing. Filling it through the reference therefore puts the level into the game data
    // itself.
    std::unique_ptr<LevelData>& gate = Global::GameData()->m_LevelDataDict["100201"];
    if (!gate) gate = std::make_unique<LevelData>();
    gate->m_Status = LevelStatus::Completed;
    // The marker is a date and whether that day's chest was taken. Due are today untaken and any
    // state from the day before; today taken, a date in the future and text that is no date are
    // not.
    for (const auto& [marker, due] : {std::pair{"20270115_false", true},
                                      {"20270115_true", false},
                                      {"20270114_true", true},
                                      {"20270116_false", false},
                                      {"soon_false", false}}) {
        Global::GameData()->m_DailyLandingTime = marker;
        EXPECT_EQ(LevelMenu::IsShowDailyLanding(), due) << marker;
    }

    EXPECT_FALSE(LevelMenu::GetRewardList().empty());
    Global::ChestConfig().rewards.clear();
    EXPECT_TRUE(LevelMenu::GetRewardList().empty());
}

TEST_F(MapTest, AScreenThatCutsTheStarsShortStillLetsTheNextLevelOpen) {
    ComeBackFrom({"One"}, 3);
    Game().RunFrames(5);
    // Only five frames in, the stars are still arriving. The interruption has to write the final
    // rating at once, or the animation would be owed again later.
    Menu().SubMenuActivated();
    EXPECT_EQ(Level("One").m_PreviousStarRating, 3);

    // Closing the screens must clear this flag as well as let Two open, which the last two checks
    // confirm.
    UIRoot::Instance->IsShowShopPanel = true;
    GlobalEvents::OnSubMenuCleard.Raise();
    Settle();
    EXPECT_EQ(Level("Two").m_PreviousStarRating, 0);
    EXPECT_FALSE(UIRoot::Instance->IsShowShopPanel);
}

TEST_F(MapTest, TheBarOffersTheNextGiftPackAndMarksAShopNotSeenToday) {
    UIGroupMapScreenButtons& bar = *UIRoot::FindInChild<UIGroupMapScreenButtons>();
    // Today's date means the shop has been seen and yesterday's that it has not. Text that is no
    // date gives no mark either.
    for (const auto& [opened, marked] : {std::pair{m_Options.now->ToShortDate(), false},
                                         {m_Options.now->AddDays(-1).ToShortDate(), true},
                                         {"never", false}}) {
        Global::GameData()->m_FirstOpenShopEveryDay = opened;
        bar.Reflush();
        EXPECT_EQ(bool(Scenes::FindNode("Shop/Alert")), marked) << opened;
    }

    std::vector<std::string> taken;
    for (const ShopBundleConfigItem* pack : Global::ShopBundleConfig().GetGiftBundle()) {
        EXPECT_EQ(TextAt("GiftPack/Name"), Localization::Translate(pack->name_key));
        EXPECT_THAT(Text::FindOverflowing(), testing::IsEmpty()) << pack->id;
        // Taken packs are stored as their ids joined by underscores. The list grows by one each
        // turn, so the bar has to move on to the next pack in config order, and after the last it
        // offers none.
        taken.push_back(pack->id);
        Preferences::SetString("android_gift", Join(taken, "_"));
        bar.Reflush();
    }
    EXPECT_FALSE(Controls::CanPress("GiftPack"));

    // The daily bonus: its time to wait while it runs, its mark once it is due.
    P_TimerManager::ResetTimer(TimerType::DailyBonus);
    Game().RunFrames(1);
    EXPECT_TRUE(Scenes::FindNode("DailyBonus/Alert") && !Scenes::FindNode("DailyBonus/CoolDown"));
    ASSERT_TRUE(P_TimerManager::StartTimer(TimerType::DailyBonus));
    Game().RunFrames(1);
    EXPECT_FALSE(Scenes::FindNode("DailyBonus/Alert"));
    EXPECT_THAT(TextAt("DailyBonus/CoolDown"), testing::MatchesRegex("([0-9]+ )?[0-9][0-9]:[0-9][0-9]"));
}

/// Every marker of every peak is taken.
class SlowFullMapTest : public MapTest {
public:
    static constexpr int kMarkers = 9;

    static std::string IdOf(const std::string& zoneId, int index) { return fmt::format("{}-{}", zoneId, index); }

    void ArrangeLevels(std::vector<LevelConfigItem>& levels) override {
        // Entry index - 1 is the marker that marker index needs: in zone 1002, number 7 needs
        // 1002-2 and number 9 needs 1002-4. Each points to a lower number, so the chain has no
        // loops. The leading 0 is never read. The array must keep kMarkers entries.
        constexpr std::array kRequired{0, 1, 2, 3, 4, 5, 2, 1, 4};
        levels.clear();
        for (const ZoneConfigItem& zone : Global::ZoneConfig().zones) {
            for (int index = 1; index <= kMarkers; ++index) {
                const std::string required = index == 1 ? "0" : IdOf(zone.id, kRequired[index - 1]);
                // Row puts every level in zone 1001, so the zone is set on the element just added.
                levels.emplace_back(Row(IdOf(zone.id, index), index, required)).zoneId = zone.id;
            }
        }
    }
};

TEST_F(SlowFullMapTest, EveryPeakOpensAndEveryLevelOnItCanBePressed) {
    // Done before the reload in ComeBackFrom, so that the map is built with every zone and level
    // already open.
    for (const auto& [zoneId, zone] : Global::GameData()->m_Zones) {
        Global::GameData()->UnLockAllLevel(zoneId);
        zone->m_Status = ZoneStatus::Completed;
    }
    ComeBackFrom({"1001-1"}, 0);
    Settle();
    for (const ZoneConfigItem& zone : Global::ZoneConfig().zones) {
        // Each turn starts by zooming out, from the level the map opened on arrival or from the
        // peak of the turn before.
        Press("Level/Back");
        Game().Tap(OnScreen(zone.id));
        // A fixed six seconds instead of a Settle, which would not wait for the helicopter to
        // finish its flight before the picture.
        Game().RunSeconds(6);
        Look(zone.id);
        Press("Zone/Open");
        for (int index = 1; index <= kMarkers; ++index) {
            // Clicks without settling: the selection has to follow at once, even while the panel
            // is still busy with the level before.
            Game().Click(Popup(IdOf(zone.id, index)));
            EXPECT_EQ(Map().m_currentSelectedLevel, IdOf(zone.id, index));
        }
        Look(zone.id + "-opened");
    }
}

}  // namespace
}  // namespace torvane
