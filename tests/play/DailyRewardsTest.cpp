// The seven-day sign-in and the survivors' daily bonus, as a player who comes back every day finds them.
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/core/config/DailyLoginConfig.h"
#include "game/core/config/GadgetConfig.h"
#include "game/core/config/LevelConfig.h"
#include "game/liveops/bonus/DailyLoginMemberView.h"
#include "game/liveops/bonus/DailyLoginMountainHumanItem.h"
#include "game/liveops/bonus/DailyLoginMountainZoneItem.h"
#include "game/liveops/bonus/UIDailyLoginScreen.h"
#include "game/liveops/signin/DailyLandingGadgetDetail.h"
#include "game/liveops/signin/UIGroup_SignIn.h"
#include "game/liveops/timers/P_TimerManager.h"
#include "game/progression/collections/MemberConfig.h"
#include "game/progression/shop/UICollectionScreen.h"
#include "game/progression/zones/ZoneData.h"
#include "play/MenuScreenTest.h"

namespace torvane {
namespace {

using State = UIDailyLoginScreen::ButtonCollectState;
using Tab = UICollectionScreen::Tab;

/// The coins of the first zone's two complete groups, and of the leader and two others in the second zone.
constexpr int kFirstZoneBonus = 2 * (15 + 20 + 5 * 5);
constexpr int kSecondZoneBonus = 15 + 2 * 5;
constexpr int kBonus = kFirstZoneBonus + kSecondZoneBonus;
/// The week's coin days, by slot: the others give a climber, gadgets or a helicopter.
constexpr int kSignInCoins[] = {100, 0, 0, 250, 0, 0, 0};

class DailyRewardsTest : public MenuScreenTest {
protected:
    /// The first peak climbed with everyone on it brought down, and three of the second's rescued.
    static void ClimbTheFirstPeak() {
        for (const LevelConfigItem* level : Global::LevelConfig().GetLevelsByZoneId("1001")) {
            if (!level->IsSideLevel()) Saved().GetLevelData(level->id)->m_Status = LevelStatus::Completed;
        }
        Saved().VerifyStatus();
        Rescue("1001", 12);
        Rescue("1002", 3);
        for (const char* zone : {"1001", "1002"}) {
            Saved().GetZoneData(zone)->m_ShowNews = true;
            Saved().GetZoneData(zone)->m_ShowComplete = true;
        }
        P_GameManager::instance->SaveAllDataRequest();
    }

    /// The first ones of the zone in the table, whose leaders come first.
    static void Rescue(std::string_view zoneId, int count) {
        for (const MemberConfigItem& member : Global::MemberConfig().members) {
            if (member.m_zone_id != zoneId || count-- <= 0) continue;
            Saved().GetLevelData(member.m_level_id)->SetPickupCollected(member.m_level_pos - 1, true);
        }
    }

    static Ref<UIDailyLoginScreen> Bonus() { return UIDailyLoginScreen::Instance; }
    static Ref<UIGroup_SignIn> SignIn() { return Scenes::FindComponent<UIGroup_SignIn>(); }
    static int Coins() { return Saved().m_NumCredits; }
    static int ClaimCount() { return ParseInt(Split(Saved().m_DailyLoginNum, '_').front()).value_or(-1); }

    /// Through the sign-in, taking today's reward if it may be taken.
    void SignInToday() {
        Touch("Left/SignIn");
        if (Controls::CanPress("Take")) {
            Touch("Take");
            Game().RunSeconds(3.5f);
        }
        Touch("SignIn/Close");
    }

    /// Through the bonus screen, collecting if it is due: the count is skipped, and no advert watched.
    void CollectBonus() {
        Touch("Buttons/DailyBonus");
        if (Controls::CanPress("Foot/Collect") && Bonus()->State() == State::Show) {
            Touch("Foot/Collect");
            Touch("Foot/Skip");
            Touch("Foot/Collect");
            Game().RunSeconds(3.5f);
            // Asked once: whether the player wants a reminder.
            if (IsShown("UIMessageBox")) Touch("UIMessageBox/Dialog/Close");
        }
        Touch("DailyBonus/Close");
    }

