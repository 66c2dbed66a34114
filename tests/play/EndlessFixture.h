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

/// Every sub-level of the endless mountains, easy to hard.
inline constexpr const char* kSubLevels[]{
    "EL_Meadow", "EL_Switchback", "EL_TwinFields", "EL_Pasture",  "EL_LongRamp", "EL_Terraces",
    "EL_Saddle", "EL_Spring",     "EL_Gate",       "EL_Pillar",   "EL_Crusts",   "EL_Eaves",
    "EL_Quarry", "EL_Cascades",   "EL_Traverse",   "EL_Lair",     "EL_Chimney",  "EL_SteppingStones",
    "EL_Fangs",  "EL_Glaze",      "EL_Slalom",     "EL_Rockfall", "EL_Ribbon",   "EL_Gauntlet",
};

class EndlessFixture : public PlayTest {
protected:
    static EndlessModeManager& Manager() { return *EndlessModeManager::instance; }
    static PlayerController& Climber() { return *LevelManager::instance->m_Player; }

    /// Asks for an endless level as the map does. What it is made of may be changed before its first sub-levels are
    /// drawn, which is a frame or more after the level's objects exist.
    void EnterEndless(const std::string& levelId, const std::function<void(EndlessLevelSettings&)>& arrange = {}) {
        EnterMap();
        const EndlessModeManager* before = EndlessModeManager::instance.Get();
        Route::RequestLevel(Game(), levelId);
        RunUntil([&] { return EndlessModeManager::instance && EndlessModeManager::instance.Get() != before; });
        const Ref<EndlessLevelSettings> settings = Scenes::FindComponent<EndlessLevelSettings>();
        if (arrange) arrange(*settings);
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

    /// That sub-level alone at the foot of the mountain, mirrored or not, and ready to climb. The one above it is
    /// turned as the mountain drew it, unless `aboveMirrored` says which way.
    void EnterSubLevel(const std::string& sceneName, bool mirrored, std::optional<bool> aboveMirrored = {}) {
        EnterEndless(kEndlessLevel, [&](EndlessLevelSettings& settings) { OnlyThatThenAnother(settings, sceneName); });
        ASSERT_EQ(Manager().SubLevelsInUse().size(), 2u);
        const EndlessSceneNode subLevel = Manager().SubLevelsInUse()[0];
        ASSERT_EQ(subLevel.sceneName, sceneName);
        if (mirrored) {
            // As the mountain mirrors a sub-level, about its foot; the next one then stands on the mirrored top.
            const float topX = TopOf(subLevel).x - (*Holder(subLevel).EachChild().begin()).Position().x;
            for (Node& root : Holder(subLevel).EachChild()) root.SetLocalScale(root.LocalScale() * Vec3(-1, 1, 1));
            for (Node& root : Holder(Manager().SubLevelsInUse()[1]).EachChild())
                root.SetPosition(root.Position() - Vec3(2 * topX, 0, 0));
        }
        // About its own foot, which stands on the top of the one below.
        if (aboveMirrored) {
            for (Node& root : Holder(Manager().SubLevelsInUse()[1]).EachChild()) {
                const Vec3 scale = root.LocalScale();
                root.SetLocalScale({std::abs(scale.x) * (*aboveMirrored ? -1 : 1), scale.y, scale.z});
            }
        }
        Game().RunFrames(2);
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
                spawner->Initialise(objectTemplate, spawner->TargetScene(), type != SpawnerType::Pickup);
            if (!object) throw PlaytestError("{} placed nothing", spawner->GetNode().Name());
            if (const Ref<PickupEndless> pickup = object.As<PickupEndless>())
                pickup->InitialiseItemType(CollectItemType::Low);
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
