// The missions, from the map through an endless climb to the end screen, and their refills.

#include <ranges>
#include <set>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/climber/PlayerController.h"
#include "game/core/CauseOfDeath.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/core/save/LevelData.h"
#include "game/core/title/TitleScreen.h"
#include "game/endless/EndlessModeManager.h"
#include "game/liveops/timers/P_TimerManager.h"
#include "game/menus/map/LevelInfoPanel.h"
#include "game/missions/MissionConfig.h"
#include "game/missions/MissionData.h"
#include "game/missions/P_MissionManager.h"
#include "game/missions/UserMissionItem.h"
#include "game/missions/views/LevelObjective.h"
#include "game/missions/views/MissionHud.h"
#include "game/missions/views/UIMissionCounter.h"
#include "game/missions/views/UIMissionInfo.h"
#include "game/missions/views/UIMissionItem.h"
#include "game/missions/views/UIMissionListView.h"
#include "game/missions/views/UIMissionListViewItem.h"
#include "game/missions/views/UIMissionToast.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/progression/map/MapZoneManager.h"
#include "game/progression/zones/ZoneConfig.h"
#include "game/progression/zones/ZoneData.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/framework/UISceneMenu.h"
#include "game/ui/gameover/UIGameOver.h"
#include "game/ui/level/FailMenu.h"
#include "game/ui/notices/UIMessageBox.h"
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

// The endless level of zone 1002. ShowEndlessOnMap opens that zone with this id, so a change to
// one has to be matched in the other.
constexpr auto kEndless = "100209";
// Once this level is Completed, an emptied slot waits for a timer or an advert. The long climb
// leaves it undone and finds its slots full again on the map, while the tests that need empty
// slots complete it first.
constexpr auto kTimedRefillLevel = "100203";
// Two hours for one slot. The relaunch test moves the clock on by 2 * 7200 + 60 = 14460 seconds, a
// minute past the second refill, so that it does not hang on the exact second.
constexpr int kRefillSeconds = 7200;

// The static helpers fetch the game data anew on each call and keep no pointer to it, so they can
// be used before and after a relaunch or a change of scene.
class MissionTest : public PlayTest {
public:
    static MissionData& Missions() { return *Global::GameData()->m_MissionData; }
    static int Coins() { return Global::GameData()->m_NumCredits; }

    // Copies the ids in slot order. The tests lean on both: a copy taken earlier can be compared
    // with the slots later on, and an index names a slot.
    static std::vector<std::string> HeldIds() {
        std::vector<std::string> ids;
        for (const auto& mission : Missions().m_ChallengeMission) ids.push_back(mission->id);
        return ids;
    }

    // Gives the mission in the slot itself, not a copy, so a change made through the reference is
    // a change to the game's data. Look it up again after a refresh or a swap, which may take the
    // mission out of the list. An id that is not held throws, and that ends the test with the id
    // in its message.
    static UserMissionItem& Held(std::string_view id) {
        const auto found = std::ranges::find(Missions().m_ChallengeMission, id, &UserMissionItem::id);
        if (found == Missions().m_ChallengeMission.end()) throw std::runtime_error("not held: " + std::string(id));
        return **found;
    }

    template <class Screen>
    static bool IsShown() {
        // A screen can be in the tree while its group is switched off, so finding it is not
        // enough. One that is not there at all counts as not shown.
        const Ref<Screen> screen = UIRoot::FindInChild<Screen>();
        return screen && screen->m_GroupActive;
    }

    /// Checks that every text fits in both languages, and leaves pictures in build/shots.
    void Look(std::string_view name) {
        std::filesystem::create_directories(BuildFolder() / "shots");
        // Goes through the languages backwards, so that the first of kLanguages is the one left
        // set when the check is over, whatever was set before it.
        for (const Language& language : Localization::kLanguages | std::views::reverse) {
            Localization::SetLanguage(language.code);
            // Tells the views already on the screen of the new language. The two frames after it
            // let them take up their new words before anything is measured.
            GlobalEvents::OnLanguageChange.Raise(std::string(language.code));
            Game().RunFrames(2);
            for (const Ref<Text>& text : Text::FindOverflowing()) ADD_FAILURE() << text->DebugName() << " overflows";
            for (const Ref<Text>& text : Scenes::FindComponents<Text>()) {
                // A text that still begins with its key was not translated, and one with "Unknown"
                // in it found no name to show. Both would fit their boxes, so the overflow check
                // would let them pass.
                EXPECT_FALSE(text->GetText().starts_with("Mission_Desc_")) << text->DebugName();
                EXPECT_FALSE(Contains(text->GetText(), "Unknown")) << text->DebugName();
            }
            Game().Shot(BuildFolder() / fmt::format("shots/missions-{}-{}.png", name, language.code));
        }
    }

    /// A death, and past whatever comes between it and the end screen.
    void EndTheClimb() {
        LevelManager::instance->m_Player->Kill(CauseOfDeath::DeathZone);
        // What comes next is decided by looking once, so the wait has to be long enough for the
        // fail menu to appear. Looked for too early, it would be missed and never declined.
        Game().RunSeconds(2.5f);
        if (IsShown<FailMenu>()) {
            Game().ClickWhenReady("Decline");
            Game().RunSeconds(1);
        }
        if (!IsShown<UIGameOver>()) {  // the endless chest comes first
            Game().ClickWhenReady("OpenGroup/Open");
            Game().ClickWhenReady("NextGroup/NextButton");
        }
        // Reached with or without the fail menu and the chest, so a caller can count on the end
        // screen being up when this returns.
        RunUntil([] { return IsShown<UIGameOver>(); });
    }

