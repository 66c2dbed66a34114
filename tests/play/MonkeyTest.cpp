// Random play over several launches. To go on for longer or down other paths, set TORVANE_MONKEY_MINUTES (of game
// time, for each profile) and TORVANE_MONKEY_SEED; TORVANE_HECKLED_MINUTES does the same for play in which the
// publisher's answers are mixed with bad ones.
#include <chrono>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/ui/Pointers.h"
#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/save/GameData.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/progression/zones/ZoneConfig.h"
#include "game/progression/zones/ZoneData.h"
#include "game/ui/framework/UIGroup.h"
#include "play/Heckler.h"
#include "play/PlayTest.h"
#include "playtest/Monkey.h"
#include "publisher/overlays/Overlay.h"

namespace torvane {
namespace {

constexpr float kPatienceSeconds = 600;
constexpr int kMinutesBetweenSearches = 3;
/// Of the calls to the publisher, the share that are answered badly when the answers are mixed.
constexpr float kBadAnswerShare = 0.3f;
// Longer than any screen may leave the player with nothing to press, or the map in silence.
constexpr float kMostSecondsWithNothingToPress = 30;
constexpr float kMostSecondsMutedOnTheMap = 10;
constexpr std::string_view kQuitQuestion = "PublisherExit/";

/// What is shown: the game's own screens, and the publisher's over them.
std::vector<std::string> ShownScreens() {
    std::vector<std::string> names;
    for (const Ref<UIGroup>& screen : Scenes::FindComponents<UIGroup>()) {
        if (screen->m_GroupActive && &screen->GetType() != &TypeOf<UIGroup>()) names.push_back(screen->GetType().name);
    }
    for (const Ref<Overlay>& overlay : Scenes::FindComponents<Overlay>()) names.push_back(overlay->GetNode().Name());
    return names;
}

/// Keeps an eye on what a player could be left with: a screen with nothing on it to press, or a silent map.
class Lookout {
public:
    /// Once a second, between the monkey's acts.
    void Look() {
        const float now = Clock::RealTime();
        for (std::string& screen : ShownScreens()) m_Screens.insert(std::move(screen));
        // Escape always brings the question whether to quit, so that is no way on.
        const bool canPress = std::ranges::any_of(Pointers::PressableControls(), [](const Pointers::Control& control) {
            return !Contains(control.node->Path(), kQuitQuestion);
        });
        if (canPress) m_LastPressable = now;
        if (now - m_LastPressable > m_LongestWithNothingToPress) {
            m_LongestWithNothingToPress = now - m_LastPressable;
            m_ShownWithNothingToPress = Join(ShownScreens(), " ");
        }
        EXPECT_LT(now - m_LastPressable, kMostSecondsWithNothingToPress) << "nothing to press";

        if (!IsSilent() || !Monkey::IsOnTheBareMap()) m_LastHeard = now;
        EXPECT_LT(now - m_LastHeard, kMostSecondsMutedOnTheMap) << "the map is silent";
    }

    /// After a time of not looking, which is not to count.
    void LookAgain() {
        m_LastPressable = m_LastHeard = Clock::RealTime();
        Look();
    }

    Value Figures() const {
        return Value::Map{{"longestWithNothingToPress", m_LongestWithNothingToPress},
                          {"shownWithNothingToPress", m_ShownWithNothingToPress},
                          {"screens", Value::List(m_Screens.begin(), m_Screens.end())}};
    }

private:
    /// Quieter than the player's settings.
    static bool IsSilent() {
        const SoundManager& sound = SoundManager::Instance();
        const Ref<P_GameManager>& settings = P_GameManager::instance;
        return settings && (sound.fxVolume != settings->m_VolumeSound || sound.musicVolume != settings->m_VolumeMusic);
    }

    float m_LastPressable = 0;
    float m_LastHeard = 0;
    float m_LongestWithNothingToPress = 0;
    std::string m_ShownWithNothingToPress;
    std::set<std::string> m_Screens;
};

/// What the launches of a run came to, added up.
struct RunFigures {
    void Add(const Value& launch) {
        played += launch["seconds"].AsFloat();
        acts += launch["acts"].AsInt();
        if (const float longest = launch["longestWithNothingToPress"].AsFloat(); longest > longestWithNothingToPress) {
            longestWithNothingToPress = longest;
            shownWithNothingToPress = launch["shownWithNothingToPress"].AsText();
        }
        for (const auto& [kind, count] : launch["badAnswers"].AsMap()) badAnswers[kind] += count.AsInt();
        for (const Value& screen : launch["screens"].AsList()) screens.push_back(screen.AsText());
        std::ranges::sort(screens);
        screens.erase(std::ranges::unique(screens).begin(), screens.end());
    }

    void Print() const {
        fmt::print("It acted {} times and reached {} screens: {}\n", acts, screens.size(), Join(screens, ", "));
        fmt::print("The longest with nothing to press was {:.1f} s, under {}\n", longestWithNothingToPress,
                   shownWithNothingToPress);
        std::vector<std::string> said;
        for (const auto& [kind, count] : badAnswers) said.push_back(fmt::format("{} {}", kind, count));
        if (!said.empty()) fmt::print("Bad answers: {}\n", Join(said, ", "));
    }

