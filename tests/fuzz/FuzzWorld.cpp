/*
 * Builds the one game that all inputs of a fuzzing process share, and holds the checks that turn a
 * broken promise into an abort. StartGame makes the world on its first call and has to come before
 * anything that needs the tables or the game manager. PlayFrom then acts out one launch on a
 * record, and CheckKeepsItsGame compares the results of two such launches.
 */
#include "fuzz/FuzzWorld.h"

#include <cstdio>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Sequence.h"
#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/save/GameData.h"
#include "game/core/save/GameDataSaveable.h"
#include "game/core/save/SaveFile.h"
#include "game/core/util/TextUtil.h"
#include "game/missions/MissionData.h"
#include "support/TempFolder.h"

namespace torvane::Fuzz {
namespace {

void FailOnFault(const LogLine& line) {
    if (line.level == LogLevel::Fault) Fail(line.text);
}

/// Lives until the process ends: the fuzzer never returns from its loop.
struct World {
    // The members below are built before this body runs, so the engine is up and a fault during
    // the set-up already ends the run.
    World() {
        Log::SetConsoleLevel(LogLevel::Fault);
        Random() = RandomStream(1);
        Resources::AddFolder(TORVANE_TABLES);
        Global::didInitOnce = false;
        RunToEnd(Global::Setup());
        Check(Global::Config() != nullptr, "the tables did not load from " TORVANE_TABLES);

        const Ref<Node> sleeper = Node::Create("GameManager");
        // The node is switched off before the manager is added, and its instance and game data are
        // filled in by hand.
        sleeper->SetActive(false);
        sleeper->KeepAcrossScenes();
        P_GameManager::instance = sleeper->AddComponent<P_GameManager>();
        P_GameManager::instance->m_GameData = std::make_unique<GameData>();
        GameData& game = *P_GameManager::instance->m_GameData;
        game.SetDefaults();
        game.MatchZonesToTable();
        game.MatchLevelsToTable(true);
        game.MatchCollectionsToTable(true);
        game.MatchMembersToTable(true);
        game.VerifyStatus();
        P_GameManager::instance->m_GameDataInitialised = true;
    }

    // The order of these three matters: the engine needs the folder's path, and they are destroyed
    // in reverse.
    TempFolder dataFolder;
    Engine engine{{.dataFolder = dataFolder.Path()}};
    LogListener faults{FailOnFault};
};

}  // namespace

void StartGame() {
    static World world;
}

void Fail(std::string_view what) {
    // A string_view need not end in a null, hence the explicit length.
    std::fprintf(stderr, "FINDING: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

void CheckSame(std::string_view first, std::string_view second, std::string_view what) {
    if (first != second) Fail(fmt::format("{}:\n  {}\n  {}", what, first, second));
}

std::string AsStored(std::string_view bytes) {
    // No Base64 text can start with a brace, so a stored record is never wrapped twice.
    return bytes.starts_with('{') ? Util::ToBase64String(bytes) : std::string(bytes);
}

std::optional<std::string> PlayFrom(GameDataSaveable& record) {
    // An incomplete record is no finding, only an input with nothing to play.
    if (!record.IsComplete()) return std::nullopt;
    GameData game;
    if (!record.PopulateGameDataFromSaveable(game)) return std::nullopt;
    // What a launch does next with a game that it has read.
    game.MatchZonesToTable();
    game.MatchLevelsToTable(false);
    game.MatchCollectionsToTable(false);
    game.MatchMembersToTable(false);
    // A record may come without missions; they are filled in before the status is verified.
    if (!game.m_MissionData) game.m_MissionData = std::make_unique<MissionData>(MissionData::GetDefaultValue());
    game.VerifyStatus();
    Check(record.StoreGameDataToSaveable(&game), "a game that was read could not be stored");
    return Util::ToJson(record, true);
}

// Takes a copy, because PlayFrom stores the game back into its record. The first launch may change
// what it reads, such as by matching it to the tables, so the input itself is not compared; a
// second launch must change nothing more.
void CheckKeepsItsGame(GameDataSaveable record) {
    const std::optional<std::string> first = PlayFrom(record);
    if (!first) return;
    std::optional<GameDataSaveable> again = Util::ReadObject<GameDataSaveable>(*first);
    Check(again.has_value(), "a stored game could not be read back");
    const std::optional<std::string> second = PlayFrom(*again);
    Check(second.has_value(), "a stored game read back too incomplete to play");
    CheckSame(*first, *second, "a game changed between two launches");
}

}  // namespace torvane::Fuzz
