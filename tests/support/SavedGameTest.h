#pragma once

#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/GameConfig.h"
#include "game/core/save/GameData.h"
#include "support/EngineTest.h"

namespace torvane {

/// The shipped tables and a new game, without the game's start-up: the game manager is there, but asleep.
class SavedGameTest : public EngineTest {
public:
    SavedGameTest() {
        Global::didInitOnce = false;
        RunToEnd(Global::Setup());
        const Ref<Node> sleeper = Node::Create("GameManager");
        sleeper->SetActive(false);
        sleeper->KeepAcrossScenes();
        P_GameManager::instance = sleeper->AddComponent<P_GameManager>();
        StartNewGame();
    }

    /// Call it again after changing the rows of a table.
    static void StartNewGame() {
        P_GameManager::instance->m_GameData = std::make_unique<GameData>();
        Game().SetDefaults();
        Game().MatchZonesToTable();
        Game().MatchLevelsToTable(true);
        Game().MatchCollectionsToTable(true);
        Game().MatchMembersToTable(true);
        Game().VerifyStatus();
        P_GameManager::instance->m_GameDataInitialised = true;
    }

    /// Starts a new game that has only these levels.
    static void UseLevels(std::vector<LevelConfigItem> levels) {
        Global::LevelConfig().levels = std::move(levels);
        StartNewGame();
    }

    static GameData& Game() { return *Global::GameData(); }
    static LevelData& Level(std::string_view id) { return *Game().GetLevelData(id); }
    static ZoneData& Zone(std::string_view id) { return *Game().GetZoneData(id); }
};

}  // namespace torvane
