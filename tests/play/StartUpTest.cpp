// From launch to the map: the title, the settings and the loading screens.
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/render/gl/Program.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/core/title/Tips.h"
#include "game/core/title/TitleScreen.h"
#include "game/liveops/LiveOpsManager.h"
#include "game/presentation/OptimizeManager.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/services/sdk/P_PelqoSDKManager.h"
#include "game/ui/framework/UIRoot.h"
#include "play/PlayTest.h"
#include "playtest/Controls.h"
#include "playtest/Route.h"
#include "publisher/StandIn.h"
#include "support/SceneTest.h"

namespace torvane {
namespace {

using testing::IsEmpty;

// Start can be pressed only while the agreement is switched on, so the tests reach for the toggle
// first and then look at the button.
constexpr auto kStart = "StartPanel/Start";
constexpr auto kAgreement = "Agreement/Toggle";

// These tests begin at the launch itself. Where something has to survive a restart,
// InEarlierLaunch plays a first run, and the rest of the test sees what that run stored.
class StartUpTest : public PlayTest {
protected:
    void WaitForTitle() {
        // A toggle that can be pressed is the sign that the splash is over. The further second
        // gives the title time to settle before a test acts on it.
        RunUntil([] { return Controls::CanPress(kAgreement); });
        Game().RunSeconds(1);
    }
    // Shown means no more than that FindNode gives back a node for the path. Whether it is covered
    // or transparent is not looked at.
    static bool IsShown(std::string_view path) { return bool(Scenes::FindNode(path)); }
};

TEST_F(StartUpTest, TheStartButtonWaitsForTheAgreementWhichIsRemembered) {
    InEarlierLaunch([&] {
        // Late in the splash the manager must still be missing, so code that runs this early
        // cannot count on its instance.
        Game().RunSeconds(4.9f);
        EXPECT_TRUE(IsShown("Splash"));
        EXPECT_FALSE(P_GameManager::instance);

        WaitForTitle();
        EXPECT_FALSE(Controls::CanPress(kStart));
        // A press on the greyed button points to what it waits for.
        const Ref<Node> toggle = Scenes::FindNode(kAgreement);
        // The button cannot be pressed yet, so the tap is aimed at its place on the screen.
        Game().Tap(RectTransform::Of(*Scenes::FindNode(kStart)).ScreenCenter());
        Game().RunFrames(2);
        // The toggle swells by more than a tenth within two frames, and must be back at its exact
        // size a second later.
        EXPECT_GT(toggle->LocalScale().x, 1.1f);
        Game().RunSeconds(1);
        EXPECT_FLOAT_EQ(toggle->LocalScale().x, 1);
        EXPECT_TRUE(Route::IsAtTitle());
        Game().Click(kAgreement);
        EXPECT_TRUE(Controls::CanPress(kStart));
    });

    WaitForTitle();
    // The agreement is not clicked in this launch, so Start works only if the earlier one was
    // remembered.
    Game().Click(kStart);
    RunUntil([] { return P_GameManager::AreWeInTheMainMenu() && !UIRoot::IsInLoading(); });
    EXPECT_FALSE(P_GameManager::m_RunningInEditorTestMode);
}

TEST_F(StartUpTest, APressOnTheAgreementsWordsTurnsItsSwitchInEitherLanguage) {
    WaitForTitle();
    const Ref<Toggle> toggle = Scenes::FindNode(kAgreement)->GetComponent<Toggle>();
    // English comes twice, so the way back from Chinese is covered too. The toggle is off on a
    // fresh title, and three taps leave it on, which is the state the picture at the end is named
    // for.
    for (const char* language : {"en", "zh-CN", "en"}) {
        P_GameManager::instance->SetLanguage(language);
        Game().RunFrames(2);
        // The words are found by their term, which is the same in each language while the text
        // changes. A text with that term has to be on the title, since the result is used
        // directly.
        const std::vector<Ref<Text>> texts = Scenes::FindComponents<Text>();
        const Ref<Text> words =
            *std::ranges::find_if(texts, [](const Ref<Text>& text) { return text->Term() == "Title/Agree"; });
        const bool wasOn = toggle->IsOn();
        // The tap goes to the middle of the written lines, not of the whole text box, which may
        // reach beyond the words.
        Game().Tap(words->GetRect().ScreenRect(words->LinesRect()).Center());
        Game().RunFrames(2);
        EXPECT_NE(toggle->IsOn(), wasOn) << "\"" << words->GetText() << "\" in " << language;
    }
    EXPECT_EQ(Controls::CanPress(kStart), toggle->IsOn());
    Game().Shot(ShotFile("title-agreed"));
}

TEST_F(StartUpTest, TheGameIsAnnouncedBeforeItsFlagIsSet) {
    // Each announcement adds one entry, so the size counts them and the value tells what a
    // listener would have read from the flag.
    std::vector<bool> flagWhenAnnounced;
    // The announcement comes during the start, so the subscription has to be made before the wait.
    P_GameManager::OnGameDataInitialised.Subscribe(
        &Game(), [&] { flagWhenAnnounced.push_back(P_GameManager::instance->m_GameDataInitialised); });
    WaitForTitle();
    // One announcement, with the flag still false: a listener that checks the flag from inside the
    // event would find the game not ready.
    EXPECT_EQ(flagWhenAnnounced, std::vector{false});

    const Ref<P_GameManager> first = P_GameManager::instance;
    const Ref<Node> second = Instantiate(LoadTemplate("Essentials/P_GameManagement"));
    Game().RunSeconds(1);
    // The reference turns false once its node is destroyed. The second manager must go without
    // replacing the first or announcing the game again.
    EXPECT_FALSE(second);
    EXPECT_EQ(P_GameManager::instance, first);
    EXPECT_EQ(flagWhenAnnounced.size(), 1);
}

TEST_F(StartUpTest, WithoutANetworkTheTitleStaysAndSaysWhy) {
    WaitForTitle();
    Game().Click(kAgreement);
    // The network goes after the agreement and before Start, so it is the press on Start that
    // meets its absence.
    Application::SetNetworkReachability(Reachability::NotReachable);
    Game().Click(kStart);
    Game().RunSeconds(3);

    EXPECT_TRUE(Route::IsAtTitle());
    // ToJson quotes and escapes the sentence in the same way as the JSON text it is searched for
    // in.
    EXPECT_THAT(Do("sdk").ToText(),
                testing::HasSubstr(ToJson("There is no network. Connect to the internet and try again.")));
}

TEST_F(StartUpTest, TheSettingsAreWrittenAtTheFirstLaunchAndTakenUpAtTheNext) {
    InEarlierLaunch([&] {
        WaitForTitle();
        // The fallback of -1 tells a stored 0 from a key that was not written: the defaults must
        // be in the preferences without the player having changed anything.
        EXPECT_EQ(Preferences::GetInt("PowerSaving", -1), 0);
        EXPECT_EQ(Preferences::GetString("Language"), Localization::LanguageCode());
        EXPECT_EQ(Preferences::GetFloat("SoundVolume", -1), 1);
        EXPECT_EQ(Preferences::GetFloat("MusicVolume", -1), 1);
        P_GameManager::instance->SetPowerSavingMode(true);
        P_GameManager::instance->SetSoundVolume(0.5f);
    });

    WaitForTitle();
    const P_GameManager& manager = *P_GameManager::instance;
    // Each value is checked where it is used as well as in the manager. The music was not touched,
    // so its 1 shows that the two volumes are stored apart.
    EXPECT_EQ(manager.m_PowerSavingMode, 1);
    EXPECT_TRUE(OptimizeManager::PowerSavingMode());
    EXPECT_EQ(manager.m_VolumeSound, 0.5f);
    EXPECT_EQ(SoundManager::Instance().fxVolume, 0.5f);
    EXPECT_EQ(SoundManager::Instance().musicVolume, 1);

    int changes = 0;
    GlobalEvents::OnLanguageChange.Subscribe(UIRoot::Instance.Get(), [&](const std::string&) { ++changes; });
    // Setting the current language again must not raise the event, or every listener would redo
    // its texts for nothing.
    P_GameManager::instance->SetLanguage(manager.m_LanguageCode);
    EXPECT_EQ(changes, 0) << "the language it speaks already";
}

TEST_F(StartUpTest, TheLanguageIsKeptAndEveryNoticeFitsInBoth) {
    InEarlierLaunch([&] {
        WaitForTitle();
        // Panels that do not normally show together are all switched on, so that the search for
        // overflowing text covers them in one pass per language.
        for (const char* notice : {"Splash", "AgeNotice", "PolicyNotice", "UIVersionTipPanel"})
            UIRoot::Instance->GetNode().FindDescendant(notice)->SetActive(true);
        // The language set last is the one that the next launch must start in, where the Chinese
        // name replaces the tagline.
        for (const Language& language : Localization::kLanguages) {
            P_GameManager::instance->SetLanguage(std::string(language.code));
            Game().RunFrames(2);
            EXPECT_THAT(Text::FindOverflowing(), IsEmpty()) << language.code;
        }
    });

    WaitForTitle();
    EXPECT_TRUE(IsShown("ChineseName"));
    EXPECT_FALSE(IsShown("Tagline"));

    P_GameManager::instance->SetLanguage("tlh");
    // A code that the game has no texts for is stored as given, while the language spoken is
    // zh-CN. The two can therefore differ.
    EXPECT_EQ(Preferences::GetString("Language"), "tlh");
    EXPECT_EQ(Localization::LanguageCode(), "zh-CN");
}

TEST_F(StartUpTest, ANewPolicyAsksForTheAgreementAgainAndARefusedLogInCanBeRetried) {
    WaitForTitle();
    const Ref<TitleScreen> title = UIRoot::GetCommonUI<TitleScreen>();
    Game().Click(kAgreement);
    // The flag has to be set before ShowStartGame, which then brings up the policy notice.
    P_PelqoSDKManager::UpdatePolicy = true;
    title->ShowStartGame();
    Game().ClickWhenReady("PolicyNotice/Dialog/Content/OK");
    // The agreement given above no longer counts after the notice, so it has to be given again
    // before the rest can work.
    EXPECT_FALSE(Controls::CanPress(kStart));

    Game().Click(kAgreement);
    title->ShowQuitGame("Try again");
    Game().ClickWhenReady("QuitNotice/Dialog/Content/OK");
    // Reaching the map proves that closing the notice leaves the title usable.
    Route::ToMap(Game());
}

// Compiling the first program from source loads a compiler that keeps its megabytes until the game ends.
TEST_F(StartUpTest, TheSplashTitleMapShopAndALevelDrawWithTheProgramsThatTheBuildMade) {
    // The shot's answer carries the number of programs compiled. If it is missing, -1 stands in,
    // so the comparison with 0 fails.
    const auto compiledFor = [&](std::string_view name) {
        return Do(fmt::format("shot {}", ShotFile(fmt::format("programs-{}", name)).string()))["programsCompiled"]
            .AsInt(-1);
    };
    Do("skip-tutorials");
    Do("wait 1");
    EXPECT_EQ(compiledFor("splash"), 0);
    Do("wait 8");
    EXPECT_EQ(compiledFor("title"), 0);
    Do("start");
    EXPECT_EQ(compiledFor("map"), 0);
    Do("click Left/Shop");
    Do("wait 1");
    EXPECT_EQ(compiledFor("shop"), 0);
    Do("key Escape");
    Do("wait 1");
    Do("level 100101");
    Do("wait 2");
    EXPECT_EQ(compiledFor("level"), 0);
}

// A driver takes the binary of another program without a word, and then draws that one instead: the splash came out
// as white boxes.
TEST_F(StartUpTest, ProgramsThatTheBuildMadeForOthersAreCompiledInsteadAndTheScreensDrawAsWithTheirOwn) {
    // Each screen, and how to reach it from the one before.
    const std::pair<std::string_view, std::string_view> screens[]{
        {"splash", "wait 1"}, {"title", "wait 8"}, {"map", "start"}};
    // A shot of each screen; the programs that they compiled.
    const auto shoot = [&](std::string_view run) {
        // The sum over the three screens is enough: the run with its own programs must compile
        // none, the swapped one at least one.
        int compiled = 0;
        Do("skip-tutorials");
        for (const auto& [screen, step] : screens) {
            Do(step);
            const std::string file = ShotFile(fmt::format("programs-{}-{}", run, screen)).string();
            compiled += Do(fmt::format("shot {}", file))["programsCompiled"].AsInt(-1);
        }
        return compiled;
    };
    // The first run leaves the reference pictures. It is a launch of its own because the second
    // must go through the splash again, with other programs.
    InEarlierLaunch([&] { EXPECT_EQ(shoot("own"), 0); });

    // Every file holds the next one's program.
    TempFolder swapped;
    std::vector<std::filesystem::path> built;
    for (const auto& entry : std::filesystem::directory_iterator(BuildFolder() / "data" / Program::kResourceKind))
        built.push_back(entry.path());
    // A directory is listed in no particular order, so sorting makes the same swap on every run.
    std::ranges::sort(built);
    // With a single file, (0 + 1) % 1 is 0 and it would be given its own program back.
    ASSERT_GT(built.size(), 1u);
    for (size_t i = 0; i < built.size(); ++i) {
        const std::filesystem::path file = swapped.Path() / Program::kResourceKind / built[i].filename();
        // File names stay and contents move by one: of a, b and c, a holds b's program, b holds
        // c's and c holds a's.
        ASSERT_FALSE(Files::Write(file, Files::Read(built[(i + 1) % built.size()]).value()));
    }
    // The game is started first so that the folder can be added to its resources, and that happens
    // before shoot asks for the first screen.
    Game();
    Resources::AddFolder(swapped.Path());
    // Were the swapped folder ignored, the pictures would match as well. Only a count above 0
    // shows that its files were met and turned down.
    EXPECT_GT(shoot("swapped"), 0);

    for (const auto& [screen, step] : screens) {
        ExpectSamePicture(ShotFile(fmt::format("programs-own-{}", screen)),
                          ShotFile(fmt::format("programs-swapped-{}", screen)));
    }
    std::vector<std::string> warnings;
    for (const LogLine& line : Game().TakeLog()) {
        if (line.level == LogLevel::Warning && Contains(line.text, "shader")) warnings.push_back(line.text);
    }
    // Exactly one warning is expected, although every file was swapped.
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("made from other shaders")));
}

