#pragma once

#include "engine/audio/SoundHandle.h"
#include "engine/scene/Component.h"
#include "game/presentation/EnviroType.h"

namespace torvane {

/// Decides what is heard between the effects: the mountain's ambience, and the music of the menu and of a climb.
class P_AmbienceManager final : public Component {
public:
    static inline Ref<P_AmbienceManager> instance;

    static void Describe(Type<P_AmbienceManager>& type);
    static bool IsGameDataReady();
    /// Whether the last level completed a group of survivors.
    static bool CheckGroupJustCollected();

    bool IsMusicPlaying() const;
    /// Changes to the next of the simple menu tracks.
    void ReplayIntroMusic();

    /// Of the level that was loaded last.
    EnviroType m_EnviroType = EnviroType::Warm;

private:
    void OnCreate() override;
    void OnStart() override;

    void ChooseAmbience();
    EnviroType FindLevelEnvironment();
    void RestartAmbience();
    void StartClimbMusic();
    void QuietenMusicOnDeath();
    void LeaveLevel();
    Sequence CR_PlayMainMenuMusicAfterDelay();
    void PlayAtPlayersVolume(std::string_view track);

    SoundHandle m_SoundEventMusic = SoundHandle::None;
    bool m_PlayedMusicForThisLevel = false;
    std::string m_CurrentZoneId;
    std::string m_MountainAmbienceSoundName;
    bool m_isFirstTimePlayGame = true;
    bool m_isFirstTimeEnterMainMenu = true;
};

}  // namespace torvane
