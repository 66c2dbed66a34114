// The audio system, on the game's own sounds.
#include <chrono>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundEvent.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/SoundLevels.h"

namespace torvane {
namespace {

constexpr const char* kRotor = "event:/FX/Level/HeliFlying";
constexpr const char* kSwing = "event:/FX/Character/Swinging";
constexpr const char* kBlast = "event:/FX/Enviro/DynamiteExplodes";
constexpr const char* kTrack = "event:/MusicDB/Gameplay_A";

class AudioTest : public EngineTest {
protected:
    // Returns the handle and not the instance, because a sound that has stopped is gone from the
    // system, and Find then gives null.
    SoundHandle Start(std::string_view path) {
        const SoundHandle handle = m_Audio.Create(path);
        Sound(handle).Start();
        return handle;
    }
    SoundInstance& Sound(SoundHandle handle) { return *m_Audio.Find(handle); }

    /// After a moment for changes of level to settle.
    std::vector<float> Listen(float seconds) {
        RunSeconds(0.25f);
        // Taking a recording also empties it, so this drops the settling time, and the call below
        // returns just the seconds asked for.
        m_Audio.TakeRecording();
        RunSeconds(seconds);
        return m_Audio.TakeRecording();
    }

    AudioSystem& m_Audio = *AudioSystem::Current();
};

TEST_F(AudioTest, StatesRunOnRealTimeWithoutADevice) {
    EXPECT_EQ(m_Audio.Create("event:/FX/Nothing"), SoundHandle::None);
    Clock::SetTimeScale(0);
    const SoundHandle blast = Start(kBlast);
    const SoundHandle held = Start(kBlast);
    const SoundHandle rotor = Start(kRotor);
    Sound(held).SetPaused(true);
    EXPECT_EQ(m_Audio.State(blast), PlaybackState::Playing);

    RunSeconds(5);
    EXPECT_EQ(m_Audio.State(blast), PlaybackState::Stopped);
    EXPECT_EQ(m_Audio.Find(blast), nullptr);
    // A paused sound still counts as Playing, and outlives the five seconds in which the other
    // blast ended.
    EXPECT_EQ(m_Audio.State(held), PlaybackState::Playing);
    EXPECT_EQ(m_Audio.State(rotor), PlaybackState::Playing);

    // The rotor loops until this parameter lets it run out: it is still Stopping after 2 seconds
    // and gone by 3.1.
    Sound(rotor).SetParameter("stop", 1);
    Sound(held).Stop(true);
    RunSeconds(2);
    EXPECT_EQ(m_Audio.State(rotor), PlaybackState::Stopping);
    EXPECT_EQ(m_Audio.Find(held), nullptr);
    RunSeconds(1.1f);
    EXPECT_EQ(m_Audio.Find(rotor), nullptr);
}

TEST_F(AudioTest, ASoundMadeBeforeTheSpeakersOpenWaitsForThemAtItsStart) {
    // A windowed game's own system, whose speakers open once the first picture is up.
    AudioSystem windowed(true);
    const SoundHandle blast = windowed.Create(kBlast);
    windowed.Find(blast)->Start();
    // Five seconds are enough for a blast to end, as the test above shows, so Playing means that
    // this one has not begun to run.
    RunSeconds(5);
    EXPECT_EQ(windowed.State(blast), PlaybackState::Playing);

    // Here there may be no sound card: then the blast runs its course in silence.
    windowed.OpenSpeakers();
    RunSeconds(5);
    EXPECT_EQ(windowed.State(blast), PlaybackState::Stopped);
}

// CTest runs each test in a process of its own, so the sound library is not yet set up, and reads these settings.
TEST_F(AudioTest, ASoundServerThatNeverAnswersHoldsUpSoundsForAMomentAndTheGameNotAtAll) {
    const LoopbackServer silent;  // it takes the connection, and says nothing
    setenv("PULSE_SERVER", fmt::format("tcp:{}", silent.Host()).c_str(), 1);
    setenv("ALSOFT_DRIVERS", "pulse", 1);
    AudioSystem windowed(true);
    const SoundHandle blast = windowed.Create(kBlast);
    windowed.Find(blast)->Start();

    // Taken from the wall clock, on which the simulated half second of RunSeconds passes much
    // faster. Opening the speakers and running 30 frames must together stay under 500 ms, which
    // leaves OpenSpeakers no time to wait for the server.
    const auto asked = std::chrono::steady_clock::now();
    windowed.OpenSpeakers();
    RunSeconds(0.5f);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(500));
    EXPECT_EQ(windowed.State(blast), PlaybackState::Playing);

