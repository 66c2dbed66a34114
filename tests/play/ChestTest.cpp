// The reward chest in its three uses: the daily chest on the map, the box of a time-limit level and the chest at the
// end of an endless climb.
#include "engine/ui/CanvasGroup.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/climber/gadgets/UserGadget.h"
#include "game/core/GlobalEvents.h"
#include "game/core/save/LevelData.h"
#include "game/endless/EndlessModeManager.h"
#include "game/liveops/chests/NextPanelType.h"
#include "game/liveops/chests/UIGetGadget.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/ui/level/Attempt.h"
#include "play/MenuScreenTest.h"
#include "publisher/StandInConfig.h"

namespace torvane {
namespace {

class ChestTest : public MenuScreenTest {
public:
    // The panel may exist but be inactive after it closes, so finding it is not enough.
    static bool IsChestOpen() {
        const Ref<UIGetGadget> chest = Scenes::FindComponent<UIGetGadget>();
        return chest && chest->GetNode().IsActive();
    }

    static int GadgetsOwned() {
        int count = 0;
        // Adds up the counts of every gadget type. It relies on the enum's values running without
        // a gap from Radar to Coolant, as each one is looked up and used.
        for (int id = static_cast<int>(GadgetType::Radar); id <= static_cast<int>(GadgetType::Coolant); ++id)
            count += P_GadgetManager::GetGadgetByType(static_cast<GadgetType>(id))->Count();
        return count;
    }

    static float TileAlpha(std::string_view path) {
        return Scenes::FindNode(path)->GetComponent<CanvasGroup>()->Alpha();
    }

    static std::string ShownLayout() {
        // A layout is named after the number of tiles it holds, so the name found also tells how
        // many prizes are shown.
        for (int tiles = 1; tiles <= 7; ++tiles) {
            if (const std::string layout = fmt::format("Layout{}", tiles); IsShown(layout)) return layout;
        }
        return "";
    }

    // Sets how adverts end from now on; the setting stays until it is changed again.
    void SetAdverts(AdvertMode mode) { Game().Publisher().Config().adverts = mode; }

