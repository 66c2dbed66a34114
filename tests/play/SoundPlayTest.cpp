// What a player hears.
#include "engine/audio/AudioSystem.h"
#include "engine/base/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/text/Icon.h"
#include "game/climber/PlayerController.h"
#include "game/core/P_GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/endless/Spawner.h"
#include "game/presentation/audio/P_AmbienceManager.h"
#include "play/PlayTest.h"
#include "playtest/Controls.h"
#include "playtest/bot/ClimbBot.h"
#include "support/SceneTest.h"
#include "support/SoundLevels.h"

namespace torvane {
namespace {

using testing::Contains;
using testing::EndsWith;
using SoundPlayTest = PlayTest;

// Two kinds of evidence are read here and in the tests below: TakeSounds gives the names of sounds
// that were started, TakeRecording the samples that were mixed. A sound can be started and still
// not be heard, so the two are checked separately.
TEST_F(SoundPlayTest, AClimbIsHeardFromTheMapToTheFlagAndBack) {
    EnterMap();
    Game().RunSeconds(1);
    EXPECT_THAT(Game().TakeSounds(), Contains(EndsWith("/Gameplay_Menu")));

    EnterLevel("100101");
    AudioSystem::Current()->StartRecording();
    ASSERT_TRUE(ClimbBot(Game()).ClimbToFlag().finished);
    // LevelFinished and Fireworks are expected in the list below, so the game runs on after the
    // flag before the recording and the names are taken.
    Game().RunSeconds(4);
    const std::vector<float> mix = AudioSystem::Current()->TakeRecording();
    // RMS shows that the mix is loud on average and not just in one click. The peak limit keeps it
    // short of full scale, which is 1 for float samples.
    EXPECT_GT(RmsOf(mix), 0.03f);
    EXPECT_LT(PeakOf(mix), 0.99f);
    const std::vector<std::string> heard = Game().TakeSounds();
    for (const char* sound : {"HeliFlying", "MountainAmbienceWarm", "ShootingOutGrapple", "GrabSnow", "Gameplay_A",
                              "LevelFinished", "Fireworks"})
        EXPECT_THAT(heard, Contains(EndsWith(sound)));

    Do("call P_GameManager LoadMainMenu");
    RunUntil([] { return P_AmbienceManager::instance->IsMusicPlaying(); });
    // The superset match lets other sounds be in the list, and in any order.
    EXPECT_THAT(Game().TakeSounds(), testing::IsSupersetOf({EndsWith("StingerEnd1"), EndsWith("Menu_Simple_B")}));
}

TEST_F(SoundPlayTest, AClimbWithBothVolumesDownIsSilent) {
    EnterLevel("100101");
    // Both volumes go down before the recording starts, so nothing louder from entering the level
    // counts towards the peak.
    P_GameManager::instance->SetSoundVolume(0);
    P_GameManager::instance->SetMusicVolume(0);
    AudioSystem::Current()->StartRecording();
    Do("climb");
    EXPECT_LT(PeakOf(AudioSystem::Current()->TakeRecording()), kSilentPeak);
    // Silence alone would also pass if nothing had been played, so a sound of the climb must have
    // been started.
    EXPECT_THAT(Game().TakeSounds(), Contains(EndsWith("ShootingOutGrapple")))
        << "the sounds were started all the same";
}

TEST_F(SoundPlayTest, TheSwitchesSilenceEverythingAndAreStored) {
    EnterLevel("BareLevel");
    EXPECT_THAT(Do("sounds")["sounds"].ToText(), testing::HasSubstr("event:/Music/EffectLowMystery"));
    // The options are spawned straight into the level on a canvas of their own, so the switches
    // can be clicked without going through a menu.
    SceneTest::Spawn("{Canvas: {sortingOrder: 500}, children: {Options: {use: UI/Settings/SoundOptions}}}");
    AudioSystem& audio = *AudioSystem::Current();
    audio.StartRecording();
    const auto listen = [&] {
        // The first quarter of a second is recorded and thrown away, so what still rings after a
        // click is not part of the second that is measured.
        Game().RunSeconds(0.25f);
        audio.TakeRecording();
        Game().RunSeconds(1);
        return PeakOf(audio.TakeRecording());
    };
    const auto isShown = [](const char* path) { return Scenes::FindNode(path)->GetComponent<Icon>()->IsEnabled(); };
    // Without this the silence after the clicks would prove nothing.
    EXPECT_GT(listen(), 0.02f);

    Game().Click("Options/Sound");
    Game().Click("Options/Music");
    EXPECT_LT(listen(), kSilentPeak);
    // No volume is -1, so a key that was never stored fails here instead of passing for 0.
    EXPECT_EQ(Preferences::GetFloat("SoundVolume", -1), 0);
    EXPECT_EQ(Preferences::GetFloat("MusicVolume", -1), 0);
    EXPECT_TRUE(isShown("Options/Sound/Muted") && !isShown("Options/Sound/Icon"));

    // Only the sounds come back. Music stays muted, as the last check of the icons confirms.
    Game().Click("Options/Sound");
    Game().Shot(BuildFolder() / "shots/sound-options.png");
    EXPECT_GT(listen(), 0.02f);
    EXPECT_EQ(Preferences::GetFloat("SoundVolume", -1), 1);
    EXPECT_TRUE(isShown("Options/Sound/Icon") && isShown("Options/Music/Muted"));
}

TEST_F(SoundPlayTest, AnInterstitialKeepsTheMenuMusicSilentUntilItIsClosed) {
    // This is written before EnterLevel, the first call here that uses the game. Write gives a
    // true value on failure, hence ASSERT_FALSE.
    ASSERT_FALSE(Files::Write(m_DataFolder.Path() / "publisher.json",
                              R"({"onlineParameters": {"ad_interstitial_switch": "on", "ad_interstitial_round": "1",
                                                       "ad_interstitial_delay": "0"}})"));
    EnterLevel("100101");
    ASSERT_TRUE(ClimbBot(Game()).ClimbToFlag().finished);
    Game().ClickWhenReady("NormalButtons/Next", 30);
    RunUntil([] { return Controls::CanPress("PublisherAdvert/Skip"); });
    // The names so far are dropped, so a Menu_Simple_B found below was started with the advert
    // open.
    Game().TakeSounds();

