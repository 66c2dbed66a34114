#pragma once

#include <filesystem>

#include "engine/scene/Sequence.h"
#include "game/core/cloud/CloudData.h"

namespace torvane {

/// Carries the cloud record to and from the publisher's storage, and holds the last one that was downloaded.
class CloudDataSaveable {
public:
    static constexpr char kStorageKey[] = "Torvane_CloudSave";

    // Down

    static void LoadDataToLocal();
    /// It stays so for good if no answer comes.
    static bool IsLoading() { return s_IsLoading; }
    /// Gives up after 10 real seconds.
    static Wait WaitForDownload();
    /// Null if none was downloaded.
    static CloudData* GetLocalCloudData() { return m_localCloudData ? &*m_localCloudData : nullptr; }
    /// Whether a download has told what the cloud holds, be that nothing.
    static bool IsRemoteKnown() { return m_localCloudData || s_RemoteWasEmpty; }
    /// Holds a record of this game, or without one of the game manager's, in place of the downloaded one.
    static void SetM_LocalCloudData(Ref<GameData> curGameData);

    // Up

    static void Submit(Ref<GameData> gameData) { UploadDataToCloud(CloudData::CreateFromGameData(gameData)); }
    static void UploadDataToCloud(const CloudData& data);

    // Stored games

    static std::filesystem::path GameDataSaveablePath();
    static bool IsGameDataExsited();
    /// Nothing if the save file is missing or unreadable.
    static std::optional<GameDataSaveable> LoadGameDataSaveable();
    static GameDataSaveable CreateEmptyGameDataSaveable();
    static GameDataSaveable CreateGameDataSaveable(const GameData& gameData);

    // A file that stands for the cloud while the game is being worked on

    static std::filesystem::path LocalCloudDataPath();
    static void WriteToLocalDataCache(const std::string& data);
    static void LoadCloudForEditor(const std::function<void(const std::string&)>& callback);
    static void SaveCloudForEditor(const std::string& value);

private:
    static void OnGetRawString(const std::string& raw);

    static inline bool s_IsLoading = false;
    static inline bool s_RemoteWasEmpty = false;
    static inline std::optional<CloudData> m_localCloudData;
};

}  // namespace torvane
