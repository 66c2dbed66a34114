/*
 * Starts the game, holds the loaded progress, and writes it back to disk. OnCreate applies the
 * stored settings, then OnStart launches a sequence that loads the save file, merges the cloud
 * copy and sets up the live managers. A save travels from file text to a GameDataSaveable record
 * and on to the GameData that the game plays with; saving takes the same path backwards. The
 * save's version decides whether it is taken as it is, adapted to this build, or left untouched
 * because a later build wrote it. Two flags steer the rest: m_GameDataInitialised opens the static
 * lookups once start-up is done, and m_IsNotReadyForSaving holds back save requests.
 */
#include "game/core/P_GameManager.h"

#include <cerrno>

#include "engine/platform/Application.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/LogViewer.h"
#include "game/core/Constants.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/cloud/CloudDataManager.h"
#include "game/core/cloud/CloudDataSaveable.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/core/save/GameDataSaveable.h"
#include "game/core/save/LegacySaveReader.h"
#include "game/core/save/SaveFile.h"
#include "game/core/util/ScriptLocalization.h"
#include "game/core/util/Util.h"
#include "game/devtools/DebugTools.h"
#include "game/liveops/LiveOpsManager.h"
#include "game/liveops/timers/P_TimerManager.h"
#include "game/missions/MissionData.h"
#include "game/presentation/OptimizeManager.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/services/sdk/P_PelqoSDKManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/notices/UIMessageBox.h"
#include "game/world/pickups/InGamePickupVO.h"
#include "game/world/rescue/Rescue.h"

namespace torvane {
namespace {

namespace fs = std::filesystem;

constexpr auto kMenuScene = "StartScene";
constexpr auto kFirstZoneId = "1001";
/// The last version whose saves did not say what they were.
constexpr auto kUnstampedVersion = "1.2.0";

// Scaled seconds. The second keeps converting the game and writing the file in different frames.
constexpr float kSaveMergeSeconds = 0.5f;
constexpr float kSaveStepSeconds = 0.1f;

/// What the player is told of a save that the system would not write, by the system's reason.
constexpr std::pair<int, std::string_view> kSaveFailureReasons[]{
    {ENOSPC, "SaveFailed_DiskFull"}, {EDQUOT, "SaveFailed_DiskFull"}, {EACCES, "SaveFailed_NoAccess"},
    {EPERM, "SaveFailed_NoAccess"},  {EROFS, "SaveFailed_NoAccess"},
};

// Compares the bare number of the error with the errno values of the table, and the first match
// wins. A reason outside the table still reaches the player, as the system's own message set into
// a translated sentence.
std::string SaveFailureReason(std::error_code error) {
    for (const auto& [reason, term] : kSaveFailureReasons) {
        if (error.value() == reason) return Global::Translate(std::string(term));
    }
    return FormatText(Global::Translate("SaveFailed_Other"), error.message());
}

// Developer stopwatches
constexpr auto kCreationWatch = "P_GameManager Awake";
constexpr auto kStartUpWatch = "CR_StarDataGameInitialise";
constexpr auto kLoadWatch = "LoadAllDataFromFile";
constexpr auto kVerifyWatch = "VerifyAndSetupGameData";

// A version as numbers, so that 1.10.0 ranks above 1.9.5, which a comparison of the texts would
// get wrong.
struct Version {
    static std::optional<Version> Parse(std::string_view text) {
        std::vector<std::string> parts = Split(text, '.');
        parts.resize(3);
        const std::optional<int> major = ParseInt(parts[0]), minor = ParseInt(parts[1]), patch = ParseInt(parts[2]);
        if (!major || !minor || !patch) return std::nullopt;
        return Version{{*major, *minor}, *patch};
    }

    // The defaulted comparison goes through the members in the order of their declaration, so
    // release has to stay ahead of patch.
    auto operator<=>(const Version&) const = default;