    void OnDay(int day, int hour = 10) { m_Options.now = DateTime::From(2027, 1, 15 + day, hour); }
    void PassHours(int hours) {
        const auto secondsEastOfUtc = static_cast<int>(Calendar::LocalNow().SecondsSince(Calendar::UtcNow()));
        Calendar::SetLocalNow(Calendar::LocalNow().AddSeconds(hours * 3600), secondsEastOfUtc);
        Game().RunFrames(3);
    }
    void SetAdverts(AdvertMode mode) { Game().Publisher().Config().adverts = mode; }

    /// From the bonus screen's first showing to the end of the count, by the collect button.
    void CountTheBonus(bool look = false) {
        Touch("Buttons/DailyBonus");
        ASSERT_EQ(Bonus()->State(), State::Show);
        Touch("Foot/Collect");
        EXPECT_EQ(Bonus()->State(), State::CollectAnim);
        if (look) {
            Game().RunSeconds(1.5f);
            Look("DailyBonus-Counting");
            Game().RunSeconds(3);
            Look("DailyBonus-CountedDown");
        }
        RunUntil([] { return Bonus()->State() == State::Collect; }, 30);
    }
};

TEST_F(DailyRewardsTest, TheSignInGrantsTodaysRewardAndShowsItTaken) {
    EnterMap();
    Touch("Left/SignIn");
    EXPECT_EQ(SignIn()->CurrentItem()->id, "8");
    Look("SignIn");
    const int before = Coins();
    Touch("Take");
    Game().RunSeconds(1);
    Look("SignIn-Claim");
    Game().RunSeconds(3);
    EXPECT_EQ(Coins(), before + kSignInCoins[0]);
    EXPECT_FALSE(Controls::CanPress("Take"));
    Look("SignIn-Taken");
    Touch("SignIn/Close");
    EXPECT_FALSE(IsShown("SignIn/Alert"));

    // A sign-in that has come round the week shows only its first day taken.
    Saved().m_DailyLoginNum = "6_false_20270114";
    Touch("Left/SignIn");
    EXPECT_EQ(SignIn()->CurrentItem()->id, "14");
    Touch("Take");
    Game().RunSeconds(3.5f);
    EXPECT_TRUE(UICollectionScreen::IsEntryUnlocked(Tab::Helicopter, "1005"));
    Touch("SignIn/Close");
    Touch("Left/SignIn");
    EXPECT_EQ(SignIn()->Param().ContinuousDay, "0");
    EXPECT_TRUE(IsShown("Day1/Taken"));
    EXPECT_FALSE(IsShown("Day2/Taken"));
    EXPECT_FALSE(IsShown("Day7/Today"));
}

TEST_F(DailyRewardsTest, AGadgetsPagesTurnOverAndComeRoundToTheFirst) {
    EnterMap();
    const Ref<DailyLandingGadgetDetail> detail = Scenes::FindComponent<DailyLandingGadgetDetail>();
    detail->Init(*Global::GadgetConfig().FindGadgetById("900001"));
    detail->showPanel();
    EXPECT_EQ(detail->PagesInUse(), 2);
    const Ref<Node> pages = Scenes::FindNode("Pages/Viewport/Content");
    Game().RunSeconds(1);
    Look("GadgetDetail");
    EXPECT_EQ(pages->LocalPosition().x, 0);
    Game().RunSeconds(2);
    EXPECT_EQ(pages->LocalPosition().x, -560);
    Game().RunSeconds(1.75f);
    EXPECT_LT(pages->LocalPosition().x, -560);
    // At the copy of the first page it starts again from the first.
    Game().RunSeconds(0.75f);
    EXPECT_EQ(pages->LocalPosition().x, 0);
    Touch("GadgetDetail/Dialog/Close");
    EXPECT_FALSE(Controls::CanPress("GadgetDetail/Dialog/Close"));
}

TEST_F(DailyRewardsTest, TheCountRunsDownTheMountainAndOnlyAWatchedAdvertDoublesIt) {
    EnterMap();
    ClimbTheFirstPeak();
    Touch("Buttons/DailyBonus");
    Game().RunSeconds(1);
    Look("DailyBonus");
    const std::vector<Ref<DailyLoginMountainZoneItem>>& zones = Bonus()->ZoneItems();
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones.front()->ZoneId(), "1002");
    for (const Ref<DailyLoginMemberView>& view : zones.back()->Rows().front()->Roles()) EXPECT_TRUE(view->HasModel());
    Touch("DailyBonus/Close");

