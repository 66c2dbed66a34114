/*
 * Plays the real game and checks its consent, news, settings, account, credits, pause and base
 * camp screens by pressing their controls. A test first brings the game to the map, a level or the
 * title, then moves on with Touch and Open, so a step relies on the screen that the steps before
 * it left open. Results are read from what is shown or can be pressed, from Preferences and the
 * saved zones, and from the native calls sent to the publisher. Where something must outlast a
 * relaunch, the first run goes inside InEarlierLaunch and the code after it plays the second.
 */
#include "engine/base/Strings.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "game/core/cloud/CloudDataManager.h"
#include "game/devtools/TestDevice.h"
#include "game/menus/map/LevelMenu.h"
#include "game/menus/news/UIMapScreenSharePanel.h"
#include "game/menus/news/UINewsEntry.h"
#include "game/menus/widgets/InjuryRatingWidget.h"
#include "game/menus/widgets/LevelBonusLine.h"
#include "game/progression/map/MapZoneManager.h"
#include "game/progression/zones/ZoneConfig.h"
#include "play/MenuScreenTest.h"
#include "playtest/Route.h"

namespace torvane {

// Named below only as type arguments of Open, so declarations are enough. They must stay outside
// the unnamed namespace, where they would declare different classes.
class UIBaseHomeScreen;
class UICNPolicy;
class UILanguageScreen;

namespace {

using testing::HasSubstr;
using testing::Not;

class SettingsAndNewsTest : public MenuScreenTest {
public:
    // The key is deleted before the walk to the map, so the map is reached with the consent still
    // unanswered.
    void EnterMapWithoutConsent() {
        Game();
        Route::SkipTutorials();
        Preferences::DeleteKey("PolicyPrivacy");
        Route::ToMap(Game());
    }

    // Reads the enabled flag of the node's Graphic, not whether a press could reach it. The path
    // must lead to a node that has a Graphic.
    static bool IsOn(std::string_view path) { return Scenes::FindNode(path)->GetComponent<Graphic>()->IsEnabled(); }

