// What a player hears.
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/Icon.h"
#include "play/PlayTest.h"
#include "support/SceneTest.h"
#include "support/SoundLevels.h"

namespace torvane {
namespace {

using SoundPlayTest = PlayTest;

TEST_F(SoundPlayTest, TheSwitchesSilenceEverythingAndAreStored) {
    EnterLevel("BareLevel");
    EXPECT_THAT(Do("sounds")["sounds"].ToText(), testing::HasSubstr("event:/Music/EffectLowMystery"));
    SceneTest::Spawn("{Canvas: {sortingOrder: 500}, children: {Options: {use: UI/Settings/SoundOptions}}}");
    AudioSystem& audio = *AudioSystem::Current();
    audio.StartRecording();
    const auto listen = [&] {
        Game().RunSeconds(0.25f);
        audio.TakeRecording();
        Game().RunSeconds(1);
        return PeakOf(audio.TakeRecording());
    };
    const auto isShown = [](const char* path) { return Scenes::FindNode(path)->GetComponent<Icon>()->IsEnabled(); };
    EXPECT_GT(listen(), 0.02f);

    Game().Click("Options/Sound");
    Game().Click("Options/Music");
    EXPECT_LT(listen(), kSilentPeak);
    EXPECT_EQ(Preferences::GetFloat("SoundVolume", -1), 0);
    EXPECT_EQ(Preferences::GetFloat("MusicVolume", -1), 0);
    EXPECT_TRUE(isShown("Options/Sound/Muted") && !isShown("Options/Sound/Icon"));

    Game().Click("Options/Sound");
    Game().Shot(BuildFolder() / "shots/sound-options.png");
    EXPECT_GT(listen(), 0.02f);
    EXPECT_EQ(Preferences::GetFloat("SoundVolume", -1), 1);
    EXPECT_TRUE(isShown("Options/Sound/Icon") && isShown("Options/Music/Muted"));
}

}  // namespace
}  // namespace torvane