    CountTheBonus(true);
    EXPECT_EQ(Bonus()->RewardsShown(), kBonus);
    EXPECT_EQ(Bonus()->TotalRewards(), kBonus);
    Look("DailyBonus-Counted");

    for (const AdvertMode unwatched : {AdvertMode::Skip, AdvertMode::Fail}) {
        SetAdverts(unwatched);
        Touch("Tip/Double");
        Game().RunSeconds(1);
        if (Controls::CanPress("Content/Continue")) Touch("Content/Continue");
        EXPECT_TRUE(Controls::CanPress("Tip/Double")) << EnumName(unwatched);
        EXPECT_EQ(Bonus()->TotalRewards(), kBonus);
    }
    SetAdverts(AdvertMode::Watch);
    Touch("Tip/Double");
    RunUntil([] { return Bonus()->TotalRewards() != kBonus; }, 10);
    EXPECT_EQ(Bonus()->TotalRewards(), 2 * kBonus);
    EXPECT_FALSE(IsShown("Tip/Double"));

    const int before = Coins();
    Touch("Foot/Collect");
    EXPECT_EQ(Bonus()->State(), State::Close);
    EXPECT_EQ(Coins(), before + 2 * kBonus);
    Game().RunSeconds(3);
    EXPECT_TRUE(IsShown("UIMessageBox"));
    Look("DailyBonus-Reminder");
    Touch("UIMessageBox/Dialog/Close");
    EXPECT_EQ(Preferences::GetInt("PushNotification_Confirm"), 1);
    Look("DailyBonus-Paid");

    // Due again with the screen still open: the doubling is gone, and the count starts again from nothing.
    PassHours(7);
    EXPECT_EQ(Bonus()->State(), State::Show);
    EXPECT_EQ(Bonus()->TotalRewards(), kBonus);
    EXPECT_EQ(Bonus()->RewardsShown(), 0);
    Touch("Foot/Collect");
    Touch("Foot/Skip");
    EXPECT_EQ(Bonus()->RewardsShown(), kBonus);
    Touch("Foot/Collect");
    EXPECT_EQ(Coins(), before + 3 * kBonus);
}

// Frame by frame from the press that pays, as the paper and the coins fly over the bonus.
TEST_F(DailyRewardsTest, TheCheerThatPaysTheBonusThrowsSmallPiecesAndNoSheetOverThePanel) {
    EnterMap();
    ClimbTheFirstPeak();
    CountTheBonus();
    Touch("Foot/Collect");
    ASSERT_EQ(Bonus()->State(), State::Close);
    Piece largest;
    int framesWithPieces = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Game().RunFrames();
        const Piece piece = LargestParticleOnTheScreens();
        if (piece.pixels > largest.pixels) largest = piece;
        framesWithPieces += piece.pixels > 0;
        if (frame == 12) Game().Shot(ShotFile("DailyBonus-Cheer"));
    }
    EXPECT_GT(framesWithPieces, 60) << "frames with a cheer to see";
    EXPECT_LT(largest.pixels, FingerWidth()) << "pixels across the largest piece, of " << largest.owner;
}