    void BackToMap() {
        // Waits for whichever can be pressed first, as the message box comes up on some runs only.
        // If it is there it is closed before Map is pressed.
        RunUntil([] { return Controls::CanPress("Map") || Controls::CanPress("UIMessageBox/Dialog/Close"); }, 20);
        if (Controls::CanPress("UIMessageBox/Dialog/Close")) Game().Click("UIMessageBox/Dialog/Close");  // the new best
        Game().ClickWhenReady("Map", 20);
        // Both are asked for, since the start scene can already be the current one while its
        // loading still goes on.
        RunUntil([] { return UIRoot::IsInStartScene() && !UIRoot::IsInLoading(); }, 20);
        Game().RunSeconds(1);
    }

    /// As if the player had come as far as the endless mountain of the second peak.
    void ShowEndlessOnMap() {
        GameData& game = *Global::GameData();
        // The zone and the level are made playable in the data before the map is told to open
        // them, and the level is selected after the zone has had time to open. The mission panel
        // is looked for after this.
        game.GetZoneData("1002")->m_Status = ZoneStatus::Playable;
        game.GetLevelData(kEndless)->m_Status = LevelStatus::Playable;
        MapZoneManager::instance()->OpenZone("1002", kEndless);
        Game().RunSeconds(1.5f);
        MapZoneManager::instance()->SelectLevel(kEndless);
        Game().RunSeconds(1.5f);
    }
};

using SlowMissionTest = MissionTest;
using testing::ElementsAre;
using testing::SizeIs;

// Follows two missions the whole way. 100002 is Completed on the climb, Balanced on the end screen
// and out of the slots on the map, while 100001 stays in its slot with the progress it made.
TEST_F(SlowMissionTest, AnEndlessClimbCountsShowsCompletesAndPaysItsMissionsOnce) {
    EnterLevel(kEndless);
    ASSERT_THAT(HeldIds(), ElementsAre("100001", "100002", "100003"));  // the tutorial missions come first
    EXPECT_EQ(UIRoot::FindInChild<MissionHud>()->Items().size(), 3u);

    std::set<ActionType> raised;
    float challengesCompleted = 0;
    // Has to come after EnterLevel, since the level manager is handed over as the subscriber, and
    // before the climb, whose events it gathers.
    GlobalEvents::OnActionEvent.Subscribe(LevelManager::instance.Get(), [&](ActionType action, float amount) {
        raised.insert(action);
        // Adds up the amounts instead of counting the events, so one event for two missions weighs
        // the same as two events for one each.
        if (action == ActionType::CompleteChallenge) challengesCompleted += amount;
    });
    const Value climb = Do("climb 60");
    for (const ActionType action :
         {ActionType::ShootGrapple, ActionType::TouchSnow, ActionType::Time, ActionType::EndlessClimbUp})
        EXPECT_TRUE(raised.contains(action)) << EnumName(action);
    ASSERT_TRUE(climb["finished"].AsBool());
    EXPECT_EQ(Held("100002").Status(), MissionStatus::Completed);
    // The exact number depends on how the climb went, so it is held between 2 and the taps that
    // the climb reports. Counting one tap twice could push it over the upper bound.
    EXPECT_GE(Held("100001").DisplayValue(), 2);
    EXPECT_LE(Held("100001").DisplayValue(), climb["taps"].AsFloat());
    Game().RunSeconds(0.5f);
    const Ref<MissionHud> hud = UIRoot::FindInChild<MissionHud>();
    EXPECT_TRUE(std::ranges::any_of(hud->Items(), [](const auto& row) { return row->m_GroupActive; }));
    EXPECT_TRUE(std::ranges::any_of(hud->Counters(), [](const auto& counter) { return counter->m_GroupActive; }));
    Look("hud");

    // Read before the death, so that everything paid from there to the end screen falls into the
    // difference.
    const int before = Coins();
    EndTheClimb();
    Game().RunSeconds(2.2f);
    Look("end");
    EXPECT_FALSE(UIRoot::FindInChild<UIMissionListView>()->Items().empty());
    EXPECT_EQ(Held("100002").Status(), MissionStatus::Balanced);
    // Each mission that was paid has to have been reported once: with two Balanced missions in the
    // slots the amounts must add up to 2.
    EXPECT_EQ(challengesCompleted,
              std::ranges::count(Missions().m_ChallengeMission, MissionStatus::Balanced, &UserMissionItem::Status));
    Game().RunSeconds(5);
    Look("end-later");
    const int paid = Coins() - before;
    EXPECT_GE(paid, 30);  // the mission's, and whatever the pickups brought

    BackToMap();
    // The way back must not pay a second time. Had the player 100 coins before the death and 130
    // on the end screen, it must still be 130 here.
    EXPECT_EQ(Coins(), before + paid);
    EXPECT_THAT(HeldIds(), SizeIs(3));  // refilled at once, before the timed refills start
    // The mission just paid must not come straight back as its own refill.
    EXPECT_EQ(std::ranges::count(HeldIds(), "100002"), 0);
    EXPECT_EQ(Held("100001").DisplayValue(), Held("100001").currentValue);  // the climb's progress was kept
    ShowEndlessOnMap();
    Game().RunSeconds(1.5f);
    const Ref<UIMissionInfo> panel = UIRoot::FindInChild<UIMissionInfo>();
    ASSERT_TRUE(panel && panel->m_GroupActive);
    EXPECT_THAT(panel->Rows(), SizeIs(3));
    Look("map");
}

