// An endless mountain to play on, built as a test needs it.
#pragma once

#include "engine/scene/Scenes.h"
#include "game/climber/PlayerController.h"
#include "game/core/level/LevelManager.h"
#include "game/endless/EndlessEndMarker.h"
#include "game/endless/EndlessLevelSettings.h"
#include "game/endless/EndlessModeManager.h"
#include "game/endless/EndlessSpawnerManager.h"
#include "game/endless/Spawner.h"
#include "game/world/pickups/PickupEndless.h"
#include "play/PlayTest.h"
#include "playtest/Route.h"

namespace torvane {

/// The endless level that tests climb, unless they need another.
inline constexpr char kEndlessLevel[] = "100209";
/// The climb of the summer festival, on the same mountain, which lets a player pack gadgets.
inline constexpr char kSummerFestivalLevel[] = "100003";

/// Every sub-level of the endless mountains, easy to hard.
inline constexpr const char* kSubLevels[]{
    "EL_Meadow", "EL_Switchback", "EL_TwinFields", "EL_Pasture",  "EL_LongRamp", "EL_Terraces",
    "EL_Saddle", "EL_Spring",     "EL_Gate",       "EL_Pillar",   "EL_Crusts",   "EL_Eaves",
    "EL_Quarry", "EL_Cascades",   "EL_Traverse",   "EL_Lair",     "EL_Chimney",  "EL_SteppingStones",
    "EL_Fangs",  "EL_Glaze",      "EL_Slalom",     "EL_Rockfall", "EL_Ribbon",   "EL_Gauntlet",
};

/// So many of them, from the first, make the set that a climb deals its first sub-level from.
inline constexpr std::size_t kFirstSetSize = 8;

class EndlessFixture : public PlayTest {
protected:
    static EndlessModeManager& Manager() { return *EndlessModeManager::instance; }
    static PlayerController& Climber() { return *LevelManager::instance->m_Player; }

    /// How a climb of the endless mountain is played: as the map's endless climb, or as the climb of a seasonal event
    /// that is on, which scatters its keepsakes, larger than coins, and where a player who has every gadget packs them
    /// all, so that their row is up along the foot of the screen.
    enum class Climb { Endless, EventWithEveryGadget };

    /// Asks for an endless level as the map does, the festival's climb with the festival on. What it is made of may be
    /// changed before its first sub-levels are drawn, which is a frame or more after the level's objects exist.
    void EnterEndless(const std::string& levelId, const std::function<void(EndlessLevelSettings&)>& arrange = {},
                      Climb climb = Climb::Endless) {
        const bool packs = climb == Climb::EventWithEveryGadget;
        if (packs) RunSummerFestival();
        EnterMap();
        if (packs) Route::GiveEveryGadget();
        // Told apart by reference, not by address: the manager that comes may be made where the last one stood.
        const Ref<EndlessModeManager> before = EndlessModeManager::instance;
        Route::RequestLevel(Game(), levelId);
        RunUntil([&] { return EndlessModeManager::instance && EndlessModeManager::instance != before; });
        const Ref<EndlessLevelSettings> settings = Scenes::FindComponent<EndlessLevelSettings>();
        if (arrange) arrange(*settings);
        if (packs) Route::PackEveryGadget(Game());
        Route::ToFirstShot(Game());
    }

    /// Builds the mountain of that sub-level with one other above it, to climb on to.
    static void OnlyThatThenAnother(EndlessLevelSettings& settings, const std::string& sceneName) {
        const std::string next = sceneName == kSubLevels[0] ? kSubLevels[1] : kSubLevels[0];
        std::vector<std::string> all;
        for (EndlessLevelSet& set : settings.GetEndlessLevelDifficultySets()) {
            const bool isFirst = all.empty();
            all.insert(all.end(), set.m_LevelNames.begin(), set.m_LevelNames.end());
            // The first stage deals from the first set, and then, that set being used up, any free name.
            set.m_LevelNames = {isFirst ? sceneName : next};
        }
        EXPECT_THAT(all, testing::Contains(sceneName)) << "the endless levels use it";
    }

