// The shipped campaign, climbed as a player would: by the bot's taps and by presses of what is on the screen.
#include "engine/base/Json.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Pointers.h"
#include "game/climber/PlayerController.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/progression/map/MapZone.h"
#include "game/progression/map/MapZoneManager.h"
#include "game/progression/zones/ZoneConfig.h"
#include "game/progression/zones/ZoneData.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/framework/UISceneMenu.h"
#include "game/world/pickups/Pickup.h"
#include "play/PlayTest.h"
#include "playtest/Controls.h"
#include "playtest/Route.h"

namespace torvane {
namespace {

/// Well over twice the longest climb of the bot.
constexpr float kTappingSeconds = 120;
constexpr float kSecondsBetweenTaps = 1 / 3.f;
/// How far above the climber a tap lands, in units of the climbing plane.
constexpr float kTapReach = 25;

std::vector<const LevelConfigItem*> FlagLevels(std::string_view zoneId = "") {
    std::vector<const LevelConfigItem*> levels;
    for (const LevelConfigItem& row : Global::LevelConfig().levels) {
        if (row.leveltype != LevelType::Endless && !row.isEvent && (zoneId.empty() || row.zoneId == zoneId))
            levels.push_back(&row);
    }
    return levels;
}

GameState State() {
    return LevelManager::instance->m_GameState;
}

bool IsClimbable() {
    return LevelManager::instance && (State() == GameState::ReadyToStart || State() == GameState::Normal);
}

int WaitingPickups() {
    return static_cast<int>(std::ranges::count_if(Scenes::FindComponents<Pickup>(), [](const Ref<Pickup>& pickup) {
        return pickup->m_PickupState == PickupState::NotCollected;
    }));
}

class SlowCampaignTest : public PlayTest, public testing::WithParamInterface<std::string> {
protected:
    /// On the map, with the zones before this one done, as the levels in it expect.
    void EnterZone() {
        EnterMap();
        for (const ZoneConfigItem& zone : Global::ZoneConfig().zones) {
            if (zone.id == GetParam()) break;
            Global::GameData()->UnLockAllLevel(zone.id);
            Global::GameData()->GetZoneData(zone.id)->m_Status = ZoneStatus::Completed;
        }
        Global::GameData()->GetZoneData(GetParam())->m_Status = ZoneStatus::Playable;
    }
};

TEST_P(SlowCampaignTest, TheBotReachesEveryFlagWithEveryPickupAndInTime) {
    EnterZone();
    const std::vector<const LevelConfigItem*> levels = FlagLevels(GetParam());
    ASSERT_FALSE(levels.empty());
    for (const LevelConfigItem* row : levels) {
        SCOPED_TRACE(row->id);
        Route::ToLevel(Game(), row->id);
        EXPECT_THAT(P_GadgetManager::GetEquipedGadgetList(), testing::IsEmpty());
        const int pickups = WaitingPickups();
        if (row->leveltype != LevelType::Limit) EXPECT_EQ(pickups, 3);

        const Value climb = Do("climb all");
        EXPECT_TRUE(climb["finished"].AsBool()) << climb["cause"].ToText();
        EXPECT_EQ(climb["pickups"].AsInt(), pickups);
        if (row->timeLimit > 0) EXPECT_LT(LevelManager::instance->GetTimeBeenPlayingLevel(), row->timeLimit);
    }
}

/// The first zone is where the rope is learnt, and may be easy.
using SlowTappingTest = SlowCampaignTest;

TEST_P(SlowTappingTest, TappingStraightUpOverAndOverFinishesNoLevel) {
    EnterZone();
    for (const LevelConfigItem* row : FlagLevels(GetParam())) {
        SCOPED_TRACE(row->id);
        Route::ToLevel(Game(), row->id);
        for (float seconds = 0; seconds < kTappingSeconds && IsClimbable(); seconds += kSecondsBetweenTaps) {
            Game().TapWorld(LevelManager::instance->m_Player->m_RigidBody->Position() + Vec2(0, kTapReach));
            Game().RunSeconds(kSecondsBetweenTaps);
        }
        EXPECT_NE(State(), GameState::LevelEndSequence);
        EXPECT_FALSE(Global::GameData()->GetLevelData(row->id)->IsCompleted());
    }
}

std::string ZoneName(const testing::TestParamInfo<std::string>& zone) {
    return zone.param;
}

INSTANTIATE_TEST_SUITE_P(Zones, SlowCampaignTest,
                         testing::Values("1001", "1002", "1003", "1004", "1005", "1006", "1007"), ZoneName);
INSTANTIATE_TEST_SUITE_P(Zones, SlowTappingTest, testing::Values("1002", "1003", "1004", "1005", "1006", "1007"),
                         ZoneName);

/// A newcomer's whole campaign, from an empty data folder: only presses of what is on the screen and the bot's climbs.
class SlowJourneyTest : public PlayTest {
protected:
    static constexpr float kPatienceSeconds = 120;
    static constexpr float kSecondsBetweenPresses = 0.5f;
    /// What a player presses to get on, in order of preference, by the ends of their paths.
    static constexpr std::array kOnward{"Dialog/Agree", "Buttons/Go", "TapToStart/Anywhere", "UIGroup_Container/Climb",
                                        "NormalButtons/Next", "Button1", "Content/Continue", "UITutorialPanel/Mask",
                                        // the day's gifts, and "not now" to the publisher's questions
                                        "NextGroup/OpenButton", "NextGroup/NextButton", "DailyGroup/Bigmap",
                                        "DailyGroup/Litmap", "SignIn/Take", "SignIn/Close",
                                        "PublisherAlert/Dialog/Negative"};