TEST_F(MissionTest, FoldedOnTheMapTheyHideNoMarkerOfThePeak) {
    EnterMap();
    ShowEndlessOnMap();
    const Ref<UIMissionInfo> panel = UIRoot::FindInChild<UIMissionInfo>();
    ASSERT_TRUE(panel && panel->m_GroupActive);
    // Expand works both ways, so it is pressed only if the panel came up unfolded. Pressed on a
    // folded panel it would open it.
    if (panel->IsExpand()) Game().Click("Missions/Expand");
    Game().RunSeconds(1);
    ASSERT_FALSE(panel->IsExpand());
    // Kept for the end of the test, where the unfolded panel has to reach higher than this. Screen
    // heights grow upwards, so max.y is the top edge.
    const float foldedTop = RectTransform::Of(panel->GetNode()).ScreenRect().max.y;
    const Rect arrow = RectTransform::Of(*panel->GetNode().FindChild("Expand")).ScreenRect();
    int markers = 0;
    for (const Ref<LevelInfoPanel>& marker : Scenes::FindComponents<LevelInfoPanel>()) {
        if (!marker->IsLive()) continue;
        ++markers;
        const Rect face = RectTransform::Of(marker->GetNode()).ScreenRect();
        EXPECT_FALSE(face.Overlaps(arrow)) << "the arrow covers " << marker->GetNode().Name();
    }
    // With no live marker the loop would have checked nothing and the test would pass for no
    // reason.
    EXPECT_GT(markers, 0);
    Game().Shot(ShotFile("missions-map-folded"));
    // The line that is left folded opens them again, wherever it is pressed.
    Game().Tap(RectTransform::Of(*panel->GetNode().FindChild("Tip")).ScreenCenter());
    Game().RunSeconds(1);
    EXPECT_TRUE(panel->IsExpand());
    EXPECT_GT(RectTransform::Of(panel->GetNode()).ScreenRect().max.y, foldedTop);
}

// One case of the test below: the peak to open, its endless level, how far the player has come on
// it and the language.
struct OpenedPeak {
    const char* zoneId;
    const char* endlessId;
    /// Its numbered levels that the player has done.
    int levelsDone;
    /// Whose words make the missions' rows taller or shorter.
    const char* language;
};

// Joins the helpers of MissionTest with a parameter, so that the test runs anew, from its own
// start, for each OpenedPeak listed after it.
class UnfoldedMissions : public MissionTest, public testing::WithParamInterface<OpenedPeak> {};

