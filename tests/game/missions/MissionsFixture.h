/*
 * Gives mission tests a saved game whose mission table they fill themselves. A test first puts
 * rows in the global table, then holds missions by id, picks the mode, and raises action events
 * that move the held missions on. The two managers are static instances set up by hand, so their
 * lifetime follows the fixture.
 */
#pragma once

#include "game/core/GameMode.h"
#include "game/core/GlobalEvents.h"
#include "game/core/level/LevelManager.h"
#include "game/missions/MissionConfig.h"
#include "game/missions/MissionData.h"
#include "game/missions/P_MissionManager.h"
#include "game/missions/UserMissionItem.h"
#include "support/SavedGameTest.h"

namespace torvane {

/// A new game with a mission table of the test's own, and a level manager asleep, to say which mode is played.
class MissionsTest : public SavedGameTest {
public:
    // Each node is switched off before its component is added, so neither manager is ever added to
    // an active node.
    MissionsTest() {
        const Ref<Node> sleeper = Node::Create("Level");
        sleeper->SetActive(false);
        LevelManager::instance = sleeper->AddComponent<LevelManager>();
        const Ref<Node> missions = Node::Create("Missions");
        missions->SetActive(false);
        P_MissionManager::instance = missions->AddComponent<P_MissionManager>();
    }
    // The pointers are static, so without this the next test would start with managers left over
    // from this one.
    ~MissionsTest() override {
        LevelManager::instance = nullptr;
        P_MissionManager::instance = nullptr;
    }

    /// Targets 5, 10 and 20 and rewards 10, 20 and 40, by difficulty.
    static MissionConfigItem Row(std::string id, ActionType action,
                                 MissionCatalog catalog = MissionCatalog::Accumulative,
                                 MissionPoolType pool = MissionPoolType::Common,
                                 MissionType type = MissionType::Challenge) {
        MissionConfigItem row{.id = std::move(id), .type = type, .catalog = catalog, .poolType = pool};
        row.SetActionType(action);
        row.easyValue = 5;
        row.mediumValue = 10;
        row.hardValue = 20;
        row.easyReward = 10;
        row.mediumReward = 20;
        row.hardReward = 40;
        return row;
    }

    // Swaps the whole table, so references to earlier rows must not be used afterwards.
    static void UseMissions(std::vector<MissionConfigItem> rows, int slots = 3) {
        MissionConfig table;
        table.activeChallengeCount = slots;
        table.missions = std::move(rows);
        Global::MissionConfig() = std::move(table);
    }

    static MissionData& Missions() { return *Game().m_MissionData; }

    // The list owns the mission through a unique_ptr, so the returned reference stays good while
    // further missions are held.
    static UserMissionItem& Hold(std::string_view id, MissionDifficultyLevel level = MissionDifficultyLevel::Easy) {
        auto& mission = Missions().m_ChallengeMission.emplace_back(std::make_unique<UserMissionItem>(id));
        mission->SetDifficultyLevel(level);
        return *mission;
    }

    static void Play(GameMode mode) { LevelManager::instance->m_GameMode = mode; }
    static void Raise(ActionType action, float amount = 1) { GlobalEvents::OnActionEvent.Raise(action, amount); }
};

}  // namespace torvane
