// A newcomer's way through the tutorials, pressing only what the screen offers or where a hand points.
#include "engine/physics/BoxCollider3D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/RigidBody3D.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/climber/PlayerController.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/climber/gadgets/UserGadget.h"
#include "game/climber/gadgets/screens/UIChooseGadgetsScreen.h"
#include "game/climber/gadgets/screens/UIGadgetItem.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/DialogConfig.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/core/save/LevelData.h"
#include "game/menus/news/UIMapScreenSharePanel.h"
#include "game/missions/ActionType.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/progression/map/MapZoneManager.h"
#include "game/tutorial/Guide.h"
#include "game/tutorial/TutorialConfig.h"
#include "game/tutorial/TutorialHand.h"
#include "game/tutorial/TutorialHandGuide.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialObject.h"
#include "game/tutorial/TutorialTrigger.h"
#include "game/tutorial/dialogs/P_DialogManager.h"
#include "game/tutorial/dialogs/UIDialogCountDown.h"
#include "game/tutorial/dialogs/UIDialogPanel.h"
#include "game/tutorial/steps/TutorialBase.h"
#include "game/tutorial/steps/TutorialFirstLevel.h"
#include "game/tutorial/steps/TutorialGadget.h"
#include "game/ui/framework/UIGroupSubMenu.h"
#include "game/ui/framework/UIRoot.h"
#include "game/world/pickups/HelperForHelpTip.h"
#include "game/world/pickups/Pickup.h"
#include "game/world/pickups/PickupManager.h"
#include "play/ServicesTest.h"
#include "playtest/Route.h"
#include "playtest/bot/ClimbBot.h"

namespace torvane {
namespace {

using namespace testing;

constexpr auto kFirstLevel = "100101";
constexpr auto kRockLevel = "100104";
constexpr auto kRadarRow = "4";
constexpr auto kWhileTheMaskIsUp = "WhileTheMaskIsUp";

constexpr auto kClickMask = "UITutorialPanel/ClickMask";
constexpr auto kGuideHand = "UITutorialPanel/Hand";
constexpr auto kDialogLine = "UIDialogPanel/Dialog/Line";
constexpr auto kContinue = "UIDialogPanel/Dialog/Continue";
constexpr auto kSettings = "Settings/Open";

// Lines of the shipped table: a hint that closes by itself, one that waits for whoever showed it, and the first rescue.
constexpr int kAutoLine = 100;
constexpr int kLineForTheCaller = 210;
constexpr int kFirstRescueLine = 200;
// Heights of the dialog box, besides the hints'.
constexpr float kFirstRescueY = -462;
constexpr float kGadgetLineY = -200;

/// What a newcomer presses when no hand points, by the ends of their paths, most pressing first.
constexpr std::array kOffered{
    "StartPanel/Start",
    "StartPanel/Agreement/Toggle",
    "Dialog/Agree",
    "TapToStart/Anywhere",
    "UIGroup_Container/Climb",
    "NormalButtons/Next",
    "FailButtons/Retry",
    "Buttons/Go",
    "Playable/Play",
    "Zone/Open",
};
// Seconds
constexpr float kSecondsToRead = 1;
constexpr float kSecondsAfterTap = 0.5f;
constexpr float kSecondsAfterShot = 1.5f;  // for the rope to bite and reel in
constexpr float kSecondsToFadeIn = 0.6f;
constexpr float kSecondsForAHint = 10;
/// How long the screen may offer nothing to press before the player is stuck.
constexpr float kPatienceSeconds = 20;
/// Attempts at the levels on the way, for the bot and its deaths.
constexpr size_t kMostClimbs = 12;

/// Whatever the game shows, a newcomer presses; the test watches what the tutorials do about it.
class TutorialTest : public ServicesTest {
public:
    /// As the system's locale would on a first launch.
    void SpeakFirst(std::string_view language) {
        Game();
        Localization::SetLanguage(language);
    }

    static bool IsMaskUp() {
        const Ref<Node> mask = Scenes::FindNode(kClickMask);
        return mask && mask->GetComponent<Image>()->IsRaycastTarget();
    }
    static bool IsGuideHandShown() { return bool(Scenes::FindNode(kGuideHand)); }
    static bool IsGuideHandShownOnTheMap() { return IsGuideHandShown() && !LevelManager::instance; }
    static bool IsFinished(std::string_view rowId) { return TutorialManager::IsStepFinished(rowId); }
    static GameState State() { return LevelManager::instance ? LevelManager::instance->m_GameState : GameState{}; }

    /// Presses one thing, if there is anything to press. True if it did.
    bool PressOnward() {
        if (TapGuideHand()) return true;
        if (IsFreeToClimb() && ClimbTowardsHand()) return true;
        if (std::ranges::none_of(kOffered, Controls::CanPress)) return false;
        // A newcomer reads the screen first, and a hand may come to point the way.
        Game().RunSeconds(kSecondsToRead);
        if (TapGuideHand()) return true;
        const auto offered = std::ranges::find_if(kOffered, Controls::CanPress);
        if (offered == kOffered.end()) return false;
        Game().Click(*offered);
        Game().RunSeconds(kSecondsAfterTap);
        return true;
    }

    bool TapGuideHand() {
        const Ref<Node> hand = Scenes::FindNode(kGuideHand);
        if (!hand) return false;
        ExpectGloveOnTheScreen(*hand, "the guide's hand");
        Look(fmt::format("hand-{}", m_GuidedTaps));
        ++m_GuidedTaps;
        Game().Tap(RectTransform::Of(*hand).ScreenCenter());
        Game().RunSeconds(kSecondsAfterTap);
        return true;
    }

    /// The climb is under way, or waits for its first shot with no screen in front of it.
    static bool IsFreeToClimb() {
        if (State() == GameState::Normal) return true;
        return State() == GameState::ReadyToStart && !Scenes::FindComponent<UIChooseGadgetsScreen>();
    }

    /// Taps where a hand in the level points; with none on the screen, climbs on to the flag by way of every survivor.
    bool ClimbTowardsHand() {
        if (const Ref<TutorialHandGuide> hand = Scenes::FindComponent<TutorialHandGuide>()) {
            try {
                ExpectWordsClearOfTheTopBar(*hand);
                ExpectGloveOnTheScreen(*hand->GetNode().FindChild("Sheet/Hand"), "the hand " + hand->GetNode().Name());
                Look("hand-in-level-" + hand->GetNode().Name());
                Game().TapWorld(hand->GetNode().Position2D());
                ++m_HandsInLevelTapped;
                Game().RunSeconds(kSecondsAfterShot);
                return true;
            } catch (const PlaytestError&) {
                // Out of sight: the bot takes over below.
            }
        }
        const ClimbBot::Result climb = ClimbBot(Game()).ClimbToFlag(ClimbBot::Pickups::Collect);
        m_Climbs.push_back(LevelManager::CurrentLevelId + (climb.finished ? " flag" : " " + climb.cause));
        return true;
    }

    /// A hand comes into sight as the one below it is reached, and its words must not start out under the stars.
    static void ExpectWordsClearOfTheTopBar(TutorialHandGuide& hand) {
        const Ref<Node> words = hand.GetNode().FindChild("Sheet/Label");
        const Ref<Node> stars = Scenes::FindNode("Pickups/Stars");
        ASSERT_TRUE(words);
        if (!stars) return;  // before the first shot the bar is not up yet
        const Ref<Camera> camera = Camera::Main();
        float wordsTop = 0;
        for (const Vec3& corner : RectTransform::Of(*words).WorldCorners())
            wordsTop = std::max(wordsTop, camera->WorldToScreen(corner).y);
        const RectTransform& bar = RectTransform::Of(*stars);
        const float barBottom = bar.LocalToScreen(bar.LocalRect().min).y;
        EXPECT_LT(wordsTop, barBottom) << "the words of the hand " << hand.GetNode().Name();
    }

    static std::string ToText(Vec2 point) { return fmt::format("({:.0f}, {:.0f})", point.x, point.y); }
    static std::array<Rect, 2> GloveOf(Node& hand) { return hand.GetComponent<TutorialHand>()->GloveOnScreen(); }

    /// Of a hand that points at something on the screen.
    static void ExpectGloveOnTheScreen(Node& hand, std::string_view name) {
        const std::array<Rect, 2> gloves = GloveOf(hand);
        if (!Rect{.max = Vec2(Screen::Size())}.Contains(gloves[0].Center())) return;  // its finger is out of sight
        for (const Rect& glove : gloves) {
            EXPECT_TRUE(glove.min.x >= 0 && glove.min.y >= 0 && glove.max.x <= Screen::Width() &&
                        glove.max.y <= Screen::Height())
                << "the glove of " << name << " reaches off the screen, from " << ToText(glove.min) << " to "
                << ToText(glove.max) << " in " << Localization::LanguageCode();
        }
    }