// BeginLoad prepares a level and asks for it, and m_LevelWasThere then gathers one entry per
// OnSceneLoaded. A vector holding a single true means that the event came once, and not before the
// level existed.
class LoadingScreenTest : public PlayTest {
protected:
    void BeginLoad(LevelType type) {
        EnterMap();
        // The row is a reference into the loaded configuration, so these changes have to be made
        // before RequestLevel looks it up by its id.
        LevelConfigItem& row = Global::LevelConfig().levels.front();
        row.scenePath = "BareLevel";
        row.leveltype = type;
        row.tipids = {"1", "2", "3"};
        GlobalEvents::OnSceneLoaded.Subscribe(&Game(),
                                              [this] { m_LevelWasThere.push_back(bool(LevelManager::instance)); });
        Route::RequestLevel(Game(), row.id);
    }

    void HoldFor(float seconds) {
        Game().Press({270, 480});
        Game().RunSeconds(seconds);
        Game().Release();
    }

    std::vector<bool> m_LevelWasThere;  // each time that the loading screen said it was going
};

TEST_F(LoadingScreenTest, ATouchEndsItOnceANormalLevelIsThere) {
    BeginLoad(LevelType::Normal);
    // The touch begins right after the request and is held for a second, so it is already down
    // while the level loads.
    HoldFor(1);
    EXPECT_FALSE(UIRoot::IsInLoading());
    // The extra ten seconds would let a second announcement show up as another entry.
    Game().RunSeconds(10);
    EXPECT_EQ(m_LevelWasThere, std::vector{true});
}

