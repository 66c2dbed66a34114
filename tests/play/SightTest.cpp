// What a person sees from wherever the climber hangs: the graph of what leads where, the driver's hang and sight,
// and the survey of every place to hang.
#include "engine/base/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "game/climber/PlayerController.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/core/Global.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelEnd.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/core/save/LevelData.h"
#include "game/missions/views/UIMissionCounter.h"
#include "game/world/pickups/Pickup.h"
#include "game/world/pickups/PickupManager.h"
#include "play/EndlessFixture.h"
#include "play/PlayTest.h"
#include "play/Trace.h"
#include "playtest/Command.h"
#include "playtest/sight/ClimbGraph.h"
#include "playtest/sight/Hanging.h"
#include "playtest/sight/Sight.h"
#include "playtest/sight/Survey.h"

namespace torvane {
namespace {

using testing::HasSubstr;

/// A graph written as text. Places are named by their piece, with ".N" after it where a piece has more than one, and
/// a piece named with a * is a crust. A place named with a ! is one where something knocks the climber off as he comes
/// to it. "A>B" joins A to B by a tap, "A>goal" joins A to the goal, and "A~B" says that a hazard can knock the climber
/// off at A and leave him at B.
struct GraphCase {
    const char* name;
    std::vector<std::string> places;
    std::vector<std::string> joins;
    std::vector<std::string> starts;
    /// Each dead end, with the crusts gone that make it one.
    std::map<std::string, std::vector<std::string>> deadEnds;
};

TEST(ClimbGraphTest, APlaceIsADeadEndWhereTheGoalIsOutOfReachOnceTheCrustsHookedBeforeHaveGone) {
    const GraphCase cases[]{
        {"a plain way up", {"A", "B"}, {"A>B", "B>goal"}, {"A"}, {}},
        {"a crust as the only way, and the snow below it in view from it",
         {"A", "C*", "B"},
         {"A>C*", "C*>A", "C*>B", "B>goal"},
         {"A"},
         {{"A", {"C*"}}}},
        {"a crust beside a way round it",
         {"A", "C*", "B", "D"},
         {"A>C*", "C*>A", "C*>B", "A>D", "D>B", "B>goal"},
         {"A"},
         {}},
        {"a crust that nobody comes back below", {"A", "C*", "B"}, {"A>C*", "C*>B", "B>goal"}, {"A"}, {}},
        {"knocked off above a crust, back below it once it has gone",
         {"A", "C*", "B", "D"},
         {"A>C*", "C*>B", "B>D", "D>goal", "B~A"},
         {"A"},
         {{"A", {"C*"}}}},
        {"a fall is no way on", {"A", "B"}, {"A~B", "B>goal"}, {"A"}, {{"A", {}}}},
        {"knocked off as he comes to a hold, into a pocket, and he is stuck in the pocket, not at the hold",
         {"A", "K!", "P"},
         {"A>K!", "K!~P", "A>goal"},
         {"A"},
         {{"P", {}}}},
        {"a pocket that sees nothing that leads on", {"A", "P"}, {"A>P", "A>goal"}, {"A"}, {{"P", {}}}},
        {"two pockets that see only each other",
         {"A", "P", "Q"},
         {"A>P", "P>Q", "Q>P", "A>goal"},
         {"A"},
         {{"P", {}}, {"Q", {}}}},
        {"a place on a piece whose other places lead on",
         {"A", "B.1", "B.2"},
         {"A>B.1", "A>B.2", "B.1>goal"},
         {"A"},
         {{"B.2", {}}}},
        {"a dead end that nothing leads to", {"A", "Z"}, {"A>goal"}, {"A"}, {}},
        {"from the middle of a climb, every place counts", {"A", "Z"}, {"A>goal"}, {}, {{"Z", {}}}},
    };
    for (const GraphCase& test : cases) {
        std::map<std::string, int> pieces;
        std::map<std::string, int> places;
        // The same whatever the order of the joins.
        const auto made = [&](bool backwards) {
            ClimbGraph graph;
            pieces.clear();
            for (const std::string& place : test.places) {
                const std::string piece = Split(place, '.')[0];
                if (!pieces.contains(piece)) pieces[piece] = graph.AddPiece(piece.ends_with('*'));
                places[place] = graph.AddPlace(pieces.at(piece), !place.ends_with('!'));
            }
            std::vector<std::string> joins = test.joins;
            if (backwards) std::ranges::reverse(joins);
            for (const std::string& join : joins) {
                if (join.find('~') != std::string::npos) {
                    const std::vector<std::string> ends = Split(join, '~');
                    graph.Knock(places.at(ends[0]), places.at(ends[1]));
                    continue;
                }
                const std::vector<std::string> ends = Split(join, '>');
                if (ends[1] == "goal") {
                    graph.JoinToGoal(places.at(ends[0]));
                } else {
                    graph.Join(places.at(ends[0]), places.at(ends[1]));
                }
            }
            return graph;
        };
        const auto deadEnds = [&](const ClimbGraph& graph) {
            std::vector<int> starts;
            for (const std::string& place : test.starts) starts.push_back(places.at(place));
            std::map<std::string, std::vector<std::string>> found;
            for (const auto& [place, gone] : graph.DeadEnds(starts)) {
                std::vector<std::string>& names = found[test.places[place]];
                for (const int crust : gone) {
                    const auto named = std::ranges::find(pieces, crust, &std::pair<const std::string, int>::second);
                    names.push_back(named->first);
                }
            }
            return found;
        };
        const ClimbGraph graph = made(false);
        EXPECT_EQ(deadEnds(graph), test.deadEnds) << test.name;
        EXPECT_EQ(deadEnds(made(true)), test.deadEnds) << test.name << ", joined backwards";
        // As a survey in a copy of the game hands it back.
        EXPECT_EQ(deadEnds(ClimbGraph::FromValue(graph.ToValue())), test.deadEnds) << test.name << ", read back";
    }
}

class DriverSightTest : public PlayTest {};

TEST_F(DriverSightTest, HangHooksTheNearestHoldByATapAndSaysWhyItCannot) {
    EXPECT_THAT(Execute(Game(), "hang 0 15")["error"].AsText(), HasSubstr("no climb"));
    EnterLevel("SightYard");

    const Value hung = Do("hang 2 19");
    EXPECT_NEAR(hung["x"].AsDouble(), 2, 1.5);
    EXPECT_NEAR(hung["y"].AsDouble(), 16, 1.5);
    const Value state = Do("state");
    EXPECT_TRUE(state["climber"]["attached"].AsBool());
    EXPECT_NEAR(state["climber"]["vy"].AsDouble(), 0, 0.5);
    EXPECT_EQ(state["gameState"], "Normal");

    EXPECT_THAT(Execute(Game(), "hang 0 -60")["error"].AsText(), HasSubstr("holds a hook"));
}

TEST_F(DriverSightTest, SightGivesTheWayOnAndWhatLiesUnderTheHud) {
    EnterLevel("SightYard");
    Do("hang 0 15");
    const Value seen = Do("sight");
    ASSERT_TRUE(seen["wayOn"].IsMap()) << ToJson(seen);
    EXPECT_NEAR(seen["wayOn"]["y"].AsDouble(), 37, 4) << "the crust";
    EXPECT_TRUE(seen["flagReachable"].AsBool());
    EXPECT_TRUE(seen["underHud"].AsList().empty()) << ToJson(seen);

    // Dynamite where the pause button is drawn over the mountain.
    const Sight sight;
    const auto pause = std::ranges::find(sight.HudCover(), "HUD/Pause", &Sight::Cover::name);
    ASSERT_NE(pause, sight.HudCover().end());
    const Camera& camera = *Camera::Main();
    const float depth = -camera.GetNode().Position().z;
    const Vec3 under = camera.ScreenToWorld(WithZ(pause->rect.Center(), depth));
    Do(fmt::format("spawn Hazards/Dynamite {} {}", under.x, under.y));
    const Value withDynamite = Do("sight");
    EXPECT_THAT(ToJson(withDynamite["underHud"]), HasSubstr(R"("kind":"dynamite","part":"HUD/Pause")"));
}

/// Taps where `sight` says that a finger can tap the way on, and expects it to hook the piece that `sight` names.
void TapTheWayOn(PlayTest& test, Vec2 hang) {
    test.Do(fmt::format("hang {} {}", hang.x, hang.y));
    const Value wayOn = test.Do("sight")["wayOn"];
    ASSERT_TRUE(wayOn.IsMap()) << ToJson(wayOn);
    ASSERT_TRUE(wayOn["tapX"].IsNumber()) << ToJson(wayOn);
    const GrappleScript& rope = *LevelManager::instance->m_Player->m_Grapple;
    const Vec3 before = rope.m_LastFirePosition;
    test.Do(fmt::format("tap {} {}", wayOn["tapX"].AsDouble(), wayOn["tapY"].AsDouble()));
    ASSERT_TRUE(test.Game().RunUntil([&] { return rope.m_GrappleAttached && rope.m_LastFirePosition != before; }, 1))
        << "the tap at " << ToJson(wayOn) << " hooked nothing";
    const Ref<Node> hooked = Hanging::SurfaceAt(XY(rope.m_LastFirePosition));
    ASSERT_TRUE(hooked) << ToJson(wayOn);
    EXPECT_EQ(hooked->Path(), wayOn["piece"].AsText());
}

// A finger covers a patch some 44 pixels across: snow narrower than that, though a tap at its very middle would hook
// it, is no way on that a person can take.
TEST_F(DriverSightTest, SnowNarrowerThanAFingertipIsNoWayOn) {
    EnterLevel("SliverYard");
    Do("hang 0 15");
    const Value seen = Do("sight");
    EXPECT_TRUE(seen["wayOn"].IsNull()) << ToJson(seen);
    EXPECT_TRUE(seen["flagReachable"].AsBool()) << ToJson(seen);
    const Value report = Do("survey");
    EXPECT_TRUE(std::ranges::any_of(report["findings"].AsList(), [](const Value& finding) {
        return finding["rule"] == "noWayOn" && finding["piece"].AsText().ends_with("Low") &&
               finding["what"].AsText().find("fingertip") != std::string::npos;
    })) << ToJson(report);
}

// Snow lies deeper than the climbing plane and shows its sides where the view looks along them: at the side of the
// screen a person sees it, and a tap hooks it, further in than its outline at the climber's depth.
TEST_F(DriverSightTest, SnowAtTheSideOfTheScreenIsTappedWhereItIsDrawn) {
    EnterLevel("SideYard");
    Do("hang 0 15");
    const Sight sight;
    const Node& side = *Scenes::FindNode("Side");
    const std::optional<Vec2> tap = sight.FingerTapOn(side, sight.Holds());
    ASSERT_TRUE(tap) << "no patch of the snow at the right";
    // The snow's outline begins at 14.5.
    EXPECT_LT(Sight::ToWorld(*tap - Vec2(22, 0)).x, 14.5f)
        << "the patch lies within the outline at the climber's depth";

    const GrappleScript& rope = *LevelManager::instance->m_Player->m_Grapple;
    const Vec3 before = rope.m_LastFirePosition;
    Do(fmt::format("tap {} {}", tap->x, tap->y));
    ASSERT_TRUE(Game().RunUntil([&] { return rope.m_GrappleAttached && rope.m_LastFirePosition != before; }, 1));
    EXPECT_EQ(Hanging::SurfaceAt(XY(rope.m_LastFirePosition)).Get(), &side);
}

TEST_F(DriverSightTest, ATapWhereSightSaysHooksThePieceThatItNames) {
    EnterLevel("SightYard");
    TapTheWayOn(*this, {0, 15});
}

// Where more than one hold in view leads on, `sight` names the one nearest the flag by taps, and a tap there takes
// it: here the snow down to the left, which has a way up of its own by the ledge beside it, would be the way back to a
// person who came up from it.
TEST_F(DriverSightTest, OfTheWaysOnSightNamesTheOneNearestTheFlag) {
    EnterLevel("ForkYard");
    Do("hang 0 24");
    const Value seen = Do("sight");
    EXPECT_THAT(seen["wayOn"]["piece"].AsText(), testing::EndsWith("High")) << ToJson(seen);
    TapTheWayOn(*this, {0, 24});
}

// Hard ice and crusts let go of the hook: the first sight, which surveys the level, puts the climber back where he was
// and answers for that place, not for the last one that the survey hung from.
// A tap anywhere on the flag's box takes the flag, so where the box's middle lies too near the screen's edge for a
// finger, a patch of the box further in is still the way on, and a tap there takes it.
TEST_F(DriverSightTest, TheFlagIsTappedWhereverAFingertipCoversItsBox) {
    EnterLevel("SightYard");
    Do("hang 0 64");
    LevelEnd& flag = *Scenes::FindComponent<LevelEnd>();
    const Camera& camera = *Camera::Main();
    const float depth = -camera.GetNode().Position().z;
    const Vec2 nearTheEdge = XY(camera.ScreenToWorld(WithZ(Vec2(28, 600), depth)));
    flag.GetNode().SetPosition(flag.GetNode().Position() + WithZ(nearTheEdge - *Sight::Flag(), 0));
    const Vec2 middle = XY(camera.WorldToScreen(WithZ(*Sight::Flag())));
    ASSERT_NEAR(middle.x, 28, 1);
    EXPECT_FALSE(Sight().IsClearForAFinger(middle));

    const Value wayOn = Do("sight")["wayOn"];
    ASSERT_TRUE(wayOn.IsMap() && wayOn["tapX"].IsNumber()) << "the box reaches some 80 px in: " << ToJson(wayOn);
    EXPECT_EQ(wayOn["piece"].AsText(), flag.GetNode().Path());
    Do(fmt::format("tap {} {}", wayOn["tapX"].AsDouble(), wayOn["tapY"].AsDouble()));
    EXPECT_TRUE(
        Game().RunUntil([] { return LevelManager::instance->m_GameState == GameState::SuckToEndMarkerSequence; }, 1))
        << ToJson(wayOn);
}

// A waterfall hides what lies behind its water and its mouth, and no more: beside the water, below its broader mouth,
// a hold is in plain view.
TEST_F(DriverSightTest, AWaterfallHidesWhatItsWaterAndItsMouthAreDrawnOverAndNoMore) {
    EnterLevel("HazardYard");
    const auto boundsOf = [](const char* path) {
        return Scenes::FindNode(path)->GetComponent<MeshRenderer>()->WorldBounds();
    };
    const Bounds water = boundsOf("Hazards/Waterfall/Water/Stream/Sheet");
    const Bounds mouth = boundsOf("Hazards/Waterfall/Water/Mouth");
    ASSERT_GT(mouth.max.x, water.max.x + 0.5f) << "the mouth is broader than the water";
    const Vec2 middle = XY(water.Center());
    Hanging(Game()).PutClimberAt(middle);
    const auto onScreen = [](Vec2 point) { return XY(Camera::Main()->WorldToScreen(WithZ(point))); };
    const Sight sight;
    EXPECT_FALSE(sight.IsFree(onScreen(middle))) << "behind the water";
    EXPECT_TRUE(sight.IsFree(onScreen({(water.max.x + mouth.max.x) / 2, middle.y})))
        << "beside the water, below the mouth";
}

// Scenery hides what lies behind it from the first look after it is set down, and no longer once it is taken away.
TEST_F(DriverSightTest, ScenerySetDownOrTakenAwayBetweenLooksHidesWhatLiesBehindItWhileItStands) {
    EnterLevel("SightYard");
    const Vec2 middle = Sight::ScreenRect().Center();
    ASSERT_TRUE(Sight().IsFree(middle));
    const Ref<Node> pine = Instantiate(LoadTemplate("Scenery/Pine"), WithZ(XY(Sight::ToWorld(middle)), 0), kNoRotation);
    EXPECT_FALSE(Sight().IsFree(middle)) << "behind the pine";
    pine->SetActive(false);
    EXPECT_TRUE(Sight().IsFree(middle)) << "the pine has gone";
}

TEST_F(DriverSightTest, TheFirstSightAnswersForWhereTheClimberIsWhenHeHangsFromNothing) {
    EnterLevel("SightYard");
    Do("hang 0 37");
    Do("wait 6");
    const Value before = Do("state")["climber"];
    ASSERT_FALSE(before["attached"].AsBool()) << "the crust still holds";

    Do("sight");
    const Value after = Do("state")["climber"];
    EXPECT_FALSE(after["attached"].AsBool());
    EXPECT_NEAR(after["x"].AsDouble(), before["x"].AsDouble(), 0.5) << ToJson(after);
    EXPECT_NEAR(after["y"].AsDouble(), before["y"].AsDouble(), 0.5) << ToJson(after);
}

// The first sight surveys the level: hangs the climber from every place, takes the survivors and brings down the
// crusts. Afterwards the game is as it was, and plays on as it would have without it.
TEST_F(DriverSightTest, TheFirstSightLeavesTheGameAsItWasAndPlayingOnAsItWouldHave) {
    EnterLevel("RescueYard");
    Do("hang 0 15");
    const Trace before = TakeTrace(Game());
    ExpectSameTrace(before, TakeTrace(Game()), "taking it twice");

    // What the game is a few seconds on, played on in a copy without the sight. The copy does not draw.
    const auto playOn = [&] {
        Game().RunSeconds(3);
        return Value::Map{{"state", Execute(Game(), "state")}, {"components", EveryComponent()}};
    };
    const Value withoutSight = Game().InCopy(playOn);

    Do("sight");
    ExpectSameTrace(before, TakeTrace(Game()), "after the first sight");
    const Value withSight = playOn();
    EXPECT_EQ(ToJson(withoutSight["state"]), ToJson(withSight["state"]));
    EXPECT_TRUE(withoutSight["components"] == withSight["components"]) << "3 s on";
}

// What a survey made in a copy of the game brings back is what one made here finds.
TEST_F(DriverSightTest, ASurveyInACopyOfTheGameFindsWhatOneHereFinds) {
    EnterLevel("SightYard");
    const auto options = [&] { return Survey::Options{.revive = [&] { return Survey::Restart(Game()); }}; };
    Survey inCopy(Game(), options());
    inCopy.Run();
    Survey here(Game(), options());
    here.RunHere();
    EXPECT_EQ(ToJson(inCopy.Report()), ToJson(here.Report()));

    for (const Vec2 place : {Vec2(0, 15), Vec2(2, 19), Vec2(0, 37)}) {
        Do(fmt::format("hang {} {}", place.x, place.y));
        const Ref<Node> hung = Hanging::SurfaceAt(XY(LevelManager::instance->m_Player->m_Grapple->m_LastFirePosition));
        const Sight sight;
        const Survey::Prospect copied = inCopy.From(hung.Get(), sight), found = here.From(hung.Get(), sight);
        EXPECT_EQ(copied.goalReachable, found.goalReachable) << place.x << ", " << place.y;
        ASSERT_EQ(copied.wayOn.has_value(), found.wayOn.has_value()) << place.x << ", " << place.y;
        if (!found.wayOn) continue;
        EXPECT_EQ(copied.wayOn->hold, found.wayOn->hold);
        EXPECT_EQ(copied.wayOn->piece, found.wayOn->piece);
        EXPECT_EQ(copied.wayOn->tap, found.wayOn->tap);
    }
}

// One who comes to a hold from the side swings a while before he hangs still, and looks for the way on where he turns.
TEST_F(DriverSightTest, AtBothEndsOfASlowSwingThePlaceIsJudgedAsARest) {
    EnterLevel("SwingYard");
    Do("hang 0 10");
    ASSERT_TRUE(Do("sight")["wayOn"].IsMap()) << "hanging still, the high snow is in view";

    Survey survey(Game(), {.revive = [&] { return Survey::Restart(Game()); }, .slowSwings = true});
    survey.Run();
    std::vector<std::string> still, swinging;
    for (const Survey::Finding& finding : survey.Findings()) {
        if (finding.rule != Survey::Rule::NoWayOn || !finding.surface.ends_with("Low")) continue;
        (finding.what.find("swing") != std::string::npos ? swinging : still).push_back(finding.what);
    }
    EXPECT_THAT(still, testing::IsEmpty());
    EXPECT_THAT(swinging, testing::Not(testing::IsEmpty())) << ToJson(survey.Report());
    EXPECT_EQ(survey.Count(Survey::Rule::DeadEnd), 0) << "he can wait at the end of his swing until it dies away";
}

// Whichever side he came to the hold from, he swings out as far: the ends of the swing lie as far either side of where
// he hung still, and as high.
TEST_F(DriverSightTest, ASlowSwingTakesHimAsFarOutToEitherSide) {
    EnterLevel("SwingYard");
    Do("hang 0 10");
    const Vec2 still = Sight().Climber();
    std::vector<Vec2> ends;
    Hanging(Game()).SwingToBothEnds([&] { ends.push_back(Sight().Climber()); });
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_GT(ends[0].x - still.x, 2) << "a slow swing takes him some 3 to the side";
    EXPECT_NEAR(ends[0].x - still.x, still.x - ends[1].x, 0.1f);
    EXPECT_NEAR(ends[0].y, ends[1].y, 0.05f);
}

// A player who has gadgets climbs with their row along the foot of the screen, and packs them again after a fall. The
// row gives way to what lies under it, as the star and the grit that were passed on the way up.
TEST_F(DriverSightTest, WithGadgetsPackedTheirRowIsPartOfTheHudAndGivesWayToWhatLiesUnderIt) {
    EnterMap();
    Global::LevelConfig().levels.front().scenePath = "PackYard";
    EnterLevelWithEveryGadget(Global::LevelConfig().levels.front().id);
    const size_t packed = P_GadgetManager::GetEquipedGadgetList().size();
    ASSERT_GT(packed, 1U);
    const auto hasRow = [] {
        const Sight sight(Sight::Moment::Resting);
        return std::ranges::find(sight.HudCover(), "HUD/Gadgets", &Sight::Cover::name) != sight.HudCover().end();
    };
    Do("hang 0 40");
    EXPECT_TRUE(hasRow());
    for (const char* overWhatWasPassed : {"hang 5.5 15.5", "hang -5.5 15.5"}) {
        Do(overWhatWasPassed);
        EXPECT_FALSE(hasRow()) << overWhatWasPassed;
        EXPECT_TRUE(Do("sight")["underHud"].AsList().empty()) << overWhatWasPassed;
    }
    EXPECT_EQ(Do("survey")["underHud"].AsInt(), 0);

    LevelManager::instance->m_Player->Kill(CauseOfDeath::DeathZone);
    ASSERT_TRUE(Survey::Restart(Game()));
    EXPECT_EQ(P_GadgetManager::GetEquipedGadgetList().size(), packed);
    Do("hang 0 40");
    EXPECT_TRUE(hasRow());
}

class SlowDriverSightTest : public PlayTest {};

// Far up an endless climb the mountain below has been left behind: sight judges the sub-level the climber is in.
TEST_F(SlowDriverSightTest, FarUpAnEndlessClimbSightJudgesTheSubLevelTheClimberIsIn) {
    Do("skip-tutorials");
    Do("start");
    Do("level 100209");
    Do("climb 300");
    const Value climber = Do("state")["climber"];
    Do(fmt::format("hang {} {}", climber["x"].AsDouble(), climber["y"].AsDouble() + 6));
    // Long enough for the SOS button to come up.
    Do("wait 6");
    const Trace before = TakeTrace(Game());
    const Value seen = Execute(Game(), "sight");
    ASSERT_TRUE(seen["ok"].AsBool()) << ToJson(seen);
    EXPECT_TRUE(seen["flagReachable"].AsBool()) << ToJson(seen);
    // The height, the best, the haul and the SOS button are as they were.
    ExpectSameTrace(before, TakeTrace(Game()), "after the first sight");
}

TEST_F(DriverSightTest, OnceTheOnlyCrustHasGoneTheSnowBelowItIsADeadEnd) {
    EnterLevel("SightYard");
    const Value report = Do("survey");
    EXPECT_GT(report["rests"].AsInt(), 20);
    EXPECT_EQ(report["noWayOn"].AsInt(), 0) << ToJson(report);
    EXPECT_EQ(report["underHud"].AsInt(), 0) << ToJson(report);
    ASSERT_EQ(report["deadEnd"].AsInt(), 1) << ToJson(report);
    const Value& deadEnd = report["findings"].AsList().back();
    EXPECT_THAT(deadEnd["piece"].AsText(), testing::EndsWith("Low"));
    EXPECT_THAT(deadEnd["what"].AsText(), HasSubstr("Crust has gone"));

    // What the driver says there, before and after.
    Do("hang 0 15");
    EXPECT_TRUE(Do("sight")["flagReachable"].AsBool());
    Do("set CollapsingPanel m_Collapsed true");
    const Value after = Do("sight");
    EXPECT_FALSE(after["flagReachable"].AsBool());
    EXPECT_TRUE(after["wayOn"].IsNull());
}

// A crust comes down soon after it is hooked; it is back in its place before the next point of it is tried.
TEST_F(DriverSightTest, TheSurveyHangsFromEveryPartOfACrustAndNotOnlyTheFirst) {
    EnterLevel("SightYard");
    const Value report = Do("survey");
    const auto hungFrom = [&](std::string_view piece) {
        for (const auto& [name, points] : report["hungFrom"].AsMap()) {
            if (name.ends_with(piece)) return points.AsInt();
        }
        return 0;
    };
    // It is 8 by 6: a grid 2 apart and its rim hold a few dozen points.
    EXPECT_GT(hungFrom("Crust"), 12) << ToJson(report["hungFrom"]);
    EXPECT_GT(hungFrom("Low"), 12) << ToJson(report["hungFrom"]);
}

TEST_F(DriverSightTest, APlaceThatABlastCanKnockTheClimberToIsOneHeCanBeStuckAt) {
    EnterLevel("KnockYard");
    const Value report = Do("survey");
    // Nothing shows the pocket: only a fall takes him there.
    ASSERT_EQ(report["deadEnd"].AsInt(), 1) << ToJson(report);
    EXPECT_THAT(report["findings"].AsList().back()["piece"].AsText(), testing::EndsWith("Pocket"));
}

// The rock comes down when the climber passes its tripwire, wherever he is by then; the goat kicks him as he comes to
// the snow beside it.
TEST_F(DriverSightTest, APlaceThatAFallingRockOrAGoatCanKnockTheClimberToIsOneHeCanBeStuckAt) {
    EnterLevel("KnockOffYard");
    Survey survey(Game(), {.revive = [&] { return Survey::Restart(Game()); }});
    survey.Run();
    // Nothing shows the pockets: only a fall takes him there.
    std::vector<std::string> deadEnds;
    for (const Survey::Finding& finding : survey.Findings()) {
        if (finding.rule == Survey::Rule::DeadEnd) deadEnds.push_back(finding.surface);
    }
    EXPECT_THAT(deadEnds, testing::UnorderedElementsAre(testing::EndsWith("Pocket"), testing::EndsWith("Hollow")))
        << ToJson(survey.Report());
}

// The climber swings through the survivors as he is put from place to place; a person who hangs at the next may not
// have come by them, and must see them where they wait.
TEST_F(DriverSightTest, ASurvivorTakenAtOnePlaceWaitsAgainForTheNext) {
    EnterLevel("RescueYard");
    const auto waiting = [] {
        return std::ranges::count(Scenes::FindComponents<Pickup>(), PickupState::NotCollected, &Pickup::m_PickupState);
    };
    ASSERT_EQ(waiting(), 3);
    // The yard has no hazards to put back: this sees what each place has taken, before the survivors are put back.
    std::vector<long> waitingBeforeEachPlace;
    Survey survey(Game(), {.revive = [&] { return Survey::Restart(Game()); },
                           .putBack = [&] { waitingBeforeEachPlace.push_back(waiting()); }});
    survey.RunHere();
    ASSERT_FALSE(waitingBeforeEachPlace.empty());
    EXPECT_LT(std::ranges::min(waitingBeforeEachPlace), 3) << "no place took a survivor, so this shows nothing";

    EXPECT_EQ(waiting(), 3) << "after the survey";
    EXPECT_EQ(PickupManager::instance->m_NumLevelPickupsCollectedEver, 0);
}

TEST_F(DriverSightTest, TheSurveyHangsFromTheRimOfAPieceWhereATapAtItsEdgeHooks) {
    EnterLevel("RimYard");
    // At the low part of the shelf's rim the shelf's high corner is too little above, and the ledge in view below
    // leads on only back through the shelf: that is the way back, not a way on.
    Do("hang 13 39");
    const Value atRim = Do("sight");
    EXPECT_TRUE(atRim["wayOn"].IsNull()) << ToJson(atRim);
    // From the ledge, the shelf is the way on.
    Do("hang 22 22");
    const Value atLedge = Do("sight");
    ASSERT_TRUE(atLedge["wayOn"].IsMap()) << ToJson(atLedge);
    EXPECT_THAT(atLedge["wayOn"]["piece"].AsText(), testing::EndsWith("Shelf"));

    // The survey's grid passes 1 or 2 below the rim, where that corner is a way on; the rim itself is not.
    const Value report = Do("survey");
    EXPECT_TRUE(std::ranges::any_of(report["findings"].AsList(), [](const Value& finding) {
        return finding["rule"] == "noWayOn" && finding["piece"].AsText().ends_with("Shelf") &&
               finding["x"].AsDouble() > 9 && finding["y"].AsDouble() > 38.5;
    })) << ToJson(report);
}

class EndlessSightTest : public EndlessFixture {
protected:
    /// The endless mountain with the yard at its foot, and a best already climbed there if one is given.
    void EnterYard(int best = 0) {
        EnterEndless(kEndlessLevel, [&](EndlessLevelSettings& settings) {
            // The first stage deals from the first set, and then any free name.
            for (EndlessLevelSet& set : settings.GetEndlessLevelDifficultySets()) set.m_LevelNames = {kSubLevels[0]};
            settings.GetEndlessLevelDifficultySets().front().m_LevelNames = {"EL_BannerYard"};
            Global::GameData()->GetLevelData(kEndlessLevel)->m_BestClimbMeters = best;
        });
    }