    /// Where a newcomer stands just before that row of the tutorial, and in that language; the row, once this launch
    /// has read the tables.
    const TutorialConfigItem& ArriveBefore(const std::string& rowId, std::string_view language = {}) {
        InEarlierLaunch([&] {
            EnterMap();
            if (!language.empty()) P_GameManager::instance->SetLanguage(std::string(language));
            const TutorialConfigItem& row = *Global::TutorialConfig().FindTutorialById(rowId);
            std::vector<std::string> done;
            for (const TutorialConfigItem& earlier : Global::TutorialConfig().tutorials) {
                if (earlier.id == row.id) break;
                done.push_back(earlier.id);
            }
            Preferences::SetString(TutorialManager::K_TUTORIAL_SAVE_DATA,
                                   fmt::format("{}:{}:0", P_GameManager::instance->m_TutorialVersion, Join(done, "_")));
            for (const LevelConfigItem& level : Global::LevelConfig().levels) {
                if (level.id == row.levelId) break;
                P_GameManager::GetLevelData(level.id)->m_Status = LevelStatus::Completed;
            }
            P_GameManager::GetLevelData(row.levelId)->m_Status = LevelStatus::Playable;
            P_GameManager::instance->SaveAllDataRequest();
            Game().RunSeconds(1);
        });
        RunUntil([] { return bool(TutorialManager::Instance); });
        return *Global::TutorialConfig().FindTutorialById(rowId);
    }

    /// Presses on until the condition holds. A tutorial that leaves nothing to press for long has stranded the player.
    void PlayUntil(const std::function<bool()>& done, std::string_view what) {
        float idle = 0;
        while (!done() && !HasFatalFailure()) {
            LookAtNewLine();
            if (m_Climbs.size() > kMostClimbs) FAIL() << "the climbs came to nothing: " << Join(m_Climbs, ", ");
            if (PressOnward()) {
                idle = 0;
                continue;
            }
            Game().RunSeconds(0.25f);
            idle += 0.25f;
            if (idle < kPatienceSeconds) continue;
            Game().Shot(ShotFile("tutorial-stranded"));
            FAIL() << "nothing to press on the way to " << what << (IsMaskUp() ? ", under the click mask: " : ": ")
                   << ToJson(Do("state")) << ToJson(Do("controls"));
        }
    }

    /// Counts each line as it is shown, by its term.
    void WatchLines() {
        P_DialogManager::OnTriggerDialog.Subscribe(&Game(), [this] {
            if (const Ref<Node> line = Scenes::FindNode(kDialogLine)) {
                m_LineToLookAt = line->GetComponent<Text>()->Term();
                ++m_Lines[m_LineToLookAt];
            }
        });
    }

    /// With looking on, leaves a picture of the screen in build/shots, and checks that its words fit.
    void Look(std::string_view name) {
        if (!m_IsLooking) return;
        for (const Ref<Text>& text : Text::FindOverflowing()) ADD_FAILURE() << text->DebugName() << " overflows";
        Game().Shot(ShotFile(fmt::format("tutorial-{}-{}", name, Localization::LanguageCode())));
    }

    /// A line that has just been shown, once it has faded in.
    void LookAtNewLine() {
        if (m_LineToLookAt.empty()) return;
        Game().RunSeconds(kSecondsToFadeIn);
        if (P_DialogManager::DialogPanelIsShow()) Look("line-" + m_LineToLookAt);
        m_LineToLookAt.clear();
    }

