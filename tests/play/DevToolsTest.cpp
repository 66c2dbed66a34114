/*
 * Plays the game through its debug menu, its overlay and the panel that runs levels, and checks
 * what they leave in saved data, preferences, scene nodes and the log. A launch gets these tools
 * when the publisher's device list holds its own id, so the tests write that list before they
 * enter the map or a level. The two large tests walk tables of Case rows within one launch: a row
 * may prepare something, its button is pressed, and its check runs, so later rows see what earlier
 * ones left. Presses that reload the map stand after the table, and the saved game is asked for
 * again once the map is back.
 */
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LogViewer.h"
#include "engine/ui/controls/InputField.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/climber/gadgets/UserGadget.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/core/GlobalEvents.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameDataSaveable.h"
#include "game/devtools/DebugAutoQA.h"
#include "game/devtools/DebugHud.h"
#include "game/devtools/DebugMenu.h"
#include "game/devtools/TestDevice.h"
#include "game/liveops/chests/GadgetPanelParam.h"
#include "game/liveops/events/EventConfig.h"
#include "game/liveops/timers/P_TimerManager.h"
#include "game/menus/map/LevelMenu.h"
#include "game/missions/MissionData.h"
#include "game/missions/P_MissionManager.h"
#include "game/presentation/OptimizeManager.h"
#include "game/services/ads/P_AdManager.h"
#include "game/ui/gameover/UIGameOver.h"
#include "game/ui/level/UIGamePause.h"
#include "play/MenuScreenTest.h"

namespace torvane {

// Needed only as the argument of ScreenType::Of. It stands outside the unnamed namespace because a
// declaration in there would name a new class local to this file, not the game's.
class UIGetGadget;

namespace {

using testing::HasSubstr;

// The id that publisher.json gives this launch. The lists below are matched against it as a whole
// piece.
constexpr auto kDevice = "my-desk";

/// A launch on a device that the publisher's list names, so that the developer's tools are there.
class DevToolsTest : public MenuScreenTest {
public:
    // The default list puts spaces and a second id around this device's own, so an ordinary launch
    // also depends on splitting and trimming. The doubled braces are fmt's way of writing single
    // ones in the JSON.
    void ListThisDevice(std::string_view list = " other , my-desk ") {
        WriteDataFile("publisher.json", fmt::format(R"({{"onlineParameters": {{"debug_device_list": "{}"}},
                                                       "deviceId": "{}", "adverts": "watch"}})",
                                                    list, kDevice));
    }

    // Asks UIRoot for the menu directly instead of going through the settings, so it works on the
    // map and in a level alike.
    void OpenMenu() {
        UIRoot::ShowDebugMenu();
        // Gives the menu frames to come up before a caller clicks in it.
        Game().RunFrames(2);
    }

    /// Clicks a button of the menu, and waits for what it starts to settle.
    void Press(std::string_view button) {
        // Opened anew for each press, since a press may have closed it, as unloading a zone does.
        OpenMenu();
        Game().Click(button);
        Game().RunSeconds(0.3f);
    }

    /// A press that goes back to the map.
    void PressAndWaitForMap(std::string_view button) {
        // Drops the log so far. A "Load Level: StartScene" left from an earlier load would
        // otherwise end the first wait in WaitForMap at once.
        TakeLogText();
        Press(button);
        WaitForMap();
    }

    // Waits first for the log to name the load, then for the map to be up. The order matters when
    // the press was made on the map: the second condition already holds there, before the old map
    // has gone.
    void WaitForMap() {
        std::string log;
        // The text is gathered over the turns because taking the log also empties it.
        RunUntil([&] { return Contains(log += TakeLogText(), "Load Level: StartScene"); });
        RunUntil([] { return UIRoot::IsInStartScene() && Scenes::FindComponent<LevelMenu>(); });
        Game().RunSeconds(1);
    }

    // The words come back with a "|" after them, so a label is compared as "Double tap (off)|".
    std::string Caption(std::string_view button) { return WordsOn(fmt::format("{}/Label", button)); }

    // Inactive nodes are included because the callers look for parts that a button has just
    // switched off. The visitor returns false so that the walk goes on past a match.
    static std::vector<Ref<Node>> Tagged(std::string_view tag) {
        std::vector<Ref<Node>> found;
        Scenes::Visit(Search::IncludeInactive, [&](Node& node) {
            if (node.Tag() == tag) found.emplace_back(node);
            return false;
        });
        return found;
    }

    // False stands for a missing node as well as an inactive one. Where the difference matters,
    // look the node up separately, as layerIsOff does by asking first that it found any.
    static bool IsActive(std::string_view path) {
        const Ref<Node> node = Scenes::FindNode(path);
        return node && node->IsActive();
    }
};