    // Hangs the new copy under the current scene's menu root, so a scene with a menu must be
    // running: call EnterMap first.
    template <class T>
    static Ref<T> Spawn(std::string_view path) {
        return Instantiate(LoadTemplate<T>(path), UIRoot::CurrentSceneMenu()->GetNode());
    }
};

TEST_F(SettingsAndNewsTest, ConsentIsAskedOnceAndTheNewsWaitsForIt) {
    InEarlierLaunch([&] {
        EnterMapWithoutConsent();
        Look("consent");
        // With the or inside EXPECT_FALSE, both controls have to be out of reach.
        EXPECT_FALSE(Controls::CanPress("Zone/Open") || Controls::CanPress("Settings/Open"));
        // Makes the front page of zone 1001 due again, so that showing the panel would bring it up
        // if the consent did not hold it back.
        Saved().GetZoneData("1001")->m_ShowNews = false;
        UIRoot::FindInChild<LevelMenu>()->ShowPanel();
        EXPECT_FALSE(IsAnyScreenOpen());
        Touch("Dialog/Agree");
        // The front page follows the agreement, and its Go opens the zone.
        Touch("Buttons/Go");
        RunUntil([] { return MapZoneManager::instance()->IsZoneOpened(); });
        EXPECT_FALSE(IsAnyScreenOpen());
    });

    Route::ToMap(Game());
    // Gives a consent dialog time to turn up before the settings button is taken as proof that
    // none did.
    Game().RunSeconds(1);
    EXPECT_TRUE(Controls::CanPress("Settings/Open"));
}

TEST_F(SettingsAndNewsTest, TheConsentTellsWhatTheTitleTellsAndItsLinkShowsThePolicy) {
    EnterMapWithoutConsent();
    const std::pair<const char*, const char*> languages[]{{"en", "sends nothing"}, {"zh-CN", "什么都不会发送"}};
    for (const auto& [language, nothingIsSent] : languages) {
        // The language changes while the dialog is open, so its words must follow without
        // reopening.
        P_GameManager::instance->SetLanguage(language);
        Game().RunFrames(2);
        // This build keeps everything on the machine, as the title's privacy text says.
        EXPECT_THAT(WordsOn("Dialog/Words"), HasSubstr(nothingIsSent));
        Touch("Dialog/Policy");
        EXPECT_THAT(WordsOn("PublisherAlert"), HasSubstr(Global::Translate("Publisher/Privacy")));
        EXPECT_THAT(Text::FindOverflowing(), testing::IsEmpty());
        Game().Shot(ShotFile(fmt::format("consent-policy-{}", language)));
        Touch("PublisherAlert/Dialog/Positive");
        // Closing the policy must lead back to the consent, still waiting for its answer.
        EXPECT_TRUE(Controls::CanPress("Dialog/Agree"));
    }
}

TEST_F(SettingsAndNewsTest, TheChineseConsentNeedsItsTickAndKeepsItsOwnFlag) {
    EnterMap();
    Preferences::DeleteKey("CNPolicyPrivacy");
    Open<UICNPolicy>();
    Look("consent-china");
    Touch("Tick/Toggle");
    Open<UICNPolicy>();
    // Whatever the first touch did to the tick, the reopened dialog must keep Start out of reach
    // until the tick is touched again.
    EXPECT_FALSE(Controls::CanPress("Dialog/Start"));
    Touch("Tick/Toggle");
    // The tick alone saves nothing: the flag reads 0 until Start turns it to 1.
    EXPECT_EQ(Preferences::GetInt("CNPolicyPrivacy"), 0);
    Touch("Dialog/Start");
    EXPECT_EQ(Preferences::GetInt("CNPolicyPrivacy"), 1);
    EXPECT_TRUE(Controls::CanPress("Settings/Open"));
}

TEST_F(SettingsAndNewsTest, EveryZoneHasAFrontPageThatCanBeSharedAndLeft) {
    EnterMap();
    for (const auto& [zoneId, zone] : Saved().m_Zones) {
        Open<UIMapScreenSharePanel>(zoneId);
        // The page has only just opened: its button and the coins come within reach later, hence
        // the 1.5 seconds before the next check.
        EXPECT_FALSE(Controls::CanPress("Buttons/Go") || Controls::CanPress("AddCoins"));
        Game().RunSeconds(1.5f);
        Look("news-" + zoneId);
        EXPECT_TRUE(zone->m_ShowNews && Controls::CanPress("Buttons/Go"));
        Touch("News/Back");
    }

    Open<UIMapScreenSharePanel>(std::string("1001"));
    Touch("Buttons/Go");
    // Opened straight after Go, while the zone has yet to open. Five seconds later it must still
    // be closed.
    Touch("Settings/Open");
    Game().RunSeconds(5);
    EXPECT_FALSE(MapZoneManager::instance()->IsZoneOpened()) << "not from under another screen";

    Open<UIMapScreenSharePanel>(std::string("1002"));
    // Empties the list of calls, so that what is found below comes from the share button. The
    // shared picture is named after the zone.
    Game().TakeNativeCalls();
    Touch("Buttons/Share");
    EXPECT_TRUE(std::ranges::any_of(
        Game().TakeNativeCalls(), [](const NativeCall& call) { return Contains(ToJson(call.arguments), "1002.png"); }));
}

TEST_F(SettingsAndNewsTest, TheSettingsAreKeptAfterARelaunch) {
    InEarlierLaunch([&] {
        EnterMap();
        Touch("Settings/Open");
        EXPECT_FALSE(Controls::CanPress("DebugMenu") || Controls::CanPress("More/Language"));
        for (const char* control : {"PowerSaving/Switch", "Switches/Music", "Switches/Sound"}) Touch(control);
        Look("settings");
        // Opened directly, since the settings offer no language button that can be pressed, as
        // checked above.
        Open<UILanguageScreen>();
        Look("language");
        Touch("Dialog/Chinese");
        Touch("Settings/Dialog/Close");
        EXPECT_FALSE(IsAnyScreenOpen());
    });

    EnterMap();
    Touch("Settings/Open");
    EXPECT_TRUE(Global::LangIsChineseSimplified());
    EXPECT_TRUE(IsOn("Switch/Tick") && IsOn("Music/Muted") && IsOn("Sound/Muted"));
    Touch("Game/About");
    // The hotline goes with the Chinese chosen in the earlier launch; the next test, which does
    // not choose it, expects none.
    EXPECT_TRUE(IsShown("Hotline"));
}

TEST_F(SettingsAndNewsTest, TheSettingsLeadToTheirPagesAndBack) {
    EnterMap();
    Touch("Settings/Open");
    Touch("Game/Credits");
    Look("credits");
    Touch("Credits/Dialog/Close");

    Touch("Game/About");
    Touch("CopyId");
    Look("about");
    EXPECT_EQ(Desktop::Clipboard(), TestDevice::DeviceId());
    EXPECT_TRUE(IsShown("Copied"));
    Game().RunSeconds(1);
    // The notice has to be gone within a second of being seen.
    EXPECT_FALSE(IsShown("Copied") || IsShown("Hotline"));
    Touch("About/Dialog/Close");

    Touch("More/Gifts");
    Touch("Shop/Close");
    // Drops earlier calls, because ElementsAre with one matcher demands exactly one openWebPage
    // call.
    Game().TakeNativeCalls();
    Touch("Links/Privacy");
    EXPECT_THAT(TakeCalls("openWebPage"), testing::ElementsAre(HasSubstr("privacy")));
}

TEST_F(SettingsAndNewsTest, TheAccountButtonShowsTheAccountAsItIsAndAPressDoesWhatItSays) {
    // The two labels and the login state must agree: for true, LogOut is shown, LogIn is hidden
    // and IsLogin() holds.
    const auto showsLoggedIn = [](bool in) {
        return IsShown("Switch/LogOut") == in && IsShown("Switch/LogIn") == !in && CloudDataManager::IsLogin() == in;
    };
    EnterMap();
    Touch("Settings/Open");
    EXPECT_TRUE(showsLoggedIn(true));
    // A log-out brings back the title, whose start logs in again under the settings.
    for (int round = 1; round <= 2; ++round) {
        Touch("Account/Switch");
        RunUntil([] { return Controls::CanPress("StartPanel/Start"); });
        EXPECT_FALSE(CloudDataManager::IsLogin()) << round;
        Touch("StartPanel/Start");
        // The settings stayed open beneath the title, so their button can be pressed again without
        // opening them.
        RunUntil([] { return Controls::CanPress("Account/Switch"); });
        EXPECT_TRUE(showsLoggedIn(true)) << round;
    }

    // The publisher has ended the session without a word to the game.
    Touch("Settings/Dialog/Close");
    // Scripted while the settings are closed, so that reopening them has to find out the new
    // state.
    Script("isLogin", "[false]");
    Touch("Settings/Open");
    EXPECT_TRUE(IsShown("Switch/LogIn"));
    Touch("Account/Switch");
    EXPECT_TRUE(showsLoggedIn(true));
    // This press logged in, so it must not have brought back the title as a log-out does.
    EXPECT_FALSE(Controls::CanPress("StartPanel/Start"));
}

// The title comes back under the loading screen of the last trip to the map, and shows only once that has gone.
TEST_F(SettingsAndNewsTest, ALogOutShowsTheLoadingScreenWholeAndThenTheTitleToStartAgain) {
    constexpr std::array kTitleControls{"StartPanel/Start", "StartPanel/Agreement/Toggle", "StartPanel/Terms",
                                        "StartPanel/Policy", "GameInfo/Age"};
    // Back on the map from a climb, by way of the loading screen.
    EnterLevel("100101");
    Do("climb 10");
    Touch("HUD/Pause");
    Touch("Ways/Leave");
    Touch("Settings/Open");
    // The loop below then steps one frame at a time, to catch a title control that shows for a
    // single frame.
    Game().Click("Account/Switch");
    int loadingFrames = 0;
    // Gives up after 600 frames, and stops at the first failure so that one fault is not reported
    // for each frame that follows.
    for (int frame = 0; frame < 10 * 60 && !Controls::CanPress("StartPanel/Start") && !HasFailure(); ++frame) {
        Game().RunFrames();
        if (!IsShown("TitleScreen/MenuLoader")) continue;
        if (++loadingFrames == 60) Look("log-out-loading");
        for (const char* control : kTitleControls)
            EXPECT_FALSE(Controls::CanPress(control)) << control << " shows through the loading screen";
    }
    // Without this the test would pass when the loading screen never appeared and nothing was
    // checked.
    EXPECT_GT(loadingFrames, 0);
    ASSERT_TRUE(Controls::CanPress("StartPanel/Start"));
    EXPECT_FALSE(IsShown("TitleScreen/MenuLoader"));
    Look("log-out-title");
}

// The game keeps an account on this computer, with a Log in and a Log out in the settings, and its terms say so.
TEST_F(SettingsAndNewsTest, TheTermsOfUseTellOfTheAccountThatTheSettingsOffer) {
    EnterMap();
    Touch("Settings/Open");
    for (const char* language : {"en", "zh-CN"}) {
        P_GameManager::instance->SetLanguage(language);
        Game().RunFrames(2);
        ASSERT_TRUE(Controls::CanPress("Account/Switch"));
        Touch("Links/Terms");
        // Both sides are lowered, so a label such as "Log in" is also found as "log in" within a
        // sentence.
        const std::string terms = ToLower(WordsOn("PublisherAlert"));
        EXPECT_THAT(terms, HasSubstr(ToLower(Global::Translate("Settings/LogIn")))) << language;
        EXPECT_THAT(terms, HasSubstr(ToLower(Global::Translate("Settings/Account")))) << language;
        EXPECT_THAT(Text::FindOverflowing(), testing::IsEmpty());
        Game().Shot(ShotFile(fmt::format("terms-{}", language)));
        Touch("PublisherAlert/Dialog/Positive");
    }
}

// The splash, the title and the credits name one team, and the Chinese credits are in Chinese.
TEST_F(SettingsAndNewsTest, TheTitleAndTheCreditsNameOneTeamInTheWordsOfTheLanguage) {
    std::string presents, studio;
    // Gives an empty string while the text is missing or fully faded out, which keeps the RunUntil
    // calls below waiting.
    const auto shownText = [](std::string_view path) {
        const Ref<Node> node = Scenes::FindNode(path);
        return node && Canvas::PlacementOf(*node).alpha > 0 ? node->GetComponent<Text>()->GetText() : std::string();
    };
    Game();
    Route::SkipTutorials();
    Localization::SetLanguage("zh-CN");  // as on a Chinese computer
    // The condition also stores the text, in the frame where it first becomes visible, because the
    // splash is gone by the time it is compared.
    RunUntil([&] { return !(presents = shownText("Splash/Studio")).empty(); });
    RunUntil([&] { return !(studio = shownText("GameInfo/Studio")).empty() && Route::IsAtTitle(); });
    Route::ToMap(Game());
    Touch("Settings/Open");
    Touch("Game/Credits");
    Game().Shot(ShotFile("credits-zh-CN"));
    std::string team = WordsOn("Credits/Dialog/Team");
    EXPECT_EQ(team, "托瓦恩团队|");
    // Takes off the '|' that WordsOn puts after each text, leaving the bare name to look for.
    team.pop_back();
    EXPECT_THAT(presents, HasSubstr(team));
    EXPECT_THAT(studio, HasSubstr(team));
    const std::string credits = WordsOn("Credits/Dialog");
    // English joining words and commas would betray a list of names left untranslated.
    EXPECT_THAT(credits, Not(HasSubstr(" and ")));
    EXPECT_THAT(credits, Not(HasSubstr(", ")));
}

TEST_F(SettingsAndNewsTest, ThePauseScreenFoldsOutItsSwitches) {
    EnterLevel("100101");
    Do("climb 10");
    P_GameManager::instance->SetSoundVolume(0.5f);
    Touch("HUD/Pause");
    EXPECT_FALSE(Controls::CanPress("Options/Sound"));
    Touch("Options/Unfold");
    Touch("Options/Sound");
    Look("pause-options");
    EXPECT_EQ(P_GameManager::instance->m_VolumeSound, 0);
    Touch("Options/Sound");
    Touch("Options/Music");
    // Switching back on gives full volume, not the earlier level: 0.5 goes to 0 and then to 1.
    EXPECT_EQ(P_GameManager::instance->m_VolumeSound, 1);
    EXPECT_EQ(P_GameManager::instance->m_VolumeMusic, 0);
    Touch("Options/Fold");
    EXPECT_FALSE(Controls::CanPress("Options/Music"));
}

TEST_F(SettingsAndNewsTest, TheBaseCampLeadsToItsRoomsAndTheShop) {
    EnterMap();
    Open<UIBaseHomeScreen>();
    Touch("ControlRoom/Repairman");
    EXPECT_TRUE(IsShown("Lists/Gadgets"));
    Touch("Shop/Close");
    // A std::string rather than a const char*, since "Rooms/" + room could not add two pointers.
    for (const std::string room : {"Climbers", "Hangar"}) {
        Touch("Rooms/" + room);
        Look("home-" + room);
        Touch(room + "/Dialog/Close");
    }
    Touch("BaseHome/Dialog/Close");
    EXPECT_FALSE(IsAnyScreenOpen());
}

TEST_F(SettingsAndNewsTest, TheSmallWidgetsShowWhatTheyAreGiven) {
    EnterMap();
    Spawn<InjuryRatingWidget>("UI/Widgets/InjuryRating")->SetInjuryIcon(7);
    EXPECT_TRUE(IsOn("Broken") && !IsOn("Unhurt"));

    const Ref<LevelBonusLine> line = Spawn<LevelBonusLine>("UI/Widgets/BonusLine");
    line->Initialise("Saved: ", 0, -60);
    line->AddValueToEndOfLine("1");
    // A second value replaces the first: after "1" and "2" the line reads "Saved: 2", not "Saved:
    // 12".
    line->AddValueToEndOfLine("2");
    line->SetActiveState(true);
    line->DisplayBonus(30);
    EXPECT_THAT(WordsOn("BonusLine"), testing::AllOf(HasSubstr("Saved: 2"), HasSubstr("+30")));

    std::string opened;
    const Ref<UINewsEntry> entry = Spawn<UINewsEntry>("UI/News/NewsEntry");
    for (const bool known : {false, true}) {
        entry->Initialise("1002", nullptr, [&](const std::string& id) { opened += id; }, known);
        Touch("NewsEntry");
    }
    // The entry is pressed once with each value of known, and the callback appends. Two calls
    // would give "10021002", so just one press may get through.
    EXPECT_EQ(opened, "1002");
}

}  // namespace
}  // namespace torvane
