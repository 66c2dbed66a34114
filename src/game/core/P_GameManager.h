#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class GameData;
class GameDataSaveable;
class LevelData;
class LogReceiver;
class LogViewer;

/// Starts the game, owns the saved game and the player's settings, and carries them from scene to scene.
class P_GameManager final : public Component {
public:
    /// How a save stands to this build.
    enum class VersionType {
        Normal,
        /// It is from a newer build, and must be left alone.
        Updata,
        /// It is older by more than a patch, and is migrated.
        compatibility,
    };

    static void Describe(Type<P_GameManager>& type);
    P_GameManager();
    ~P_GameManager() override;

    static inline Ref<P_GameManager> instance;
    /// Raised two frames before m_GameDataInitialised is set.
    static inline Event<> OnGameDataInitialised;
    /// The run began in a level instead of the first scene, and saves nothing.
    static inline bool m_RunningInEditorTestMode = false;

    // The build

    static bool IsFullReleaseBuild() { return !instance || instance->m_FullReleaseBuild; }
    void SetDebugMode(bool isDebug) { m_FullReleaseBuild = !isDebug; }
    const std::string& GetBuildAndVersionNumber() const { return m_BuildAndVersionNumber; }
    std::string m_VersionCode() const { return m_BuildVersion + "." + m_BuildNumber; }
    /// Shows or hides the log on the screen. A full release loses it for good.
    void ToggleReporter();

    // Settings, which are kept among the preferences

    void SetPowerSavingMode(bool active);
    void SetLanguage(const std::string& languageCode);
    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);

    // Scenes

    void LoadMainMenu();
    void LoadNormalGameLevel(const std::string& levelId);
    void DebugLoadStartSceneNoFade();
    void QuitLevelWithoutFinishing(bool fromPauseMenu);
    void HandleEventLevelExitFromFailMenu() { QuitLevelWithoutFinishing(false); }
    static bool AreWeInTheMainMenu();
    static bool AreWeInGameLevel() { return !AreWeInTheMainMenu(); }
    /// The level's own speed, which a pause does not change.
    static float GetTimeScale();
    float GetTimeSinceLoadedLastGameLevel() const { return Clock::Time() - m_TimeLastLevelLoaded; }

    // Progress. There are no records until the start-up has ended.

    static Ref<LevelData> GetLevelData(const std::string& levelId);
    static bool IsAllPickupCollected(const std::string& levelId);
    static float GetBestClimbMeter(const std::string& levelId);
    /// Marks a survivor or an item as found, or not, wherever it lies.
    static void CommunityUnlockExternal(const std::string& id, bool isUnlocked);
    std::string GetPeakNameOfLastLevelUnlocked() const;
    /// "yyyyMMdd_true" once that day's chest is open, and "yyyyMMdd_false" before.
    std::string m_DailyLandingTime() const;
    /// An earlier day never replaces a later one.
    void SetDailyLandingTime(const std::string& marker);
    // Real seconds.
    float GetTimeElapsedSinceLastSave() const { return Clock::RealTime() - m_TimeLastSavedGame; }
    float GetTotalLifeTimePlayTime() const;

    // The save file

    /// The only way to save. Requests that come close together share one write.
    void SaveAllDataRequest();
    /// Nothing if either is no version.
    static std::optional<VersionType> JugdingVersionNumIsUp(std::string_view SaveVersion, std::string_view AppVersion);

    // For developers

    void DebugClearAllLevelProgress();
    /// Enough of a game for a level that was opened directly.
    void CreateTempGameData();
    void CheckLoadedData() const;
    void DeleteSaveFile();

    std::unique_ptr<GameData> m_GameData;
    std::unique_ptr<GameDataSaveable> m_GameDataSaveable;
    bool m_GameDataInitialised = false;
    /// There was no save to load.
    bool m_FreshStart = false;
    bool m_FullDebugLogging = false;
    std::string m_BuildVersion;  // major.minor.patch
    std::string m_BuildNumber;
    std::string m_TutorialVersion;
    std::string m_LanguageCode;
    int m_PowerSavingMode = 0;
    float m_VolumeMusic = 1;
    float m_VolumeSound = 1;
    float m_TimeLastLevelLoaded = 0;
    Vec2 m_LastPlaceConnectedGrappleTo{0};

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAppQuit() override;

    // Starting
    void InitialiseStoredPrefs();
    void ShowLog(bool show);
    Sequence CR_StarDataGameInitialise();
    Sequence CR_DownloadCloudCopy();
    Sequence CR_MergeCloudCopy();
    static void SendEventGameDataInitialised() { OnGameDataInitialised.Raise(); }

    // Loading and saving
    Sequence LoadAllDataFromFile();
    Sequence CR_ReadSaveFile();
    void SetUnreadableSaveAside();
    void TellOfUnreadableSave();
    void TellOfFailedSave();
    void BeginNewGame();
    /// Fills `to` where the versions allow. Nothing if no game can be made of the record.
    std::optional<VersionType> CheckGameDataUpdate(GameDataSaveable& from, GameData& to, bool IsCloud);
    /// Without a game, it verifies m_GameData.
    Sequence VerifyAndSetupGameData(bool createNewData, Ref<GameData> CurGamedata = {});
    Sequence VersionCompatibilityMethod(Ref<GameData> newEmptyGameData, bool isCloud);
    Sequence CR_SaveAllDataToFile();

    // Leaving a level
    void HandleEventLevelExitFromCompletion();
    void HandleEventLevelExitFromPauseMenu() { QuitLevelWithoutFinishing(true); }
    void AnalyticsEvent_GameSessionStarted() const;
    void AnalyticsEvent_ExitEndlessMode() const;
    void AnalyticsEvent_QuitLevelWithoutFinishing(bool fromPauseMenu) const;

    std::string m_BuildAndVersionNumber;
    bool m_FullReleaseBuild = false;
    Ref<LogViewer> m_LogViewer;
    Ref<LogReceiver> m_LogReceiver;

    std::string m_MainSaveDataFileName;
    /// The name that a save which could not be read was kept under, until the player has been told.
    std::string m_UnreadableSaveKeptAs;
    float m_TimeLastSavedGame = 0;  // real seconds
    /// A save is on its way that will take in any change made now.
    bool m_IsNotReadyForSaving = false;
    SequenceHandle m_LatestSave;
    /// Why the latest save could not be written; nothing once one has been.
    std::error_code m_SaveFailure;
    bool m_SaveFailureTold = false;
    bool m_MapIsUp = false;
};

}  // namespace torvane