// One row of a button table. The check runs after the press and reads its baseline from the locals
// that it captured.
struct Case {
    std::string_view button;
    std::function<void()> check;
    // Left empty by rows that need no preparation. Calling an empty std::function throws, so the
    // loop tests it first.
    std::function<void()> arrange = {};
};

TEST_F(DevToolsTest, AReleaseShowsNoToolAndReadsEverySwitchAsZero) {
    EnterMap();
    // The preference is written behind the menu's back, so the switch reading false shows that the
    // reading itself is gated, not just the buttons.
    Preferences::SetInt("EndlessGadgets", 1);
    EXPECT_FALSE(DebugMenu::GetDebugSwitch(DebugKey::EndlessGadgets));
    // Writing is gated too: the key must not even come into being.
    DebugMenu::SetDebugValue(DebugKey::EndlessPickupBomb, 1);
    EXPECT_FALSE(Preferences::HasKey("EndlessPickupBomb"));
    EXPECT_FALSE(DebugHud::instance || IsShown("DebugMenu") || DebugAutoQA::Instance);
    EXPECT_FALSE(TestDevice::Instance()->m_debugModeEnabled);
    Touch("Settings/Open");
    EXPECT_FALSE(Controls::CanPress("DebugMenu"));
}

TEST_F(DevToolsTest, TheDeviceListMatchesOnlyThisDevicesWholeId) {
    ListThisDevice();
    EnterMap();
    EXPECT_TRUE(TestDevice::Instance()->m_debugModeEnabled);
    EXPECT_FALSE(P_GameManager::IsFullReleaseBuild());

    // Spaces are dropped wherever they stand, so "m y-de sk" becomes "my-desk" and matches. Case
    // and length count: "My-Desk" differs in its letters, and "my-desk2" merely begins with the
    // id.
    const std::pair<std::string_view, bool> lists[] = {
        {"my-desk", true},  {" a , my-desk ,b", true}, {"m y-de sk", true},
        {"My-Desk", false}, {"my-desk2", false},       {"", false},
        {",,", false},
    };
    for (const auto& [list, listed] : lists) EXPECT_EQ(TestDevice::CheckDeviceList(list), listed) << list;

    // A device that cannot tell its id is never a developer's, however the list is punctuated.
    Script("getDeviceId", R"(["", "", ""])");
    for (const std::string_view list : {"a,,b", ",my-desk", "my-desk,"})
        EXPECT_FALSE(TestDevice::CheckDeviceList(list));
}

TEST_F(DevToolsTest, AnUnreachableServiceLeavesTheToolsOff) {
    // The list does name this device, so it is the unreachable service alone that keeps the tools
    // off.
    WriteDataFile("publisher.json", R"({"onlineParameters": {"debug_device_list": "my-desk"}, "deviceId": "my-desk",
                                        "reachable": false})");
    ReachTitle();
    Game().RunSeconds(1);
    EXPECT_FALSE(TestDevice::Instance()->m_debugModeEnabled);
    EXPECT_TRUE(P_GameManager::IsFullReleaseBuild());
    EXPECT_THAT(TakeLogText(), HasSubstr("--------- NetworkError: True"));
}

