/*
 * Builds a cloud record from a game, converts it to and from a Value, and writes its stored game
 * back into a GameData. The summary is read from the game in memory, while the stored game is
 * taken from the save file first, so the two can describe different moments.
 */
#include "game/core/cloud/CloudData.h"

#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/cloud/CloudDataSaveable.h"
#include "game/core/save/GameData.h"
#include "game/tutorial/TutorialManager.h"

namespace torvane {

CloudData CloudData::SummaryOf(Ref<GameData> gameData) {
    CloudData record{.m_createTimestamp = Global::GetLocalTimeStamp(), .m_tutorialData = GameData::GetTutorialData()};
    if (gameData) {
        record.m_lastCompleteLevel = gameData->m_LastCompletedLevelId;
        record.m_unlockedLevelCount = gameData->GetUnlockedLevelsCount();
    }
    return record;
}

CloudData CloudData::CreateFromGameData(Ref<GameData> gameData) {
    const bool isRunning = P_GameManager::instance && P_GameManager::instance->m_GameDataInitialised;
    const Ref<GameData> runningGame = isRunning ? Global::GameData() : nullptr;
    // Before start-up has finished there is no running game to fall back on, and a null argument
    // then yields a bare summary.
    if (!gameData) gameData = runningGame;

    CloudData record = SummaryOf(gameData);
    if (!gameData) return record;

    record.m_gameDataSaveable = CloudDataSaveable::LoadGameDataSaveable();
    if (!record.m_gameDataSaveable && runningGame)
        record.m_gameDataSaveable = CloudDataSaveable::CreateGameDataSaveable(*runningGame);
    return record;
}

std::optional<CloudData> CloudData::FromValue(const Value& value) {
    const Value& count = value["m_unlockedLevelCount"];
    // A missing count is let through, but one of another kind, such as text, rejects the whole
    // record.
    if (!value.IsMap() || !(count.IsNull() || count.IsInt())) return std::nullopt;

    CloudData record{.m_unlockedLevelCount = count.AsInt(),
                     .m_createTimestamp = value["m_createTimestamp"].AsInt64(),
                     .m_tutorialData = value["m_tutorialData"].AsText()};
    if (const Value& level = value["m_lastCompleteLevel"]; level.IsText()) record.m_lastCompleteLevel = level.AsText();
    if (const Value& game = value["m_gameDataSaveable"]; !game.IsNull()) {
        record.m_gameDataSaveable = GameDataSaveable::FromValue(game);
        // A stored game that is present but malformed spoils the whole record, whereas an absent
        // one is accepted.
        if (!record.m_gameDataSaveable) return std::nullopt;
    }
    return record;
}

Value CloudData::ToValue() const {
    return Value::Map{{"m_lastCompleteLevel", m_lastCompleteLevel},
                      {"m_unlockedLevelCount", m_unlockedLevelCount},
                      {"m_createTimestamp", m_createTimestamp},
                      {"m_tutorialData", m_tutorialData},
                      {"m_gameDataSaveable", m_gameDataSaveable ? m_gameDataSaveable->ToValue() : Value()}};
}

bool CloudData::FlushGameData(GameData& gameData) {
    // The game is filled first, so a failure here leaves the tutorials untouched. Empty tutorial
    // text is skipped and keeps the progress already on the device.
    if (!m_gameDataSaveable || !m_gameDataSaveable->PopulateGameDataFromSaveable(gameData)) return false;
    if (!m_tutorialData.empty()) TutorialManager::UpdateFromOuterSource(m_tutorialData);
    return true;
}

}  // namespace torvane