    /// A player who is far enough in to be given the daily chest, and has signed in today.
    void ComeBackNextDay() {
        // Changes the save before the main menu is loaded again, because the menu decides from it
        // which prompts to show. The chest's stamp is a day old, so the chest is due, while the
        // sign-in is already marked as done for today.
        for (const char* levelId : {"100101", "100201"})
            Saved().GetLevelData(levelId)->m_Status = LevelStatus::Completed;
        Saved().m_DailyLandingTime = "20270114_true";
        Saved().m_DailyLoginNum = "1_true_20270115";
        P_GameManager::instance->LoadMainMenu();
    }
};

TEST_F(ChestTest, TheDailyChestOpensByATapPaysAndGivesOneMoreForAWatchedAdvert) {
    EnterMap();
    ComeBackNextDay();
    RunUntil([] { return Controls::CanPress("NextGroup/OpenButton"); }, 40);
    Look("chest-daily-closed");
    // Counted before the chest is opened, as the prizes are paid by the opening itself.
    const int coins = Saved().m_NumCredits;
    const int gadgets = GadgetsOwned();

    Press("NextGroup/OpenButton");
    RunUntil([] { return Controls::CanPress("DailyGroup/Litmap"); });
    // Lets the tiles finish appearing before the prizes are counted and the picture is taken.
    Game().RunSeconds(1.5f);
    EXPECT_GT(GadgetsOwned(), gadgets);
    // The chest must hold at least one gadget, but need not hold coins, so equality is allowed
    // here and not above.
    EXPECT_GE(Saved().m_NumCredits, coins);
    // The stamp moves on to today, so that the chest is not given twice in a day.
    EXPECT_EQ(P_GameManager::instance->m_DailyLandingTime(), "20270115_true");
    Look("chest-daily-prizes");

    // A gadget's tile tells what it does.
    Press(ShownLayout() + "/Tile1/Button_Info");
    Game().RunSeconds(0.5f);
    Look("chest-daily-gadget");
    Press("GadgetDetail/Dialog/Close");
    EXPECT_TRUE(Controls::CanPress("DailyGroup/Litmap"));

    // One that is skipped leaves the chest as it was, to be closed.
    SetAdverts(AdvertMode::Skip);
    Press("DailyGroup/Ad");
    Game().RunSeconds(1);
    EXPECT_TRUE(Controls::CanPress("DailyGroup/Litmap"));
    EXPECT_TRUE(Controls::CanPress("DailyGroup/Ad"));

    // One that is watched brings another chest, which offers no third.
    SetAdverts(AdvertMode::Watch);
    Press("DailyGroup/Ad");
    RunUntil([] { return Controls::CanPress("NextGroup/OpenButton"); }, 20);
    // Counted anew, so that the first chest's gadgets are not mistaken for the second's.
    const int before = GadgetsOwned();
    Press("NextGroup/OpenButton");
    // The way back to the map is another button here than in the first chest, because no advert is
    // offered beside it.
    RunUntil([] { return Controls::CanPress("DailyGroup/Bigmap"); });
    Game().RunSeconds(1.5f);
    EXPECT_FALSE(Controls::CanPress("DailyGroup/Ad"));
    EXPECT_GT(GadgetsOwned(), before);

    Press("DailyGroup/Bigmap");
    Game().RunSeconds(1);
    EXPECT_FALSE(IsChestOpen());
    // The queue of prompts goes on, and the map comes back.
    Press("PublisherAlert/Dialog/Negative");
    EXPECT_TRUE(Controls::CanPress("TopBar/Settings/Open"));
}

TEST_F(ChestTest, AnAdvertAnsweredWithNonsenseLetsTheChestsAdvertBeWatchedAgain) {
    EnterMap();
    ComeBackNextDay();
    RunUntil([] { return Controls::CanPress("NextGroup/OpenButton"); }, 40);
    Press("NextGroup/OpenButton");
    RunUntil([] { return Controls::CanPress("DailyGroup/Ad"); });
    Game().RunSeconds(1.5f);

    // The answer holds an empty object, which says neither that the advert was watched nor that it
    // was skipped.
    Do("sdk-answer showVideo [{}]");
    Press("DailyGroup/Ad");
    RunUntil([] { return Controls::CanPress("Content/Continue"); });
    Look("chest-advert-unreadable");
    Press("Content/Continue");
    // Whatever the advert did to the music, an answer that cannot be read must leave it at the
    // player's own volume.
    EXPECT_EQ(SoundManager::Instance().musicVolume, P_GameManager::instance->m_VolumeMusic);

    SetAdverts(AdvertMode::Watch);
    // Pressing the same button again shows that the failed advert did not use up the offer.
    Press("DailyGroup/Ad");
    RunUntil([] { return Controls::CanPress("NextGroup/OpenButton"); }, 20);
}

TEST_F(ChestTest, ABoxOfCoinsAloneShowsTheCoinsAndHandsOnToTheLevelsResult) {
    EnterLevel("100209");
    Do("climb 8");
    std::vector<NextPanelType> next;
    // Keeps every panel that is announced, so that a second announcement would show up as well as
    // a wrong one.
    GlobalEvents::OnShowNext.Subscribe(&Game(), [&](NextPanelType panel) { next.push_back(panel); });
    const int coins = Saved().m_NumCredits;

    UIRoot::ShowSubMenu<UIGetGadget>(GadgetPanelParam{.type = GadgetPanelType::LimitLevel, .coinCount = 250});
    // Stops while the coins are still on their way, for the picture only.
    Game().RunSeconds(2.2f);
    Look("chest-limit-flight");
    RunUntil([] { return Controls::CanPress("NextGroup/NextButton"); }, 20);
    Game().RunSeconds(1);
    EXPECT_EQ(TileAlpha("Layout1/Tile1"), 1) << "the coin tile is not shown";
    // WordsOn puts a bar after each text it finds, so this also proves that the tile's amount is a
    // single text.
    EXPECT_EQ(WordsOn("Layout1/Tile1/Amount"), "X250|");
    // The coins are in the save before the button is pressed, so the press only hands on to the
    // next panel.
    EXPECT_EQ(Saved().m_NumCredits, coins + 250);
    Look("chest-limit");

    Press("NextGroup/NextButton");
    EXPECT_THAT(next, testing::ElementsAre(NextPanelType::LimitLevel));
    EXPECT_FALSE(IsChestOpen());
}

TEST_F(ChestTest, TheEndlessChestRisesThroughItsGradesAndAWatchedAdvertDoublesIt) {
    EnterLevel("100209");
    Do("climb 8");
    // Sets the height by hand instead of climbing to it. It has to be done before the chest is
    // built, which shows this height and takes its grade from it.
    EndlessModeManager::instance->m_MaxHeightReachedThisAttempt = 320;
    int completions = 0;
    GlobalEvents::OnGetGadgetComplete.Subscribe(&Game(), [&] { ++completions; });
    const int coins = Saved().m_NumCredits;
    // Counted before the opening, so the check below covers the first thruster pack and the one
    // from the advert together.
    const int thrusters = P_GadgetManager::GetGadgetByType(GadgetType::ThrusterPack)->Count();

    UIRoot::ShowSubMenu<UIGetGadget>(Attempt::EndlessChest());
    RunUntil([] { return Controls::CanPress("OpenGroup/Open"); }, 20);
    EXPECT_EQ(TileAlpha("Endless/OpenGroup"), 1) << "what can be pressed is drawn in full, not greyed out";
    EXPECT_EQ(WordsOn("Endless/Current"), "320|");
    Look("chest-endless");

    Press("OpenGroup/Open");
    RunUntil([] { return Controls::CanPress("NextGroup/NextButton"); }, 20);
    Look("chest-endless-prizes");
    EXPECT_EQ(Saved().m_NumCredits, coins + 200);

    SetAdverts(AdvertMode::Watch);
    Press("Double");
    // The doubled amount on the tile is the sign that the advert is over and its reward has been
    // given.
    RunUntil([] { return WordsOn("Layout2/Tile2/Amount") == "X400|"; }, 20);
    // Counted from before the chest: 200 at the opening and 200 more for the advert. Paying the
    // full doubled amount on top would give 600.
    EXPECT_EQ(Saved().m_NumCredits, coins + 400);
    EXPECT_EQ(P_GadgetManager::GetGadgetByType(GadgetType::ThrusterPack)->Count(), thrusters + 2);
    EXPECT_EQ(WordsOn("Layout2/Tile1/Amount"), "X2|");
    EXPECT_EQ(WordsOn("Layout2/Tile2/Amount"), "X400|");

    Press("NextGroup/NextButton");
    // The prizes were paid in two parts, but the chest reports that it is done just once.
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace torvane