TEST_F(DevToolsTest, TheSettingsOpenTheMenuAndEveryMapButtonHasItsEffect) {
    ListThisDevice();
    // A running event, for the button that adds to its items.
    auto& online = Game().Publisher().Config().onlineParameters;
    // Set before the map is entered. Without a running event, eventItems below would have no
    // current event to read from.
    online["summer_festival_switch"] = "on";
    online["summer_festival_start"] = "2027-1-1 00:00:00";
    online["summer_festival_end"] = "2027-2-28 23:59:59";
    EnterMap();
    P_GameManager::instance->ToggleReporter();  // the log viewer, which would cover the picture
    Touch("Settings/Open");
    Touch("DebugMenu");
    // The menu has a page for the map and one for a level; exactly one of them may be up.
    EXPECT_TRUE(IsActive("Pages/MenuMain") && !IsActive("Pages/MenuInGame"));
    Look("debug-menu");
    // Read before the table presses this button, whose row then expects "(on)".
    EXPECT_EQ(Caption("Button_DebugDoubleClickToUnlock"), "Double tap (off)|");
    // The open menu hides the scene's own menu, and closing it has to bring that back.
    EXPECT_FALSE(UIRoot::CurrentSceneMenu()->GetNode().IsActive());
    Game().Click("DebugMenu/Header/Close");
    Game().RunFrames(2);
    EXPECT_TRUE(UIRoot::CurrentSceneMenu()->GetNode().IsActive());

    // The checks hold this reference through the whole table. After the presses that go back to
    // the map, Saved() is called again instead.
    GameData& game = Saved();
    // Coins and gadgets are counted once, here, so their rows stand first in the table, before
    // another press could change the counts.
    const int coins = game.m_NumCredits;
    const auto anyGadgetCount = [] { return P_GadgetManager::GetAllUserGadgets().front()->Count(); };
    const int gadgets = anyGadgetCount();
    // Levels of another type pass without a look, so the answer speaks for the given type alone.
    const auto allPickupsOf = [&](LevelType type) {
        return std::ranges::all_of(Global::LevelConfig().levels, [&](const LevelConfigItem& row) {
            return row.leveltype != type || game.GetLevelData(row.id)->IsAllCollectComp();
        });
    };
    // Builds a check to be run later. It copies its arguments, because they are gone by the time
    // the loop calls it.
    const auto switchShows = [this](std::string_view button, const char* key) {
        return [=, this] {
            EXPECT_EQ(Preferences::GetInt(key), 1) << key;
            EXPECT_THAT(Caption(button), HasSubstr("(on)"));
        };
    };
    // Relies on the loop emptying the log just before the press, so the words can only come from
    // that press or what followed it.
    const auto logged = [this](std::string_view words) {
        return [=, this] { EXPECT_THAT(TakeLogText(), HasSubstr(words)); };
    };
    const auto playableZones = [&] {
        return std::ranges::count_if(game.m_Zones, [](const auto& zone) { return zone.second->IsUnlock(); });
    };
    const auto heldMissions = [] { return P_MissionManager::GetMissionData()->m_ChallengeMission.size(); };
    // This and the other "before" values are filled by a row's arrange step, since rows ahead of
    // it may already have changed the count.
    size_t missionsBefore = 0;
    const auto eventItems = [] {
        return Global::EventConfig().GetCurrentEvent()->GetDataValue(EventConfigItem::Collect, 0);
    };
    int eventItemsBefore = 0;
    long zonesBefore = 0;
    int chestsAsked = 0;
    // Counts the requests for the gadget screen that carry a Main parameter. The pointer form of
    // any_cast gives null for another type instead of throwing, so other screens' requests add 0.
    // The count covers the whole table, and its row expects exactly 1.
    GlobalEvents::OnShowPrioritySubMenuRequest.Subscribe(
        UIRoot::Instance.Get(), [&](const ScreenType& type, const std::any& param, bool) {
            const auto* chest = std::any_cast<GadgetPanelParam>(&param);
            chestsAsked += type == ScreenType::Of<UIGetGadget>() && chest && chest->type == GadgetPanelType::Main;
        });

    const Case cases[] = {
        {"Button_DebugAddFunds", [&] { EXPECT_EQ(game.m_NumCredits, coins + 100); }},
        {"Button_DebugAddAllGadgets", [&] { EXPECT_EQ(anyGadgetCount(), gadgets + 10); }},
        {"Button_DebugUnlockAllMembers", [&] { EXPECT_TRUE(allPickupsOf(LevelType::Normal)); }},
        {"Button_DebugUnlockAllItems", [&] { EXPECT_TRUE(allPickupsOf(LevelType::Bonus)); }},
        {"Button_DebugUnlockNextZone", [&] { EXPECT_EQ(playableZones(), zonesBefore + 1); },
         [&] { zonesBefore = playableZones(); }},
        {"Button_DebugCompleteTimer", [] { EXPECT_FALSE(P_TimerManager::IsTimerRunning(TimerType::Interstitial)); },
         [] { P_TimerManager::StartTimer(TimerType::Interstitial); }},
        {"Button_DebugShowEndlessGadget", switchShows("Button_DebugShowEndlessGadget", "EndlessGadgets")},
        {"Button_DebugEndlessPickupBomb", switchShows("Button_DebugEndlessPickupBomb", "EndlessPickupBomb")},
        {"Button_DebugDoubleClickToUnlock", switchShows("Button_DebugDoubleClickToUnlock", "DoubleClickToUnlock")},
        {"Button_DebugUnlockAllTutorial", switchShows("Button_DebugUnlockAllTutorial", "FinishTutorial")},
        {"Button_DebugDeleteTutorial", [] { EXPECT_FALSE(Preferences::HasKey("tutorial_save_data")); }},
        {"Button_DebugShowRewardedAd", logged("DelegateOnDebugAdFinished: Player finished watching ad")},
        {"Button_DebugShowInterstitialAd", logged("Attempting to fake interstitial ad")},
        {"Button_DebugPrepareInterstitialAd", logged("Attempting to prepare interstitial ad")},
        {"Button_DebugResetAdTimers",
         [] {
             // The field is looked up by its name as text, so renaming it breaks this row when it
             // runs, not when it compiles.
             EXPECT_EQ(Scenes::FindComponent<P_AdManager>()->InspectFields()["m_TimeLastAdFinished"].AsFloat(), -999);
         }},
        {"Button_DebugToggleReporter",
         [] { EXPECT_TRUE(Scenes::FindComponent<LogViewer>(Search::IncludeInactive)->IsEnabled()); }},
        {"Button_DebugFillOneMission", [&] { EXPECT_EQ(heldMissions(), missionsBefore + 1); },
         [&] {
             // Takes one mission away so that there is a place to fill, and only then counts. The
             // list must hold at least one mission here.
             P_MissionManager::GetMissionData()->m_ChallengeMission.pop_back();
             missionsBefore = heldMissions();
         }},
        {"Button_DebugAddEventItem", [&] { EXPECT_EQ(eventItems(), eventItemsBefore + 10); },
         [&] { eventItemsBefore = eventItems(); }},
        {"Button_DebugDailyLanding", [&] { EXPECT_EQ(chestsAsked, 1); }},
        {"Button_DebugAutoQA", [] { EXPECT_TRUE(DebugAutoQA::Instance->m_GroupActive); }},
    };
    for (const Case& step : cases) {
        SCOPED_TRACE(step.button);
        if (step.arrange) step.arrange();
        // Comes after arrange, so that nothing the preparation logged can satisfy a check.
        TakeLogText();
        Press(step.button);
        // An advert's countdown keeps taps from the menu until it has run out.
        RunUntil([] { return !IsActive("UICommon/FakeAdvert/Dimmer"); });
        step.check();
        // The runner's panel is opened by the last row and must not stay over the menu for the
        // presses below. For the other rows this changes nothing.
        DebugAutoQA::Instance->SetActiveState(false);
    }

    // The mission form says whether the mission could be put first, and saves either way.
    const std::filesystem::path saveFile = m_DataFolder.Path() / "SaveData.dat";
    // Lets any saving that the table set off come to an end. A late write would change the file's
    // time and pass for the form's own save.
    Game().RunSeconds(1);
    const auto savedBefore = std::filesystem::last_write_time(saveFile);
    OpenMenu();
    Game().Click("Missions/Id");
    Game().TypeText("no such mission");
    Game().PressKey("Return");
    Game().Click("Missions/Set");
    Game().RunFrames(2);
    EXPECT_EQ(WordsOn("Missions/Result"), "<color=red>Fail...</color>|");
    // The attempt failed, yet the file's time must still change.
    RunUntil([&] { return std::filesystem::last_write_time(saveFile) != savedBefore; });

    // These go back to the map, which the next one needs.
    const std::string zone = game.GetLastPlayableZoneData()->m_ZoneId;
    // The zone's id was copied beforehand, because the last playable zone may be another one once
    // this has been pressed.
    Press("Button_DebugUnloadCurZone");
    EXPECT_EQ(game.GetZoneData(zone)->m_Status, ZoneStatus::Completed);
    EXPECT_FALSE(IsActive("Pages/MenuMain"));

    PressAndWaitForMap("Button_DebugReloadMenu");
    PressAndWaitForMap("Button_DebugUnlockAllLevels");
    // Levels of the Limit type are let off; every other one must be completed.
    for (const auto& [id, level] : Saved().m_LevelDataDict)
        EXPECT_TRUE(level->IsOfType(LevelType::Limit) || level->IsCompleted()) << id;
    EXPECT_EQ(Saved().m_UnlockedLevelElements.size(), EnumValues<LevelElementType>().size());

    // Follows the unlocking on purpose: a level that is not completed now shows that the earlier
    // progress was wiped.
    PressAndWaitForMap("Button_DebugResetData");
    EXPECT_FALSE(Saved().GetLevelData("100201")->IsCompleted());
}

