/*
 * Requests the cloud text, parses it into the one held record, sends records up, and makes stored
 * games from the save file or from a game in memory. A download starts in LoadDataToLocal and ends
 * in OnGetRawString, which lowers the loading flag that WaitForDownload polls. All of this state
 * is static and shared by every caller.
 */
#include "game/core/cloud/CloudDataSaveable.h"

#include "engine/platform/Application.h"
#include "engine/platform/DataFiles.h"
#include "game/core/Constants.h"
#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/save/GameData.h"
#include "game/core/save/SaveFile.h"
#include "game/services/sdk/P_PelqoSDKManager.h"

namespace torvane {
namespace {

constexpr auto kLocalFileName = "Torvane_CloudSave.cloud";
constexpr float kDownloadPatienceSeconds = 10;

}  // namespace

void CloudDataSaveable::LoadDataToLocal() {
    Log::Info("CloudDataSaveable Loading Start");
    // Raised before the request, so that an answer arriving within the call can lower it again.
    s_IsLoading = true;
    P_PelqoSDKManager::LoadToCloud(kStorageKey, OnGetRawString);
}

void CloudDataSaveable::OnGetRawString(const std::string& raw) {
    s_RemoteWasEmpty = raw.empty();
    // Empty text leaves a record held earlier in place. If parsing yields nothing, the held record
    // is dropped and IsRemoteKnown answers false, which keeps SubmitCloudData from writing over
    // what it could not read.
    if (!raw.empty()) m_localCloudData = Util::ReadObject<CloudData>(raw);
    s_IsLoading = false;
}

Wait CloudDataSaveable::WaitForDownload() {
    const float deadline = Clock::RealTime() + kDownloadPatienceSeconds;
    // The deadline is captured by value because the condition outlives this call. A wait begun at
    // 100 seconds ends by 110, and running out of time leaves s_IsLoading set.
    return Until([deadline] { return !s_IsLoading || Clock::RealTime() >= deadline; });
}

void CloudDataSaveable::SetM_LocalCloudData(Ref<GameData> curGameData) {
    if (!curGameData) curGameData = Global::GameData();
    m_localCloudData = CloudData::SummaryOf(curGameData);
    if (!curGameData) return;

    // The stamp goes on the caller's game itself, before the record is made from it. From here on
    // a game manager must exist.
    curGameData->m_GameVersion = P_GameManager::instance->m_BuildVersion;
    m_localCloudData->m_gameDataSaveable = CreateGameDataSaveable(*curGameData);
}

void CloudDataSaveable::UploadDataToCloud(const CloudData& data) {
    P_PelqoSDKManager::SaveToCloud(kStorageKey, Util::ToJson(data, /*base64=*/true));
    Log::Info("Cloud Data Uploaded");
}

std::filesystem::path CloudDataSaveable::GameDataSaveablePath() {
    return Application::DataFolder().string() + Constants::m_SaveDataFileName;
}

bool CloudDataSaveable::IsGameDataExsited() {
    std::error_code ignored;
    // An error while looking counts as a missing file instead of throwing.
    return std::filesystem::exists(GameDataSaveablePath(), ignored);
}

std::optional<GameDataSaveable> CloudDataSaveable::LoadGameDataSaveable() {
    return IsGameDataExsited() ? Util::ReadObjectFromFile<GameDataSaveable>(GameDataSaveablePath()) : std::nullopt;
}

GameDataSaveable CloudDataSaveable::CreateEmptyGameDataSaveable() {
    GameData newGame;
    newGame.SetDefaults();
    newGame.MatchZonesToTable();
    newGame.MatchLevelsToTable(true);
    newGame.MatchCollectionsToTable(true);
    newGame.MatchMembersToTable(true);
    GameDataSaveable record;
    // The game is matched to the tables before this, so the record starts from their full set of
    // entries. Initialise must not keep the pointer, as newGame ends with this function.
    record.Initialise(&newGame);
    return record;
}

GameDataSaveable CloudDataSaveable::CreateGameDataSaveable(const GameData& gameData) {
    GameDataSaveable record = CreateEmptyGameDataSaveable();
    // An incomplete record is never taken for a game, where an empty one would be.
    return record.StoreGameDataToSaveable(&gameData) ? record : GameDataSaveable();
}

std::filesystem::path CloudDataSaveable::LocalCloudDataPath() {
    return Application::DataFolder() / kLocalFileName;
}

void CloudDataSaveable::WriteToLocalDataCache(const std::string& data) {
    // Only a successful write drops the held record; empty data or a failed write leaves it as it
    // was.
    if (!data.empty() && DataFiles::Write(kLocalFileName, data)) m_localCloudData.reset();
}

void CloudDataSaveable::LoadCloudForEditor(const std::function<void(const std::string&)>& callback) {
    // A file that cannot be read is passed on as empty text, which OnGetRawString would take for
    // an empty cloud.
    callback(DataFiles::Read(kLocalFileName).value_or(""));
}

void CloudDataSaveable::SaveCloudForEditor(const std::string& value) {
    std::ignore = DataFiles::Write(kLocalFileName, value);
}

}  // namespace torvane