TEST_F(DailyRewardsTest, NoWordsPeekOutFromBehindThePeaks) {
    EnterMap();
    // One peak, which stands lowest on the mountain.
    Rescue("1001", 3);
    P_GameManager::instance->SaveAllDataRequest();
    Touch("Buttons/DailyBonus");
    Game().RunSeconds(1);
    ASSERT_EQ(Bonus()->ZoneItems().size(), 1u);
    const Rect view = RectTransform::Of(*Bonus()->GetNode().FindChild("Mountain/Viewport")).ScreenRect();
    const Rect peak = RectTransform::Of(*Bonus()->ZoneItems().front()->GetNode().FindChild("Slope")).ScreenRect();
    for (const char* language : {"en", "zh-CN"}) {
        P_GameManager::instance->SetLanguage(language);
        Game().RunFrames(2);
        for (const Ref<Text>& text : Bonus()->GetNode().GetComponentsInChildren<Text>()) {
            if (text->GetNode().GetComponentInParents<DailyLoginMountainZoneItem>() || text->GetText().empty())
                continue;
            const Rect lines = text->GetRect().ScreenRect(text->LinesRect());
            // What the mountain's view lets be seen of it, and that no peak lies over.
            const Rect seen{glm::max(lines.min, view.min), glm::min(lines.max, view.max)};
            if (seen.Width() <= 0 || seen.Height() <= 0 || !seen.Overlaps(peak)) continue;
            EXPECT_TRUE(peak.Contains(seen.min) && peak.Contains(seen.max - 0.5f))
                << text->DebugName() << " peeks out from behind the peak in " << language;
        }
    }
    Look("DailyBonus-OnePeak");
}

TEST_F(DailyRewardsTest, AnEmptyMountainOffersNothingAndLeavesTheBonusDueForTheFirstRescue) {
    EnterMap();
    Touch("Buttons/DailyBonus");
    EXPECT_TRUE(Bonus()->ZoneItems().empty());
    Look("DailyBonus-Empty");
    // Nothing to count, to double by an advert or to pay: the collect button is greyed.
    EXPECT_TRUE(IsShown("Foot/Collect"));
    EXPECT_FALSE(Controls::CanPress("Foot/Collect"));
    EXPECT_FALSE(IsShown("Foot/Tip"));
    Bonus()->ButtonCollect();
    EXPECT_EQ(Bonus()->State(), State::Show);
    EXPECT_FALSE(IsShown("Tip/Double"));
    EXPECT_TRUE(P_TimerManager::IsTimerCompleted(TimerType::DailyBonus));
    Touch("DailyBonus/Close");

    // Once someone is back, a new map offers their coins at once.
    ClimbTheFirstPeak();
    P_GameManager::instance->LoadMainMenu();
    RunUntil([] { return Controls::CanPress("Buttons/DailyBonus"); });
    CountTheBonus();
    EXPECT_EQ(Bonus()->TotalRewards(), kBonus);
}

TEST_F(DailyRewardsTest, OverEightDaysEachRewardPaysOnceADayAndNeverTwice) {
    for (int day = 0; day < 8; ++day) {
        OnDay(day);
        InEarlierLaunch([&] {
            SCOPED_TRACE(day);
            EnterMap();
            if (day == 0) ClimbTheFirstPeak();
            EXPECT_TRUE(IsShown("SignIn/Alert"));
            const int before = Coins();
            SignInToday();
            EXPECT_EQ(Saved().m_DailyLoginNum, fmt::format("{}_true_202701{}", day + 1, 15 + day));
            EXPECT_FALSE(IsShown("SignIn/Alert"));
            EXPECT_EQ(Coins(), before + kSignInCoins[day % 7]);

            CollectBonus();
            EXPECT_EQ(Coins(), before + kSignInCoins[day % 7] + kBonus);
            EXPECT_FALSE(P_TimerManager::IsTimerCompleted(TimerType::DailyBonus));

            // Both again, the same day: neither pays.
            SignInToday();
            CollectBonus();
            EXPECT_EQ(Coins(), before + kSignInCoins[day % 7] + kBonus);
            EXPECT_EQ(ClaimCount(), day + 1);
            Game().RunSeconds(2);
        });
    }
    // Later on the eighth day, in a launch of its own.
    OnDay(7, 13);
    EnterMap();
    const int before = Coins();
    EXPECT_FALSE(IsShown("SignIn/Alert"));
    SignInToday();
    CollectBonus();
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(ClaimCount(), 8);
    EXPECT_TRUE(UICollectionScreen::IsEntryUnlocked(Tab::Human, "1000151"));
    EXPECT_TRUE(UICollectionScreen::IsEntryUnlocked(Tab::Helicopter, "1005"));
}

}  // namespace
}  // namespace torvane