// The peak is opened and its endless marker tapped, with the missions as a visit to the map leaves them: unfolded.
TEST_P(UnfoldedMissions, LeaveTheSelectedMarkerInSightAndTheirArrowOverNoOther) {
    const OpenedPeak peak = GetParam();
    EnterMap();
    P_GameManager::instance->SetLanguage(peak.language);
    GameData& game = *Global::GameData();
    // Completes every peak that the table lists before the wanted one and stops there. This leans
    // on the order of the table, and an id that the table lacks would complete them all.
    for (const ZoneConfigItem& zone : Global::ZoneConfig().zones) {
        if (zone.id == peak.zoneId) break;
        for (const LevelConfigItem* level : Global::LevelConfig().GetLevelsByZoneId(zone.id))
            if (!level->IsSideLevel()) game.GetLevelData(level->id)->m_Status = LevelStatus::Completed;
        // The map's own pass opens one peak further each time, too few for the fifth.
        game.GetZoneData(zone.id)->m_Status = ZoneStatus::Completed;
    }
    const std::vector<const LevelConfigItem*> levels = Global::LevelConfig().GetLevelsByZoneId(peak.zoneId);
    // Counts from the start of the peak's list: 4 completes levels[0] to levels[3], and 1
    // completes levels[0] alone. The list must be at least that long.
    for (int done = 0; done < peak.levelsDone; ++done)
        game.GetLevelData(levels[done]->id)->m_Status = LevelStatus::Completed;
    game.VerifyStatus();
    // Set after VerifyStatus, so that its pass over the statuses cannot change this one again.
    game.GetLevelData(peak.endlessId)->m_Status = LevelStatus::Playable;
    // Its news read and today's chest taken, so that the map comes up with nothing in front of it.
    for (const ZoneConfigItem& zone : Global::ZoneConfig().zones)
        game.GetZoneData(zone.id)->m_ShowNews = game.GetZoneData(zone.id)->m_ShowComplete = true;
    game.m_DailyLandingTime = "20270115_true";
    // The map sets up the peaks that it can reach as it is built.
    P_GameManager::instance->LoadMainMenu();
    RunUntil([] { return UIRoot::IsInStartScene() && !UIRoot::IsInLoading(); });
    Game().RunSeconds(2);
    // The alert does not have to come up, so it is closed only if it is there.
    if (Controls::CanPress("PublisherAlert/Dialog/Negative")) Game().Click("PublisherAlert/Dialog/Negative");
    Game().RunSeconds(1);
    MapZoneManager::instance()->OpenZone(peak.zoneId);
    Game().RunSeconds(1.5f);

    // Gives an empty Ref when no live marker has the id, which the assertion after it catches
    // before the marker is used.
    const auto markerOf = [](std::string_view levelId) {
        for (const Ref<LevelInfoPanel>& marker : Scenes::FindComponents<LevelInfoPanel>())
            if (marker->IsLive() && marker->LevelId() == levelId) return marker;
        return Ref<LevelInfoPanel>();
    };
    const Ref<LevelInfoPanel> endless = markerOf(peak.endlessId);
    ASSERT_TRUE(endless);
    // A tap at the marker's place on the screen, as a player would make it, where ShowEndlessOnMap
    // selects the level directly.
    Game().Tap(RectTransform::Of(endless->GetNode()).ScreenCenter());
    Game().RunSeconds(1.5f);
    const Ref<UIMissionInfo> panel = UIRoot::FindInChild<UIMissionInfo>();
    ASSERT_TRUE(panel && panel->m_GroupActive && panel->IsExpand());
    // All three parameters go into the name, since the same peak is opened with 4 levels and with
    // 1, and in two languages. With less in the name one case would overwrite the picture of
    // another.
    Game().Shot(ShotFile(fmt::format("missions-unfolded-over-{}-{}-{}", peak.zoneId, peak.levelsDone, peak.language)));

    const Rect missions = RectTransform::Of(panel->GetNode()).ScreenRect();
    const Rect arrow = RectTransform::Of(*panel->GetNode().FindChild("Expand")).ScreenRect();
    const Rect launcher = RectTransform::Of(*Scenes::FindNode("Launcher/Level")).ScreenRect();
    const Rect selected = RectTransform::Of(endless->GetNode()).ScreenRect();
    for (const Rect& cover : {missions, arrow, launcher})
        EXPECT_FALSE(cover.Overlaps(selected)) << "the endless marker just selected is hidden";
    // Within the panel it covers nothing that the panel does not: the peak behind moves with the camera.
    EXPECT_TRUE(missions.Contains(arrow.min) && missions.Contains(arrow.max))
        << "the arrow stands out of the panel, up to " << arrow.max.y << " over its top at " << missions.max.y;
    for (const Ref<LevelInfoPanel>& marker : Scenes::FindComponents<LevelInfoPanel>()) {
        if (!marker->IsLive()) continue;
        const Rect face = RectTransform::Of(marker->GetNode()).ScreenRect();
        // Two opposite corners are enough to tell that an upright rectangle lies wholly inside
        // another. A marker that sticks out of the panel in part goes on to the check against the
        // arrow.
        if (missions.Contains(face.min) && missions.Contains(face.max)) continue;  // wholly behind the panel
        EXPECT_FALSE(face.Overlaps(arrow)) << "the arrow covers the marker of " << marker->LevelId();
    }
    // Nor is a marker of the peak left under the bar along the top, or cut by the screen's edge, where it may be
    // wanted next: with a peak opened the map cannot be dragged to bring it out.
    const Rect screen{Vec2(0), Vec2(Screen::Size())};
    std::vector<std::pair<std::string, Rect>> bar;
    for (const char* path : {"TopBar/Coins", "TopBar/Settings/Open", "Buttons/Left/Shop", "Buttons/Left/SignIn",
                             "Buttons/DailyBonus", "Buttons/GiftPack/Gift", "Buttons/GiftPack/Name"}) {
        const Ref<Node> control = Scenes::FindNode(path);
        // Some of these controls are not on every map, and one that is missing or switched off can
        // cover nothing.
        if (!control || !control->IsActive()) continue;
        bar.emplace_back(path, RectTransform::Of(*control).ScreenRect());
        // The children are measured as well, since a picture or a label can reach beyond the
        // rectangle of its parent. They go in under the parent's path, so that a failure names the
        // control. Children called Alert are left out.
        for (const Ref<Node>& part : control->Children())
            if (part->IsActive() && part->Name() != "Alert")
                bar.emplace_back(path, RectTransform::Of(*part).ScreenRect());
    }
    for (const Ref<LevelInfoPanel>& marker : Scenes::FindComponents<LevelInfoPanel>()) {
        if (!marker->IsLive()) continue;
        const Rect face = RectTransform::Of(marker->GetNode()).ScreenRect();
        // A marker that is wholly off the screen is let through here. The checks after this are
        // for those that can be seen at least in part.
        if (!face.Overlaps(screen)) continue;
        if (missions.Contains(face.min) && missions.Contains(face.max)) continue;
        // The upper corner is drawn in by one pixel, so that a face ending right on the edge
        // counts as inside. On a screen 1000 pixels wide, a face that ends at 1000 is tested at
        // 999.
        EXPECT_TRUE(screen.Contains(face.min) && screen.Contains(face.max - Vec2(1)))
            << "the marker of " << marker->LevelId() << " is cut by the screen's edge";
        for (const auto& [path, rect] : bar)
            EXPECT_FALSE(face.Overlaps(rect)) << "the marker of " << marker->LevelId() << " lies under " << path;
    }
}

INSTANTIATE_TEST_SUITE_P(
    OnTheMap, UnfoldedMissions,
    testing::Values(OpenedPeak{"1002", "100209", 4, "en"}, OpenedPeak{"1002", "100209", 4, "zh-CN"},
                    OpenedPeak{"1002", "100209", 1, "en"}, OpenedPeak{"1003", "100309", 4, "en"},
                    OpenedPeak{"1003", "100309", 4, "zh-CN"}, OpenedPeak{"1004", "100409", 4, "en"},
                    OpenedPeak{"1004", "100409", 4, "zh-CN"}, OpenedPeak{"1005", "100509", 4, "en"},
                    OpenedPeak{"1005", "100509", 4, "zh-CN"}),
    [](const auto& info) {
        // Makes names such as Zone1002With4DoneInChinese. GoogleTest wants each name in a suite to
        // be unique and made of letters and digits, so the code zh-CN, with its hyphen, cannot go
        // in as it is.
        const OpenedPeak& peak = info.param;
        return fmt::format("Zone{}With{}DoneIn{}", peak.zoneId, peak.levelsDone,
                           std::string_view(peak.language) == "en" ? "English" : "Chinese");
    });