    // The blast gives up waiting, and runs its course in silence.
    RunSeconds(5);
    EXPECT_EQ(windowed.State(blast), PlaybackState::Stopped);
    EXPECT_THAT(TakeLog(LogLevel::Warning), testing::Contains(testing::HasSubstr("goes on in silence")));
}

TEST_F(AudioTest, TheTitleMusicGivesWayToOtherMusicButNotToEffects) {
    const SoundHandle title = Start("event:/Music/EffectLowMystery");
    Start(kBlast);
    EXPECT_EQ(m_Audio.State(title), PlaybackState::Playing);
    Start(kTrack);
    EXPECT_EQ(m_Audio.State(title), PlaybackState::Stopping);
}

TEST_F(AudioTest, LevelIsGroupTimesInstanceTimesParameter) {
    m_Audio.StartRecording();
    const SoundHandle swing = Start(kSwing);
    const float plain = RmsOf(Listen(2));
    // The levels below are ratios to this one, so it must be well above zero.
    ASSERT_GT(plain, 0.02f);

    Sound(swing).SetVolume(2);
    EXPECT_NEAR(RmsOf(Listen(2)) / plain, 2, 0.15f);
    m_Audio.SetGroupVolume(AudioSystem::kEffectsGroup, 0.25f);
    m_Audio.SetGroupVolume(AudioSystem::kMusicGroup, 0);
    // 2 * 0.25 = 0.5: the swing is in the effects group, so silencing the music does not touch it.
    // Velocity 0 then leaves a tenth of that, 0.05.
    EXPECT_NEAR(RmsOf(Listen(2)) / plain, 0.5f, 0.05f);
    Sound(swing).SetParameter("velocity", 0);
    EXPECT_NEAR(RmsOf(Listen(2)) / plain, 0.05f, 0.01f);
    Sound(swing).SetPaused(true);
    EXPECT_LT(PeakOf(Listen(1)), kSilentPeak);
}

TEST_F(AudioTest, ASoundComesFromItsSideAndFadesWithDistance) {
    m_Audio.StartRecording();
    const SoundHandle swing = Start(kSwing);
    Sound(swing).SetPosition({1000, 0, 0});
    EXPECT_GT(RmsOf(Listen(1)), 0.02f) << "a menu has no listener, and still has sounds";

    // The sound is now 15 to the side of the listener and 30 ahead, so channel 1 must be the
    // louder one. Moved 200 up, it is out of earshot.
    Spawn("{position: [985, 0, -30], AudioListener: {}}");
    const std::vector<float> mix = Listen(1);
    EXPECT_GT(RmsOf(ChannelOf(mix, 1)), 1.3f * RmsOf(ChannelOf(mix, 0)));
    Sound(swing).SetPosition({1000, 200, 0});
    EXPECT_LT(PeakOf(Listen(1)), kSilentPeak);
}

TEST_F(AudioTest, MusicStreamsFromAnOffsetAndAcrossItsEnd) {
    m_Audio.StartRecording();
    const SoundHandle track = Start(kTrack);
    const SoundEvent& event = Sound(track).GetEvent();
    ASSERT_TRUE(event.IsStreamed());
    // Starts 3 seconds before the end, so that 6 seconds of recording hold the track's last 3 and
    // then its first 3 again.
    Sound(track).Seek(event.length - 3);
    RunSeconds(6);

    // Three seconds in, the mix must be the track's very beginning.
    const std::vector<float> mix = m_Audio.TakeRecording();
    const std::vector<int16_t> opening = SoundFile(kTrack).Read(2 * SoundEvent::kSampleRate);
    constexpr int kLatestFrame = 512;
    double best = 0;
    // Looks for the opening at each frame around the place where it is due, since the mix may lag
    // a little. Each try computes the cosine between the two signals, which is 1 for the same
    // shape at any volume, so floats and 16-bit samples can be compared without scaling.
    for (int lag = -2; lag < kLatestFrame; ++lag) {
        const float* heard = &mix[2 * (3 * SoundEvent::kSampleRate + lag)];
        double both = 0, mixed = 0, baked = 0;
        // Both are interleaved stereo, so a step of 16 takes the left sample of every eighth
        // frame.
        for (size_t i = 0; i < opening.size(); i += 16) {
            both += heard[i] * opening[i];
            mixed += heard[i] * heard[i];
            baked += opening[i] * opening[i];
        }
        best = std::max(best, both / std::sqrt(mixed * baked));
    }
    EXPECT_GT(best, 0.99);
}

TEST_F(AudioTest, APileOfBlastsDoesNotClip) {
    m_Audio.StartRecording();
    // Started in the same frame, the twelve have their peaks at the same moment and would add up
    // to twelve times one blast. The lower bound keeps a mix that is merely turned down to nearly
    // nothing from passing.
    for (int i = 0; i < 12; ++i) Start(kBlast);
    RunSeconds(1);
    EXPECT_THAT(PeakOf(m_Audio.TakeRecording()), testing::AllOf(testing::Gt(0.5f), testing::Le(1.001f)));
}

TEST_F(AudioTest, EverySoundIsItsOwnAndNoneClipsOrClicks) {
    std::set<size_t> heard;
    for (const std::string& path : Resources::List(SoundEvent::kResourceKind)) {
        SCOPED_TRACE(path);
        SoundFile file(std::string(SoundEvent::kScheme) + path);
        const std::vector<int16_t> raw = file.Read(file.Frames());
        std::vector<float> samples;
        for (size_t i = 0; i < raw.size(); i += file.Channels()) samples.push_back(raw[i] / 32768.0f);

        EXPECT_THAT(PeakOf(samples), testing::AllOf(testing::Gt(0.2f), testing::Lt(0.95f)));
        // The hash covers the samples and not the path, so one recording under two names fails
        // here.
        EXPECT_TRUE(heard.insert(std::hash<std::string>{}(Value::Pack(raw).AsText())).second);
        if (!Resources::Load<SoundEvent>(path)->loop) {
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.01f);
            continue;
        }
        // The step from the end to the start must not stand out among the steps around it.
        constexpr size_t kNear = 200;
        float steepest = 0;
        // Takes the 199 steps at each end, so a sound that is steep there by nature may also have
        // a steep seam, up to 1.2 times as much.
        for (size_t i = 1; i < kNear; ++i) {
            const size_t j = samples.size() - i;
            steepest =
                std::max({steepest, std::abs(samples[i] - samples[i - 1]), std::abs(samples[j] - samples[j - 1])});
        }
        EXPECT_LE(std::abs(samples.front() - samples.back()), 1.2f * steepest);
    }
    // Fails when the list comes back short or empty and the loop above has checked too little.
    EXPECT_GE(heard.size(), 142u);
}

}  // namespace
}  // namespace torvane
