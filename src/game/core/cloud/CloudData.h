#pragma once

#include "engine/base/Ref.h"
#include "game/core/save/GameDataSaveable.h"

namespace torvane {

/// The copy of the saved game that the player's account holds, with enough of a summary to tell which is further on.
struct CloudData {
    /// Its stored game is the last one written. Without a game it takes the game manager's.
    static CloudData CreateFromGameData(Ref<GameData> gameData);
    /// All but the stored game.
    static CloudData SummaryOf(Ref<GameData> gameData);

    /// Nothing if a member has the wrong shape.
    static std::optional<CloudData> FromValue(const Value& value);
    Value ToValue() const;

    /// Overwrites the game, and the tutorials' progress. False if there is no stored game to do it with.
    bool FlushGameData(GameData& gameData);

    std::string m_lastCompleteLevel = "0";
    int m_unlockedLevelCount = 0;
    int64_t m_createTimestamp = 0;
    std::string m_tutorialData;
    std::optional<GameDataSaveable> m_gameDataSaveable;
};

}  // namespace torvane
