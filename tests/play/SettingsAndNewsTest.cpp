#include "engine/platform/Desktop.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Templates.h"
#include "game/core/cloud/CloudDataManager.h"
#include "game/devtools/TestDevice.h"
#include "game/menus/news/UIMapScreenSharePanel.h"
#include "game/menus/news/UINewsEntry.h"
#include "game/menus/widgets/InjuryRatingWidget.h"
#include "game/menus/widgets/LevelBonusLine.h"
#include "game/progression/map/MapZoneManager.h"
#include "game/progression/zones/ZoneConfig.h"
#include "play/MenuScreenTest.h"
#include "playtest/Route.h"

namespace torvane {

class UIBaseHomeScreen;
class UICNPolicy;
class UILanguageScreen;

namespace {

using testing::HasSubstr;

class SettingsAndNewsTest : public MenuScreenTest {
public:
    void EnterMapWithoutConsent() {
        Game();
        Route::SkipTutorials();
        Preferences::DeleteKey("PolicyPrivacy");
        Route::ToMap(Game());
    }

    static bool IsOn(std::string_view path) { return Scenes::FindNode(path)->GetComponent<Graphic>()->IsEnabled(); }

    template <class T>
    static Ref<T> Spawn(std::string_view path) {
        return Instantiate(LoadTemplate<T>(path), UIRoot::CurrentSceneMenu()->GetNode());
    }
};

TEST_F(SettingsAndNewsTest, ConsentIsAskedOnceAndTheNewsWaitsForIt) {
    InEarlierLaunch([&] {
        EnterMapWithoutConsent();
        Look("consent");
        EXPECT_FALSE(Controls::CanPress("Zone/Open") || Controls::CanPress("Settings/Open"));
        EXPECT_FALSE(Saved().GetZoneData("1001")->m_ShowNews);
        Press("Dialog/Agree");
        Press("Buttons/Go");
        RunUntil([] { return MapZoneManager::instance()->IsZoneOpened(); });
        EXPECT_FALSE(IsAnyScreenOpen());
    });

    Route::ToMap(Game());
    Game().RunSeconds(1);
    EXPECT_TRUE(Controls::CanPress("Settings/Open"));
}

TEST_F(SettingsAndNewsTest, TheChineseConsentNeedsItsTickAndKeepsItsOwnFlag) {
    EnterMap();
    Preferences::DeleteKey("CNPolicyPrivacy");
    Open<UICNPolicy>();
    Look("consent-china");
    Press("Tick/Toggle");
    Open<UICNPolicy>();
    EXPECT_FALSE(Controls::CanPress("Dialog/Start"));
    Press("Tick/Toggle");
    EXPECT_EQ(Preferences::GetInt("CNPolicyPrivacy"), 0);
    Press("Dialog/Start");
    EXPECT_EQ(Preferences::GetInt("CNPolicyPrivacy"), 1);
    EXPECT_TRUE(Controls::CanPress("Settings/Open"));
}

TEST_F(SettingsAndNewsTest, EveryZoneHasAFrontPageThatCanBeSharedAndLeft) {
    EnterMap();
    for (const auto& [zoneId, zone] : Saved().m_Zones) {
        Open<UIMapScreenSharePanel>(zoneId);
        EXPECT_FALSE(Controls::CanPress("Buttons/Go") || Controls::CanPress("AddCoins"));
        Game().RunSeconds(1.5f);
        Look("news-" + zoneId);
        EXPECT_TRUE(zone->m_ShowNews && Controls::CanPress("Buttons/Go"));
        Press("News/Back");
    }

    Open<UIMapScreenSharePanel>(std::string("1001"));
    Press("Buttons/Go");
    Press("Settings/Open");
    Game().RunSeconds(5);
    EXPECT_FALSE(MapZoneManager::instance()->IsZoneOpened()) << "not from under another screen";

    Open<UIMapScreenSharePanel>(std::string("1002"));
    Game().TakeNativeCalls();
    Press("Buttons/Share");
    EXPECT_TRUE(std::ranges::any_of(Game().TakeNativeCalls(), [](const NativeCall& call) {
        return Contains(ToJson(call.arguments), "1002.png");
    }));
}

TEST_F(SettingsAndNewsTest, TheSettingsAreKeptAfterARelaunch) {
    InEarlierLaunch([&] {
        EnterMap();
        Press("Settings/Open");
        EXPECT_FALSE(Controls::CanPress("DebugMenu") || Controls::CanPress("More/Language"));
        for (const char* control : {"PowerSaving/Switch", "Switches/Music"}) Press(control);
        Look("settings");
        Open<UILanguageScreen>();
        Look("language");
        Press("Dialog/Chinese");
        Press("Settings/Dialog/Close");
        EXPECT_FALSE(IsAnyScreenOpen());
    });

    EnterMap();
    Press("Settings/Open");
    EXPECT_TRUE(Global::LangIsChineseSimplified());
    EXPECT_TRUE(IsOn("Switch/Tick") && IsOn("Music/Muted") && IsOn("Sound/Icon"));
    Press("Game/About");
    EXPECT_TRUE(Scenes::FindNode("Hotline")->IsActive());
}

TEST_F(SettingsAndNewsTest, TheSettingsLeadToTheirPagesAndBack) {
    EnterMap();
    Press("Settings/Open");
    Press("Game/Credits");
    Look("credits");
    Press("Credits/Dialog/Close");

    Press("Game/About");
    Press("CopyId");
    Look("about");
    EXPECT_EQ(Desktop::Clipboard(), TestDevice::DeviceId());
    EXPECT_TRUE(Scenes::FindNode("Copied")->IsActive());
    Game().RunSeconds(1);
    EXPECT_FALSE(Scenes::FindNode("Copied")->IsActive() || Scenes::FindNode("Hotline")->IsActive());
    Press("About/Dialog/Close");

    Press("More/Gifts");
    Press("Shop/Close");
    Game().TakeNativeCalls();
    Press("Links/Privacy");
    EXPECT_THAT(TakeCalls("openWebPage"), testing::ElementsAre(HasSubstr("privacy")));
}

TEST_F(SettingsAndNewsTest, TheAccountButtonOffersTheOppositeOfThePresentState) {
    EnterMap();
    Press("Settings/Open");
    const bool wasIn = CloudDataManager::IsLogin();
    EXPECT_EQ(Scenes::FindNode("Switch/LogOut")->IsActive(), wasIn);
    Press("Account/Switch");
    RunUntil([&] { return CloudDataManager::IsLogin() != wasIn; });
    Game().RunFrames(2);
    EXPECT_EQ(Scenes::FindNode("Switch/LogIn")->IsActiveSelf(), wasIn);
}

TEST_F(SettingsAndNewsTest, ThePauseScreenFoldsOutItsSwitches) {
    EnterLevel("100101");
    P_GameManager::instance->SetSoundVolume(0.5f);
    Press("HUD/Pause");
    EXPECT_FALSE(Controls::CanPress("Options/Sound"));
    Press("Options/Unfold");
    Press("Options/Sound");
    Look("pause-options");
    EXPECT_EQ(P_GameManager::instance->m_VolumeSound, 0);
    Press("Options/Sound");
    Press("Options/Music");
    EXPECT_EQ(P_GameManager::instance->m_VolumeSound, 1);
    EXPECT_EQ(P_GameManager::instance->m_VolumeMusic, 0);
    Press("Options/Fold");
    EXPECT_FALSE(Controls::CanPress("Options/Music"));
}

TEST_F(SettingsAndNewsTest, TheBaseCampLeadsToItsRoomsAndTheShop) {
    EnterMap();
    Open<UIBaseHomeScreen>();
    Press("ControlRoom/Repairman");
    EXPECT_TRUE(Scenes::FindNode("Lists/Gadgets")->IsActive());
    Press("Shop/Close");
    for (const std::string room : {"Climbers", "Hangar"}) {
        Press("Rooms/" + room);
        Look("home-" + room);
        Press(room + "/Dialog/Close");
    }
    Press("BaseHome/Dialog/Close");
    EXPECT_FALSE(IsAnyScreenOpen());
}

TEST_F(SettingsAndNewsTest, TheSmallWidgetsShowWhatTheyAreGiven) {
    EnterMap();
    Spawn<InjuryRatingWidget>("UI/Widgets/InjuryRating")->SetInjuryIcon(7);
    EXPECT_TRUE(IsOn("Broken") && !IsOn("Unhurt"));

    const Ref<LevelBonusLine> line = Spawn<LevelBonusLine>("UI/Widgets/BonusLine");
    line->Initialise("Saved: ", 0, -60);
    line->AddValueToEndOfLine("1");
    line->AddValueToEndOfLine("2");
    line->SetActiveState(true);
    line->DisplayBonus(30);
    EXPECT_THAT(WordsOn("BonusLine"), testing::AllOf(HasSubstr("Saved: 2"), HasSubstr("+30")));

    std::string opened;
    const Ref<UINewsEntry> entry = Spawn<UINewsEntry>("UI/News/NewsEntry");
    for (const bool known : {false, true}) {
        entry->Initialise("1002", nullptr, [&](const std::string& id) { opened += id; }, known);
        Press("NewsEntry");
    }
    EXPECT_EQ(opened, "1002");
}

}  // namespace
}  // namespace torvane