TEST_F(DevToolsTest, EveryLevelButtonHasItsEffect) {
    ListThisDevice();
    EnterLevel("100101");
    // The climb has to be under way before the pause, so that the buttons below find a player and
    // a rope to act on.
    Do("ready");
    Do("climb 10");
    Game().ClickWhenReady("HUD/Pause");
    Game().RunSeconds(0.5f);
    Game().Click("DebugMenu");
    Game().RunFrames(2);
    EXPECT_TRUE(IsActive("Pages/MenuInGame") && !IsActive("Pages/MenuMain"));
    P_GameManager::instance->ToggleReporter();  // the log viewer, which would cover the picture

    // Taken before the table and copied into its checks, so they look at the camera and background
    // that the level began with.
    const Ref<Camera> camera = Camera::Main();
    const Ref<Node> background = Scenes::FindNode("Environment/BackgroundScene");
    const auto layerIsOff = [](std::string_view tag) {
        return [=] {
            const std::vector<Ref<Node>> parts = Tagged(tag);
            // Without this, a tag that matches nothing would pass, as none_of is true for an empty
            // list.
            EXPECT_FALSE(parts.empty());
            EXPECT_TRUE(std::ranges::none_of(parts, [](const Ref<Node>& part) { return part->IsActive(); })) << tag;
        };
    };
    // Each button flips what the level began with, so a row expects true or false by that start:
    // the overlay comes on, while the frame counter, which was showing, goes off. None of these
    // rows has an arrange step.
    const Case cases[] = {
        {"Button_DebugHud", [] { EXPECT_TRUE(IsActive("DebugHud/InGameHud")); }},
        {"Button_DebugDisplayFPS", [] { EXPECT_FALSE(IsActive("DebugHud/FPS")); }},
        {"Button_DebugFPSMode", [] { EXPECT_TRUE(OptimizeManager::GetOptimize(OptimizeKey::LowFPS)); }},
        {"Button_DebugToggleFixedCam", [] { EXPECT_TRUE(DebugHud::m_ForceCameraToFollowExactly()); }},
        {"Button_DebugToggleFog", [] { EXPECT_FALSE(Lighting::Current().fog); }},
        {"Button_DebugToggleSkyDome", [=] { EXPECT_EQ(camera->GetClearMode(), ClearMode::Color); }},
        {"Button_DebugToggleBackgroundMoutains", [] { EXPECT_FALSE(IsActive("Environment/BackgroundScene")); }},
        {"Button_DebugToggleRockBackwall", layerIsOff("LayerBack_RockBackWall")},
        {"Button_DebugToggleSnow", layerIsOff("LayerMid_SnowSurface")},
        {"Button_DebugToggleFrontRockBlockages", layerIsOff("LayerFront_RockBlockages")},
        {"Button_DebugTogglePlayerRagdoll", [] { EXPECT_FALSE(IsActive("BaseCharacterRagdoll(Clone)")); }},
        {"Button_DebugToggleGrappleScript", [] { EXPECT_FALSE(Scenes::FindComponent<GrappleScript>()->IsEnabled()); }},
        {"Button_DebugToggleLine",
         [] { EXPECT_FALSE(Scenes::FindNode("Climber/Player")->GetComponent<LineRenderer>()->IsEnabled()); }},
        {"Button_DebugToggleOcclusionCulling", [=] { EXPECT_FALSE(camera->UsesOcclusionCulling()); }},
        {"Button_DebugToggleHDR", [] { EXPECT_TRUE(UIRoot::CurrentCamera()->AllowsHdr()); }},
        {"Button_DebugToggleLowScreenRes", [] { EXPECT_TRUE(DebugHud::m_LowResolutionMode()); }},
        {"Button_DebugDisableShadow",
         [this] {
             // Both the stored flag and the button's caption must follow the press.
             EXPECT_TRUE(OptimizeManager::GetOptimize(OptimizeKey::DisableShadow));
             EXPECT_EQ(Caption("Button_DebugDisableShadow"), "No shadows (on)|");
         }},
        {"Button_DebugDisablePostProcessing",
         [] { EXPECT_TRUE(OptimizeManager::GetOptimize(OptimizeKey::DisablePostProcessing)); }},
        {"Button_DebugOptimizeLog", [this] { EXPECT_THAT(TakeLogText(), HasSubstr("OptimizeManager LogInfo")); }},
        {"Button_DebugToggleOptimize", [] { EXPECT_FALSE(Scenes::FindComponent<OptimizeManager>()->IsEnabled()); }},
    };
    for (const Case& step : cases) {
        SCOPED_TRACE(step.button);
        // The row for the optimizer's log looks for its words in what is written after this.
        TakeLogText();
        Press(step.button);
        step.check();
    }
    Look("debug-menu-level");

    // The screens come back after ten seconds of the level's own time, so not while it is paused.
    Game().Click("DebugMenu/Header/Close");
    Press("Button_DebugToggleHudTemporarily");
    const Ref<Canvas> canvas = Scenes::FindNode("UIRoot")->GetComponent<Canvas>();
    EXPECT_FALSE(canvas->IsEnabled());
    // With the canvas off, the menu is put away by calls, not by a click: the scene's menu comes
    // back on and the debug menu goes off.
    UIRoot::CurrentSceneMenu()->GetNode().SetActive(true);
    Scenes::FindComponent<DebugMenu>()->SetActiveState(false);
    // Turns ten seconds of level time into running time. At a scale of 0.5 that is 10 / 0.5 + 0.5
    // = 20.5 seconds, the last half being slack. The scale must not be 0 here.
    Game().RunSeconds(10 / Clock::TimeScale() + 0.5f);
    EXPECT_TRUE(canvas->IsEnabled());

    // Twice gives back what the attempt began with.
    for (const char* button : {"Button_DebugToggleSkyDome", "Button_DebugToggleLowScreenRes"}) Press(button);
    // The table pressed both buttons once, which gave a plain color and a low resolution, so this
    // second press must restore the sky and the full size.
    EXPECT_EQ(camera->GetClearMode(), ClearMode::Sky);
    EXPECT_EQ(Screen::RenderSize(), Screen::Size());

    // A background in two versions shows one or the other, in turn.
    const Ref<Node> warm = Node::Create("MountainsBackgroundWarm", background);
    // Both versions start out active, and the toggle has to tell them apart by their names.
    const Ref<Node> otherWarm = Node::Create("BackgroundMountainsWarm", background);
    Press("Button_DebugToggleBackgroundMoutains");
    // Each version's own flag is read, because the table's press left the background above them
    // switched off.
    EXPECT_TRUE(warm->IsActiveSelf() && !otherWarm->IsActiveSelf());
    Press("Button_DebugToggleBackgroundMoutains");
    EXPECT_TRUE(!warm->IsActiveSelf() && otherWarm->IsActiveSelf());

    // The overlay shows what the rope writes, in the mode that showing it chose.
    Game().Click("DebugMenu/Header/Close");
    Game().RunFrames(3);
    // Nothing here picks the mode; it was set when the table's first row showed the overlay.
    EXPECT_EQ(DebugHud::m_DebugMode(), DebugMode::Grapple);
    EXPECT_THAT(WordsOn("DebugHud/InGameHud/Updating"), HasSubstr("Current Rope length"));

    Press("Button_DebugSkipToEndScreen");
    // Skipping to the end must also take down the pause screen that the test opened.
    EXPECT_FALSE(UIRoot::FindInChild<UIGamePause>()->m_GroupActive);
    Press("Button_DebugPretendCompletedLevel");
    Game().RunSeconds(1);
    EXPECT_TRUE(UIRoot::FindInChild<UIGameOver>()->m_GroupActive);
}