    // Major and minor, kept apart from the patch because JugdingVersionNumIsUp also compares the
    // release alone.
    std::pair<int, int> release;
    int patch = 0;
};

/// One of the numbers in a text such as "3_true_20270115".
std::optional<int> NumberField(std::string_view text, size_t index) {
    // The index counts from zero: in the example above, 0 gives 3 and 2 gives 20270115. Field 1 is
    // a word, and an index past the end finds no field, so neither gives a number.
    const std::vector<std::string> fields = Split(text, '_');
    return index < fields.size() ? ParseInt(fields[index]) : std::nullopt;
}

// Completes the zone and opens the next one with its first level, so that the player can go on
// from there. After the last zone there is no next one, and m_LastUnlockedZoneId stays as it was.
void GiveWholeZone(GameData& game, ZoneData& zone) {
    zone.m_Status = ZoneStatus::Completed;
    zone.m_ShowNews = true;
    game.UnLockAllLevel(zone.m_ZoneId);
    if (const Ref<ZoneData> next = game.GetNextZone(zone.m_ZoneId)) {
        next->m_Status = ZoneStatus::Playable;
        game.UnLockFirstLevel(next->m_ZoneId);
        game.m_LastUnlockedZoneId = next->m_ZoneId;
    }
}

}  // namespace

REGISTER_COMPONENT(P_GameManager);

void P_GameManager::Describe(Type<P_GameManager>& type) {
    type.Required("m_BuildVersion", &P_GameManager::m_BuildVersion);
    type.Required("m_BuildNumber", &P_GameManager::m_BuildNumber);
    type.Required("m_BuildAndVersionNumber", &P_GameManager::m_BuildAndVersionNumber);
    type.Required("m_TutorialVersion", &P_GameManager::m_TutorialVersion);
    type.Field("m_FullReleaseBuild", &P_GameManager::m_FullReleaseBuild);
    type.Field("m_FullDebugLogging", &P_GameManager::m_FullDebugLogging);
    type.Field("m_LogViewer", &P_GameManager::m_LogViewer);
    type.Field("m_LogReceiver", &P_GameManager::m_LogReceiver);
    type.State("m_GameDataInitialised", &P_GameManager::m_GameDataInitialised);
    type.State("m_FreshStart", &P_GameManager::m_FreshStart);
    type.State("m_LanguageCode", &P_GameManager::m_LanguageCode);
    type.Operation("SaveAllDataRequest", &P_GameManager::SaveAllDataRequest);
    type.Operation("SetLanguage", &P_GameManager::SetLanguage);
    type.Operation("LoadMainMenu", &P_GameManager::LoadMainMenu);
}

P_GameManager::P_GameManager() : m_BuildVersion(Application::Version()) {}
P_GameManager::~P_GameManager() = default;

// Starting

void P_GameManager::OnCreate() {
    DebugTools::StartWatch(kCreationWatch);
    // The first manager stays. A later one takes its whole node down and returns before it touches
    // the settings, the UI or the SDK.
    if (instance) {
        SetEnabled(false);
        return Destroy(GetNode());
    }
    instance = this;
    // The loaded game belongs to this component, and without this it would go with the scene that
    // created it.
    GetNode().KeepAcrossScenes();
    Log::Info("Running awake for Game Manager. Build and version number: {}", m_BuildAndVersionNumber);

    // The two texts are joined without a separator, so one of them has to bring it.
    m_MainSaveDataFileName = Application::DataFolder().string() + Constants::m_SaveDataFileName;
    InitialiseStoredPrefs();
    UIRoot::Setup();
    // The log stays up during start-up. ToggleReporter flips it at the end of that, which hides it
    // again.
    if (!m_FullReleaseBuild) ShowLog(true);
    DebugTools::StopWatch(kCreationWatch);

    P_PelqoSDKManager::GetInstance().Run();
    P_PelqoSDKManager::GetInstance().OnInitClick();
}

// These settings live in the preferences and not in the saved game, so they can be applied before
// a save is loaded. On a first launch the defaults given here are used: no power saving, the
// language of the localization, and full volume.
void P_GameManager::InitialiseStoredPrefs() {
    SetPowerSavingMode(Util::GetPrefOrCreateIfNotExist(Constants::m_StoredPrefsPowerSaving, 0) != 0);
    SetLanguage(Util::GetPrefOrCreateIfNotExist(Constants::m_StoredPrefsLanguage, Localization::LanguageCode()));
    Log::Info("Current language using for player prefs and game is: {}", Localization::LanguageCode());

    // The sound manager starts at full volume, and need not be woken to be told so.
    m_VolumeSound = Util::GetPrefOrCreateIfNotExist(Constants::m_StoredPrefsSoundVolume, 1.0f);
    if (m_VolumeSound != 1) SetSoundVolume(m_VolumeSound);
    m_VolumeMusic = Util::GetPrefOrCreateIfNotExist(Constants::m_StoredPrefsMusicVolume, 1.0f);
    if (m_VolumeMusic != 1) SetMusicVolume(m_VolumeMusic);
}

void P_GameManager::OnStart() {
    GlobalEvents::OnLevelExitFromCompletion.Subscribe(this, &P_GameManager::HandleEventLevelExitFromCompletion);
    GlobalEvents::OnLevelExitFromPauseMenu.Subscribe(this, &P_GameManager::HandleEventLevelExitFromPauseMenu);
    GlobalEvents::OnMainMenuReady.Subscribe(this, &P_GameManager::TellOfUnreadableSave);
    GlobalEvents::OnMainMenuReady.Subscribe(this, [this] {
        // While this is set, a failed save is reported at once. A failure during a level waits for
        // this event, which then reports it.
        m_MapIsUp = true;
        TellOfFailedSave();
    });
    GlobalEvents::OnLeavingMainMenu.Subscribe(this, [this] { m_MapIsUp = false; });
    P_PelqoSDKManager::GetInstance().Initialize();
    // Started last, so that the handlers above are in place before the start-up does its work.
    StartSequence(CR_StarDataGameInitialise());
}

// The order matters: the tutorials and the saved game read the tables, and the online parameters and the timers read
// the saved game, which the cloud copy may yet replace.
Sequence P_GameManager::CR_StarDataGameInitialise() {
    const auto lap = [](const char* tag) { DebugTools::StartWatch(kStartUpWatch, tag); };

    lap("Rescue");
    // Objects that already exist are kept; this check and the two like it below build just what is
    // lacking.
    if (!Rescue::instance) Rescue::Setup();
    lap("Global");
    co_await EndOfFrame();
    if (!Global::instance) co_await Global::Setup();
    lap("TutorialManager");
    co_await EndOfFrame();
    if (!TutorialManager::Instance) {
        TutorialManager::Setup(*this);
        co_await EndOfFrame();
    }

    lap("LoadAllDataFromFile");
    // If the save comes from a later build, CheckGameDataUpdate stops the sequences of this
    // component in here, this one among them. The steps below then do not run, and
    // m_GameDataInitialised stays false.
    co_await LoadAllDataFromFile();
    lap("Login");
    co_await EndOfFrame();
    co_await CR_DownloadCloudCopy();
    co_await CR_MergeCloudCopy();

    lap("LiveOpsManager");
    co_await EndOfFrame();
    co_await EndOfFrame();
    LiveOpsManager::Setup(*this);
    co_await EndOfFrame();
    lap("TimerManager");
    P_TimerManager::Setup(*this);
    lap("SendEvent");
    co_await EndOfFrame();

    // GetLevelData still answers null at this point, because the flag that it checks is set two
    // waits further down.
    SendEventGameDataInitialised();
    co_await EndOfFrame();
    co_await NextFrame();
    // From here on GetLevelData and CommunityUnlockExternal do their work, and OnAppQuit completes
    // a pending save.
    m_GameDataInitialised = true;
    lap("Others");
    ToggleReporter();
    AnalyticsEvent_GameSessionStarted();
    co_await NextFrame();
    DebugTools::StopWatch(kStartUpWatch);
}

Sequence P_GameManager::CR_DownloadCloudCopy() {
    CloudDataManager::SetupOnGameStart(*this, [](bool loggedIn) {
        if (!loggedIn) return;
        Log::Info(">>>> CloudDataManager => Login Reslut: {}", BoolToText(loggedIn));
        CloudDataSaveable::LoadDataToLocal();
    });
    // Waits one frame even when no login is pending, and then for as long as the login is
    // unanswered.
    do co_await NextFrame();
    while (CloudDataManager::IsWaitingForLogin());

    DebugTools::StartWatch(kStartUpWatch, "CloudData");
    co_await CloudDataSaveable::WaitForDownload();
    // The wait above can end with the download still running. That is no reason to stop: start-up
    // goes on with what is there.
    if (CloudDataSaveable::IsLoading()) Log::Warning("CloudDataManager Loading Timeout!");
}

// Returns without touching the local game when there is no cloud record, when the cloud is off, or
// when the record is damaged or comes from a later build. In the last case CheckGameDataUpdate has
// already blocked saving and shown the version notice.
Sequence P_GameManager::CR_MergeCloudCopy() {
    CloudData* record = CloudDataSaveable::GetLocalCloudData();
    if (!record || !CloudDataManager::Enabled() || !record->m_gameDataSaveable) co_return;

    // Lives in the frame of this sequence, so the pointers to it below are good because both calls
    // are awaited. It is filled for a record of an earlier release; for one of the same release it
    // stays blank and unused.
    GameData cloudCopy;
    const std::optional<VersionType> version = CheckGameDataUpdate(*record->m_gameDataSaveable, cloudCopy, true);
    if (!version) Log::Warning("The cloud copy of the saved game is damaged, and is ignored");
    if (!version || version == VersionType::Updata) co_return;

    if (version == VersionType::compatibility) {
        co_await VerifyAndSetupGameData(false, &cloudCopy);
        co_await VersionCompatibilityMethod(&cloudCopy, true);
    }
    // Comes after the adapted copy has been put back as the local cloud data, so that the decision
    // is made on the adapted state. If the cloud data is taken, the game has to be matched to this
    // build's tables again.
    if (CloudDataManager::ValidateCloudData(m_GameData.get())) co_await VerifyAndSetupGameData(false);
}

// In a full release the log objects are destroyed. In other builds the viewer's state is flipped
// and the receiver follows it; without a viewer nothing changes.
void P_GameManager::ToggleReporter() {
    if (m_FullReleaseBuild) {
        Destroy(m_LogViewer);
        Destroy(m_LogReceiver);
    } else if (m_LogViewer) {
        ShowLog(!m_LogViewer->IsEnabled());
    }
}

void P_GameManager::ShowLog(bool show) {
    if (m_LogViewer) m_LogViewer->SetEnabled(show);
    if (m_LogReceiver) m_LogReceiver->SetEnabled(show);
}

// Loading

Sequence P_GameManager::LoadAllDataFromFile() {
    DebugTools::StartWatch(kLoadWatch, "LoadFile");
    std::optional<VersionType> version;
    if (std::error_code ignored; fs::exists(m_MainSaveDataFileName, ignored)) {
        co_await CR_ReadSaveFile();
        m_GameData = std::make_unique<GameData>();
        // Without a record, or with one that the check refuses, version stays empty. That leads to
        // the same new game as a missing file, but the file is first moved out of the way.
        if (m_GameDataSaveable) version = CheckGameDataUpdate(*m_GameDataSaveable, *m_GameData, false);
        if (!version) SetUnreadableSaveAside();
    } else {
        Log::Info("File: {} does not exist. Generating new game data from scratch.", m_MainSaveDataFileName);
    }
    // This leaves just the load. It is StopAllSequences in CheckGameDataUpdate that ends the
    // start-up waiting for it.
    if (version == VersionType::Updata) co_return;

    if (!version) {
        BeginNewGame();
    } else if (version == VersionType::compatibility) {
        // The zones and levels must match this build's tables before VersionCompatibilityMethod
        // looks for the player's last zone in them. The pass further down then runs over the
        // result once more.
        co_await VerifyAndSetupGameData(false);
        co_await VersionCompatibilityMethod(m_GameData.get(), false);
    }
    co_await NextFrame();
    DebugTools::StartWatch(kLoadWatch, "Verify");
    co_await VerifyAndSetupGameData(/*createNewData=*/!version);
    DebugTools::StopWatch(kLoadWatch);
}

Sequence P_GameManager::CR_ReadSaveFile() {
    // A file that cannot be read, or is above the size limit, counts as empty text. If neither
    // reader makes a record of the text, m_GameDataSaveable is not set here, and
    // LoadAllDataFromFile goes by that.
    const std::string text = Files::Read(m_MainSaveDataFileName, DataFiles::kLargestFileBytes).value_or("");
    std::optional<GameDataSaveable> record = Util::ReadObject<GameDataSaveable>(text);
    // A file of JSON with something wrong in it is a save of this form, and the reader has said what is wrong.
    if (!record && !Util::HoldsJson(text)) {
        Log::Info("File exists but unable to read it, try to load binary format");
        co_await NextFrame();
        record = LegacySaveReader::Read(text);
    }
    if (record) m_GameDataSaveable = std::make_unique<GameDataSaveable>(std::move(*record));
    co_await NextFrame();
}

void P_GameManager::SetUnreadableSaveAside() {
    Log::Info("File exists but unable to read it, create new GameData");
    std::error_code error;
    std::string keptName;
    // Takes the first free number, so that an earlier kept save is not overwritten: with
    // ".unreadable1" present, this one becomes ".unreadable2". The test for an empty name makes
    // the first round run.
    for (int number = 1; keptName.empty() || fs::exists(keptName, error); ++number)
        keptName = fmt::format("{}.unreadable{}", m_MainSaveDataFileName, number);

    // A rename, not a copy, so that the usual name is free for the new game's file.
    fs::rename(m_MainSaveDataFileName, keptName, error);
    if (error) return Log::Error("The unreadable save could not be kept as {}: {}", keptName, error.message());
    Log::Warning("The unreadable save is kept as {}", keptName);
    // Set after the rename has worked, since this name is what makes TellOfUnreadableSave speak.
    // The folder is left out, as the text is for the player.
    m_UnreadableSaveKeptAs = fs::path(keptName).filename().string();
}

// Once, on the map, where the player sees that their progress is gone.
void P_GameManager::TellOfUnreadableSave() {
    // The name is emptied while the message is being built, so the next visit to the map ends
    // here.
    if (m_UnreadableSaveKeptAs.empty()) return;
    UIRoot::ShowSubMenu<UIMessageBox>(UIMessageBox::MessageParam{
        .type = UIMessageBox::MessageType::Waring,
        .message =
            FormatText(Global::Translate("MessageBox_UnreadableSave"), std::exchange(m_UnreadableSaveKeptAs, {})),
        .warningBtn1ClosePanel = true,
    });
}

// Replaces the game and its record together, so that nothing of a damaged record stays behind.
// Both are blank afterwards, and the caller has to run VerifyAndSetupGameData with createNewData
// set before the game is used.
void P_GameManager::BeginNewGame() {
    m_FreshStart = true;
    m_GameData = std::make_unique<GameData>();
    m_GameDataSaveable = std::make_unique<GameDataSaveable>();
}

// Judges a record by its version and then by its completeness, and unpacks it into "to" where the
// caller needs that. An empty result means that the record cannot be used; Updata means that a
// later build wrote it.
std::optional<P_GameManager::VersionType> P_GameManager::CheckGameDataUpdate(GameDataSaveable& from, GameData& to,
                                                                             bool IsCloud) {
    const Value& core = from.m_CoreVariablesDict;
    // A record without a version counts as 1.2.0. A 1.2.4 build takes it as Normal, while a 1.3.0
    // build adapts it as a save of an earlier release.
    const std::string saveVersion =
        core.Has(GameDataSaveable::kVersionKey) ? core[GameDataSaveable::kVersionKey].ToText() : kUnstampedVersion;
    const std::optional<VersionType> version = JugdingVersionNumIsUp(saveVersion, m_BuildVersion);
    if (!version) {
        Log::Warning("The saved game cannot be read: its {} \"{}\" is no version", GameDataSaveable::kVersionKey,
                     saveVersion);
        return std::nullopt;
    }

    // Asked before whether it is complete, since a later build may lay its record out differently.
    if (version == VersionType::Updata) {
        // Has to come before the flag is set: a save still in its first wait would set the flag
        // back to false on waking, and then write over the newer file.
        StopAllSequences();
        m_IsNotReadyForSaving = true;  // for good: nothing of this build's may be written over it
        UIRoot::Instance->ShowUiVersionTipGo(saveVersion);
        return version;
    }
    if (const std::string_view missing = from.MissingMember(); !missing.empty()) {
        Log::Warning("The saved game cannot be read: it has no {}", missing);
        return std::nullopt;
    }

    // A cloud record of the same release is not unpacked, because CR_MergeCloudCopy needs nothing
    // but the verdict on it.
    if (version == VersionType::compatibility || !IsCloud) from.PopulateGameDataFromSaveable(to);
    return version;
}

std::optional<P_GameManager::VersionType> P_GameManager::JugdingVersionNumIsUp(std::string_view SaveVersion,
                                                                               std::string_view AppVersion) {
    if (SaveVersion.empty()) return VersionType::compatibility;
    if (SaveVersion == AppVersion) return VersionType::Normal;

    const std::optional<Version> save = Version::Parse(SaveVersion), app = Version::Parse(AppVersion);
    if (!save || !app) return std::nullopt;
    if (*save > *app) return VersionType::Updata;
    return save->release < app->release ? VersionType::compatibility : VersionType::Normal;
}

// Fits a game to the tables of this build, spread over several frames. Without CurGamedata it
// works on the manager's own game. createNewData is meant for that one alone, since the record
// filled at the end is m_GameDataSaveable.
Sequence P_GameManager::VerifyAndSetupGameData(bool createNewData, Ref<GameData> CurGamedata) {
    const Ref<GameData> game = CurGamedata ? CurGamedata : m_GameData.get();
    // Names the coming step for the stopwatch and hands back a wait of one frame, which the caller
    // must co_await for the work to be spread out.
    const auto step = [](const char* tag) {
        DebugTools::StartWatch(kVerifyWatch, tag);
        return NextFrame();
    };

    DebugTools::StartWatch(kVerifyWatch);
    if (createNewData) game->SetDefaults();
    co_await step("Zones");
    game->MatchZonesToTable();
    co_await step("Levels");
    game->MatchLevelsToTable(createNewData);
    co_await step("Collections");
    game->MatchCollectionsToTable(createNewData);
    co_await step("Members");
    game->MatchMembersToTable(createNewData);
    co_await step("Missions");
    // Missions that came with the save are kept, and with them the player's progress.
    if (!game->m_MissionData) game->m_MissionData = std::make_unique<MissionData>(MissionData::GetDefaultValue());
    DebugTools::StartWatch(kVerifyWatch, "Status");
    game->VerifyStatus();
    co_await step("Saveable");
    if (createNewData) {
        m_GameDataSaveable->Initialise(game.Get());
        co_await NextFrame();
    }
    DebugTools::StopWatch(kVerifyWatch);
}

// A new release may have rebuilt the levels of the zone that the player was in, so they are given all of it.
Sequence P_GameManager::VersionCompatibilityMethod(Ref<GameData> newEmptyGameData, bool isCloud) {
    const Ref<ZoneData> zone = newEmptyGameData->GetLastPlayableZoneData();
    // A player who has not opened the first level of the zone is given nothing.
    if (zone && newEmptyGameData->FirstLevelIsUnLock(zone->m_ZoneId)) {
        GiveWholeZone(*newEmptyGameData, *zone);
        co_await EndOfFrame();
        // The cloud copy goes back to the local cloud data, where CR_MergeCloudCopy has it judged
        // next. The local game is queued for writing, which happens after the wait in
        // CR_SaveAllDataToFile.
        isCloud ? CloudDataSaveable::SetM_LocalCloudData(newEmptyGameData) : SaveAllDataRequest();
    }
    co_await NextFrame();
}

// Saving

void P_GameManager::SaveAllDataRequest() {
    // A request during the first wait of a save is dropped without loss, because that save reads
    // the game after the wait: three calls within half a second give one write. The handle is kept
    // for OnAppQuit.
    if (!m_IsNotReadyForSaving && GetNode().IsActive()) m_LatestSave = StartSequence(CR_SaveAllDataToFile());
}

Sequence P_GameManager::CR_SaveAllDataToFile() {
    if (m_RunningInEditorTestMode)
        co_return Log::Warning("Running a single game level directly in editor so not saving any values");

    m_IsNotReadyForSaving = true;
    co_await Seconds(kSaveMergeSeconds);
    // Opened before the game is read, so that a change made after the conversion below can start a
    // save of its own. Opened later, the request for such a change would be dropped and the change
    // would stay out of the file.
    m_IsNotReadyForSaving = false;
    if (!m_GameData || !m_GameDataSaveable) co_return;

    // The file keeps whole seconds. The fraction left over counts towards the next save, or saves that came less
    // than a second apart would stop the play time altogether.
    const float playTime = GetTotalLifeTimePlayTime();
    // With 100 seconds stored and 12.7 gone by since, playTime is 112.7. The save keeps 112, and
    // the clock mark is set 0.7 seconds back, so the total still comes to 112.7. The total must be
    // read before either value changes, as it is made from both.
    m_GameData->m_TotalLifeTimePlayTimeLastSave = static_cast<int>(playTime);
    m_TimeLastSavedGame = Clock::RealTime() - (playTime - std::floor(playTime));
    // Marks the game as this build's, so that the next load does not take it for an old save and
    // give away a zone again.
    m_GameData->m_GameVersion = m_BuildVersion;
    // If the conversion fails, the file on disk stays as it was.
    if (!m_GameDataSaveable->StoreGameDataToSaveable(m_GameData.get())) co_return;
    co_await Seconds(kSaveStepSeconds);

    if (const std::error_code error = Util::WriteObjectToFile(m_MainSaveDataFileName, *m_GameDataSaveable)) {
        m_SaveFailure = error;
        // Away from the map the error is just remembered; the OnMainMenuReady handler tells of it
        // later.
        if (m_MapIsUp) TellOfFailedSave();
        co_return;
    }
    // Both are reset, so that a new failure after a good save is told again.
    m_SaveFailure = {};
    m_SaveFailureTold = false;
    co_await Seconds(kSaveStepSeconds);
    // Raised after the write has succeeded, so listeners can rely on the file being there.
    GlobalEvents::OnGameDataSaved.Raise(*m_GameData);
}

// Once, on the map, until a save works again: from then on the game shows more than it keeps, and the player must know.
void P_GameManager::TellOfFailedSave() {
    // Without a failure the exchange is not evaluated, so a visit to the map on a good day does
    // not use up the one message.
    if (!m_SaveFailure || std::exchange(m_SaveFailureTold, true)) return;
    UIRoot::ShowSubMenu<UIMessageBox>(UIMessageBox::MessageParam{
        .type = UIMessageBox::MessageType::Waring,
        .message = FormatText(Global::Translate("MessageBox_SaveFailed"), SaveFailureReason(m_SaveFailure)),
        .warningBtn1ClosePanel = true,
    });
}

void P_GameManager::OnAppQuit() {
    // During the start-up the game may be only half loaded, and the file on disk is as good.
    if (!m_GameDataInitialised) return;
    // The disk may have room again by now.
    if (m_SaveFailure) SaveAllDataRequest();
    // A save asked for shortly before may still be in its waits, and no later frame will bring it
    // to its end.
    m_LatestSave.Finish();
}

// Needs a loaded game. The seconds since the last save are added to the whole seconds that it
// stored.
float P_GameManager::GetTotalLifeTimePlayTime() const {
    return GetTimeElapsedSinceLastSave() + static_cast<float>(m_GameData->m_TotalLifeTimePlayTimeLastSave);
}

// Settings

void P_GameManager::SetPowerSavingMode(bool active) {
    m_PowerSavingMode = active ? 1 : 0;
    Preferences::SetInt(Constants::m_StoredPrefsPowerSaving, m_PowerSavingMode);
    OptimizeManager::SetPowerSavingMode(active);
}

void P_GameManager::SetLanguage(const std::string& languageCode) {
    // Choosing the current language again writes no preference and raises no event.
    if (languageCode == m_LanguageCode) return;

    m_LanguageCode = languageCode;
    Preferences::SetString(Constants::m_StoredPrefsLanguage, languageCode);
    Preferences::Save();
    if (!Localization::FindLanguage(languageCode))
        return Log::Error("Trying to change language to: {} but it doesn't exist in localization manager",
                          languageCode);

    Log::Info("Chaning language to: {}", languageCode);
    // Set before the event, so that listeners fetch their texts in the new language.
    Localization::SetLanguage(languageCode);
    GlobalEvents::OnLanguageChange.Raise(languageCode);
}

void P_GameManager::SetSoundVolume(float volume) {
    Preferences::SetFloat(Constants::m_StoredPrefsSoundVolume, volume);
    SoundManager::Instance().ChangeFXVolume(volume);
    m_VolumeSound = volume;
}

void P_GameManager::SetMusicVolume(float volume) {
    Preferences::SetFloat(Constants::m_StoredPrefsMusicVolume, volume);
    SoundManager::Instance().ChangeMusicVolume(volume);
    m_VolumeMusic = volume;
}

// Scenes

void P_GameManager::LoadMainMenu() {
    UIRoot::LoadNewSceneByName(kMenuScene, true);
}

void P_GameManager::LoadNormalGameLevel(const std::string& levelId) {
    // Taken before the load begins, so the loading time is part of what is measured from here.
    m_TimeLastLevelLoaded = Clock::Time();
    UIRoot::LoadNewSceneById(levelId, true);
}

void P_GameManager::DebugLoadStartSceneNoFade() {
    Util::LoadNewScene(kMenuScene, /*additive=*/false, /*asyncLoad=*/false);
}

bool P_GameManager::AreWeInTheMainMenu() {
    return UIRoot::CurrentSceneName() == kMenuScene;
}

// Outside a level there is nothing to slow down or stop the game, so time runs at its normal rate.
float P_GameManager::GetTimeScale() {
    return LevelManager::instance ? LevelManager::instance->GetTimeScale() : 1;
}

void P_GameManager::HandleEventLevelExitFromCompletion() {
    if (!LevelManager::instance) {
        Log::Error("Trying to do an analytics event from exiting the level yet there is no level manager existing");
    } else if (LevelManager::instance->m_GameMode == GameMode::Endless) {
        AnalyticsEvent_ExitEndlessMode();
    }
    // Reached without a level manager too, so that the player is not stuck in the level. The event
    // above has to come first, as it reads the level that is about to be left.
    LoadMainMenu();
}

void P_GameManager::QuitLevelWithoutFinishing(bool fromPauseMenu) {
    AnalyticsEvent_QuitLevelWithoutFinishing(fromPauseMenu);
    LoadMainMenu();
}

// Analytics

void P_GameManager::AnalyticsEvent_GameSessionStarted() const {
    const GameData& game = *m_GameData;
    P_AnalyticsManager::MiscEvent("GameSessionStarted",
                                  {{"GameBuildVersionNumber", m_BuildAndVersionNumber},
                                   {"NumPermanentStarsCollected", game.m_NumPermanentPickupsCollected},
                                   {"NumCoinEarningAdsWatched", game.m_NumCoinEarningAdsWatched},
                                   {"NumTimesLoadedChallengeLevel", game.m_NumTimesLoadedAnyChallengeLevel},
                                   {"NumRecoveriesOfferedEver", game.m_NumRecoveriesOfferedEver},
                                   {"NumRecoveriesTakenEver", game.m_NumRecoveriesTakenEver},
                                   {"NumTimesOpenedShopScreen", game.m_NumTimesOpenedShopScreen}});
}

// Uses the level manager unchecked, so the caller must make sure that there is one, as
// HandleEventLevelExitFromCompletion does.
void P_GameManager::AnalyticsEvent_ExitEndlessMode() const {
    const GameData& game = *m_GameData;
    const LevelManager& level = *LevelManager::instance;
    P_AnalyticsManager::LevelEventEndless(
        "ExitEndlessLevelMode", {{"NumPermanentStarsCollected", game.m_NumPermanentPickupsCollected},
                                 {"NumTimesAttemptedEndlessMountain", game.m_NumTimesAttemptedEndlessMountain},
                                 {"NumTimesLoadedChallengeLevel", game.m_NumTimesLoadedAnyChallengeLevel},
                                 {"NumCoinEarningAdsWatched", game.m_NumCoinEarningAdsWatched},
                                 {"NumRecoveriesOffered", level.m_NumRecoveriesOfferedThisLevel},
                                 {"NumRecoveriesTaken", level.m_NumRecoveriesTakenThisLevel},
                                 {"AverageFPS", OptimizeManager::GetAverageFPS()},
                                 {"TimeSinceLoadedEndlessMode", GetTimeSinceLoadedLastGameLevel()}});
}

void P_GameManager::AnalyticsEvent_QuitLevelWithoutFinishing(bool fromPauseMenu) const {
    const Ref<LevelData> record = LevelManager::CurrentLevelData();
    if (!record) {
        Log::Error("Running quit level analytic event yet there is no level manager!");
        return Log::Error("Analytics could not find level name key in DB. Name: {}", UIRoot::CurrentSceneName());
    }
    // Endless mode has an event of its own, sent when HandleEventLevelExitFromCompletion runs.
    if (LevelManager::instance->m_GameMode == GameMode::Endless) return;

    P_AnalyticsManager::LevelEvent("QuitLevelWithoutFinishingNormal",
                                   {{"FromPauseMenu", fromPauseMenu},
                                    {"LastPointGrappleConnected", Codec<Vec2>::Write(m_LastPlaceConnectedGrappleTo)},
                                    {"NumDeaths", record->m_NumTimesFailed},
                                    {"NumRecoveries", LevelManager::instance->m_NumRecoveriesTakenThisLevel},
                                    {"TimeSinceLoadedLevel", GetTimeSinceLoadedLastGameLevel()}},
                                   record);
}

// Progress

Ref<LevelData> P_GameManager::GetLevelData(const std::string& levelId) {
    // Null means either that start-up is not finished or that the id is unknown. Callers have to
    // allow for both; the two lookups below answer false and 0.
    if (!instance || !instance->m_GameDataInitialised) return {};
    const auto* record = instance->m_GameData->m_LevelDataDict.Find(levelId);
    return record ? record->get() : nullptr;
}

bool P_GameManager::IsAllPickupCollected(const std::string& levelId) {
    const Ref<LevelData> record = GetLevelData(levelId);
    return record && record->IsAllPickupCollected();
}

float P_GameManager::GetBestClimbMeter(const std::string& levelId) {
    const Ref<LevelData> record = GetLevelData(levelId);
    return record ? static_cast<float>(record->m_BestClimbMeters) : 0;
}

void P_GameManager::CommunityUnlockExternal(const std::string& id, bool isUnlocked) {
    if (!instance || !instance->m_GameDataInitialised)
        return Log::Info("GameData is not ready!! Can't unlock unit {0}", id);
    const InGamePickupVO pickup = InGamePickupVO::Create(id);
    if (pickup.type == PickupType::Unknown) return Log::Info("Item id is wrong. can't find {0}", id);

    for (const std::string& levelId : pickup.linkedLevelIds) {
        if (const Ref<LevelData> record = GetLevelData(levelId)) {
            // The linked position counts from one and the pickups of a level from zero, so
            // position 3 is pickup 2.
            record->SetPickupCollected(pickup.linkedLevelPosIndex - 1, isUnlocked);
            // Several linked levels ask for several saves, but the requests of one loop fall into
            // the same wait and end in one write.
            instance->SaveAllDataRequest();
        }
    }
}

std::string P_GameManager::GetPeakNameOfLastLevelUnlocked() const {
    const std::string& levelId = m_GameData->m_LastUnlockedLevelId;
    // Finds nothing during start-up as well as for an unknown id. The name of the first zone then
    // stands in, and a fixed text if that zone is missing too.
    if (const Ref<LevelData> level = GetLevelData(levelId))
        return ScriptLocalization::Get(m_GameData->GetZoneData(level->m_ZoneId)->m_ZoneName);

    if (const Ref<ZoneData> first = m_GameData->GetZoneData(kFirstZoneId)) {
        Log::Info(
            "Cannot get last unlocked level data from last unlocked level: {}, assuming we are on the first peak "
            "named: {}",
            levelId, first->m_ZoneName);
        return ScriptLocalization::Get(first->m_ZoneName);
    }
    Log::Error("Zone data is null, can't get name of first zone");
    return ScriptLocalization::Get(Constants::m_NoCurrentZone);
}

std::string P_GameManager::m_DailyLandingTime() const {
    // A stored text without an underscore does not have the form of a marker and is read as never
    // landed.
    return Contains(m_GameData->m_DailyLandingTime, "_") ? m_GameData->m_DailyLandingTime : GameData::kNeverLanded;
}

void P_GameManager::SetDailyLandingTime(const std::string& marker) {
    // The marker starts with the number of its day. One without an underscore, or whose first
    // field is no number, is ignored below.
    const std::optional<int> day = Contains(marker, "_") ? NumberField(marker, 0) : std::nullopt;
    const int storedDay = NumberField(m_DailyLandingTime(), 0).value_or(0);
    // A marker of an earlier day cannot replace a later one. One of the same day is stored, but
    // leaves the sign-in as it is.
    if (!day || *day < storedDay) return;

    m_GameData->m_DailyLandingTime = marker;
    // A new day also makes the sign-in reward due again.
    std::string& signIn = m_GameData->m_DailyLoginNum;
    // The third field of the sign-in text is the day it was last taken. With "3_true_8" and a step
    // from day 8 to day 9 it becomes "3_false_8", while a text that already holds day 9 is left
    // alone. If the field is missing, the new day stands in for it, so the test fails and nothing
    // changes.
    if (*day > storedDay && NumberField(signIn, 2).value_or(*day) < *day) {
        signIn = ReplaceAll(signIn, "true", "false");
        GlobalEvents::OnMenuSizeChanged.Raise();  // the map's sign-in button shows its mark again
    }
}

// For developers

void P_GameManager::DebugClearAllLevelProgress() {
    BeginNewGame();
    // Run in one go and not over several frames, so that no other code meets the half-filled game.
    RunToEnd(VerifyAndSetupGameData(true));
    // The settings are deleted along with the progress. Those already in memory, such as the
    // language and the volumes, stay in force until the next launch.
    Preferences::DeleteAll();
    Preferences::Save();
    SaveAllDataRequest();
}

void P_GameManager::CreateTempGameData() {
    Log::Info(
        "There is no ZoneManager. This is likely because we have just loaded a level directly in editor rather than "
        "from start scene. Making fake values");
    m_GameData->SetDefaults();
    (m_GameData->m_Zones["0"] = std::make_unique<ZoneData>())->SetStaticData("0", "FakeZoneForEditor");
    // Makes CR_SaveAllDataToFile leave before it writes, so that these made-up values do not
    // replace a real save.
    m_RunningInEditorTestMode = true;
}

void P_GameManager::CheckLoadedData() const {
    constexpr auto kLikelyReason = "probably we loaded the level directly in editor without any previous save data";
    if (!m_GameData) return Log::Error("No gamedata exists - {}", kLikelyReason);
    if (m_GameData->m_LevelDataDict.empty()) return Log::Error("m_LevelDataDict is null - {}", kLikelyReason);
    if (m_GameData->m_Zones.empty()) Log::Warning("m_GameData.m_Zones is null - {}", kLikelyReason);
    // The checks above run in any case; the full listing below needs the debug logging flag.
    if (!m_FullDebugLogging) return;

    for (int position = 0; const auto& [id, level] : m_GameData->m_LevelDataDict) {
        Log::Info("Level: {} Name is: {} Completed status is: {}, pickups collected is: {}, num times completed: {}",
                  position++, level->m_LevelName, EnumName(level->m_Status), level->GetNumPickupsCollected(),
                  level->m_NumTimesCompletedLevel);
    }
    for (const auto& [id, zone] : m_GameData->m_Zones)
        Log::Info("Zone id : {0}, name : {1}, completed status is: {2}", id, zone->m_ZoneName,
                  EnumName(zone->m_Status));

    if (!m_GameData->m_MissionData) return Log::Info("<color=red>m_GameData.m_MissionData is Null</color>");
    for (const auto& mission : m_GameData->m_MissionData->m_ChallengeMission)
        Log::Info("-- Mission Item: [{0}],   value: [{1}]", mission->id, mission->currentValue);
}

// Removes just the file. The loaded game stays in memory, and the next save creates the file
// again.
void P_GameManager::DeleteSaveFile() {
    Log::Info("Deleting save file: {}", m_MainSaveDataFileName);
    if (const std::error_code error = Files::Remove(m_MainSaveDataFileName))
        Log::Error("The save file could not be deleted: {}", error.message());
}

}  // namespace torvane