TEST_F(SlowMissionTest, EmptySlotsRefillByTimerAcrossARelaunchAndByAdvert) {
    InEarlierLaunch([this] {
        EnterMap();
        // Done before the refresh, so that the two slots emptied next stay empty and start the
        // timer, and are not filled on the spot.
        Global::GameData()->GetLevelData(kTimedRefillLevel)->m_Status = LevelStatus::Completed;
        for (const std::string& id : {"100001", "100002"}) Held(id).SetValueCompleted();
        P_MissionManager::RefreshList();
        EXPECT_THAT(HeldIds(), ElementsAre("100003"));
        EXPECT_TRUE(P_TimerManager::IsTimerRunning(TimerType::MissionRefill));
        // The second launch knows only what was saved. The second of play after the request gives
        // the save time to be written before this launch ends.
        P_GameManager::instance->SaveAllDataRequest();
        Game().RunSeconds(1);
    });

    // Two refills' worth later, with two slots empty: both fill on the way in.
    m_Options.now = m_Options.now->AddSeconds(2 * kRefillSeconds + 60);
    EnterMap();
    Game().RunSeconds(1);
    EXPECT_THAT(HeldIds(), SizeIs(3));
    // The mission that was kept has moved up to the first slot, and the two new ones stand behind
    // it.
    EXPECT_EQ(HeldIds().front(), "100003");

    // With every slot empty, an advert brings one at once.
    for (const Ref<UserMissionItem>& mission : P_MissionManager::GetCurrentChallengeMissions())
        mission->SetValueCompleted();
    // Takes the completed missions out of the list. The timed refills are already on in this save,
    // so nothing comes in their place.
    P_MissionManager::RefreshList();
    ASSERT_THAT(HeldIds(), SizeIs(0));
    Game().Publisher().Config().adverts = AdvertMode::Watch;
    ShowEndlessOnMap();
    Game().RunSeconds(1.5f);
    Look("map-offer");
    Game().ClickWhenReady("Offers/Reload");
    // One advert is worth one mission, so the list goes from empty to one and not to three. The
    // wait that follows has a timer of its own, apart from the one for refills.
    RunUntil([] { return HeldIds().size() == 1; });
    EXPECT_TRUE(P_TimerManager::IsTimerRunning(TimerType::MissionReload));
}

TEST_F(MissionTest, AMalformedSavedMissionIsDroppedAndTheOthersKept) {
    InEarlierLaunch([this] {
        EnterMap();
        P_GameManager::instance->SaveAllDataRequest();
        Game().RunSeconds(1);
    });
    // The held missions as a later release might find them: one the table has lost, one broken, one with no target.
    const std::filesystem::path file = m_DataFolder.Path() / "SaveData.dat";
    // The save file is JSON text in Base64, so it is decoded, changed as plain text and encoded
    // again before the next launch reads it.
    std::string saved = *DecodeBase64(*Files::Read(file));
    const std::string key = R"("m_ChallengeMission":")";
    const size_t from = saved.find(key) + key.size();
    // The missions are kept in one string, with bars between them and commas between their fields.
    // Of these four, the id missing from the table and the entry of empty fields are dropped.
    // 100001 keeps its progress of 4, and 200001, whose progress is no number, starts again at 0.
    saved.replace(from, saved.find('"', from) - from, "100001,0,1,4,15,0|retired,0,1,0,5,0|,,,|200001,0,2,?,0,0");
    ASSERT_FALSE(Files::Write(file, EncodeBase64(saved)));

    EnterMap();
    // Two of the four entries are kept, in their old order, and the free slot is filled on the way
    // in, which makes three.
    ASSERT_THAT(HeldIds(), SizeIs(3));
    EXPECT_EQ(HeldIds()[0], "100001");
    EXPECT_EQ(HeldIds()[1], "200001");
    EXPECT_EQ(Held("100001").currentValue, 4);
    EXPECT_EQ(Held("200001").currentValue, 0);
    EXPECT_EQ(Held("200001").targetValue, 120);  // the Medium target of its row, for one saved without
}

TEST_F(MissionTest, AnAdvertSwapsAMissionInItsOwnSlotForOneOfAnotherKind) {
    EnterMap();
    Game().Publisher().Config().adverts = AdvertMode::Watch;
    ASSERT_THAT(HeldIds(), SizeIs(3));
    const std::vector<std::string> before = HeldIds();
    // Taken now, because the mission is gone from the list once the swap is made and can no longer
    // be asked.
    const ActionType oldKind = Held(before[1]).GetActionType();
    ASSERT_TRUE(P_MissionManager::IsSkipAvailable());

    ASSERT_TRUE(P_MissionManager::Instance()->ReplaceMission(&Held(before[1])));
    // A true answer from ReplaceMission means that the advert has begun. The swap comes later, so
    // the test waits until the middle slot holds another id.
    RunUntil([&] { return HeldIds().size() == 3 && HeldIds()[1] != before[1]; });
    EXPECT_EQ(HeldIds()[0], before[0]);
    EXPECT_EQ(HeldIds()[2], before[2]);
    EXPECT_NE(Held(HeldIds()[1]).GetActionType(), oldKind);
    // One swap, then a wait before the next.
    EXPECT_TRUE(P_TimerManager::IsTimerRunning(TimerType::MissionReplace));
    EXPECT_FALSE(P_MissionManager::IsSkipAvailable());
    // The wait holds for all the slots: the first mission has not been swapped yet, and is refused
    // all the same.
    EXPECT_FALSE(P_MissionManager::Instance()->ReplaceMission(&Held(HeldIds()[0])));
}