    /// Puts dynamite where the middle of that part of the HUD is drawn over the mountain, and gives the parts that
    /// `sight` says hide something a moment later.
    std::vector<std::string> HiddenUnder(const Rect& part) {
        const Vec3 under = Sight::ToWorld(part.Center());
        Do(fmt::format("spawn Hazards/Dynamite {} {}", under.x, under.y));
        // Long enough for a part that gives way to it to have faded.
        Do("wait 0.5");
        const Value seen = Do("sight");
        std::vector<std::string> parts;
        for (const Value& hidden : seen["underHud"].AsList()) parts.push_back(hidden["part"].AsText());
        return parts;
    }

    /// Hangs from that point of the yard, which stands where the mountain put it.
    void HangInYard(Vec2 point) {
        const Vec2 at = point + InYard();
        Do(fmt::format("hang {} {}", at.x, at.y));
    }

    static Vec2 InYard() { return (*Holder(Manager().SubLevelsInUse()[0]).EachChild().begin()).Position2D(); }

    static std::optional<Rect> CoverOf(const Sight& sight, std::string_view part) {
        const auto found = std::ranges::find(sight.HudCover(), part, &Sight::Cover::name);
        return found != sight.HudCover().end() ? std::optional(found->rect) : std::nullopt;
    }
};

// A notice comes up whenever the climb passes a stage or the best, and stays while the climber looks about at the
// rest he has come to, whether it is up at this moment or not: over the snow below him it hides the holds, and it
// gives way to what was passed and still lies there.
TEST_F(EndlessSightTest, ABannerCoversTheSnowUnderItAtARestAndGivesWayToWhatWasPassed) {
    EnterYard();
    HangInYard({0, 46});
    const Sight resting(Sight::Moment::Resting);
    const std::vector<Sight::Hold> holds = resting.Holds();
    for (const Sight::HudPart& part : Sight::kHudParts) {
        if (part.kind != Sight::HudPart::Kind::Banner) continue;
        const std::optional<Rect> banner = CoverOf(resting, part.path);
        ASSERT_TRUE(banner) << part.path;
        std::vector<bool> free;
        for (const Sight::Hold& hold : holds) {
            if (banner->Contains(hold.tap)) free.push_back(hold.isFree);
        }
        EXPECT_THAT(free, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(false))) << part.path;
    }
    for (const Sight::HudPart& part : Sight::kHudParts) {
        if (part.kind != Sight::HudPart::Kind::Banner) continue;
        const std::optional<Rect> banner = CoverOf(resting, part.path);
        EXPECT_THAT(HiddenUnder(*banner), testing::Not(testing::Contains(part.path)));
    }
}

// The mission counters come up one at a time low in their box, and one that comes up over something gives way to it:
// a counter that is up covers only its own pill, and the rest of the box shows what lies there.
TEST_F(EndlessSightTest, AMissionCounterThatIsUpCoversOnlyItsPillAndNotTheRestOfItsBox) {
    constexpr const char* kCounters = "MissionHud/TopLeft";
    EnterYard();
    HangInYard({0, 46});
    const Ref<UIMissionCounter> counter = Scenes::FindComponent<UIMissionCounter>(Search::IncludeInactive);
    ASSERT_TRUE(counter) << "a mission of the endless climb counts here";
    counter->SetActiveState(true);
    Game().RunFrames(2);
    const Rect box = RectTransform::Of(*Scenes::FindNode(kCounters)).ScreenRect();
    const Rect pill = Graphic::DrawnOnScreen(counter->GetNode());
    ASSERT_GT(pill.Height(), 0) << "the counter is up";
    ASSERT_LT(pill.max.y + pill.Height(), box.max.y) << "there is room for another above it";

    const std::optional<Rect> cover = CoverOf(Sight(Sight::Moment::Resting), kCounters);
    ASSERT_TRUE(cover);
    EXPECT_LE(cover->Height(), pill.Height() + 1) << "the box is " << box.Height() << " high";
}

// The best-height line crosses the mountain at the best so far, where one is saved, and its words cover what they are
// drawn over: here the broad snow above, which is then no way on there.
TEST_F(EndlessSightTest, WhereABestIsSavedTheBestLinesWordsCoverWhatTheyAreDrawnOver) {
    constexpr const char* kWords = "HUD/BestLine/Label";
    EnterYard();
    HangInYard({0, 46});
    EXPECT_FALSE(CoverOf(Sight(), kWords)) << "no best is saved";

    // A best far above, and then the line brought down to below the snow above, as a best there would put it.
    EnterYard(1000);
    HangInYard({0, 46});
    Vec3 line = Manager().m_BestLine->Position();
    line.y = InYard().y + 68;
    Manager().m_BestLine->SetPosition(line);
    Game().RunFrames(2);
    const auto underTheWords = [](const Rect& words) {
        std::vector<bool> free;
        for (const Sight::Hold& hold : Sight().Holds()) {
            if (words.Contains(hold.tap)) free.push_back(hold.isFree);
        }
        return free;
    };
    const std::optional<Rect> words = CoverOf(Sight(), kWords);
    ASSERT_TRUE(words) << "the line is shown";
    EXPECT_THAT(underTheWords(*words), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(false)));

    Scenes::FindNode("HUD/BestLine")->SetActive(false);
    EXPECT_THAT(underTheWords(*words), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(true)));
}

}  // namespace
}  // namespace torvane