    /// The sets that a climb deals its sub-levels from, one entry for each, in turn: every stage's, and the last
    /// stage's once more, as it is played for ever.
    static std::vector<int> SetsInTurn(const EndlessLevelSettings& settings) {
        std::vector<int> sets;
        const std::span<const EndlessStage> stages = settings.GetEndlessLevelStages();
        const auto deal = [&](const EndlessStage& stage) {
            for (const EndlessLevelConfig& config : stage.m_EndlessLevelConfigs)
                sets.insert(sets.end(), config.m_NumLevelsToSpawn, config.m_SetToSpawnFromIndex);
        };
        std::ranges::for_each(stages, deal);
        if (!stages.empty()) deal(stages.back());
        return sets;
    }

    /// Builds the mountain of that sub-level as a climb stacks it, on another sub-level and below a third: where its
    /// set is first dealt above another sub-level, from the sets dealt just before and after it. Each set's names are
    /// taken in the order of `kSubLevels`, and one as far along its own set as the one judged is along its set, or the
    /// next where that is taken, so that every sub-level is the one above in one case or another.
    static void AsAClimbStacksIt(EndlessLevelSettings& settings, const std::string& sceneName) {
        const std::span<EndlessLevelSet> sets = settings.GetEndlessLevelDifficultySets();
        // The set is shuffled as it is read, so its names are taken in a fixed order.
        const auto inOrder = [&](const EndlessLevelSet& set) {
            std::vector<std::string> names;
            for (const char* name : kSubLevels) {
                if (std::ranges::count(set.m_LevelNames, name) > 0) names.emplace_back(name);
            }
            return names;
        };
        const auto own = std::ranges::find_if(
            sets, [&](const EndlessLevelSet& set) { return std::ranges::count(set.m_LevelNames, sceneName) > 0; });
        ASSERT_NE(own, sets.end()) << "the endless levels use " << sceneName;
        ASSERT_GE(sets.size(), 3u) << "the mountain deals from three sets";
        const int set = static_cast<int>(own - sets.begin());
        const std::vector<int> turns = SetsInTurn(settings);
        std::size_t turn = 1;
        while (turn + 1 < turns.size() && turns[turn] != set) ++turn;
        ASSERT_LT(turn + 1, turns.size()) << "no climb deals " << sceneName << " on another sub-level";

        const std::vector<std::string> names = inOrder(*own);
        const auto at = std::ranges::find(names, sceneName) - names.begin();
        const auto nth = [&](int from, std::ptrdiff_t step) {
            const std::vector<std::string> those = inOrder(sets[from]);
            return those[(at + step + std::ssize(those)) % std::ssize(those)];
        };
        const int below = turns[turn - 1], above = turns[turn + 1];
        const std::string stack[]{nth(below, below == set ? -1 : 0), sceneName,
                                  nth(above, above == set || above == below ? 1 : 0)};
        ASSERT_EQ(std::set<std::string>(std::begin(stack), std::end(stack)).size(), 3u) << "three apart";
        // The first stage deals twice from the first set, and then, that set being used up, the first free name of
        // any set: one name in each set gives them in the order of the sets.
        for (int index = 0; EndlessLevelSet & each : sets) {
            each.m_LevelNames.clear();
            if (index < std::ssize(stack)) each.m_LevelNames = {stack[index]};
            ++index;
        }
    }

    /// Where a sub-level stands on the mountain: at its foot, on the start piece, as the first that a climb deals; or
    /// in a climb, on one sub-level and below another.
    enum class Standing { AtTheFoot, InAClimb };

    /// That sub-level, mirrored or not, where it stands, and ready to climb, with one other above it. The one above is
    /// turned as the mountain drew it, unless `aboveMirrored` says which way; the one below, in a climb, stands as the
    /// mountain drew it.
    void EnterSubLevel(const std::string& sceneName, bool mirrored, std::optional<bool> aboveMirrored = {},
                       Standing standing = Standing::AtTheFoot, Climb climb = Climb::Endless) {
        EnterEndless(
            climb == Climb::Endless ? kEndlessLevel : kSummerFestivalLevel,
            [&](EndlessLevelSettings& settings) {
                if (standing == Standing::AtTheFoot) {
                    OnlyThatThenAnother(settings, sceneName);
                } else {
                    AsAClimbStacksIt(settings, sceneName);
                }
            },
            climb);
        const int judged = standing == Standing::AtTheFoot ? 0 : 1;
        ASSERT_EQ(Manager().SubLevelsInUse().size(), judged + 2u);
        ASSERT_EQ(Judged().sceneName, sceneName);
        Turn(judged, mirrored);
        if (aboveMirrored) Turn(judged + 1, *aboveMirrored);
        Game().RunFrames(2);
    }

