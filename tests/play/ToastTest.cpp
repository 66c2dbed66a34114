// The publisher's toast comes up over whatever screen is open, and covers none of its controls.
#include "engine/base/Words.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "game/core/level/LevelEnd.h"
#include "game/core/level/LevelManager.h"
#include "game/services/P_AchievementManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/gameover/UIGameOver.h"
#include "play/MenuScreenTest.h"

namespace torvane {
namespace {

/// Rescues that earn an achievement each, so that each screen gets a toast of its own.
constexpr int kRescueMilestones[] = {10, 20, 40};
/// Long enough for the toast to pop up in full.
constexpr float kToastSeconds = 0.5f;

class ToastTest : public MenuScreenTest {
protected:
    /// An achievement earned with that screen open: the controls that its toast lies over, by their paths.
    std::vector<std::string> CoveredControls(std::string_view name) {
        P_AchievementManager::CollectMemberUnLockAchievement(kRescueMilestones[m_Earned++]);
        Game().RunSeconds(kToastSeconds);
        const Ref<Node> pill = Scenes::FindNode("PublisherToast/Pill");
        if (!pill) throw PlaytestError("no toast came up over {}", name);
        const Rect toast = RectTransform::Of(*pill).ScreenRect();
        std::vector<std::string> covered;
        for (const Pointers::Control& control : Pointers::PressableControls()) {
            const Rect rect = RectTransform::Of(*control.node).ScreenRect();
            if (rect.Overlaps(toast)) covered.push_back(control.node->Path());
        }
        Look("toast-" + std::string(name));
        return covered;
    }

    int m_Earned = 0;
};

TEST_F(ToastTest, OnTheMapTheShopAndTheLevelEndItCoversNoControl) {
    EnterMap();
    EXPECT_THAT(CoveredControls("map"), testing::IsEmpty()) << "on the map";
    Touch("Left/Shop");
    Touch("Tabs/Gadgets");
    EXPECT_THAT(CoveredControls("shop"), testing::IsEmpty()) << "in the shop";

    EnterLevel("100101");
    Do("ready");
    LevelEnd::OnReachingEndMarker.Raise(Vec3(0));
    LevelEnd::OnReachedEndOfLevelScreen.Raise();
    Game().RunSeconds(6);
    EXPECT_THAT(CoveredControls("summit"), testing::IsEmpty()) << "at the summit";
}

TEST_F(ToastTest, InChineseItsLinesEndBetweenWords) {
    EnterMap();
    P_GameManager::instance->SetLanguage("zh-CN");
    P_AchievementManager::UnLockLevelsUnLockAchievement(10);
    Game().RunSeconds(kToastSeconds);
    const Ref<Node> pill = Scenes::FindNode("PublisherToast/Pill");
    ASSERT_TRUE(pill);
    Text& words = *pill->GetComponentInChildren<Text>();
    ASSERT_GT(words.LineCount(), 1) << "a toast long enough to be broken over lines";

    std::u32string text;
    std::vector<size_t> lineStarts;
    for (const TextBlock::Line& line : words.Block().lines) {
        lineStarts.push_back(text.size());
        for (const TextBlock::Glyph& glyph : line.glyphs) text += glyph.code;
    }
    const std::vector<bool> joins = Localization::CurrentWords().FindJoins(text);
    for (const size_t start : lineStarts)
        EXPECT_FALSE(joins[start]) << "a line starts inside a word: \"" << words.GetText() << "\"";
    Game().Shot(ShotFile("toast-words-zh-CN"));
}

}  // namespace
}  // namespace torvane
