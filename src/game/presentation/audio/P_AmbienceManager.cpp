/*
 * Picks the mountain ambience and the music and switches them as game events arrive. Loading a
 * level only chooses the ambience; it is heard once the player starts the level, and the climb
 * then adds a music track. A shared flag lets one climb start music once, and the handlers that
 * end or restart an attempt clear it. The handle of the latest track is kept so that it can be
 * stopped without silencing everything else.
 */
#include "game/presentation/audio/P_AmbienceManager.h"

#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelEnd.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/core/save/LevelData.h"
#include "game/core/util/Util.h"
#include "game/endless/EndlessModeManager.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/progression/collections/P_CollectionManager.h"
#include "game/progression/zones/ZoneData.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {
namespace {

constexpr float kMenuMusicDelay = 0.3f;  // seconds
constexpr float kMusicVolumeAfterEndlessDeath = 0.2f;
constexpr std::string_view kWarmAmbience = "event:/FX/Enviro/MountainAmbienceWarm";

std::string_view AmbienceOf(EnviroType environment) {
    switch (environment) {
        case EnviroType::Warm:
        case EnviroType::First: return kWarmAmbience;
        case EnviroType::Cool:
        case EnviroType::Frozen: return "event:/FX/Enviro/MountainAmbienceCool";
        case EnviroType::Sand: return "event:/FX/Enviro/MountainAmbienceSand";
        case EnviroType::Lava: return "event:/FX/Enviro/MountainAmbienceVolcano";
        // An environment without a case of its own, such as CNY, is logged and gets the warm
        // sound.
        default: Log::Warning("Invalid environment type: {}", EnumName(environment)); return kWarmAmbience;
    }
}

bool IsInEndlessLevel() {
    return LevelManager::instance && LevelManager::instance->m_GameMode == GameMode::Endless;
}

std::string NextClimbTrack() {
    if (!IsInEndlessLevel()) return SFXLib::Music::LevelMusic();
    const LevelConfigItem* level = LevelManager::instance->m_LevelConfig;
    // A missing level config counts as an ordinary level, not an event.
    return SFXLib::Music::EndlessLevelMusic(level && level->isEvent);
}

}  // namespace

REGISTER_COMPONENT(P_AmbienceManager);

void P_AmbienceManager::Describe(Type<P_AmbienceManager>& type) {
    type.State("m_EnviroType", &P_AmbienceManager::m_EnviroType);
    type.State("m_CurrentZoneId", &P_AmbienceManager::m_CurrentZoneId);
    type.State("m_MountainAmbienceSoundName", &P_AmbienceManager::m_MountainAmbienceSoundName);
    type.State("m_PlayedMusicForThisLevel", &P_AmbienceManager::m_PlayedMusicForThisLevel);
    type.Operation("ReplayIntroMusic", &P_AmbienceManager::ReplayIntroMusic);
}

void P_AmbienceManager::OnCreate() {
    if (instance) return Destroy(&GetNode());
    instance = this;
    GetNode().KeepAcrossScenes();
}

void P_AmbienceManager::OnStart() {
    // Keeps a duplicate, already marked for destruction in OnCreate, from subscribing and handling
    // each event a second time.
    if (instance != this) return;
    // Nothing happens on leaving the menu: its music carries on through the loading screen.
    GlobalEvents::OnMainMenuReady.Subscribe(
        this, [this] { StartSequence("CR_PlayMainMenuMusicAfterDelay", CR_PlayMainMenuMusicAfterDelay()); });
    GlobalEvents::OnAboutToReturnToMenu.Subscribe(this, &P_AmbienceManager::LeaveLevel);
    // ChooseAmbience has to run before RestartAmbience, which plays the name chosen here.
    LevelManager::OnLevelLoaded.Subscribe(this, &P_AmbienceManager::ChooseAmbience);
    GlobalEvents::OnStartedClimbingMountain.Subscribe(this, &P_AmbienceManager::StartClimbMusic);
    GlobalEvents::OnPlayerStartingLevel.Subscribe(this, &P_AmbienceManager::RestartAmbience);
    GlobalEvents::OnPlayerKilled.Subscribe(this, &P_AmbienceManager::QuietenMusicOnDeath);
    LevelEnd::OnReachingEndMarker.Subscribe(this, &P_AmbienceManager::RestartAmbience);
}

bool P_AmbienceManager::IsGameDataReady() {
    const Ref<P_GameManager> game = P_GameManager::instance;
    return game && game->m_GameDataInitialised && game->m_GameData;
}

bool P_AmbienceManager::CheckGroupJustCollected() {
    const Ref<P_CollectionManager> collections = P_CollectionManager::Instance;
    return collections && !collections->LastLevelCompleteGroups().empty();
}

bool P_AmbienceManager::IsMusicPlaying() const {
    return SoundManager::Instance().IsPlaying(m_SoundEventMusic);
}

