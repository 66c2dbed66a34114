// The sound service, and the director of the ambience and the music.
#include "bake/ContentCheck.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundEvent.h"
#include "game/climber/PlayerController.h"
#include "game/core/GlobalEvents.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/LevelData.h"
#include "game/liveops/events/EventConfig.h"
#include "game/presentation/audio/P_AmbienceManager.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/progression/zones/ZoneData.h"
#include "support/BakeFixture.h"
#include "support/SavedGameTest.h"
#include "support/SoundLevels.h"

namespace torvane {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::EndsWith;

// Being an Object as well lets the fixture itself own its subscription to the sounds.
class SoundTest : public SavedGameTest, public Object {
protected:
    SoundTest() {
        // The path of each sound the audio system announces is noted, so tests can check what was
        // started without listening to the output.
        AudioSystem::OnSound.Subscribe(this, [this](const std::string& path) { m_Heard.push_back(path); });
    }

    /// A director, and a level manager that stays asleep.
    void StartDirector(GameMode mode) {
        Spawn("P_AmbienceManager: {}");
        LevelManager::instance = Spawn("active: false")->AddComponent<LevelManager>();
        // The mode is set before the first frame runs, so the director's first update already
        // finds it.
        LevelManager::instance->m_GameMode = mode;
        RunFrames();
    }
    // Hands over the list and leaves it empty, so each check sees only what was heard since the
    // last one.
    std::vector<std::string> TakeHeard() { return std::exchange(m_Heard, {}); }

    AudioSystem& m_Audio = *AudioSystem::Current();
    SoundManager& m_Sounds = SoundManager::Instance();
    std::vector<std::string> m_Heard;
};

TEST_F(SoundTest, OnlyTrackedSoundsStopAndAOneShotNeverLoops) {
    m_Audio.StartRecording();
    const SoundHandle first = m_Sounds.PlayMusic(SFXLib::Music::MainMenu, Vec3(0));
    // Starting a second track stops the first. That one is still Stopping, not gone, but IsPlaying
    // already answers no for it.
    const SoundHandle second = m_Sounds.PlayMusic(SFXLib::Music::FirstGamePlayMusic(), Vec3(0));
    EXPECT_FALSE(m_Sounds.IsPlaying(first));
    EXPECT_EQ(m_Audio.State(first), PlaybackState::Stopping);
    EXPECT_TRUE(m_Sounds.IsPlaying(second));

    // No handle is kept for a one-shot, and stopping all events passes it by.
    m_Sounds.PlayOneShotSound(SFXLib::FX::HeliFlying, Vec3(0));
    m_Sounds.StopAllEvents(false);
    EXPECT_FALSE(m_Sounds.IsPlaying(second));
    RunSeconds(1.5f);
    // The first 1.5 seconds are thrown away because they also hold the music fading out. What is
    // loud in the next 0.7 seconds is then the one-shot alone, and the silent second after that
    // shows that it ended and did not start again.
    m_Audio.TakeRecording();
    RunSeconds(0.7f);
    EXPECT_GT(PeakOf(m_Audio.TakeRecording()), 0.05f);
    RunSeconds(1);
    EXPECT_LT(PeakOf(m_Audio.TakeRecording()), kSilentPeak);

    // An unknown path gives the None handle and one logged error instead of stopping the game.
    EXPECT_EQ(m_Sounds.PlayEvent("event:/FX/Nothing", Vec3(0)), SoundHandle::None);
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(testing::HasSubstr("event:/FX/Nothing")));
}

TEST_F(SoundTest, ASoundFollowsItsNodeAndOutlivesIt) {
    m_Audio.StartRecording();
    // Each call moves time on by 0.7 seconds. The first 0.2 are dropped so that the tail of the
    // previous state is not taken for the present one.
    const auto isHeard = [&] {
        RunSeconds(0.2f);
        m_Audio.TakeRecording();
        RunSeconds(0.5f);
        return PeakOf(m_Audio.TakeRecording()) > kSilentPeak;
    };
    Spawn("AudioListener: {}");
    // At a height of 500 the sound is out of the listener's range; at 10 it is within it, without
    // being started again.
    const Ref<Node> helicopter = Spawn("position: [0, 500]");
    m_Sounds.PlayEvent(SFXLib::FX::HeliFlying, helicopter);
    EXPECT_FALSE(isHeard());
    helicopter->SetPosition({0, 10, 0});
    EXPECT_TRUE(isHeard());
    DestroyNow(helicopter);
    // The node is gone, but the sound plays on without it.
    EXPECT_TRUE(isHeard());
    m_Sounds.PauseAllEvents();
    EXPECT_FALSE(isHeard());
    m_Sounds.ResumeAllEvents();
    EXPECT_TRUE(isHeard());

    // Saving the volume does not apply it: the sound is still heard at a saved 0 and falls silent
    // only with SetFXVolume.
    m_Sounds.ChangeAndSaveFXVolume(0);
    EXPECT_TRUE(isHeard());
    m_Sounds.SetFXVolume();
    EXPECT_FALSE(isHeard());
    m_Sounds.RestoreFXVolume();
    EXPECT_EQ(m_Sounds.fxVolume, 1);
}

