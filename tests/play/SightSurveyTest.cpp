// Every place where a person can hang, in every level and in every endless sub-level each way round: from each, a way
// on in the part of the screen that the HUD leaves free, nothing that matters under the HUD, and the flag in reach
// whatever the hazards have done. The survey leaves the game exactly as it found it. Each case prints a line of counts;
// TORVANE_SIGHT_SHOTS=1 pictures the first places that break each rule in build/shots/.
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/world/pickups/PickupEndless.h"
#include "play/EndlessFixture.h"
#include "play/Trace.h"
#include "playtest/bot/ClimbRoute.h"
#include "playtest/sight/Hanging.h"
#include "playtest/sight/Sight.h"
#include "playtest/sight/Survey.h"

namespace torvane {
namespace {

/// Of each rule, so many places are pictured.
constexpr int kShotsPerRule = 3;
/// The climber is pictured where he was judged if he is so near it.
constexpr float kSamePlace = 1.5f;

/// Prints the counts, fails at each finding, and pictures some if asked.
void Report(Playtest& game, const Survey& survey, const std::string& place) {
    fmt::print("sight {}: {} rests, {} without a way on, {} with something under the HUD, {} dead ends\n", place,
               survey.Rests(), survey.Count(Survey::Rule::NoWayOn), survey.Count(Survey::Rule::UnderHud),
               survey.Count(Survey::Rule::DeadEnd));
    EXPECT_GT(survey.Rests(), 0) << "the climber never came to rest";
    std::map<Survey::Rule, int> pictured;
    for (const Survey::Finding& finding : survey.Findings()) {
        ADD_FAILURE() << place << ", " << finding.surface << ", hanging from (" << finding.anchor.x << ", "
                      << finding.anchor.y << "): " << finding.what;
        if (PlayTest::Setting("TORVANE_SIGHT_SHOTS", 0) == 0 || pictured[finding.rule]++ >= kShotsPerRule) continue;
        try {
            const std::string file = PlayTest::ShotFile(
                fmt::format("sight-{}-{}-{}", place, Survey::RuleName(finding.rule), pictured[finding.rule]));
            Hanging hanging(game);
            hanging.HangNear(finding.anchor);
            // A place at an end of a slow swing is pictured there, as it was judged.
            bool shot = false;
            if (Distance(Sight().Climber(), finding.climber) >= kSamePlace) {
                hanging.SwingToBothEnds([&] {
                    if (shot || Distance(Sight().Climber(), finding.climber) >= kSamePlace) return;
                    game.Shot(file);
                    shot = true;
                });
            }
            if (!shot) game.Shot(file);
        } catch (const PlaytestError& error) {
            fmt::print("no picture of {}: {}\n", finding.surface, error.what());
        }
    }
}

class SightLevelTest : public PlayTest, public testing::WithParamInterface<std::string> {};

// With every gadget that the level lets him take packed, as a player who has them packs them, so that their row is
// up along the foot of the screen; and from each rest on snow also at both ends of a slow swing, as one who came to
// it from the side looks about.
TEST_P(SightLevelTest, FromEveryPlaceToHangTheWayOnIsInViewAndTheFlagInReach) {
    EnterLevelWithEveryGadget(GetParam());
    Survey survey(Game(), {.revive = [&] { return Survey::Restart(Game()); }, .slowSwings = true});
    const Trace before = TakeTrace(Game());
    survey.Run();
    ExpectSameTrace(before, TakeTrace(Game()), "after the survey");
    Report(Game(), survey, GetParam());
}

// Every level with a flag has a route for the bot.
INSTANTIATE_TEST_SUITE_P(Levels, SightLevelTest, testing::ValuesIn(ClimbRoute::Levels()),
                         [](const auto& level) { return level.param; });

// Each sub-level is climbed as the summer festival's climb, by a player who packs every gadget: the mountain is the
// same as the map's endless climb, but the row of gadgets is up along the foot of the screen and the festival's
// keepsakes are larger than coins, so that more of it is hidden.
class SubLevelSurvey : public EndlessFixture, public testing::WithParamInterface<SubLevelCase> {
protected:
    /// Surveys the sub-level entered, hanging only from its own pieces, with the sub-level above it as the goal. The
    /// hazards of every sub-level in use are put back at their spawn points before each place, as a climb meets them
    /// there.
    void SurveySubLevel(const std::string& place) {
        ASSERT_FALSE(P_GadgetManager::GetEquipedGadgetList().empty()) << "no gadget packed";
        ASSERT_GT(FillEverySpawnPoint(), 0) << "no spawn point in " << place << " or beside it";
        const Ref<PickupEndless> pickup = Scenes::FindComponent<PickupEndless>();
        ASSERT_TRUE(pickup && pickup->GetNode().LocalScale().x > 1) << "no keepsake of the festival is scattered";
        const auto [foot, top] = JudgedHeights();
        const std::span<const EndlessSceneNode> inUse = Manager().SubLevelsInUse();
        fmt::print("sight {}: on {}, below {}\n", place,
                   inUse.size() > 2 ? inUse[inUse.size() - 3].sceneName : "the start", inUse.back().sceneName);
        Survey survey(Game(), {.area = Rect{Vec2(-kInfinity, foot), Vec2(kInfinity, top)},
                               .goalHeight = top,
                               .putBack = [&] { FillEverySpawnPoint(false); },
                               .slowSwings = true});
        const Trace before = TakeTrace(Game());
        survey.Run();
        ExpectSameTrace(before, TakeTrace(Game()), "after the survey");
        Report(Game(), survey, place);
    }
};

class SightSubLevelTest : public SubLevelSurvey {};

// As it stands in a climb: on the top of another sub-level, whose hazards and pickups are in play below it, and below
// the one that is the goal, turned the same way as it, so that each sub-level is also seen from below each way round.
TEST_P(SightSubLevelTest, FromEveryPlaceToHangTheWayOnIsInViewAndTheSubLevelAboveInReach) {
    const auto [sceneName, mirrored] = GetParam();
    EnterSubLevel(sceneName, mirrored, mirrored, Standing::InAClimb, Climb::EventWithEveryGadget);
    SurveySubLevel(SubLevelCaseName({GetParam(), 0}));
}

INSTANTIATE_TEST_SUITE_P(EverySubLevel, SightSubLevelTest, EverySubLevelBothWays(), SubLevelCaseName);

class SightFootSubLevelTest : public SubLevelSurvey {};

// The first sub-level that a climb deals stands at the foot, on the start piece, and the mountain never mirrors it.
TEST_P(SightFootSubLevelTest, FromEveryPlaceToHangTheWayOnIsInViewAndTheSubLevelAboveInReach) {
    const auto [sceneName, mirrored] = GetParam();
    EnterSubLevel(sceneName, mirrored, {}, Standing::AtTheFoot, Climb::EventWithEveryGadget);
    SurveySubLevel(fmt::format("{}_AtTheFoot", sceneName));
}

INSTANTIATE_TEST_SUITE_P(FirstSet, SightFootSubLevelTest,
                         testing::Combine(testing::ValuesIn(std::span(kSubLevels).first<kFirstSetSize>()),
                                          testing::Values(false)),
                         SubLevelCaseName);

}  // namespace
}  // namespace torvane