TEST_F(DevToolsTest, TheAidsThatNoControlReachesDoTheirWork) {
    ListThisDevice();
    EnterLevel("100101");
    const Ref<Light> light = Scenes::FindComponent<Light>();
    const ShadowKind before = light->Shadows();
    DebugHud::ToggleHardShadows();
    // Only a change is asked for, so the test does not depend on which kind of shadow the level
    // starts with.
    EXPECT_NE(light->Shadows(), before);

    const Ref<PostProcessVolume> volume = Scenes::FindWithTag("UICamera")->GetComponent<PostProcessVolume>();
    // Called twice, so that both directions are seen and the effects are on again for the picture
    // below.
    DebugHud::TogglePostProcessEffects();
    EXPECT_FALSE(volume->IsEnabled());
    DebugHud::TogglePostProcessEffects();
    EXPECT_TRUE(volume->IsEnabled());

    // Needs the overlay's instance, which a launch without the tools does not have.
    DebugHud::instance->SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(P_GameManager::GetTimeScale(), 0.5f);

    // One counter serves both events: one click on each button makes 2.
    int heard = 0;
    const Ref<Node> listener = Node::Create("Listener");
    DebugHud::OnFakeLevelComplete.Subscribe(listener.Get(), [&] { ++heard; });
    DebugHud::OnAutoPressContinue.Subscribe(listener.Get(), [&] { ++heard; });
    P_GameManager::instance->ToggleReporter();  // the log viewer, which would cover the picture
    Do("ready");
    Do("climb 20");
    // The two buttons clicked below belong to the overlay, so it has to be showing first.
    DebugHud::ToggleInGameHud();
    Game().RunFrames(2);
    Look("debug-overlay");
    Game().Click("FakeComplete");
    Game().Click("AutoContinue");
    EXPECT_EQ(heard, 2);

    GameData fresh;
    GameDataSaveable stored;
    // Starts from empty data and must make one entry for each configured level, with the first
    // level open.
    DebugAutoQA::VerifyAndSetupGameData(fresh, stored);
    EXPECT_EQ(fresh.m_LevelDataDict.size(), Global::LevelConfig().levels.size());
    EXPECT_TRUE(fresh.GetLevelData("100101")->IsOpen());

    // A false answer means that the file was written. The game did not make this file, so its
    // going shows that more is deleted than the save alone.
    ASSERT_FALSE(Files::Write(m_DataFolder.Path() / "stray.txt", "x"));
    DebugAutoQA::DeleteUserData();
    EXPECT_FALSE(std::filesystem::exists(m_DataFolder.Path() / "stray.txt"));
    EXPECT_FALSE(Preferences::HasKey("SoundVolume"));
}

