#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class GameData;
class GameDataSaveable;
class LevelData;

/// Starts the game, owns the saved game and the player's settings, and carries them from scene to scene.
// TODO: only the interface so far.
class P_GameManager final : public Component {
public:
    static inline Ref<P_GameManager> instance;
    static inline Event<> OnGameDataInitialised;
    /// The run began in a level instead of the first scene.
    static inline bool m_RunningInEditorTestMode = false;

    static Ref<LevelData> GetLevelData(const std::string& levelId);
    static bool AreWeInGameLevel() { return true; }
    static float GetTimeScale() { return 1; }
    static bool IsFullReleaseBuild() { return true; }

    /// The only way to save. Requests that come close together share one write.
    void SaveAllDataRequest() {}

    void SetDebugMode(bool /*isDebug*/) {}
    void SetPowerSavingMode(bool /*active*/) {}
    void SetLanguage(const std::string& /*languageCode*/) {}
    void SetSoundVolume(float /*volume*/) {}
    void SetMusicVolume(float /*volume*/) {}
    void LoadMainMenu() {}
    void LoadNormalGameLevel(const std::string& /*levelId*/) {}
    float GetTimeSinceLoadedLastGameLevel() const { return 0; }
    std::string GetBuildAndVersionNumber() const { return {}; }

    std::shared_ptr<GameData> m_GameData;
    std::shared_ptr<GameDataSaveable> m_GameDataSaveable;
    bool m_GameDataInitialised = false;
    bool m_FullDebugLogging = false;
    std::string m_BuildVersion = "1.2.0";
    std::string m_BuildNumber;
    std::string m_TutorialVersion;
    std::string m_LanguageCode;
    int m_PowerSavingMode = 0;
    float m_VolumeMusic = 1;
    float m_VolumeSound = 1;
    Vec2 m_LastPlaceConnectedGrappleTo{0};
};

}  // namespace torvane