    float played = 0;  // seconds of game time
    int acts = 0;
    float longestWithNothingToPress = 0;
    std::string shownWithNothingToPress;    // the screens
    std::map<std::string, int> badAnswers;  // by kind
    std::vector<std::string> screens;
};

/// Whose game the monkey finds on the first launch.
enum class Profile { Fresh, MidGame, Finished };

class SlowMonkeyTest : public PlayTest, public testing::WithParamInterface<Profile> {
protected:
    /// Launch after launch on the one data folder, each in a process of its own, until the time is up. The monkey
    /// ends a launch by quitting; the time running out ends the last one.
    void LetLoose(int minutes) {
        const float seconds = static_cast<float>(minutes) * 60;
        const uint64_t firstSeed = Setting("TORVANE_MONKEY_SEED", 1);
        const auto began = std::chrono::steady_clock::now();
        RunFigures figures;
        for (uint64_t seed = firstSeed; figures.played < seconds && !HasFailure(); ++seed) {
            m_Options.seed = seed;
            InEarlierLaunch([&] { Tally(PlayALaunch(seconds - figures.played)); });
            // A launch that reports nothing has failed, and counts as the rest of the time.
            figures.Add(ParseJson(Files::Read(TallyFile()).value_or("")).value_or(Value::Map{{"seconds", seconds}}));
        }
        const auto wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        fmt::print("The monkey played {:.0f} s of game time ({:.0f} s on the wall) in {} launches from seed {}\n",
                   figures.played, wall, m_Options.seed - firstSeed + 1, firstSeed);
        figures.Print();
    }

    /// Gives what the launch came to, and the seconds of game time that it lasted. Any fault in the log fails the
    /// test, so each second is reported with what led up to it.
    Value PlayALaunch(float seconds) {
        Monkey monkey(Game(), m_Options.seed);
        std::optional<Heckler> heckler;
        if (m_BadAnswerShare > 0) heckler.emplace(Game(), m_Options.seed, m_BadAnswerShare);
        Lookout lookout;
        bool isOpen = true;
        for (int minute = 1; isOpen && Clock::RealTime() < seconds && !HasFailure(); ++minute) {
            for (int second = 0; second < 60 && isOpen && !HasFailure(); ++second) {
                isOpen = monkey.Play(1);
                if (isOpen) lookout.Look();
            }
            if (isOpen && minute % kMinutesBetweenSearches == 1 && !HasFailure()) {
                EXPECT_TRUE(monkey.FindMap(kPatienceSeconds)) << "stranded";
                lookout.LookAgain();
            }
        }
        const float played = Clock::RealTime();
        fmt::print("Launch {}: {:.0f} s of game time, {}\n", m_Options.seed, played,
                   isOpen ? "until the time was up" : "until the monkey quit");
        if (HasFailure()) {
            Game().Shot(ShotFile(fmt::format("monkey-{}", m_Options.seed)));
            ADD_FAILURE() << monkey.RecentActs() << "\n" << ToJson(Do("state"));
        }
        Value figures = lookout.Figures();
        figures.Set("seconds", played);
        figures.Set("acts", monkey.CountActs());
        Value& said = figures.Set("badAnswers", Value::Map{});
        if (heckler) {
            for (const auto& [kind, count] : heckler->Said()) said.Set(EnumName(kind), count);
        }
        return figures;
    }

    /// The profile, as an earlier launch leaves it.
    void Arrange() {
        if (GetParam() == Profile::Fresh) return;
        InEarlierLaunch([this] {
            EnterMap();
            GameData& game = *Global::GameData();
            const auto& zones = Global::ZoneConfig().zones;
            // Half way up the mountains, or at the top of all of them with coins to spare.
            const size_t zonesDone = GetParam() == Profile::MidGame ? zones.size() / 2 : zones.size();
            for (size_t zone = 0; zone < zonesDone; ++zone) {
                game.UnLockAllLevel(zones[zone].id);
                game.GetZoneData(zones[zone].id)->m_Status = ZoneStatus::Completed;
            }
            if (zonesDone < zones.size()) {
                game.GetZoneData(zones[zonesDone].id)->m_Status = ZoneStatus::Playable;
                game.UnLockFirstLevel(zones[zonesDone].id);
                game.m_NumCredits = 2'500;
            } else {
                for (const LevelConfigItem& row : Global::LevelConfig().levels)
                    game.GetLevelData(row.id)->m_Status = LevelStatus::Completed;
                game.m_NumCredits = 1'000'000;
            }
            P_GameManager::instance->SaveAllDataRequest();
            Game().RunSeconds(1);
        });
    }

    std::filesystem::path TallyFile() const { return m_Tally.Path() / "played.json"; }
    void Tally(const Value& figures) const { ASSERT_FALSE(Files::Write(TallyFile(), ToJson(figures))); }

    float m_BadAnswerShare = 0;

    /// Outside the data folder, for the launches to tell how long they played.
    TempFolder m_Tally;
};

TEST_P(SlowMonkeyTest, BreaksNothingAndAlwaysFindsTheMapAgain) {
    Arrange();
    LetLoose(Setting("TORVANE_MONKEY_MINUTES", 6));
}

TEST_P(SlowMonkeyTest, BadAnswersFromThePublisherStrandNobodyAndSilenceNothing) {
    m_BadAnswerShare = kBadAnswerShare;
    Arrange();
    LetLoose(Setting("TORVANE_HECKLED_MINUTES", 3));
}

std::string ProfileName(const testing::TestParamInfo<Profile>& profile) {
    constexpr std::array kNames{"Fresh", "MidGame", "Finished"};
    return kNames[static_cast<size_t>(profile.param)];
}

INSTANTIATE_TEST_SUITE_P(Profiles, SlowMonkeyTest, testing::Values(Profile::Fresh, Profile::MidGame, Profile::Finished),
                         ProfileName);

}  // namespace
}  // namespace torvane