    static MapZoneManager& Map() { return *MapZoneManager::instance(); }

    /// By presses, from wherever the game is to where the first shot at that level is possible.
    void GoTo(const LevelConfigItem& level) {
        const float deadline = Clock::RealTime() + kPatienceSeconds;
        while (!(IsClimbable() && LevelManager::instance->m_LevelConfig->id == level.id)) {
            if (Clock::RealTime() > deadline)
                FAIL() << "stuck on the way to " << level.id << ": " << ToJson(Do("state")) << ToJson(Do("controls"));
            PressOnwards(level);
            Game().RunSeconds(kSecondsBetweenPresses);
        }
    }

    void PressOnwards(const LevelConfigItem& level) {
        for (const char* path : kOnward) {
            if (Controls::CanPress(path)) return Game().Click(path);
        }
        if (!MapZoneManager::instance()) return;

        const std::string popup = fmt::format("Button_{}/Selector/Select", level.name);
        if (Map().m_currentSelectedLevel != level.id && Controls::CanPress(popup)) return Game().Click(popup);
        if (Map().m_currentSelectedLevel == level.id) {
            for (const char* path : {"Playable/Play", "ForSale/Unlock"}) {
                if (Controls::CanPress(path)) return Game().Click(path);
            }
        }
        if (Map().m_currentSelectedZone != level.zoneId) {
            if (Controls::CanPress("Level/Back")) return Game().Click("Level/Back");
            const Ref<MapZone> peak = Map().GetMapZone(level.zoneId);
            return Game().Tap(XY(Camera::Main()->WorldToScreen(peak->GetNode().Position())));
        }
        if (Controls::CanPress("Zone/Open")) Game().Click("Zone/Open");
    }
};

TEST_F(SlowJourneyTest, FromAnEmptyFolderToTheLastFlagEveryZoneOpensInTurn) {
    Do("start");
    std::vector<std::string> zoneOrder;
    for (const ZoneConfigItem& zone : Global::ZoneConfig().zones) zoneOrder.push_back(zone.id);
    std::vector<std::string> zonesReached;
    for (const LevelConfigItem* level : FlagLevels()) {
        SCOPED_TRACE(level->id);
        GoTo(*level);
        if (HasFatalFailure()) return;
        if (zonesReached.empty() || zonesReached.back() != level->zoneId) zonesReached.push_back(level->zoneId);
        // Zones open in their order, and none before the one ahead of the player has been played.
        for (size_t zone = 0; zone < zoneOrder.size(); ++zone) {
            const bool isOpen = Global::GameData()->GetZoneData(zoneOrder[zone])->IsUnlock();
            if (zone < zonesReached.size()) EXPECT_TRUE(isOpen) << zoneOrder[zone];
            if (zone > zonesReached.size()) EXPECT_FALSE(isOpen) << zoneOrder[zone] << " opened early";
        }
        const Value climb = Do("climb all");
        ASSERT_TRUE(climb["finished"].AsBool()) << climb["cause"].ToText();
    }
    EXPECT_EQ(zonesReached, zoneOrder);
}

}  // namespace
}  // namespace torvane