    // The map starts its music a moment after it opens, while the advert is still playing.
    AudioSystem& audio = *AudioSystem::Current();
    audio.StartRecording();
    Game().RunSeconds(2);
    EXPECT_LT(PeakOf(audio.TakeRecording()), kSilentPeak);
    EXPECT_THAT(Game().TakeSounds(), Contains(EndsWith("Menu_Simple_B"))) << "the music was started under it";
    // Had the advert closed during those two seconds, the quiet recording would say nothing about
    // it.
    ASSERT_TRUE(Controls::CanPress("PublisherAdvert/Skip")) << "the advert is still open";

    Game().Click("PublisherAdvert/Skip");
    Game().RunSeconds(0.5f);
    // The half second in which the music returns is left out of the measurement.
    audio.TakeRecording();
    Game().RunSeconds(1);
    EXPECT_GT(PeakOf(audio.TakeRecording()), 0.02f) << "the music comes back once the advert has gone";
}

TEST_F(SoundPlayTest, AWaterfallHandedOutAgainRoarsNoLouderAndFallsSilentOncePutAway) {
    EnterLevel("RopeYard");
    // With the music off, what remains beside the waterfall is the level's own sound, which is
    // measured first as the baseline.
    P_GameManager::instance->SetMusicVolume(0);
    AudioSystem& audio = *AudioSystem::Current();
    audio.StartRecording();
    // The sound's energy once it has faded in, or out.
    const auto energy = [&] {
        Game().RunSeconds(1.5f);
        audio.TakeRecording();
        Game().RunSeconds(1);
        // Energies of unrelated sounds add up where their levels do not, so the baseline can be
        // subtracted. An RMS of 0.03 without the waterfall and 0.05 with it leaves 0.0025 - 0.0009
        // = 0.0016, a roar of RMS 0.04.
        return std::pow(RmsOf(audio.TakeRecording()), 2.0f);
    };
    const float without = energy();

    // As an endless climb lays out a sub-level's spawns again and again, its pool hands out the same waterfall.
    const Vec3 above = LevelManager::instance->m_Player->GetNode().Position() + Vec3(0, 12, 0);
    // Doubled braces are literal ones in fmt: for above at (3, 14) the text is {position: [3, 14,
    // 0], Spawner: {}}.
    const Ref<Node> place = SceneTest::Spawn(fmt::format("{{position: [{}, {}, 0], Spawner: {{}}}}", above.x, above.y));
    Spawner& spawner = *place->GetComponent<Spawner>();
    const Ref<SceneObject> waterfall = LoadTemplate<SceneObject>("Hazards/Waterfall");
    spawner.Initialise(waterfall, "RopeYard", true);
    const float roar = energy() - without;
    ASSERT_GT(roar, without / 4) << "the waterfall is heard over the mountain's own sound";
    // With the call above that makes eight. Eight unrelated roars at once would have about eight
    // times the energy, well over the limit of two.
    for (int again = 0; again < 7; ++again) spawner.Initialise(waterfall, "RopeYard", true);
    EXPECT_LT(energy() - without, 2 * roar) << "one roar, not one over another";

    place->SetActive(false);
    // The quarter leaves room for the level's own sound to vary between two measurements.
    EXPECT_LT(energy() - without, roar / 4) << "the waterfall has been put away";
}

}  // namespace
}  // namespace torvane