TEST_F(DevToolsTest, TheJumpPreparesASavedGameForOneLevel) {
    ListThisDevice();
    EnterMap();
    Press("Button_DebugAutoQA");
    GameData& game = Saved();

    // The first two have the right length but name no level; the third is one digit short.
    for (const char* wrong : {"000000", "abcdef", "10020"}) {
        DebugAutoQA::Instance->GetNode().FindChild("Body/Level/Input")->GetComponent<InputField>()->SetText(wrong);
        Game().Click("Button_JumpToLevel");
        Game().RunFrames(2);
        // A refused jump must leave the first level as a new game has it: open and not completed.
        EXPECT_FALSE(game.GetLevelData("100101")->IsCompleted()) << wrong;
        EXPECT_TRUE(game.GetLevelData("100101")->IsOpen()) << wrong;
    }
    // The log was not taken inside the loop, so this covers the three tries together.
    EXPECT_THAT(TakeLogText(), HasSubstr("输入字符不对"));

    Game().Click("Level/Input");
    // The field still holds "10020", five characters, so six presses surely empty it.
    for (int i = 0; i < 6; ++i) Game().PressKey("Backspace");
    Game().TypeText("100203");
    Game().PressKey("Return");
    // WaitForMap must see the load that this jump starts, not an earlier one.
    TakeLogText();
    Game().Click("Button_JumpToLevel");
    WaitForMap();

    // Asked for again, because the jump has reloaded the map.
    GameData& jumped = Saved();
    // For 100203 the jump completes 100201 and the zone before, leaves 100202 alone, makes zone
    // 1002 playable and keeps the next zone shut.
    EXPECT_FALSE(jumped.GetLevelData("100202")->IsCompleted()) << "the level just before is left as it was";
    EXPECT_TRUE(jumped.GetLevelData("100201")->IsCompleted());
    EXPECT_TRUE(jumped.GetLevelData("100104")->IsCompleted());
    EXPECT_FALSE(jumped.GetLevelData("100301")->IsOpen());
    EXPECT_EQ(jumped.GetZoneData("1002")->m_Status, ZoneStatus::Playable);
    EXPECT_EQ(jumped.GetZoneData("1001")->m_Status, ZoneStatus::Completed);
}