TEST_F(MissionTest, NoAdvertIsOfferedForANewMissionWhileTheMissionsAreShut) {
    InEarlierLaunch([this] {
        // The text saved next contains the tutorial version, which is read from the game manager,
        // so that has to exist first.
        RunUntil([] { return bool(P_GameManager::instance); });
        // Every step but the coolant's, which keeps the missions shut, as for a player still on the first peaks.
        Preferences::SetString(TutorialManager::K_TUTORIAL_SAVE_DATA,
                               fmt::format("{}:1_2_3_4_5_6_7_8:0", P_GameManager::instance->m_TutorialVersion));
        for (const char* consent : {TitleScreen::K_USER_AGREE, "PolicyPrivacy", "CNPolicyPrivacy"})
            Preferences::SetInt(consent, 1);
    });
    Route::ToMap(Game());
    Game().Publisher().Config().adverts = AdvertMode::Watch;
    ShowEndlessOnMap();
    ASSERT_THAT(HeldIds(), SizeIs(0));
    Look("shut");
    EXPECT_FALSE(Controls::CanPress("Offers/Reload"));
    // Shut missions must not be explained with the words used for slots that are merely empty.
    EXPECT_NE(Scenes::FindNode("Detail/Empty")->GetComponent<Text>()->GetText(), Global::Translate("Mission_Empty"));
    // Called directly as well, since hiding the button does not prove that the request itself is
    // refused.
    EXPECT_FALSE(P_MissionManager::Instance()->ReloadMission({}));
}

TEST_F(MissionTest, AMissionThatCannotBeGivenAfterItsAdvertIsToldAndNotOfferedAgainAtOnce) {
    // Ties every challenge to a peak that is still shut, so that no pick can find one.
    std::vector<std::string> zones;
    // Changes the loaded mission table itself, so each call with true needs one with false after
    // it. The old zones are stored and given back by counting challenges alone: in a table of
    // challenge, other, challenge, the first and third rows get zones[0] and zones[1]. Shutting
    // twice in a row would store 1007 as an old zone.
    const auto shutEveryChallenge = [&](bool shut) {
        for (size_t row = 0; MissionConfigItem & mission : Global::MissionConfig().missions) {
            if (mission.type != MissionType::Challenge) continue;
            if (shut) zones.push_back(std::exchange(mission.matchZoneId, "1007"));
            if (!shut) mission.matchZoneId = zones.at(row++);
        }
        if (!shut) zones.clear();
    };
    const auto toldOfNoMission = [this] {
        RunUntil([] { return !Scenes::FindComponents<UIMessageBox>().empty(); }, 20);
        std::string words;
        // The words are gathered before the button closes the box. They are compared with a
        // translation made at the end, so the language must not change while this runs.
        for (const Ref<Text>& text : Scenes::FindComponent<UIMessageBox>()->GetNode().GetComponentsInChildren<Text>())
            words += text->GetText();
        Game().Shot(BuildFolder() /
                    fmt::format("shots/missions-none-after-advert-{}.png", Localization::LanguageCode()));
        Game().ClickWhenReady("Button1");
        Game().RunSeconds(1);
        return Contains(words, Global::Translate("Mission_NoneAfterAdvert"));
    };
    EnterMap();
    Game().Publisher().Config().adverts = AdvertMode::Show;

    // The swap keeps the mission that it was to replace. It is told in Chinese, and the new mission in English.
    P_GameManager::instance->SetLanguage("zh-CN");
    const std::vector<std::string> before = HeldIds();
    ASSERT_TRUE(P_MissionManager::Instance()->ReplaceMission(&Held(before[1])));
    // Shut after the advert was accepted, so that a mission could be found when it was asked for
    // and none can be when it is over.
    shutEveryChallenge(true);
    EXPECT_TRUE(toldOfNoMission());
    EXPECT_EQ(HeldIds(), before);
    // A swap that found nothing still starts the wait, or the player could be shown one advert
    // after another for nothing.
    EXPECT_FALSE(P_MissionManager::IsSkipAvailable());
    shutEveryChallenge(false);
    P_GameManager::instance->SetLanguage("en");

    // The slots were empty when the advert for a new one began, and the last mission went while it played.
    Global::GameData()->GetLevelData(kTimedRefillLevel)->m_Status = LevelStatus::Completed;
    for (const Ref<UserMissionItem>& mission : P_MissionManager::GetCurrentChallengeMissions())
        mission->SetValueCompleted();
    P_MissionManager::RefreshList();
    ASSERT_THAT(HeldIds(), SizeIs(0));
    ShowEndlessOnMap();
    Game().ClickWhenReady("Offers/Reload");
    shutEveryChallenge(true);
    EXPECT_TRUE(toldOfNoMission());
    EXPECT_THAT(HeldIds(), SizeIs(0));
    EXPECT_FALSE(Controls::CanPress("Offers/Reload"));
    shutEveryChallenge(false);
}

TEST_F(MissionTest, AfterADeathInANormalLevelTheHooksReportAgainFromTheNextLife) {
    EnterLevel("100101");
    Do("climb 10");
    std::vector<ActionType> raised;
    // Subscribed after the climb, so that the list starts empty and holds just what is reported
    // from the death on.
    GlobalEvents::OnActionEvent.Subscribe(LevelManager::instance.Get(),
                                          [&](ActionType action, float) { raised.push_back(action); });
    LevelManager::instance->m_Player->Kill(CauseOfDeath::DeathZone);
    P_MissionManager::OnEventKickedByGoat();
    EXPECT_TRUE(raised.empty());  // nothing from the dead

    LevelManager::instance->ReStartLevel();
    Game().RunSeconds(1);
    // The same call as before the restart. That it is reported now, and was not then, shows that
    // the dead climber was the reason and not the hook.
    P_MissionManager::OnEventKickedByGoat();
    EXPECT_THAT(raised, testing::Contains(ActionType::KickedByGoat));
}

