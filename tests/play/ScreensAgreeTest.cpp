// Where two screens show the same thing, they show the same figure.
#include "engine/base/Files.h"
#include "engine/ui/text/Icon.h"
#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/core/save/GameData.h"
#include "game/menus/map/LevelMenu.h"
#include "game/ui/framework/UIRoot.h"
#include "play/EndlessFixture.h"
#include "playtest/Controls.h"
#include "playtest/bot/ClimbBot.h"

namespace torvane {
namespace {

using testing::Contains;
using testing::HasSubstr;

class ScreensAgreeTest : public EndlessFixture {
protected:
    /// Each line of the list on that publisher's overlay: its name, its score, and "locked" or "earned".
    static std::vector<std::string> Rows(std::string_view overlay) {
        std::vector<std::string> rows;
        const Ref<Node> shown = Scenes::FindNode(overlay);
        const Ref<Node> viewport = shown ? shown->FindDescendant("Viewport") : nullptr;
        const Ref<Node> list = viewport ? viewport->FindChild("Content") : nullptr;
        if (!list) return rows;
        for (Node& row : list->EachChild()) {
            const bool locked = row.FindChild("State")->GetComponent<Icon>()->Name() == "lock";
            rows.push_back(fmt::format("{}|{}|{}", row.FindChild("Name")->GetComponent<Text>()->GetText(),
                                       row.FindChild("Score")->GetComponent<Text>()->GetText(),
                                       locked ? "locked" : "earned"));
        }
        return rows;
    }

    /// The words on the shown text at that path, or nothing.
    static std::string Words(std::string_view path) {
        const Ref<Node> node = Scenes::FindNode(path);
        const Ref<Text> text = node && node->IsActive() ? node->GetComponent<Text>() : nullptr;
        return text ? text->GetText() : "";
    }
};

TEST_F(ScreensAgreeTest, TheAchievementsAndTheBestScoresCountTheLevelsClimbedToTheirFlag) {
    ASSERT_FALSE(Files::Write(m_DataFolder.Path() / "publisher.json",
                              R"({"onlineParameters": {"ad_interstitial_switch": "off"}})"));
    EnterMap();
    // Eight numbered levels, the timed 2-5 among them, and a climb of the endless mountain, which is marked as
    // completed once begun; the first level is then climbed to its flag.
    for (const char* levelId :
         {"100102", "100103", "100104", "100201", "100202", "100203", "100204", "100205", "100209"})
        Global::GameData()->GetLevelData(levelId)->m_Status = LevelStatus::Completed;
    Global::GameData()->m_DailyLandingTime = "20270115_true";  // today's chest is taken
    EnterLevel("100101");
    ASSERT_TRUE(ClimbBot(Game()).ClimbToFlag().finished);
    Game().ClickWhenReady("NormalButtons/Next", 30);
    Game().ClickWhenReady("PublisherAlert/Dialog/Negative", 30);  // not now, to the rating
    Game().ClickWhenReady("TopBar/Settings/Open");

    Game().ClickWhenReady("Records/Achievements");
    Game().RunSeconds(0.5f);
    EXPECT_THAT(Rows("PublisherAchievements"), Contains("Complete 10 levels||locked"));
    Game().Click("PublisherAchievements/Dialog/Close");

    Game().ClickWhenReady("Records/Leaderboard");
    Game().RunSeconds(0.5f);
    EXPECT_THAT(Rows("PublisherScores"), Contains(HasSubstr("Levels completed|9|")));
}

// The height display goes up and down with the climber, and the end of the climb scores the best he reached.
TEST_F(ScreensAgreeTest, AnEndlessClimbShowsWhereTheClimberIsAndScoresTheBestHeightThatHeReached) {
    EnterEndless(kEndlessLevel);
    // The bot's last swing carries the climber higher than where the rope then leaves him hanging.
    Do("climb 40");
    RunUntil([] { return Controls::CanPress("SOS/CallForHelp"); }, 30);
    const std::string shown = Words("HUD/Height/Figure");
    const int best = Manager().m_MaxHeightReachedThisAttempt;
    Game().Shot(ShotFile("endless-hanging-for-help"));
    EXPECT_EQ(shown, FormatNumber(Manager().m_CurrentHeight, "F0"));
    EXPECT_LT(std::stoi(shown), best) << "he hangs below the best height of the climb";

    Game().Click("SOS/CallForHelp");
    RunUntil([] { return Controls::CanPress("UIGetGadget/Endless/OpenGroup/Open"); }, 30);
    EXPECT_EQ(Words("UIGetGadget/Endless/Current"), std::to_string(best));
}

TEST_F(ScreensAgreeTest, TheCoinsForAFirstShareShowOnTheMapOnceTheNewsIsClosed) {
    EnterMap();
    // The newspaper of a zone that is open and whose news has not been read, as the map shows it on its own.
    Global::GameData()->GetZoneData("1001")->m_ShowNews = false;
    UIRoot::FindInChild<LevelMenu>()->ShowPanel();
    const int before = Global::GameData()->m_NumCredits;

    Game().ClickWhenReady("Buttons/Share");
    Game().RunSeconds(0.5f);
    ASSERT_EQ(Global::GameData()->m_NumCredits, before + 100) << "the first share is paid";
    Game().ClickWhenReady("News/Back");
    Game().RunSeconds(3);
    EXPECT_EQ(Words("TopBar/Coins/Label"), std::to_string(before + 100));
}

}  // namespace
}  // namespace torvane