// A suite name of its own lets a test filter such as SlowDevToolsTest.* choose the long run or
// leave it out.
class SlowDevToolsTest : public DevToolsTest {};

TEST_F(SlowDevToolsTest, TheRunnerPlaysEveryNormalLevelFromTheMap) {
    ListThisDevice();
    EnterMap();
    // Kept for comparison at the end: a run must leave the player's volume as it found it.
    const float musicVolume = Preferences::GetFloat("MusicVolume", 1);
    Press("Button_DebugAutoQA");
    P_GameManager::instance->ToggleReporter();  // the log viewer, which would cover the picture
    Look("debug-runner");
    Game().Click("Button_AutoRunning");
    Game().RunSeconds(1);
    EXPECT_TRUE(DebugAutoQA::Instance->IsDebug);
    EXPECT_TRUE(Controls::CanPress("DebugAutoQA/Stop"));
    Game().Shot(ShotFile("debug-runner-running"));

    std::vector<std::string> normal;
    for (const LevelConfigItem& row : Global::LevelConfig().levels) {
        if (row.leveltype == LevelType::Normal) normal.push_back(row.id);
    }
    // The limit grows with the number of levels, 40 for each: ten normal levels would be given
    // 400.
    RunUntil([] { return !DebugAutoQA::Instance->IsDebug; }, 40.0f * static_cast<float>(normal.size()));
    EXPECT_THAT(TakeLogText(), HasSubstr("Stop"));
    for (const std::string& id : normal) EXPECT_TRUE(Saved().GetLevelData(id)->IsCompleted()) << id;
    EXPECT_EQ(Preferences::GetString("DailyDataIs"), "true");
    EXPECT_FLOAT_EQ(Preferences::GetFloat("MusicVolume", 1), musicVolume);

    // A finished run leaves its stop control up, and that gives the panel back.
    Game().Click("DebugAutoQA/Stop");
    Game().RunFrames(2);
    EXPECT_TRUE(Controls::CanPress("Button_AutoRunning"));
}

}  // namespace
}  // namespace torvane