    bool m_IsLooking = false;
    std::string m_LineToLookAt;
    int m_GuidedTaps = 0;
    int m_HandsInLevelTapped = 0;
    std::vector<std::string> m_Climbs;
    std::map<std::string, int> m_Lines;
};

class TutorialPlayThrough : public TutorialTest, public WithParamInterface<const char*> {};

TEST_P(TutorialPlayThrough, ANewcomerIsLedFromTheTitleThroughTheFirstLevelToTheFirstGadget) {
    const bool isEnglish = std::string_view(GetParam()) == "en";
    SpeakFirst(GetParam());
    WatchLines();
    int newspapers = 0;
    GlobalEvents::OnSubMenuShown.Subscribe(
        &Game(), [&](Ref<UIGroupSubMenu> screen) { newspapers += screen && screen->Is<UIMapScreenSharePanel>(); });
    ASSERT_NO_FATAL_FAILURE(PlayUntil([] { return IsFinished("1"); }, "the newspaper"));
    EXPECT_EQ(m_GuidedTaps, 1);
    EXPECT_EQ(TutorialManager::GetPolicyPrivacy(), isEnglish) << "only those who do not play in Chinese are asked";
    ASSERT_NO_FATAL_FAILURE(PlayUntil(
        [] { return LevelManager::CurrentLevelId == kFirstLevel && State() == GameState::Normal; }, "the first climb"));
    ASSERT_NO_FATAL_FAILURE(PlayUntil([] { return IsFinished("3"); }, "the end of the first level"));
    EXPECT_TRUE(IsFinished("2"));
    EXPECT_GE(m_HandsInLevelTapped, 2);
    EXPECT_EQ(m_GuidedTaps, 2);
    EXPECT_FALSE(Scenes::FindComponent<TutorialHandGuide>()) << "every hand on the way up was reached";
    EXPECT_THAT(m_Lines, testing::Contains(Pair("Dialog_FirstTap", 1)));
    EXPECT_THAT(m_Lines, testing::Contains(Pair("Dialog_FirstRescue", 1)));

    ASSERT_NO_FATAL_FAILURE(PlayUntil([] { return IsFinished("4"); }, "the radar's lesson"));
    EXPECT_EQ(m_GuidedTaps, 4);
    EXPECT_THAT(m_Lines, testing::Contains(Pair("Dialog_Radar", 1)));
    EXPECT_THAT(m_Lines, testing::Contains(Pair("Dialog_RadarPlay", 1)));
    EXPECT_TRUE(TutorialManager::IsFeatureUnlock(TutorialUnlockFeature::GadgetRadar));
    EXPECT_FALSE(IsMaskUp());
    EXPECT_EQ(newspapers, 1);
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, TutorialPlayThrough, Values("en", "zh-CN"),
                         [](const auto& info) { return std::string(info.param) == "en" ? "English" : "Chinese"; });

TEST_F(TutorialTest, WanderingIntoTheSettingsHidesTheHandUntilTheWayBackAndNotAfterwards) {
    SpeakFirst("en");
    ASSERT_NO_FATAL_FAILURE(PlayUntil(IsGuideHandShown, "the newspaper's hand"));
    const auto wanderAndComeBack = [this] {
        Game().ClickWhenReady(kSettings);
        Game().RunSeconds(1);
        EXPECT_FALSE(IsGuideHandShown());
        Game().Tap(RectTransform::Of(TutorialManager::GetTutorialObject("Setting_Back")->GetNode()).ScreenCenter());
        Game().RunSeconds(1);
    };
    wanderAndComeBack();
    EXPECT_TRUE(IsGuideHandShown()) << "back on the newspaper";
    ASSERT_NO_FATAL_FAILURE(PlayUntil([] { return IsFinished("3"); }, "the end of the first level"));
    ASSERT_NO_FATAL_FAILURE(PlayUntil([] { return Controls::CanPress(kSettings); }, "the map"));

    wanderAndComeBack();
    EXPECT_FALSE(IsGuideHandShown() || IsMaskUp());
    EXPECT_TRUE(Controls::CanPress(kSettings));
}

enum class Interruption { Quit, Death, Restart };

/// Where a newcomer stops, and how.
struct Stop {
    const char* name;
    std::function<bool()> isThere;
    Interruption how = Interruption::Quit;
};

void PrintTo(const Stop& stop, std::ostream* out) {
    *out << stop.name;
}

bool IsIn(std::string_view levelId) {
    return LevelManager::CurrentLevelId == levelId && LevelManager::instance;
}

const Stop kStops[] = {
    {"AtTheConsent", [] { return Controls::CanPress("Dialog/Agree"); }},
    {"AtTheNewspaper", TutorialTest::IsGuideHandShownOnTheMap},
    {"OnTheFlightIn", [] { return TutorialTest::IsFinished("1"); }},
    {"OnTheFirstClimb", [] { return IsIn(kFirstLevel) && TutorialTest::State() == GameState::Normal; }},
    {"DyingOnTheFirstClimb", [] { return IsIn(kFirstLevel) && TutorialTest::State() == GameState::Normal; },
     Interruption::Death},
    {"RestartingTheFirstClimb", [] { return IsIn(kFirstLevel) && TutorialTest::State() == GameState::Normal; },
     Interruption::Restart},
    {"AtTheFirstLevelsEnd", [] { return IsIn(kFirstLevel) && TutorialTest::IsGuideHandShown(); }},
    {"AtTheRadar", [] { return IsIn("100103") && TutorialTest::IsGuideHandShown(); }},
    {"DyingWithTheRadar", [] { return IsIn("100103") && TutorialTest::IsFreeToClimb(); }, Interruption::Death},
};

class AnInterruptedTutorial : public TutorialTest, public WithParamInterface<Stop> {
protected:
    void PlayOnToTheRadar() {
        ASSERT_NO_FATAL_FAILURE(PlayUntil([] { return IsFinished(kRadarRow); }, "the radar's lesson"));
        for (const auto feature : {TutorialUnlockFeature::News, TutorialUnlockFeature::ForceGuideEnd,
                                   TutorialUnlockFeature::Gadget, TutorialUnlockFeature::GadgetRadar})
            EXPECT_TRUE(TutorialManager::IsFeatureUnlock(feature)) << EnumName(feature);
        EXPECT_FALSE(IsMaskUp() || IsGuideHandShown());
    }
};

TEST_P(AnInterruptedTutorial, GoesOnFromWhereItWas) {
    const Stop& stop = GetParam();
    if (stop.how == Interruption::Quit) {
        InEarlierLaunch([&] { ASSERT_NO_FATAL_FAILURE(PlayUntil(stop.isThere, stop.name)); });
        return PlayOnToTheRadar();
    }
    ASSERT_NO_FATAL_FAILURE(PlayUntil(stop.isThere, stop.name));
    if (State() != GameState::Normal) ClimbBot(Game()).ClimbToHeight(5);
    if (stop.how == Interruption::Death) {
        LevelManager::instance->m_Player->Kill(CauseOfDeath::Crushed);
    } else {
        Game().Click("HUD/Pause");
        EXPECT_FALSE(Controls::CanPress("Leave")) << "a newcomer leaves the first level only by its flag";
        Game().ClickWhenReady("Restart");
    }
    PlayOnToTheRadar();
}

INSTANTIATE_TEST_SUITE_P(ByQuittingOrDying, AnInterruptedTutorial, ValuesIn(kStops),
                         [](const auto& info) { return info.param.name; });

TEST_F(TutorialTest, TheFirstNewspaperOffersOneWayOnAndNothingBehindItTakesAPress) {
    SpeakFirst("en");
    ASSERT_NO_FATAL_FAILURE(
        PlayUntil([] { return bool(Scenes::FindComponent<UIMapScreenSharePanel>()); }, "the first newspaper"));
    const Ref<UIMapScreenSharePanel> news = Scenes::FindComponent<UIMapScreenSharePanel>();
    const auto isOnTheNewspaper = [&](const Pointers::Control& control) {
        return control.node->GetComponentInParents<UIMapScreenSharePanel>() ||
               control.node->Path().ends_with(kSettings);
    };
    float shownFor = 0;
    for (float seconds = 0; seconds < 3; seconds += 1.0f / 60) {
        Game().RunFrames(1);
        if (news->GetNode().FindChild("Back")->IsActive()) shownFor += 1.0f / 60;
        for (const Pointers::Control& control : Pointers::PressableControls())
            EXPECT_TRUE(isOnTheNewspaper(control)) << control.node->Path() << " takes a press behind the newspaper";
    }
    EXPECT_EQ(shownFor, 0) << "seconds that a close cross showed for which is never to be pressed";
    EXPECT_TRUE(IsGuideHandShown());
    EXPECT_TRUE(Controls::CanPress("Buttons/Go"));
}

class TheHandAtTheFirstLevelsEnd : public TutorialTest, public WithParamInterface<const char*> {};

TEST_P(TheHandAtTheFirstLevelsEnd, PointsBesideTheWordsOnTheScreenUnderACentredHole) {
    m_IsLooking = true;
    SpeakFirst(GetParam());
    const auto isAtTheEnd = [] {
        const Ref<TutorialObject> next = TutorialManager::GetTutorialObject("over_next");
        return IsIn(kFirstLevel) && IsGuideHandShown() && next && next->GetNode().IsActive();
    };
    ASSERT_NO_FATAL_FAILURE(PlayUntil(isAtTheEnd, "the first level's end"));
    Game().RunSeconds(1);
    Node& hand = *Scenes::FindNode(kGuideHand);
    Node& next = TutorialManager::GetTutorialObject("over_next")->GetNode();
    const Ref<Text> words = next.GetComponentInChildren<Text>();
    for (const Rect& glove : GloveOf(hand)) {
        EXPECT_FALSE(glove.Overlaps(words->GetRect().ScreenRect(words->LinesRect())))
            << "the hand covers \"" << words->GetText() << "\"";
    }
    ExpectGloveOnTheScreen(hand, "the hand at the level's end");
    const Value answer = Do("get Guide");
    const Value::List& center = answer["values"].AsList().at(0)["center"].AsList();
    const Vec2 hole(center.at(0).AsFloat(), center.at(1).AsFloat());
    const Vec2 target =
        *RectTransform::Of(*Scenes::FindNode("UITutorialPanel")).ScreenToLocal(RectTransform::Of(next).ScreenCenter());
    EXPECT_LT(glm::distance(hole, target), 2)
        << "the hole is centred at " << ToText(hole) << ", the button at " << ToText(target);
    Game().Shot(ShotFile(fmt::format("tutorial-level-end-{}", GetParam())));
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, TheHandAtTheFirstLevelsEnd, Values("en", "zh-CN"),
                         [](const auto& info) { return std::string(info.param) == "en" ? "English" : "Chinese"; });

class TheHandOnTheFirstNewspaper : public TutorialTest, public WithParamInterface<const char*> {};

// Frame by frame through a whole tap: neither the glove nor the ring that spreads from its fingertip lies on the words.
TEST_P(TheHandOnTheFirstNewspaper, LeavesEveryLetterOfItsButtonInSightThroughItsTap) {
    SpeakFirst(GetParam());
    ASSERT_NO_FATAL_FAILURE(
        PlayUntil([] { return bool(Scenes::FindComponent<UIMapScreenSharePanel>()); }, "the first newspaper"));
    RunUntil(IsGuideHandShown);
    Game().RunSeconds(1);
    Node& hand = *Scenes::FindNode(kGuideHand);
    const Image& ring = *hand.FindChild("Ripple")->GetComponent<Image>();
    Text& words = *Scenes::FindNode("Buttons/Go")->GetComponentInChildren<Text>();
    const Rect lines = words.GetRect().ScreenRect(words.LinesRect());
    for (int frame = 0; frame < 70; ++frame) {
        Game().RunFrames();
        if (frame % 10 == 0) Game().Shot(ShotFile(fmt::format("newspaper-hand-{}-{:02}", GetParam(), frame)));
        for (const Rect& glove : GloveOf(hand))
            EXPECT_FALSE(glove.Overlaps(lines)) << "the glove covers \"" << words.GetText() << "\" at " << frame;
        if (ring.Alpha() <= 0) continue;
        const Rect disc = RectTransform::Of(ring.GetNode()).ScreenRect();
        const Vec2 nearest = glm::clamp(disc.Center(), lines.min, lines.max);
        EXPECT_GE(glm::distance(nearest, disc.Center()), disc.Width() / 2)
            << "the ring covers \"" << words.GetText() << "\" at " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, TheHandOnTheFirstNewspaper, Values("en", "zh-CN"),
                         [](const auto& info) { return std::string(info.param) == "en" ? "English" : "Chinese"; });

TEST_F(TutorialTest, EveryLineFitsItsBoxOnTheScreenInBothLanguagesAtEachHeightItIsShownAt) {
    EnterLevel(kFirstLevel);
    m_IsLooking = true;
    for (const DialogConfigItem& line : Global::DialogConfig().dialogs) {
        // Hints come low, the first rescue a little higher, and the gadgets' lines over their screen.
        const float y = line.ID() < kFirstRescueLine    ? P_DialogManager::kHintY
                        : line.ID() == kFirstRescueLine ? kFirstRescueY
                                                        : kGadgetLineY;
        P_DialogManager::UpdateDialogPanel(line.ID(), 0, y);
        for (const char* language : {"en", "zh-CN"}) {
            P_GameManager::instance->SetLanguage(language);
            Game().RunFrames(2);
            const RectTransform& box = RectTransform::Of(*Scenes::FindNode("UIDialogPanel/Dialog"));
            const Vec2 low = box.LocalToScreen(box.LocalRect().min);
            const Vec2 high = box.LocalToScreen(box.LocalRect().max);
            EXPECT_TRUE(low.x >= 0 && low.y >= 0 && high.x <= Screen::Width() && high.y <= Screen::Height())
                << line.m_id << " at " << y;
            Look("line-" + line.m_id);
        }
        P_DialogManager::CloseDialog();
    }
}

/// A first-time hint: where it comes, what brings it on once the climb is under way, and its lines.
struct Hint {
    const char* name;
    const char* levelId;
    std::function<void()> bringOn;
    std::vector<std::string> lines;
};

void PrintTo(const Hint& hint, std::ostream* out) {
    *out << hint.name;
}

const Hint kHints[] = {
    {"Cat", "100304", [] {}, {"Dialog_FirstCat"}},
    {"Lava",
     "100501",
     [] { GlobalEvents::OnActionEvent.Raise(ActionType::SurviveInLavaPatch, 1); },
     {"Dialog_FirstLava"}},
    // The rope came off a panel as it fell away, and is not fast again before the wait is over.
    {"CollapsingSnow",
     "100103",
     [] { GlobalEvents::OnGrappleDisconnectedFromPanelCollapsing.Raise(); },
     {"Dialog_FirstCollapse"}},
    {"Endless", "100209", {}, {"Dialog_FirstEndless", "Dialog_FirstEndlessPrize"}},
};

class AHint : public TutorialTest, public WithParamInterface<Hint> {
protected:
    /// Up off the ground, where a hint is met that the intro does not bring.
    void Meet() {
        if (GetParam().bringOn) {
            ClimbBot(Game()).ClimbToHeight(3);
            GetParam().bringOn();
        }
    }
};

TEST_P(AHint, ComesOnItsTriggerAndOnceItIsReadNeverAgain) {
    const Hint& hint = GetParam();
    EnterMap();
    Global::GameData()->m_DialogData->clear();
    WatchLines();
    Route::ToLevel(Game(), hint.levelId);
    Meet();
    for (const std::string& line : hint.lines) {
        RunUntil([&] { return m_Lines.contains(line); }, kSecondsForAHint);
        Game().RunSeconds(kSecondsToFadeIn);
        // A line with a button waits for it; the others go by themselves.
        if (Controls::CanPress(kContinue)) Game().Click(kContinue);
    }
    RunUntil([] { return !P_DialogManager::DialogPanelIsShow(); }, kSecondsForAHint);

    ClimbBot(Game()).ClimbToHeight(3);
    Game().Click("HUD/Pause");
    Game().ClickWhenReady("Restart");
    Route::ToFirstShot(Game());
    Meet();
    Game().RunSeconds(kSecondsForAHint);
    for (const std::string& line : hint.lines) EXPECT_EQ(m_Lines[line], 1) << line;
    EXPECT_EQ(m_Lines.size(), hint.lines.size());
}

INSTANTIATE_TEST_SUITE_P(EachHint, AHint, ValuesIn(kHints), [](const auto& info) { return info.param.name; });

/// A player who has climbed every level before a gadget's own, and done every lesson before its one.
class GadgetLesson : public TutorialTest, public WithParamInterface<const char*> {};

TEST_P(GadgetLesson, IsGivenOnTheWayIntoItsLevelAndEndsWithTheLevel) {
    const TutorialConfigItem& row = ArriveBefore(GetParam());
    WatchLines();
    // The map's own request, as its play button makes it: the zones on the way are not what is tested here.
    Route::ToMap(Game());
    Route::RequestLevel(Game(), row.levelId);
    ASSERT_NO_FATAL_FAILURE(PlayUntil([&] { return IsFinished(row.id); }, "the end of " + row.name + "'s lesson"));
    EXPECT_EQ(m_GuidedTaps, 2) << "the tile, then the play button";
    for (const std::string& line : row.dialogs) {
        const DialogConfigItem* shown = P_DialogManager::GetDialogData(ParseInt(line).value_or(0));
        ASSERT_TRUE(shown);
        EXPECT_THAT(m_Lines, testing::Contains(Pair(shown->context, 1)));
    }
    EXPECT_TRUE(TutorialManager::IsFeatureUnlock(row.features.back()));
    EXPECT_EQ(P_GameManager::GetLevelData(row.levelId)->m_Status, LevelStatus::Completed);
    EXPECT_FALSE(IsMaskUp());
}

INSTANTIATE_TEST_SUITE_P(EachGadget, GadgetLesson, Values("5", "6", "7", "8", "9"),
                         [](const auto& info) { return std::string("Row") + info.param; });

struct TileLesson {
    const char* row;
    const char* language;
};

void PrintTo(const TileLesson& lesson, std::ostream* out) {
    *out << "row " << lesson.row << " in " << lesson.language;
}

/// A gadget's lesson points at its tile, whose words a newcomer must still be able to read.
class TheHandOnAGadgetsTile : public TutorialTest, public WithParamInterface<TileLesson> {};

TEST_P(TheHandOnAGadgetsTile, LeavesItsNameAndStockReadable) {
    m_IsLooking = true;
    const TutorialConfigItem& row = ArriveBefore(GetParam().row, GetParam().language);
    Route::ToMap(Game());
    Route::RequestLevel(Game(), row.levelId);
    const auto pointsAtATile = [] { return IsGuideHandShown() && Scenes::FindComponent<UIChooseGadgetsScreen>(); };
    ASSERT_NO_FATAL_FAILURE(PlayUntil(pointsAtATile, "the hand on " + row.name + "'s tile"));
    Game().RunSeconds(1);

    Node& hand = *Scenes::FindNode(kGuideHand);
    const Vec2 finger = RectTransform::Of(hand).ScreenCenter();
    const auto tiles = Scenes::FindComponents<UIGadgetItem>();
    const auto tapped = std::ranges::find_if(tiles, [&](const Ref<UIGadgetItem>& tile) {
        return RectTransform::Of(tile->GetNode()).ScreenRect().Contains(finger);
    });
    ASSERT_NE(tapped, tiles.end()) << "the hand taps at " << ToText(finger) << ", on no tile";
    for (const Ref<Text>& words : (*tapped)->GetNode().GetComponentsInChildren<Text>()) {
        if (!words->IsEnabled() || words->GetText().empty()) continue;
        const Rect lines = words->GetRect().ScreenRect(words->LinesRect());
        for (const Rect& glove : GloveOf(hand))
            EXPECT_FALSE(glove.Overlaps(lines)) << "the hand covers \"" << words->GetText() << "\"";
    }
    ExpectGloveOnTheScreen(hand, "the hand on the tile");
    Game().Shot(ShotFile(fmt::format("tutorial-tile-{}-{}", row.name, GetParam().language)));
}

INSTANTIATE_TEST_SUITE_P(EachGadget, TheHandOnAGadgetsTile,
                         Values(TileLesson{kRadarRow, "en"}, TileLesson{kRadarRow, "zh-CN"}, TileLesson{"5", "en"},
                                TileLesson{"6", "en"}, TileLesson{"7", "en"}, TileLesson{"8", "en"},
                                TileLesson{"9", "en"}),
                         [](const auto& info) {
                             return fmt::format("Row{}{}", info.param.row,
                                                std::string(info.param.language) == "en" ? "English" : "Chinese");
                         });

// The table has no endless coolant lesson (an endless level that is never played would keep it open, and with it the
// revive offers shut), so the test gives it a row of its own, in the one kind of endless climb that offers gadgets.
TEST_F(TutorialTest, TheEndlessCoolantLessonIsGivenOnTheWayIntoItsClimbAndEndsWithTheRun) {
    constexpr auto kEndlessLevel = "100001";
    EnterMap();
    const std::vector<std::string> lines = Global::TutorialConfig().FindTutorialById("9")->dialogs;
    Global::TutorialConfig().tutorials.push_back(
        {.id = "10", .name = "Coolant_Endless", .levelId = kEndlessLevel, .dialogs = lines});
    const int coolantBefore = P_GadgetManager::GetGadgetByType(GadgetType::Coolant)->Count();
    WatchLines();

    Route::RequestLevel(Game(), kEndlessLevel);
    ASSERT_NO_FATAL_FAILURE(PlayUntil(IsGuideHandShown, "the coolant's tile"));
    ASSERT_TRUE(std::ranges::any_of(TutorialManager::GetRunningTutorials(), [](const Ref<TutorialBase>& step) {
        return bool(step.As<TutorialCoolant_Endless>());
    }));
    EXPECT_EQ(P_GadgetManager::GetGadgetByType(GadgetType::Coolant)->Count(), coolantBefore + 1);
    TapGuideHand();
    ASSERT_NO_FATAL_FAILURE(PlayUntil(IsGuideHandShown, "the play button"));
    TapGuideHand();
    for (const std::string& line : lines)
        EXPECT_EQ(m_Lines[P_DialogManager::GetDialogData(ParseInt(line).value_or(0))->context], 1) << line;

    Route::ToFirstShot(Game());
    ASSERT_TRUE(ClimbBot(Game()).ClimbToHeight(5).finished);
    EXPECT_FALSE(IsFinished("10")) << "not before the run ends";
    LevelManager::instance->m_Player->Kill(CauseOfDeath::DeathZone);
    RunUntil([] { return IsFinished("10"); });  // as the end screen comes up
    EXPECT_FALSE(IsMaskUp());
}

/// Where a thing that hangs in the world shows on the screen, in pixels.
Rect ScreenFootprint(Node& node) {
    Rect area{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Vec3& corner : RectTransform::Of(node).WorldCorners()) {
        const Vec2 point = XY(Camera::Main()->WorldToScreen(corner));
        area.min = glm::min(area.min, point);
        area.max = glm::max(area.max, point);
    }
    return area;
}

/// Puts a thing at a place on the screen, from 0 to 1 each way and off the screen beyond that, at its own depth.
void PutOnScreen(Node& thing, Vec2 place) {
    const Ray ray = Camera::Main()->ViewportToRay(place);
    thing.SetPosition(ray.PointAt((thing.Position().z - ray.origin.z) / ray.direction.z));
}

/// Long enough for a call to pop up in full.
constexpr int kPopFrames = 30;

Rect ScreenFootprintOfControl(const std::string& path) {
    const RectTransform& rect = RectTransform::Of(*Scenes::FindNode(path));
    return {rect.LocalToScreen(rect.LocalRect().min), rect.LocalToScreen(rect.LocalRect().max)};
}

// Wherever the climb has brought the camera, the words in the level stay whole on the screen and clear of its top bar.
TEST_F(TutorialTest, WordsInTheLevelStayOnTheScreenAndOffTheStarsAndThePauseButton) {
    EnterMap();
    Route::ToLevel(Game(), kFirstLevel);
    Game().TapWorld(Scenes::FindNode("Guide/Snow")->Position2D());
    const Ref<Node> hand = Scenes::FindNode("Guide")->FindChild("Higher");
    RunUntil([&] { return hand->IsActive() && Scenes::FindNode("HUD/Pause"); });  // the climber hangs below it
    const Ref<HelperForHelpTip> caller = Scenes::FindComponent<HelperForHelpTip>();
    ASSERT_TRUE(caller);
    const Ref<Node> survivor = caller->GetNode();
    caller->StopShowHelp();  // his call, held up for good
    caller->ShowHelpText(true);

    const Rect screen{Vec2(0), Vec2(Screen::Size())};
    const Rect stars = ScreenFootprintOfControl("Pickups/Stars");
    const Rect pause = ScreenFootprintOfControl("HUD/Pause");
    const struct {
        Ref<Node> thing;
        const char* words;
    } things[] = {{hand, "Sheet/Label"}, {survivor, "Sheet/Dialog"}};
    // Places on the screen, from 0 to 1 each way: under the stars, under the pause button, at either side.
    for (const Vec2 place :
         {Vec2(0.15f, 0.97f), Vec2(0.9f, 0.97f), Vec2(0.5f, 0.99f), Vec2(0.01f, 0.5f), Vec2(0.99f, 0.5f)}) {
        for (const auto& [thing, words] : things) {
            // Held there while the climber still swings and the camera with him.
            for (int frame = 0; frame < kPopFrames; ++frame) {
                PutOnScreen(*thing, place);
                Game().RunFrames();
            }
            const Rect area = ScreenFootprint(*thing->FindChild(words));
            const std::string where = fmt::format("{} at ({}, {}) [{},{} {},{}]", thing->Name(), place.x, place.y,
                                                  area.min.x, area.min.y, area.max.x, area.max.y);
            EXPECT_TRUE(area.min.x >= screen.min.x && area.max.x <= screen.max.x && area.max.y <= screen.max.y)
                << where << " runs off the screen";
            EXPECT_FALSE(area.Overlaps(stars)) << where << " lies under the stars";
            EXPECT_FALSE(area.Overlaps(pause)) << where << " lies under the pause button";
        }
    }
}

// A call pops up from small to a little larger than it stays. On no frame of that does it rise past the line that
// keeps it clear of the top bar; and what is off the screen takes its words off the screen with it.
TEST_F(TutorialTest, WordsInTheLevelKeepOffTheTopBarAsTheyPopUpAndGoOffTheScreenWithWhatTheyBelongTo) {
    EnterMap();
    Route::ToLevel(Game(), kFirstLevel);
    Game().TapWorld(Scenes::FindNode("Guide/Snow")->Position2D());
    const Ref<Node> hand = Scenes::FindNode("Guide")->FindChild("Higher");
    RunUntil([&] { return hand->IsActive() && Scenes::FindNode("HUD/Pause"); });
    const Ref<HelperForHelpTip> caller = Scenes::FindComponent<HelperForHelpTip>();
    ASSERT_TRUE(caller);
    const Ref<Node> survivor = caller->GetNode();
    caller->StopShowHelp();  // his call comes only when the test makes it

    Node& call = *survivor->FindChild("Sheet/Dialog");
    // The tops of the call, frame by frame, as it pops up with the survivor there.
    const auto popAt = [&](Vec2 place) {
        caller->ShowHelpText(false);
        Game().RunFrames();
        caller->ShowHelpText(true);
        std::vector<float> tops;
        for (int frame = 0; frame < kPopFrames; ++frame) {
            PutOnScreen(*survivor, place);
            Game().RunFrames();
            tops.push_back(ScreenFootprint(call).max.y);
        }
        return tops;
    };
    // Right at the top edge, the call is pushed down to the line, and stands there once it is up.
    const float line = popAt({0.5f, 0.985f}).back();
    // Under the stars, under the pause button, and in the middle of the top edge.
    for (const Vec2 place : {Vec2(0.15f, 0.97f), Vec2(0.9f, 0.97f), Vec2(0.5f, 0.985f)}) {
        const float highest = std::ranges::max(popAt(place));
        EXPECT_LE(highest, line + 0.5f) << "the call at (" << place.x << ", " << place.y
                                        << ") rises into the top bar as it pops up, to " << highest << " past " << line;
    }

    const Rect screen{Vec2(0), Vec2(Screen::Size())};
    caller->ShowHelpText(true);
    const struct {
        Ref<Node> thing;
        const char* words;
    } things[] = {{hand, "Sheet/Label"}, {survivor, "Sheet/Dialog"}};
    // Just above the screen, a climb's length above it, and off either side.
    for (const Vec2 place : {Vec2(0.5f, 1.3f), Vec2(0.8f, 8), Vec2(-0.4f, 0.9f), Vec2(1.4f, 0.5f)}) {
        for (const auto& [thing, words] : things) {
            for (int frame = 0; frame < kPopFrames; ++frame) {
                PutOnScreen(*thing, place);
                Game().RunFrames();
            }
            const Rect area = ScreenFootprint(*thing->FindChild(words));
            EXPECT_FALSE(area.Overlaps(screen)) << thing->Name() << " at (" << place.x << ", " << place.y
                                                << ") is off the screen but its words show at [" << area.min.x << ","
                                                << area.min.y << " " << area.max.x << "," << area.max.y << "]";
        }
    }
}

// The survivor is taken from beside him, short of the height at which his hand would count as reached.
TEST_F(TutorialTest, AHandAndItsWordsGoWithTheSurvivorThatItPointsAt) {
    EnterMap();
    Route::ToLevel(Game(), kFirstLevel);
    Node& guide = *Scenes::FindNode("Guide");
    for (const char* name : {"Snow", "Higher"}) {
        Game().TapWorld(guide.FindChild(name)->Position2D());
        RunUntil([&] { return !guide.FindChild(name)->IsActive(); });
    }
    const Ref<Node> hand = guide.FindChild("Survivor");
    const Ref<Node> words = hand->FindChild("Sheet/Label");
    RunUntil([&] { return hand->IsActive(); });
    ASSERT_TRUE(words->IsActive());
    Game().Shot(ShotFile("hand-on-the-first-survivor"));

    Pickup& survivor = *PickupManager::instance->m_LevelPickups.at(0);
    PlayerController& climber = *LevelManager::instance->m_Player;
    climber.DisconnectFromGrapple();
    climber.m_RigidBody->SetVelocity(Vec2(0));
    climber.m_RigidBody->SetPosition(survivor.GetNode().Position2D() - Vec2(0, 2.5f));
    RunUntil([&] { return survivor.m_PickupState != PickupState::NotCollected; }, 1);
    Game().RunSeconds(0.5f);
    Game().Shot(ShotFile("hand-after-the-first-survivor"));
    EXPECT_FALSE(hand->IsActive() || words->IsActive()) << "nobody is left to grab";
    EXPECT_TRUE(guide.FindChild("Onward")->IsActive()) << "the next hand takes over";
}

TEST_F(TutorialTest, AHandByAnEdgeOfTheScreenTurnsOverToKeepItsGloveOnIt) {
    EnterMap();
    Route::ToLevel(Game(), kFirstLevel);
    Node& guide = *Scenes::FindNode("Guide");
    for (const char* name : {"Snow", "Higher"}) {
        Game().TapWorld(guide.FindChild(name)->Position2D());
        RunUntil([&] { return !guide.FindChild(name)->IsActive(); });
    }
    const Ref<Node> survivor = guide.FindChild("Survivor");
    RunUntil([&] { return survivor->IsActive(); });
    Node& hand = *survivor->FindChild("Sheet/Hand");
    Node& sheet = *hand.Parent();
    const Camera& camera = *Camera::Main();
    const auto screenAt = [&](Vec3 local) { return XY(camera.WorldToScreen(sheet.PointToWorld(local))); };
    // As a survivor hanging by a side of the screen would put it, just inside the edge.
    const Vec2 size(Screen::Size());
    constexpr float kIn = 40;
    for (const Vec2 spot : {Vec2(size.x - kIn, size.y / 2), Vec2(kIn, size.y / 2)}) {
        const Vec3 at = hand.LocalPosition();
        const glm::mat2 perUnit(screenAt(at + Vec3(1, 0, 0)) - screenAt(at),
                                screenAt(at + Vec3(0, 1, 0)) - screenAt(at));
        hand.SetLocalPosition(at + WithZ(glm::inverse(perUnit) * (spot - screenAt(at))));
        Game().RunFrames(2);
        ASSERT_LT(glm::distance(screenAt(hand.LocalPosition()), spot), 24);  // the camera moves on
        ExpectGloveOnTheScreen(hand, fmt::format("the hand at ({:.0f}, {:.0f})", spot.x, spot.y));
        Game().Shot(ShotFile(fmt::format("hand-by-the-edge-at-{:.0f}-{:.0f}", spot.x, spot.y)));
    }
}

class TheSurvivorsHand : public TutorialTest, public WithParamInterface<std::tuple<const char*, Vec2i>> {};

// Words in the level that point at the survivor are no use without the hand: while they show, so does all of it.
TEST_P(TheSurvivorsHand, ShowsWholeWheneverItsWordsShowAsTheClimbMovesTheCamera) {
    const auto [language, size] = GetParam();
    m_Options.engine.screenSize = size;
    SpeakFirst(language);
    EnterMap();
    Route::ToLevel(Game(), kFirstLevel);
    Node& guide = *Scenes::FindNode("Guide");
    const Ref<Node> survivor = guide.FindChild("Survivor");
    Node& hand = *survivor->FindChild("Sheet/Hand");
    Node& words = *survivor->FindChild("Sheet/Label");
    const Rect screen{Vec2(0), Vec2(Screen::Size())};
    const auto shows = [&](Node& label) {
        const Rect area = ScreenFootprint(label);
        return label.IsActive() && area.max.x > 1 && area.min.x < screen.max.x - 1 && area.max.y > 1 &&
               area.min.y < screen.max.y - 1;  // a pixel's edge is not a sight
    };
    const Ref<HelperForHelpTip> caller = Scenes::FindComponent<HelperForHelpTip>();
    ASSERT_TRUE(caller);
    Node& call = *caller->GetNode().FindChild("Sheet/Dialog");
    int checked = 0;
    int calls = 0;
    const auto expectHandWithItsWords = [&](std::string_view when) {
        const Rect area = ScreenFootprint(words);
        if (!survivor->IsActive() || !shows(words)) return;
        ++checked;
        const std::array<Rect, 2> gloves = GloveOf(hand);
        // A spot by the very edge may leave the tip of a finger over it, whichever way the hand is turned.
        const float tip = gloves[1].Width() / 10;
        const Rect allowed{screen.min - tip, screen.max + tip};
        for (const Rect& glove : gloves) {
            EXPECT_TRUE(allowed.Contains(glove.min) && allowed.Contains(glove.max))
                << "\"" << words.GetComponentInChildren<Text>()->GetText() << "\" shows " << when << " from "
                << ToText(ScreenFootprint(words).min) << " to " << ToText(ScreenFootprint(words).max)
                << ", with the glove from " << ToText(glove.min) << " to " << ToText(glove.max) << " on a screen "
                << ToText(screen.max);
        }
        // Nor does it hide the survivor's own call for help, nor its words the call.
        if (!shows(call)) return;
        ++calls;
        const Rect called = ScreenFootprint(call);
        for (const Rect& glove : gloves)
            EXPECT_FALSE(glove.Overlaps(called))
                << "the glove from " << ToText(glove.min) << " to " << ToText(glove.max) << " covers the call \""
                << call.GetComponentInChildren<Text>()->GetText() << "\" from " << ToText(called.min) << " to "
                << ToText(called.max) << " " << when;
        EXPECT_FALSE(area.Overlaps(called)) << "the hand's words from " << ToText(area.min) << " to "
                                            << ToText(area.max) << " lie over the survivor's call from "
                                            << ToText(called.min) << " to " << ToText(called.max) << " " << when;
    };

    // As a newcomer comes to it: a tap on each hand below, then the swing up towards him.
    for (const char* name : {"Snow", "Higher"}) {
        Game().TapWorld(guide.FindChild(name)->Position2D());
        RunUntil([&] { return !guide.FindChild(name)->IsActive(); });
    }
    for (int frame = 0; frame < 240 && survivor->IsActive(); ++frame) {
        Game().RunFrames();
        const int callsBefore = calls;
        expectHandWithItsWords(fmt::format("{} frames after the hand below was reached", frame));
        if (frame == 150) Game().Shot(ShotFile(fmt::format("hand-survivor-{}-{}", language, size.x)));
        if (callsBefore == 0 && calls == 1)
            Game().Shot(ShotFile(fmt::format("hand-survivor-{}-{}-calling", language, size.x)));
    }
    // And where a swing may leave the camera: just within and just beyond either side, and the top.
    RunUntil([&] { return survivor->IsActive(); });
    // His call held up meanwhile, also by the pause button and under the stars, where the words go below the spot.
    caller->StopShowHelp();
    caller->ShowHelpText(true);
    const Vec3 fromTheHand = caller->GetNode().Position() - survivor->Position();
    for (const Vec2 place : {Vec2(0.95f, 0.5f), Vec2(1.04f, 0.5f), Vec2(1.1f, 0.5f), Vec2(1.2f, 0.5f),
                             Vec2(0.05f, 0.5f), Vec2(-0.04f, 0.5f), Vec2(-0.1f, 0.5f), Vec2(0.5f, 1.1f),
                             Vec2(0.9f, 0.93f), Vec2(0.9f, 0.88f), Vec2(0.5f, 0.93f), Vec2(0.1f, 0.93f)}) {
        for (int frame = 0; frame < kPopFrames; ++frame) {
            PutOnScreen(*survivor, place);
            caller->GetNode().SetPosition(survivor->Position() + fromTheHand);  // he is where it points
            Game().RunFrames();
        }
        expectHandWithItsWords(fmt::format("at ({}, {})", place.x, place.y));
        if (place.y > 0.85f && place.y < 1)
            Game().Shot(ShotFile(fmt::format("hand-survivor-{}-{}-at-{}-{}", language, size.x, place.x, place.y)));
    }
    EXPECT_GT(checked, 4) << "times that the words were on the screen";
    EXPECT_GT(calls, 3) << "times that the call was on the screen with them";
}

std::string LanguageAndSize(const TestParamInfo<TheSurvivorsHand::ParamType>& info) {
    const auto [language, size] = info.param;
    return fmt::format("{}At{}x{}", std::string_view(language) == "en" ? "English" : "Chinese", size.x, size.y);
}

INSTANTIATE_TEST_SUITE_P(InEachLanguageAndSize, TheSurvivorsHand,
                         Combine(Values("en", "zh-CN"), Values(Vec2i(540, 960), Vec2i(360, 640))), LanguageAndSize);

// The progress as it is stored, and as a cloud copy brings it back.
TEST_F(TutorialTest, TheStoredProgressKeepsToItsVersionAndEachStepNumberIsReportedOnce) {
    EnterMap();
    TutorialManager& manager = *TutorialManager::Instance;
    const std::string version = P_GameManager::instance->m_TutorialVersion;
    const auto stored = [] { return Preferences::GetString(TutorialManager::K_TUTORIAL_SAVE_DATA); };
    std::vector<std::string> all;
    for (const TutorialConfigItem& row : Global::TutorialConfig().tutorials) all.push_back(row.id);
    EXPECT_EQ(stored(), fmt::format("{}:{}:1", version, Join(all, "_"))) << "another version's progress counts as all";

    TakeLogText();
    const struct {
        std::string data;
        std::vector<std::string> finished;
        std::string storedAs;
    } cases[] = {
        {version + "::0", {}, version + "::0"},
        {version + ":1_3", {"1", "3"}, version + ":1_3:0"},
        {version + ":1:7", {"1"}, version + ":1:1"},
        {"Other:1_2:0", all, fmt::format("{}:{}:1", version, Join(all, "_"))},
        {":1:0", all, fmt::format("{}:{}:1", version, Join(all, "_"))},
    };
    for (const auto& [data, finished, storedAs] : cases) {
        TutorialManager::UpdateFromOuterSource(data);
        for (const std::string& id : all)
            EXPECT_EQ(TutorialManager::IsStepFinished(id), std::ranges::count(finished, id) > 0) << data << " " << id;
        EXPECT_EQ(stored(), storedAs) << data;
    }
    EXPECT_EQ(std::ranges::count(Split(TakeLogText(), '\n'), "<color=red>Tutorial Version Error</color>"), 2);
    TutorialManager::UpdateFromOuterSource("");
    EXPECT_EQ(stored(), cases[4].storedAs) << "an empty copy changes nothing";

    // Step numbers: read in order, added at the end, and a number that is not one is never reported.
    Preferences::SetString(TutorialManager::K_TUTORIAL_ANALYTICS, "9_1_13");
    manager.StartTutorials();
    EXPECT_TRUE(manager.HasAnalyticsData("9") && manager.HasAnalyticsData("13"));
    EXPECT_FALSE(manager.HasAnalyticsData("4"));
    manager.SaveAnalyticsData("4");
    EXPECT_EQ(Preferences::GetString(TutorialManager::K_TUTORIAL_ANALYTICS), "1_9_13_4");
    EXPECT_FALSE(manager.HasAnalyticsData("four"));
    EXPECT_THAT(TakeLogText(), HasSubstr("data:: four"));

    // Targets: the newest takes a name over unless it may not, and one that is gone is not found.
    const Ref<TutorialObject> first = Node::Create("First")->AddComponent<TutorialObject>();
    const Ref<TutorialObject> second = Node::Create("Second")->AddComponent<TutorialObject>();
    TutorialManager::RegistObject("Mark", first, true);
    TutorialManager::RegistObject("Mark", second, false);
    EXPECT_EQ(TutorialManager::GetTutorialObject("Mark"), first);
    EXPECT_THAT(TakeLogText(), HasSubstr("Tutorial object Mark"));
    TutorialManager::RegistObject("Mark", second, true);
    EXPECT_EQ(TutorialManager::GetTutorialObject("Mark"), second);
    Destroy(second->GetNode());
    Game().RunFrames(1);
    EXPECT_FALSE(TutorialManager::GetTutorialObject("Mark"));
    EXPECT_TRUE(TutorialManager::GetTutorialObject("7_1")) << "the pop-up of 1-3";
}

// A line that waits for its button leads on to the next of its group, and the group counts as read only at its end.
TEST_F(TutorialTest, ALineAwaitingItsButtonLeadsOnAndOnlyTheGroupsEndRecordsIt) {
    constexpr int kFirstOfTwo = 150;  // waits for its button, then a second line of the group does
    EnterMap();
    Global::GameData()->m_DialogData->clear();
    const auto isRead = [](int group) { return std::ranges::count(*Global::GameData()->m_DialogData, group) > 0; };
    const Ref<Node> panel = P_DialogManager::GetDialogPanel()->GetNode();
    const auto blocksTaps = [&] { return panel->GetComponent<Image>()->IsRaycastTarget(); };
    const auto voices = [&] {
        std::vector<std::string> sounds = Game().TakeSounds();
        std::erase_if(sounds, [](const std::string& sound) { return !Contains(sound, "DialogueAppear"); });
        return sounds;
    };
    voices();

    P_DialogManager::UpdateDialogPanel(kFirstOfTwo, 0, P_DialogManager::kHintY);
    Game().RunFrames(1);
    EXPECT_TRUE(P_DialogManager::DialogPanelIsShow()) << "at once, with no fade";
    EXPECT_TRUE(Controls::CanPress(kContinue) && blocksTaps() && panel->FindChild("Shade")->IsActive());
    EXPECT_THAT(voices(), ElementsAre(SFXLib::FX::Survivor_DialogueAppear(MemberGender::Female)));  // the pilot
    const std::string first = Scenes::FindNode(kDialogLine)->GetComponent<Text>()->Term();
    Game().Click(kContinue);
    EXPECT_TRUE(P_DialogManager::DialogPanelIsShow());
    EXPECT_NE(Scenes::FindNode(kDialogLine)->GetComponent<Text>()->Term(), first);
    EXPECT_EQ(voices().size(), 1u);
    EXPECT_FALSE(isRead(kFirstOfTwo));
    Game().Click(kContinue);
    EXPECT_FALSE(P_DialogManager::DialogPanelIsShow() || blocksTaps());
    EXPECT_TRUE(isRead(kFirstOfTwo));

    // One that stays until whoever showed it closes it, which records nothing.
    P_DialogManager::UpdateDialogPanel(kLineForTheCaller, 0.5f, kGadgetLineY);
    Game().RunSeconds(0.2f);
    EXPECT_LT(panel->GetComponent<CanvasGroup>()->Alpha(), 1) << "fading in";
    Game().RunSeconds(8);
    EXPECT_TRUE(P_DialogManager::DialogPanelIsShow());
    EXPECT_FALSE(Controls::CanPress(kContinue) || blocksTaps() || panel->FindChild("Shade")->IsActive());
    EXPECT_THAT(voices(), ElementsAre(SFXLib::FX::Survivor_DialogueAppear(MemberGender::Male)));  // the mechanic
    P_DialogManager::CloseDialog();
    EXPECT_FALSE(P_DialogManager::DialogPanelIsShow());
    EXPECT_FALSE(isRead(kLineForTheCaller));
}

// The darkness opens from the whole screen and closes in on what it points at; the hand alone darkens nothing.
TEST_F(TutorialTest, TheHoleOpensFromTheWholeScreenAndClosesInOnItsTarget) {
    EnterMap();
    Guide& guide = *TutorialManager::Instance->TutorialGuide();
    const auto radius = [this](const char* field) { return Do("get Guide")["values"].At(0)[field].AsFloat(); };
    const Ref<Image> darkness = guide.GetComponent<Image>();
    const auto halfDiagonal = [](std::string_view path) {
        return glm::length(RectTransform::Of(*Scenes::FindNode(path)).Size()) / 2;
    };
    const float screen = glm::length(RectTransform::Of(UIRoot::Instance->GetNode()).Size()) / 2;
    Image& open = *Scenes::FindNode("Zone/Open")->GetComponent<Image>();
    Image& settings = *Scenes::FindNode(kSettings)->GetComponent<Image>();

    for (int time = 0; time < 2; ++time) {  // the second time from the first's hole, which opens up again
        guide.SetGuideTarget(open, false);
        EXPECT_GE(radius("current"), screen) << time;
        EXPECT_NEAR(radius("diameter"), halfDiagonal("Zone/Open"), 0.5f);
        EXPECT_FALSE(IsGuideHandShown()) << "no hand was asked for";
        EXPECT_TRUE(darkness->IsEnabled() && darkness->IsRaycastTarget());
        EXPECT_EQ(guide.GetComponent<CanvasGroup>()->Alpha(), 1);
        Game().RunSeconds(1.5f);
        EXPECT_NEAR(radius("current"), radius("diameter"), 0.5f);
    }

    guide.SetTapOnly(settings);
    EXPECT_TRUE(IsGuideHandShown());
    EXPECT_FALSE(darkness->IsEnabled() || darkness->IsRaycastTarget());
    Game().RunSeconds(1.5f);
    EXPECT_NEAR(radius("current"), halfDiagonal(kSettings), 0.5f) << "the hole eases on unseen";

    guide.Close();
    EXPECT_EQ(guide.GetComponent<CanvasGroup>()->Alpha(), 0);
    guide.SetGuideTarget(open, true);
    EXPECT_EQ(guide.GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_TRUE(IsGuideHandShown());
    guide.Close();
}

TEST_F(TutorialTest, ALineShownWhileAnAutomaticOneWaitsIsNotClosedByItsTimer) {
    EnterMap();
    Global::GameData()->m_DialogData->clear();
    const auto isRead = [](int group) { return std::ranges::count(*Global::GameData()->m_DialogData, group) > 0; };
    P_DialogManager::UpdateDialogPanel(kAutoLine, 0, P_DialogManager::kHintY);
    Game().RunSeconds(3);
    P_DialogManager::UpdateDialogPanel(kLineForTheCaller, 0, P_DialogManager::kHintY);
    Game().RunSeconds(8);
    EXPECT_TRUE(P_DialogManager::DialogPanelIsShow());
    EXPECT_FALSE(isRead(kAutoLine) || isRead(kLineForTheCaller));

    P_DialogManager::UpdateDialogPanel(kAutoLine, 0, P_DialogManager::kHintY);
    Game().RunSeconds(4);
    EXPECT_TRUE(P_DialogManager::DialogPanelIsShow()) << "timed from its own start";
    Game().RunSeconds(2);
    EXPECT_FALSE(P_DialogManager::DialogPanelIsShow());
    EXPECT_TRUE(isRead(kAutoLine));
}

TEST_F(TutorialTest, TheRockHintComesOnceOnTheWayUpAndIsDroppedWithTheClimber) {
    EnterMap();
    Global::GameData()->m_DialogData->clear();
    WatchLines();
    const auto isArmed = [this] {
        return Do("get P_DialogManager")["values"].At(0)["m_AlreadyShownRockDialog"].AsBool();
    };

    Route::ToLevel(Game(), kRockLevel);
    ClimbBot(Game()).ClimbToHeight(5);
    EXPECT_TRUE(isArmed());
    Game().Click("HUD/Pause");
    Game().ClickWhenReady("Leave");
    RunUntil([] { return !LevelManager::instance; });
    Game().RunSeconds(1);
    EXPECT_FALSE(isArmed());

    Route::ToLevel(Game(), kRockLevel);
    EXPECT_TRUE(ClimbBot(Game()).ClimbToFlag().finished);
    EXPECT_THAT(m_Lines, ElementsAre(Pair("Dialog_FirstRock", 1)));
    EXPECT_FALSE(isArmed());
}

TEST_F(TutorialTest, WhatNoFlowAsksForStillWorks) {
    EnterMap();
    Guide& guide = *TutorialManager::Instance->TutorialGuide();

    // The map's button, under the hand until it is pressed.
    const Ref<TutorialObject> map = Scenes::FindNode("Zone/Open")->AddComponent<TutorialObject>();
    map->m_TutorialIndexs = {"Main_Map"};
    TutorialManager::Instance->SetMapGuide();
    Game().RunFrames(2);
    EXPECT_FALSE(IsGuideHandShown()) << "not before the name is known";
    map->RegistObject();
    Game().RunFrames(2);
    ASSERT_TRUE(IsGuideHandShown());
    Game().Tap(RectTransform::Of(*Scenes::FindNode(kGuideHand)).ScreenCenter());
    EXPECT_FALSE(IsGuideHandShown());
    EXPECT_TRUE(MapZoneManager::instance()->IsZoneOpened());

    // A point of the world, with taps held off just around it.
    guide.SetGuideTarget(Vec3(0, 0, 0));
    Game().RunFrames(1);
    EXPECT_TRUE(IsGuideHandShown());
    EXPECT_TRUE(Scenes::FindNode("UITutorialPanel/Mask")->GetComponent<Image>()->IsRaycastTarget());
    guide.Close();
    EXPECT_FALSE(IsGuideHandShown() ||
                 Scenes::FindNode("UITutorialPanel/Mask")->GetComponent<Image>()->IsRaycastTarget());

    // The first level, asked for by its step as the tutorial did before the map learnt to fly there.
    const Ref<TutorialFirstLevel> step = Node::Create("Step")->AddComponent<TutorialFirstLevel>();
    step->StartSequence(step->StartLevelSelect());
    RunUntil([] { return LevelManager::CurrentLevelId == kFirstLevel; });
    Route::ToFirstShot(Game());

    // A volume that tells when the climber, and only the climber, comes into it.
    const Ref<Node> volume = Node::Create("Volume");
    volume->AddComponent<BoxCollider3D>()->SetTrigger(true);
    volume->AddComponent<TutorialTrigger>();
    for (const char* tag : {"Untagged", "Player"}) {
        const Ref<Node> visitor = Node::Create(tag);
        visitor->SetTag(tag);
        visitor->SetPosition({0, 0, 30});
        visitor->AddComponent<BoxCollider3D>();
        visitor->AddComponent<RigidBody3D>();
        Game().RunFrames(2);
        TakeLogText();
        visitor->SetPosition({0, 0, 0});
        Game().RunFrames(2);
        EXPECT_EQ(Contains(TakeLogText(), "ENTER TRIGGER"), std::string_view(tag) == "Player") << tag;
        Destroy(visitor);
    }

    // The line's events and its button, and whether the pointer is over a control.
    int firstLines = 0;
    P_DialogManager::OnShowDialogFirst.Subscribe(&Game(), [&] { ++firstLines; });
    P_DialogManager::SendEventOnShowDialogFirst();
    EXPECT_EQ(firstLines, 1);
    EXPECT_EQ(P_DialogManager::GetNextButton(),
              P_DialogManager::GetDialogPanel()->GetNode().FindChild("Dialog/Continue")->GetComponent<Image>());
    Game().TapWorld(Scenes::FindNode("Guide/Snow")->Position2D());
    RunUntil([] { return bool(Scenes::FindNode("HUD/Pause")); });
    Game().Move(RectTransform::Of(*Scenes::FindNode("HUD/Pause")).ScreenCenter());
    EXPECT_TRUE(Guide::IsPointerOverUIObject());
    Game().Move(Vec2(Screen::Size()) * 0.5f);
    EXPECT_FALSE(Guide::IsPointerOverUIObject());

    // Three seconds counted down over a paused level, which then goes on.
    LevelManager::instance->SetPauseState(true);
    P_DialogManager::UpdateDialogPanel(kLineForTheCaller, 0, kGadgetLineY);
    const Ref<UIDialogPanel> panel = P_DialogManager::GetDialogPanel();
    panel->StartSequence(panel->CR_Countdown());
    Game().RunSeconds(1.5f);
    const Ref<UIDialogCountDown> countdown = Scenes::FindComponent<UIDialogCountDown>();
    ASSERT_TRUE(countdown);
    EXPECT_EQ(countdown->GetNode().GetComponent<Text>()->GetText(), "2");
    EXPECT_TRUE(LevelManager::instance->IsGamePaused());
    Game().RunSeconds(2);
    EXPECT_FALSE(LevelManager::instance->IsGamePaused());
    EXPECT_FALSE(Scenes::FindComponent<UIDialogCountDown>());
}

/// The debug menu finishes every step at once, wherever the running one has got to.
class AStepFinishedFromOutside : public GadgetLesson {};

TEST_P(AStepFinishedFromOutside, TakesItsMaskHandAndLinesAwayAndActsNoMore) {
    const TutorialConfigItem& row = ArriveBefore(kRadarRow);
    Route::ToMap(Game());
    Route::RequestLevel(Game(), row.levelId);
    const auto isThere = GetParam() == kWhileTheMaskIsUp ? IsMaskUp : IsGuideHandShown;
    RunUntil([&] {
        if (Controls::CanPress("TapToStart/Anywhere")) Game().Click("TapToStart/Anywhere");
        return isThere();
    });
    ASSERT_TRUE(TutorialManager::Instance->FindTutorialById(kRadarRow)->IsRunning());

    TutorialManager::FinishAllStep();
    Game().RunFrames(2);
    EXPECT_FALSE(IsMaskUp() || IsGuideHandShown() || P_DialogManager::DialogPanelIsShow());
    EXPECT_TRUE(TutorialManager::IsAllCompleted());

    // The screens that its handlers listened to come and go, with nobody left to answer them.
    Game().ClickWhenReady("UIGroup_Container/Climb");
    Route::ToFirstShot(Game());
    ClimbBot(Game()).ClimbToHeight(5);
    LevelManager::instance->m_Player->Kill(CauseOfDeath::Crushed);
    Game().ClickWhenReady("FailButtons/Retry");
    Game().RunSeconds(3);
    EXPECT_TRUE(Controls::CanPress("UIGroup_Container/Climb"));
    EXPECT_FALSE(IsMaskUp() || IsGuideHandShown());
}

INSTANTIATE_TEST_SUITE_P(Midway, AStepFinishedFromOutside, Values(kWhileTheMaskIsUp, "WhileTheHandPoints"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace torvane