TEST_F(LoadingScreenTest, ItEndsByItselfHoweverOftenTheTipChangesAndShowsEachInTurn) {
    BeginLoad(LevelType::Limit);
    // The tips change much faster than usual. At 60 frames a second, the seven frames between two
    // readings last about 0.117 seconds, just over one change.
    Do("set Tips m_refreshTime 0.1");
    const Ref<Text> hint = Scenes::FindNode("Tips/Card/Hint")->GetComponent<Text>();
    // A set sorts its entries and drops repeats, so the tips may start anywhere, but showing one
    // twice in three readings leaves too few.
    std::set<std::string> terms;
    for (int tip = 0; tip < 3; ++tip, Game().RunFrames(7)) terms.insert(hint->Term());
    EXPECT_THAT(terms, testing::ElementsAre("Tip_1", "Tip_2", "Tip_3"));

    // Nothing is touched here, so the screen has to go by itself within the limit.
    RunUntil([] { return !UIRoot::IsInLoading(); }, 6);
    Game().RunSeconds(10);
    EXPECT_EQ(m_LevelWasThere, std::vector{true});
}

TEST_F(LoadingScreenTest, ItOutlastsALoadThatEndsAfterTheTipsTime) {
    // Shorter than the screen takes to come in, so it is over before the load has begun.
    Game().Publisher().Config().onlineParameters["tips_show_time"] = "0.2";
    BeginLoad(LevelType::Limit);
    // If the value did not get through, the screen would keep its usual time and the case would
    // not be tested.
    ASSERT_FLOAT_EQ(LiveOpsManager::TipsShowTime(), 0.2f);
    // Getting as far as the first shot shows that the level can be played after such a late load,
    // not just that the screen has gone.
    Route::ToFirstShot(Game());
    EXPECT_EQ(m_LevelWasThere, std::vector{true});
}

}  // namespace
}  // namespace torvane