void P_AmbienceManager::ReplayIntroMusic() {
    SoundManager::Instance().StopEvent(m_SoundEventMusic, true);
    m_SoundEventMusic = SoundManager::Instance().PlayEvent(SFXLib::Music::MainMenuSimple(), &GetNode());
}

void P_AmbienceManager::ChooseAmbience() {
    m_PlayedMusicForThisLevel = false;
    // The lookup also updates m_CurrentZoneId, but only when it finds level data; otherwise the
    // previous zone id stays.
    m_EnviroType = FindLevelEnvironment();
    m_MountainAmbienceSoundName = AmbienceOf(m_EnviroType);
    Log::Info("Current enviro type: {}, using ambience sound event: {}", EnumName(m_EnviroType),
              m_MountainAmbienceSoundName);
}

EnviroType P_AmbienceManager::FindLevelEnvironment() {
    const std::string id = Util::GetCurrentSceneId();
    // Stored level data comes first, then the endless mode's own environment, then warm. A level
    // whose zone is not found is warm too, without the warning below.
    if (const Ref<LevelData> level = IsGameDataReady() ? Global::GameData()->GetLevelData(id) : nullptr) {
        m_CurrentZoneId = level->m_ZoneId;
        const Ref<ZoneData> zone = Global::GameData()->GetZoneData(m_CurrentZoneId);
        return zone ? zone->m_EnviroType : EnviroType::Warm;
    }
    if (IsInEndlessLevel() && EndlessModeManager::instance) return EndlessModeManager::instance->GetEnviroType();
    Log::Warning("Could not get level data for level {} so just using default warm environment", id);
    return EnviroType::Warm;
}

void P_AmbienceManager::RestartAmbience() {
    m_PlayedMusicForThisLevel = false;
    // Stops the climb music along with the old ambience, so only the mountain is heard until the
    // next climb begins. The name is empty until a level has been chosen, and then nothing is
    // played.
    SoundManager::Instance().StopAllEvents(true);
    if (!m_MountainAmbienceSoundName.empty())
        SoundManager::Instance().PlayEvent(m_MountainAmbienceSoundName, &GetNode());
}

void P_AmbienceManager::StartClimbMusic() {
    // Later climb events are ignored until a handler clears the flag, so the track does not
    // restart in mid-climb.
    if (std::exchange(m_PlayedMusicForThisLevel, true)) return;
    // The playlist moves on even when the run's first climb plays the first track instead.
    const std::string next = NextClimbTrack();
    PlayAtPlayersVolume(std::exchange(m_isFirstTimePlayGame, false) ? SFXLib::Music::FirstGamePlayMusic() : next);
}

void P_AmbienceManager::QuietenMusicOnDeath() {
    if (IsInEndlessLevel()) {
        // In endless mode the track plays on, only quieter, and never louder than the player
        // chose: a volume of 0.8 falls to 0.2, while 0.1 stays 0.1. The flag stays set, so
        // climbing on does not start another track.
        SoundManager::Instance().ChangeMusicVolume(
            std::min(kMusicVolumeAfterEndlessDeath, P_GameManager::instance->m_VolumeMusic));
    } else if (LevelManager::instance) {
        // In other modes the music stops, and clearing the flag lets the next climb start a new
        // track.
        m_PlayedMusicForThisLevel = false;
        SoundManager::Instance().StopEvent(m_SoundEventMusic, true);
    }
}

void P_AmbienceManager::LeaveLevel() {
    m_PlayedMusicForThisLevel = false;
    // Must come before the stinger, which it would otherwise cut off as well.
    SoundManager::Instance().StopAllEvents(true);
    SoundManager::Instance().PlayOneShotSound(SFXLib::Music::StingerEnd1, &GetNode());
}

Sequence P_AmbienceManager::CR_PlayMainMenuMusicAfterDelay() {
    co_await Seconds(kMenuMusicDelay);
    // Checked after the wait, since the player may have left the menu in the meantime.
    if (!UIRoot::IsInStartScene()) co_return;

    const std::string simple = SFXLib::Music::MainMenuSimple();
    // True on the first menu visit or when the last level completed a group. The first visit uses
    // up its flag and skips the collection check.
    const bool isOccasion = std::exchange(m_isFirstTimeEnterMainMenu, false) || CheckGroupJustCollected();
    // Stops the old track before its handle is overwritten below; afterwards this handle could no
    // longer reach it.
    SoundManager::Instance().StopEvent(m_SoundEventMusic, true);
    PlayAtPlayersVolume(isOccasion ? SFXLib::Music::MainMenu : simple);
}

void P_AmbienceManager::PlayAtPlayersVolume(std::string_view track) {
    m_SoundEventMusic = SoundManager::Instance().PlayMusic(track, &GetNode());
    // Set again for each track, which also undoes the lowering after a death in endless mode.
    SoundManager::Instance().ChangeMusicVolume(P_GameManager::instance->m_VolumeMusic);
}

}  // namespace torvane
