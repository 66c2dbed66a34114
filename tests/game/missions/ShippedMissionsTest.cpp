/*
 * Checks the game's own mission table and reward tables, and the counter that turns rotation into
 * spin events. The table is walked once, collecting the actions in use and the kinds in each pool,
 * and the totals are judged after the walk. A change to the shipped data can therefore fail here
 * with no change in code.
 */
#include <set>

#include "engine/platform/Localization.h"
#include "game/core/config/LevelConfig.h"
#include "game/missions/MissionPlayerWatcher.h"
#include "game/missions/MissionsFixture.h"
#include "game/missions/views/MissionHud.h"

namespace torvane {
namespace {

using enum ActionType;

/// What can happen on the endless mountain and be counted there.
constexpr ActionType kCountable[] = {FallingSpin,
                                     FallingCollision,
                                     FlyUpwards,
                                     FallingDown,
                                     EndlessCollectItem,
                                     ShootGrapple,
                                     Collision,
                                     TouchWaterfall,
                                     GrabRock,
                                     GrabGoat,
                                     GrabCollapsingSnow,
                                     GrabStalactite,
                                     FallingPassLavaPatch,
                                     SurviveInLavaPatch,
                                     SurviveAvalanches,
                                     EscapedFromMountaincat,
                                     DodgeFromMountaincat,
                                     BittenByAnotherMountaincat,
                                     StandForMountaincatBitten,
                                     HookWithGoat,
                                     KickedByGoat,
                                     GoatBeenKicked,
                                     BlewUpwards,
                                     EndlessClimbUp,
                                     FallingTouchItem,
                                     KickedByGoatWhenDizzy,
                                     GrabCollapsingSnowSequent,
                                     GrabMountaincat,
                                     EndlessTouchCollapsingSnow,
                                     GoatKilledByRock,
                                     FallingTouchWaterfall,
                                     CollectItem,
                                     CompleteChallenge,
                                     CaughtByMountaincat,
                                     TouchSnow};

using ShippedMissionsTest = SavedGameTest;

TEST_F(ShippedMissionsTest, EveryMissionCanBeDoneOnSomeEndlessMountainAndSaysWhatItAsks) {
    // These point into the global level table, which must not be altered while they are in use.
    std::vector<const LevelConfigItem*> endless;
    for (const LevelConfigItem& level : Global::LevelConfig().levels)
        if (level.leveltype == LevelType::Endless) endless.push_back(&level);
    // With no endless level, any_of would be false for each row; stopping here gives one plain
    // failure instead of one for each mission.
    ASSERT_FALSE(endless.empty());

    std::set<ActionType> used;
    std::map<MissionPoolType, std::set<ActionType>> pools;
    const MissionConfig& table = Global::MissionConfig();
    ASSERT_GT(table.activeChallengeCount, 0);
    for (const MissionConfigItem& row : table.missions) {
        SCOPED_TRACE(row.id);
        // Actions are gathered from all types of mission, but the pools further down take
        // challenges only, as tutorials and stories should not make a pool look fuller than it is.
        used.insert(row.actionType);
        EXPECT_FALSE(row.limit_value);
        EXPECT_TRUE(std::ranges::any_of(endless, [&](const auto* level) { return row.CanComplete(level->id); }));
        const bool special = row.poolType == MissionPoolType::Special;
        if (row.type == MissionType::Challenge) pools[row.poolType].insert(row.actionType);
        // Special missions need no easy value, as they are dealt at medium or hard, and tutorials
        // need no others, as they are dealt at easy.
        if (!special) EXPECT_GT(row.easyValue, 0);
        if (row.type != MissionType::Tutorial) EXPECT_GT(row.mediumValue, 0);
        if (row.type != MissionType::Tutorial) EXPECT_GT(row.hardValue, 0);
        for (const Language& language : Localization::kLanguages) {
            // The language is set before the mission is made and described, so the text is built
            // in the language under check.
            Localization::SetLanguage(language.code);
            UserMissionItem mission(row.id);
            // The level has to be one the row has a value for, and a special row may lack the easy
            // one.
            mission.SetDifficultyLevel(special ? MissionDifficultyLevel::Hard : MissionDifficultyLevel::Easy);
            const std::string text = mission.GetFormatedDesc();
            // A leftover key or placeholder means that a translation is missing or its value was
            // not filled in.
            EXPECT_FALSE(Contains(text, "Mission_Desc_") || Contains(text, "{v}") || Contains(text, "Unknown")) << text;
        }
    }
    for (const ActionType action : kCountable) EXPECT_TRUE(used.contains(action)) << EnumName(action);
    // Strictly more kinds than places: with 3 places a pool needs 4 kinds. The picker leaves out
    // kinds already held, so a pool with just 3 could have nothing new to offer.
    for (const auto& [pool, actions] : pools)
        EXPECT_GT(std::ssize(actions), table.activeChallengeCount) << EnumName(pool);
    EXPECT_EQ(pools.size(), 3u);
}

TEST_F(ShippedMissionsTest, OnlyOrdinaryPickupsAreWorthCoinsOnTheMountain) {
    for (const CollectItemType kind : {CollectItemType::Unknown, CollectItemType::High, CollectItemType::Clue})
        EXPECT_FALSE(MissionHud::DrawPickupReward(kind)) << EnumName(kind);
    for (const CollectItemType kind : {CollectItemType::Low, CollectItemType::Medium}) {
        const auto reward = MissionHud::DrawPickupReward(kind);
        ASSERT_TRUE(reward) << EnumName(kind);
        EXPECT_GT(reward->m_amount, 0);
    }
    // The second argument is the roll, measured against the running sum of the ratios. 40 falls
    // within the first 50 and gives 10 to 20 coins, 60 falls between 50 and 100 and gives 30 to
    // 40, and 101 lies past the sum and gives none.
    const EventCoinRatio shares[] = {{.min = 10, .max = 20, .ratio = 50}, {.min = 30, .max = 40, .ratio = 50}};
    EXPECT_THAT(MissionHud::DrawEventCoins(shares, 40), testing::AllOf(testing::Ge(10), testing::Le(20)));
    EXPECT_THAT(MissionHud::DrawEventCoins(shares, 60), testing::AllOf(testing::Ge(30), testing::Le(40)));
    EXPECT_EQ(MissionHud::DrawEventCoins(shares, 101), 0);
}

TEST_F(ShippedMissionsTest, TurnsCountOneWayAtATime) {
    std::vector<float> turns;
    const Ref<Node> climber = Node::Create("Climber");
    // Other actions are left out, so the list holds one entry for each spin event raised.
    GlobalEvents::OnActionEvent.Subscribe(climber.Get(), [&](ActionType action, float amount) {
        if (action == FallingSpin) turns.push_back(amount);
    });
    SpinChecker spin;
    spin.Init(climber);
    // The angle climbs to 350, ten degrees short of a full turn, and then drops back, so nothing
    // may be counted yet.
    for (const float angle : {100.0f, 200.0f, 300.0f, 350.0f, 330.0f}) {  // 350 one way, then 20 back
        climber->SetEulerAngles({0, 0, angle});
        spin.Update();
    }
    EXPECT_TRUE(turns.empty());
    spin.Stop();
    // The first angle repeats the last one and adds nothing; five steps of 145 then make 725,
    // which is two full turns and 5 degrees over. Each step stays below 180, so the direction
    // between two readings is never in doubt.
    for (float angle = 330; angle <= 330 + 725; angle += 145) {  // 725 the other way
        climber->SetEulerAngles({0, 0, angle});
        spin.Update();
    }
    EXPECT_THAT(turns, testing::ElementsAre(1, 1));
}

}  // namespace
}  // namespace torvane