TEST_F(SoundTest, EachAttemptHasItsZonesAmbienceAndTheNextTrack) {
    StartDirector(GameMode::Normal);
    const LevelConfigItem& level = Global::LevelConfig().levels.front();
    LevelManager::CurrentLevelId = level.id;
    // The surroundings are chosen before the level is announced as loaded, and they decide which
    // ambience is expected below.
    Zone(Level(level.id).m_ZoneId).m_EnviroType = EnviroType::Lava;
    LevelManager::OnLevelLoaded.Raise();

    // The tracks go round in a ring of three, so the fourth attempt is back at the first.
    for (const char* track : {"Gameplay_A", "Gameplay_B", "Gameplay_C", "Gameplay_A"}) {
        GlobalEvents::OnPlayerStartingLevel.Raise();
        GlobalEvents::OnStartedClimbingMountain.Raise();
        // The start is raised twice on purpose: the list below has one ambience and one track, so
        // the second event must not start another.
        GlobalEvents::OnStartedClimbingMountain.Raise();
        EXPECT_THAT(TakeHeard(), ElementsAre(EndsWith("MountainAmbienceVolcano"), EndsWith(track)));
        EXPECT_TRUE(P_AmbienceManager::instance->IsMusicPlaying());
        GlobalEvents::OnPlayerKilled.Raise(CauseOfDeath::OutOfLevelBounds);
        // In normal mode a death ends the music; the endless climb below behaves differently.
        EXPECT_FALSE(P_AmbienceManager::instance->IsMusicPlaying());
    }

    P_AmbienceManager::instance->ReplayIntroMusic();
    GlobalEvents::OnAboutToReturnToMenu.Raise();
    EXPECT_THAT(TakeHeard(), ElementsAre(EndsWith("Gameplay_Menu_Simple_A"), EndsWith("StingerEnd1")));
    // The closing stinger has been started, but it does not count as music playing.
    EXPECT_FALSE(P_AmbienceManager::instance->IsMusicPlaying());
}

TEST_F(SoundTest, AnEndlessDeathLowersTheMusicButNeverRaisesIt) {
    StartDirector(GameMode::Endless);
    // A death brings full volume down to 0.2, while a player who has music at 0 keeps 0 instead of
    // suddenly hearing it.
    for (const auto& [setting, afterDeath] : {std::pair{1.0f, 0.2f}, {0.0f, 0.0f}}) {
        P_GameManager::instance->m_VolumeMusic = setting;
        GlobalEvents::OnPlayerStartingLevel.Raise();
        GlobalEvents::OnStartedClimbingMountain.Raise();
        EXPECT_EQ(m_Audio.GroupVolume(AudioSystem::kMusicGroup), setting);
        GlobalEvents::OnPlayerKilled.Raise(CauseOfDeath::OutOfLevelBounds);
        EXPECT_EQ(m_Audio.GroupVolume(AudioSystem::kMusicGroup), afterDeath);
        // An endless death only lowers the track. It keeps playing, and the next attempt sets the
        // volume back to the player's setting.
        EXPECT_TRUE(P_AmbienceManager::instance->IsMusicPlaying());
    }
    EXPECT_THAT(TakeHeard(), ElementsAre(EndsWith("Gameplay_A"), EndsWith("Gameplay_EndlessMode_B")));
}

TEST_F(SoundTest, OnlyTheSpringFestivalHasATrackOfItsOwn) {
    const auto trackIn = [](EventConfig::EventType type) {
        EventConfigItem& event = *Global::EventConfig().GetEvent(type);
        // An event needs its switch on and its end in the future. The switch goes off again
        // afterwards, since the table is shared and the next call must find only its own event
        // running.
        event.m_switch = true;
        event.End = *DateTime::From(2999, 1, 1);
        std::string track = SFXLib::Music::EndlessLevelMusic(true);
        event.m_switch = false;
        return track;
    };
    EXPECT_THAT(trackIn(EventConfig::EventType::SprintFestival), EndsWith("EndlessMode_CNY"));
    // Another event's climb plays the next of the endless climb's own tracks, whichever the climbs before it left next.
    EXPECT_THAT(trackIn(EventConfig::EventType::Xmas),
                AnyOf(EndsWith("EndlessMode_A"), EndsWith("EndlessMode_B"), EndsWith("EndlessMode_C")));
}

TEST_F(SoundTest, EverySkinHasEveryCry) {
    for (const char* skin : {"1000150", "1000151", "1000152", "1000153"}) {
        // The path of a cry depends on the current character, so the skin is set before the paths
        // are asked for. The cries come from the enum, so a new one is covered at once, while a
        // new skin has to be added to the list.
        Game().m_CurrentCharId = skin;
        for (const CharFXEvent cry : EnumValues<CharFXEvent>())
            EXPECT_PRED1(SoundEvent::Exists, PlayerController::GetSoundEventPath(cry));
    }
}

using SoundContentTest = BakeFixture;

TEST_F(SoundContentTest, AFieldThatNamesASoundWithoutOneIsReported) {
    Author("sounds/FX/Bell.yaml", "layers:\n  - {wave: Sine, pitch: 880, length: 0.2}");
    // The two templates differ only in the sound they name. Bell has a sound file and Gong has
    // none, so a report on Bell would be a false alarm.
    Author("templates/Bell.yaml", "ModelObject: {m_soundFx: \"event:/FX/Bell\"}");
    Author("templates/Gong.yaml", "ModelObject: {m_soundFx: \"event:/FX/Gong\"}");
    BakeAll();
    // The game's folders are taken away so that only the project baked here is looked at.
    Resources::RemoveAllFolders();
    Resources::AddFolder(m_Project.Path() / "data");
    // The game's own paths are missing here too, and reported with the rest.
    const std::set<std::string> mistakes = CheckContent();
    // The report names the template and the line of the field, so an author can find the mistake.
    EXPECT_THAT(mistakes, testing::Contains(testing::HasSubstr("Gong.yaml:1: there is no sound \"event:/FX/Gong\"")));
    EXPECT_THAT(mistakes, testing::Not(testing::Contains(testing::HasSubstr("Bell"))));
    Resources::RemoveAllFolders();
}

}  // namespace
}  // namespace torvane