    /// The sub-level entered by `EnterSubLevel`: the one below the top of the mountain.
    static const EndlessSceneNode& Judged() {
        const std::span<const EndlessSceneNode> inUse = Manager().SubLevelsInUse();
        return inUse[inUse.size() - 2];
    }

    /// Where the judged sub-level stands, from its foot to its top.
    static std::pair<float, float> JudgedHeights() {
        const std::span<const EndlessSceneNode> inUse = Manager().SubLevelsInUse();
        const float top = TopOf(Judged()).y;
        return {inUse.size() > 2 ? TopOf(inUse[inUse.size() - 3]).y : -kInfinity, top};
    }

    /// Turns that sub-level about its own foot, which stands on the top of the one below, as the mountain mirrors
    /// one; those above it then stand on its new top.
    static void Turn(int index, bool mirrored) {
        const std::span<const EndlessSceneNode> inUse = Manager().SubLevelsInUse();
        Node& holder = Holder(inUse[index]);
        const Node& first = *holder.EachChild().begin();
        if ((first.LocalScale().x < 0) == mirrored) return;
        const float shift = 2 * (first.Position().x - TopOf(inUse[index]).x);
        for (Node& root : holder.EachChild()) root.SetLocalScale(root.LocalScale() * Vec3(-1, 1, 1));
        for (std::size_t above = index + 1; above < inUse.size(); ++above) {
            for (Node& root : Holder(inUse[above]).EachChild()) root.SetPosition(root.Position() + Vec3(shift, 0, 0));
        }
    }

    /// How far the bot must climb to be past the top of the first sub-level.
    float HeightPastFirstSubLevel() {
        return TopOf(Manager().SubLevelsInUse()[0]).y - Climber().GetNode().Position().y + 8;
    }

    /// Fills every spawn point of the sub-levels in use, as one climb or another fills each: the mountain places a few
    /// hazards in each sub-level, and a pickup every so many points. Gives how many were filled.
    int FillEverySpawnPoint(bool withPickups = true) {
        const EndlessSpawnerManager& spawning = *EndlessSpawnerManager::Instance;
        int filled = 0;
        for (const Ref<Spawner>& spawner : Scenes::FindComponents<Spawner>()) {
            const SpawnerType type = spawner->GetSpawnerType();
            if (type == SpawnerType::Pickup && !withPickups) continue;
            const Ref<SceneObject> objectTemplate = spawning.GetTemplate(type);
            if (!objectTemplate) throw PlaytestError("nothing to place for a {}", EnumName(type));
            const Ref<SceneObject> object =
                type == SpawnerType::Pickup
                    ? spawning.PlacePickup(*spawner, spawner->TargetScene(), CollectItemType::Low)
                    : spawner->Initialise(objectTemplate, spawner->TargetScene(), true);
            if (!object) throw PlaytestError("{} placed nothing", spawner->GetNode().Name());
            ++filled;
        }
        if (withPickups) Game().RunFrames(2);
        return filled;
    }

    static Node& Holder(const EndlessSceneNode& subLevel) {
        return *Scenes::FindNode("EndlessSubLevels/" + subLevel.sceneName);
    }

    static Vec3 TopOf(const EndlessSceneNode& subLevel) {
        return Holder(subLevel).GetComponentInChildren<EndlessEndMarker>(Search::IncludeInactive)->GetNode().Position();
    }
};

/// A sub-level's name, and whether it is mirrored.
using SubLevelCase = std::tuple<const char*, bool>;

inline auto EverySubLevelBothWays() {
    return testing::Combine(testing::ValuesIn(kSubLevels), testing::Bool());
}

inline std::string SubLevelCaseName(const testing::TestParamInfo<SubLevelCase>& info) {
    return fmt::format("{}{}", std::get<0>(info.param), std::get<1>(info.param) ? "_Mirrored" : "");
}

}  // namespace torvane
