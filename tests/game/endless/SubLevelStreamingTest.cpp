#include <map>

#include "game/endless/EndlessEndMarker.h"
#include "game/endless/SubLevelCache.h"
#include "game/endless/SubLevelPicker.h"
#include "support/EngineTest.h"

namespace torvane {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

EndlessStage StageOf(std::vector<EndlessLevelConfig> configs) {
    return {.m_EndlessLevelConfigs = std::move(configs)};
}

std::vector<EndlessSceneNode> InUse(std::initializer_list<const char*> names) {
    std::vector<EndlessSceneNode> nodes;
    for (const char* name : names) nodes.push_back({.index = static_cast<int>(nodes.size()), .sceneName = name});
    return nodes;
}

using SubLevelPickerTest = SceneTest;

TEST_F(SubLevelPickerTest, ACutSetIsDealtFromItsStartAgain) {
    std::vector<EndlessLevelSet> sets{{.m_LevelNames = {"A", "B", "C", "D"}}};
    const std::vector stages{StageOf({{.m_SetToSpawnFromIndex = 0, .m_NumLevelsToSpawn = 5}})};
    SubLevelPicker picker(sets, stages);
    for (int draw = 0; draw < 3; ++draw) ASSERT_TRUE(picker.GetNextUniqueScene({}));

    picker.ApplyCacheQuota(2);
    ASSERT_EQ(sets[0].m_LevelNames.size(), 2u);
    for (int draw = 0; draw < 4; ++draw) {
        const std::optional<std::string> name = picker.GetNextUniqueScene({});
        ASSERT_TRUE(name);
        EXPECT_THAT(sets[0].m_LevelNames, Contains(*name));
    }
}

TEST_F(SubLevelPickerTest, StagesAreDrawnInTurnAndAnnouncedAsTheyArePlayed) {
    std::vector<EndlessLevelSet> sets{{.m_LevelNames = {"A1", "A2"}},
                                      {.m_LevelNames = {"B1", "B2", "B3"}},
                                      {.m_LevelNames = {"C1", "C2", "C3", "C4"}},
                                      {.m_LevelNames = {"Z"}}};
    // The first entry of the first stage gives one name even though it asks for none; later empty ones give none.
    const std::vector stages{
        StageOf({{.m_SetToSpawnFromIndex = 3}, {.m_NumLevelsToSpawn = 2}}),
        StageOf({{.m_SetToSpawnFromIndex = 1, .m_NumLevelsToSpawn = 3}}),
        StageOf({{.m_SetToSpawnFromIndex = 3}, {.m_SetToSpawnFromIndex = 2, .m_NumLevelsToSpawn = 4}})};
    SubLevelPicker picker(sets, stages);

    std::string drawnFrom;
    std::map<int, int> announced;  // load -> stage
    for (int load = 1; load <= 19; ++load) {
        const std::optional<std::string> name = picker.GetNextUniqueScene({});
        ASSERT_TRUE(name);
        drawnFrom += name->front();
        ASSERT_EQ(picker.LastStageUsed(), &stages[drawnFrom.back() == 'B' ? 1 : drawnFrom.back() == 'C' ? 2 : 0]);
        if (picker.UpdateStageProgress(load - 1)) announced[load] = picker.GetNumStagesPlayedUpTo();
    }
    EXPECT_EQ(drawnFrom, "ZAABBBCCCCCCCCCCCCC");
    // A stage is announced once more sub-levels have been played than the stages before it ask for; once the
    // stages are used up, every fifth load of the repeating last one (its entry asks for four) counts as another.
    EXPECT_THAT(announced, testing::ElementsAre(testing::Pair(4, 1), testing::Pair(7, 2), testing::Pair(14, 3),
                                                testing::Pair(19, 4)));
}

/// Whatever is wrong with the sets, a draw ends: with a name that is not in use, or with none once there is none.
TEST_F(SubLevelPickerTest, BrokenSetsGiveAFreeNameOrNoneAndSayWhy) {
    struct Case {
        const char* what;
        std::vector<std::vector<std::string>> names;
        std::vector<EndlessStage> stages;
        std::optional<std::string> first;
    };
    const std::vector<Case> cases{
        {"every name of the stage's set in use", {{"A", "B"}, {"Free"}}, {StageOf({{0, 3}})}, "Free"},
        {"an empty set", {{}, {"Free"}}, {StageOf({{0, 3}})}, "Free"},
        {"a set that does not exist", {{"Free"}}, {StageOf({{7, 3}})}, "Free"},
        {"a last stage that asks for none", {{"Free"}}, {StageOf({{0, 1}}), StageOf({{0, 0}})}, "Free"},
        {"nothing at all", {{}}, {StageOf({{0, 1}})}, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        std::vector<EndlessLevelSet> sets;
        for (const auto& names : test.names) sets.push_back({.m_LevelNames = names});
        SubLevelPicker picker(sets, test.stages);
        const std::vector<EndlessSceneNode> inUse = InUse({"A", "B"});

        EXPECT_EQ(picker.GetNextUniqueScene(inUse), test.first);
        // Later draws may run dry, but must end, and never give a name in use.
        for (int draw = 0; draw < 12; ++draw) {
            const std::optional<std::string> name = picker.GetNextUniqueScene(inUse);
            if (name) EXPECT_THAT((std::vector<std::string>{"A", "B"}), Not(Contains(*name)));
        }
        EXPECT_THAT(TakeLog(LogLevel::Error), Not(IsEmpty()));
    }
}

/// Runs the cache's sequences, as the endless manager does.
class Streamer final : public Component {};

class SubLevelCacheTest : public EngineTest {
protected:
    void SetUp() override { m_Cache.Open(60); }

    void Run(Sequence sequence) { m_Streamer->StartSequence(std::move(sequence)); }

    /// Asks for the sub-level as placing it does, and looks at what it was given.
    Sequence CR_TakeWhole(std::string sceneName, bool& whole) {
        co_await m_Cache.GetCacheScene(sceneName, true);
        const Ref<Node> holder = m_Cache.Holder(sceneName);
        whole = holder && holder->ChildCount() == 2 &&
                holder->GetComponentInChildren<EndlessEndMarker>(Search::IncludeInactive);
    }

    SubLevelCache m_Cache;
    Ref<Streamer> m_Streamer = Node::Create("Streamer")->AddComponent<Streamer>();
};

TEST_F(SubLevelCacheTest, AskingForALoadInFlightWaitsForAllOfIt) {
    Run(m_Cache.GetCacheScene("EL_Meadow", false));
    // Until the background load has begun to move the sub-level's roots across.
    for (int frame = 0; frame < 600 && !m_Cache.Holder("EL_Meadow"); ++frame) RunFrames();
    ASSERT_TRUE(m_Cache.Holder("EL_Meadow"));
    ASSERT_LT(m_Cache.Holder("EL_Meadow")->ChildCount(), 2) << "the roots are moved a frame apart";

    bool whole = false;
    Run(CR_TakeWhole("EL_Meadow", whole));
    RunSeconds(3);
    EXPECT_TRUE(whole) << "both roots of the sub-level, its end marker among them";
    EXPECT_FALSE(Scenes::FindScene("EL_Meadow")) << "the emptied scene is unloaded";
}

TEST_F(SubLevelCacheTest, AFailedLoadLeavesNoHolder) {
    Run(m_Cache.GetCacheScene("EL_Nowhere", true));
    RunSeconds(1);
    EXPECT_FALSE(m_Cache.Holder("EL_Nowhere"));
    EXPECT_THAT(TakeLog(LogLevel::Error), Contains(AllOf(HasSubstr("Scene load failed"), HasSubstr("EL_Nowhere"))));
}

}  // namespace
}  // namespace torvane