TEST_F(MissionTest, TheSingleMissionCardShowsAMissionOrTheWaitForOne) {
    EnterMap();
    const Ref<UIMissionItem> card =
        Instantiate(LoadTemplate<UIMissionItem>("UI/Missions/MissionItem"), UIRoot::CurrentSceneMenu()->GetNode());
    card->GetNode().SetActive(true);
    const Ref<UserMissionItem> mission = P_MissionManager::GetCurrentChallengeMissions().front();
    card->Init(mission);
    Game().RunFrames(2);
    EXPECT_EQ(card->GetNode().Name(), "mission_" + mission->id);
    EXPECT_EQ(card->State(), UIMissionItem::UIState::Info);
    EXPECT_FALSE(card->CheckMarkVisible());
    EXPECT_TRUE(card->FreshButtonVisible());  // adverts are there, and no swap has been made yet

    // Changes the mission behind the card's back. The card shows it after UpdateState, with no
    // second Init.
    mission->SetValueCompleted();
    card->UpdateState();
    EXPECT_TRUE(card->CheckMarkVisible());
    EXPECT_FALSE(card->SkipButtonVisible());

    // No mission stands for the wait for one: the card changes its name and turns to the
    // countdown.
    card->Init(nullptr);
    EXPECT_EQ(card->GetNode().Name(), "mission_cd");
    EXPECT_EQ(card->State(), UIMissionItem::UIState::Cooldown);
    card->SetCDInfo("01:59");
    // Turned back to Info by hand, to show that the next countdown text brings the card to
    // Cooldown by itself.
    card->SetState(UIMissionItem::UIState::Info);
    card->SetCDInfo("01:58");
    EXPECT_EQ(card->State(), UIMissionItem::UIState::Cooldown);
}

TEST_F(MissionTest, APickupOnTheEndlessMountainShowsItsCoinsOverItAndAddsThemToTheClimb) {
    EnterLevel(kEndless);
    Do("climb 20");
    Game().RunSeconds(4.5f);  // the counter of a pickup that the climb took on its way has gone
    std::vector<Ref<InGamePickup>> pickups = Scenes::FindComponents<InGamePickup>();
    ASSERT_FALSE(pickups.empty());
    const Vec3 climber = LevelManager::instance->m_Player->GetNode().Position();
    // Takes the pickup nearest to the climber. Its kind and its place are then set by hand, so
    // that the result does not depend on what the mountain happened to offer.
    const Ref<InGamePickup> pickup = *std::ranges::min_element(
        pickups, {}, [&](const Ref<InGamePickup>& each) { return Distance(each->GetNode().Position(), climber); });
    pickup->vo.itemType = CollectItemType::Medium;
    pickup->GetNode().SetPosition(climber + Vec3(4, 5, 0));  // where it can be seen
    const int before = PickupManager::instance->m_NumCoin;
    // Raised by hand in place of a touch, so the moment of the pickup is known and the climber
    // need not reach it.
    GlobalEvents::OnPickupCollected.Raise(pickup);
    Game().RunSeconds(0.7f);
    const Ref<MissionHud> hud = UIRoot::FindInChild<MissionHud>();
    ASSERT_THAT(hud->FloatingCounters(), SizeIs(1));
    const int coins = PickupManager::instance->m_NumCoin - before;
    EXPECT_GT(coins, 0);
    EXPECT_EQ(hud->FloatingCounters().front()->Text(), "+" + std::to_string(coins));
    Look("pickup");

    pickup->vo.itemType = CollectItemType::Clue;  // worth nothing here, and shows nothing
    GlobalEvents::OnPickupCollected.Raise(pickup);
    Game().RunSeconds(4.5f);
    EXPECT_THAT(hud->FloatingCounters(), SizeIs(0));
    // The total is still that of the first pickup, so the clue has added nothing to it.
    EXPECT_EQ(PickupManager::instance->m_NumCoin - before, coins);
}

/// Where the parts of a node that are drawn as meshes lie on the screen, in pixels from the bottom left.
Rect DrawnOnScreen(Node& root) {
    const Bounds drawn = MeshRenderer::DrawnBounds(root);
    // With nothing drawn the rectangle is turned inside out, from plus to minus infinity. Overlap
    // then finds it to touch nothing, so an item that has gone counts as out of the way.
    return drawn.IsEmpty() ? Rect{Vec2(kInfinity), Vec2(-kInfinity)} : Camera::Main()->BoxToScreen(drawn);
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one from 0
// to 10 and one from 10 to 20 give 10 < 10, which is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_F(MissionTest, TheCoinsOfAnItemFloatClearOfItWhileItPlaysItsGoing) {
    EnterLevel(kEndless);
    Do("climb 20");
    const Ref<MissionHud> hud = UIRoot::FindInChild<MissionHud>();
    // A balloon flies off, a sapling grows, a chough takes wing and a standpipe sprays; a mitten just goes.
    for (const char* id : {"500010", "500011", "500013", "500014", "500001"}) {
        const Ref<Node> item = Instantiate(LevelManager::instance->m_Prefab_PickupItem->GetNode());
        const Ref<InGamePickup> pickup = item->AddComponent<InGamePickup>();
        pickup->Init(id, PickupState::NotCollected);
        ASSERT_TRUE(pickup->ReplaceModelByState()) << id;
        // Put right where the climber is, so that it is collected in the normal way and its label
        // appears within the second allowed.
        item->SetPosition(LevelManager::instance->m_Player->GetNode().Position());
        RunUntil([&] { return !hud->FloatingCounters().empty(); }, 1);
        const Ref<UIMissionCounter> label = hud->FloatingCounters().back();
        int framesOverlapping = 0;
        bool looked = false;
        // The Ref turns false when the label is destroyed, so the loop checks every frame of its
        // life and ends by itself.
        while (label) {
            const RectTransform& rect = RectTransform::Of(label->GetNode());
            const Rect onScreen{rect.LocalToScreen(rect.LocalRect().min), rect.LocalToScreen(rect.LocalRect().max)};
            // A label that has nearly faded out, or has hardly faded in, is not held against the
            // item.
            if (label->GetComponent<CanvasGroup>()->Alpha() > 0.3f) {
                if (Overlap(onScreen, DrawnOnScreen(*item))) ++framesOverlapping;
                if (!looked && std::string_view(id) == "500011") {
                    // Look runs frames of its own for each language, and the label lives on
                    // through them unchecked. It is therefore called once, for one item.
                    Look("pickup-sapling");
                    looked = true;
                }
            }
            Game().RunFrames();
        }
        EXPECT_EQ(framesOverlapping, 0) << id;
        // Removed before the next round, so that what is left of one item cannot lie under the
        // label of the next.
        Destroy(item);
    }
}

TEST_F(MissionTest, EachUpdateShowsTheCornerCounterAfreshAndOnlySmallTargetsSoundEachStep) {
    EnterLevel(kEndless);
    Do("climb 10");
    Game().RunSeconds(3.5f);  // the climb's own updates are shown and gone
    const Ref<MissionHud> hud = UIRoot::FindInChild<MissionHud>();
    ASSERT_FALSE(hud->Counters().empty());
    const Ref<UIMissionCounter> counter = hud->Counters().front();
    ASSERT_FALSE(counter->m_GroupActive);
    UserMissionItem& mission = *counter->MissionItem;
    // Raises the event with the value as it stands, so that showing the counter again does not
    // depend on any progress.
    const auto update = [&] { GlobalEvents::OnMissionUpdate.Raise(mission.id, mission.currentValue); };

    // Just under the limit. Together with the 20 set further on it pins the rule down: a target of
    // 19.5 sounds at each step, and one of 20 does not.
    mission.targetValue = 19.5f;
    // Empties the list of sounds played so far, so that the two counted later are those of the two
    // updates.
    Game().TakeSounds();
    update();
    Game().RunSeconds(1);
    EXPECT_TRUE(counter->m_GroupActive);
    update();  // shows it again from the start
    // Two seconds after the first update and one after the second. Gone at 2.5 seconds after the
    // second, the counter is shown to run for longer than one second and no longer than that.
    Game().RunSeconds(1);
    EXPECT_TRUE(counter->m_GroupActive);
    EXPECT_THAT(Game().TakeSounds(), testing::Contains(SFXLib::FX::MissionStatusUpdate).Times(2));
    Game().RunSeconds(1.5f);
    EXPECT_FALSE(counter->m_GroupActive);

    mission.targetValue = 20;
    update();
    Game().RunSeconds(0.5f);
    EXPECT_TRUE(counter->m_GroupActive);
    EXPECT_THAT(Game().TakeSounds(), testing::Not(testing::Contains(SFXLib::FX::MissionStatusUpdate)));
}

TEST_F(MissionTest, TheToastShowsQueuedNoticesOneAtATimeAndClearsAtALifeStart) {
    EnterLevel(kEndless);
    const Ref<LevelObjective> objective = UIRoot::FindInChild<LevelObjective>();
    EXPECT_TRUE(objective->m_GroupActive);  // on the way in from the map, with no best height yet
    EXPECT_EQ(LevelObjective::ObjectiveText(0), Localization::Translate("LevelIntro_ObjectiveEndlessMode"));
    Look("objective");
    Do("climb 10");
    Game().RunSeconds(1.6f);
    EXPECT_FALSE(objective->m_GroupActive);  // gone with the climb
    const Ref<UIMissionToast> toast = UIMissionToast::Instance();
    ASSERT_TRUE(toast);
    // Queues all the notices at once, so that the test can see them come up one after another.
    for (const Ref<UserMissionItem>& mission : P_MissionManager::GetCurrentChallengeMissions())
        toast->Enqueue(MissioinInfoData::GetInfoData(*mission));
    GlobalEvents::OnMissionUpdate.Raise("100001", 1);
    Game().RunSeconds(1.2f);
    EXPECT_TRUE(toast->IsOnInfoDisplay());
    EXPECT_EQ(toast->Data().m_id, "100001");
    Look("toast");
    // Brings the time since the update to 2.7 seconds. At 1.2 seconds the first notice was up, and
    // now the second has taken its place.
    Game().RunSeconds(1.5f);
    EXPECT_EQ(toast->Data().m_id, "100002");
    // Comes while the second notice is still on show, which must be taken down at once and not run
    // to its end.
    GlobalEvents::OnPlayerStartingLevel.Raise();
    EXPECT_FALSE(toast->IsOnInfoDisplay());

    EXPECT_EQ(LevelObjective::ObjectiveText(120),
              Localization::Translate("LevelIntro_ObjectiveEndlessMode_BeatPreviousScore") + "120" +
                  Localization::Translate("Hud_Metres"));
    objective->HandleEventChallengesInitialised();  // nothing calls it in play; it shows the panel all the same
    EXPECT_TRUE(objective->m_GroupActive);
    // A restart loads the same scene again, and the climber knows the objective by then.
    LevelManager::instance->ReStartLevel();
    // The old panel can still be found until the scene has changed, so the wait is for a different
    // one, and for both managers of the new scene. Otherwise the route could start on the scene
    // that is going away.
    RunUntil([&] {
        const Ref<LevelObjective> again = UIRoot::FindInChild<LevelObjective>();
        return again && again != objective && LevelManager::instance && EndlessModeManager::instance;
    });
    Route::ToFirstShot(Game());
    EXPECT_FALSE(UIRoot::FindInChild<LevelObjective>()->m_GroupActive);
}

}  // namespace
}  // namespace torvane
