/*
 * Checks the game's own widgets on a canvas: panels that fade, counters, stars, overlays, buttons
 * that squeeze and colours taken from a style table. Most tests build a node from YAML, call its
 * component or tap it, and then step time to points just before and after a change is due. Sixty
 * frames make a second here, so frame counts can be read as durations. The last tests need no
 * canvas, as they check plain functions that format, band and merge figures.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/liveops/chests/GadgetPanelParam.h"
#include "game/ui/framework/UIGroup.h"
#include "game/ui/gameover/LevelEndReports.h"
#include "game/ui/layout/UITransform.h"
#include "game/ui/level/Attempt.h"
#include "game/ui/notices/UIInfoPopup.h"
#include "game/ui/stars/LevelStarRating.h"
#include "game/ui/style/P_UIStyleManager.h"
#include "game/ui/style/UIStyler.h"
#include "game/ui/widgets/AllButtonCtroll.h"
#include "game/ui/widgets/AnimEvent.h"
#include "game/ui/widgets/CreditsDisplay.h"
#include "game/ui/widgets/UIButtonHelper.h"
#include "game/ui/widgets/UIMesh.h"
#include "support/CanvasTest.h"

namespace torvane {
namespace {

using WidgetsTest = CanvasTest;

TEST_F(WidgetsTest, APanelBelowAHiddenOneKeepsTheStateThatItWasGiven) {
    const Ref<Node> outer = Add("{use: UI/Kit/Screen, UIGroup: {}, children: {Inner: {CanvasGroup: {}, UIGroup: {}}}}");
    const Ref<Node> inner = outer->FindChild("Inner");
    // The inner panel is told to show before the outer one is, and showing the outer one must not
    // undo that.
    inner->GetComponent<UIGroup>()->SetActiveStateWithFade(true, 1);
    outer->GetComponent<UIGroup>()->SetActiveState(true);
    EXPECT_TRUE(inner->IsActive());

    inner->GetComponent<UIGroup>()->SetActiveStateWithFade(false, 1);
    // The fade takes one second and the node stays active until it is over: still there at 0.9 s,
    // gone at 1.1 s.
    RunSeconds(0.9f);
    EXPECT_TRUE(inner->IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(inner->IsActive());
}

TEST_F(WidgetsTest, ALargeAwardCountsInBoundedTimeAndHidingLeavesTheTrueBalance) {
    const Ref<CreditsDisplay> display = Add("use: UI/Widgets/CreditsDisplay")->GetComponent<CreditsDisplay>();
    const Ref<Text> number = display->GetNode().FindChild("Label")->GetComponent<Text>();
    display->Initialise(0);
    display->UpdateCreditsValue(3000, false);
    // The whole count takes 150 frames, or 2.5 s, which is 20 credits a frame; half of it gives
    // 1500.
    RunFrames(75);
    EXPECT_EQ(number->GetText(), "1500");
    RunFrames(75);
    EXPECT_EQ(number->GetText(), "3000");

    display->UpdateCreditsValue(100);
    RunFrames(20);
    // Hidden 20 frames into the count down from 3000 to 100, the label must jump to the final
    // figure, because a count cut short would otherwise leave a wrong balance on show.
    display->SetActiveState(false);
    EXPECT_EQ(number->GetText(), "100");
}

TEST_F(WidgetsTest, CoinsRainBeforeTheyAreCounted) {
    const Ref<CreditsDisplay> display = Add("use: UI/Widgets/CreditsDisplay")->GetComponent<CreditsDisplay>();
    display->Initialise(0);
    display->UpdateCreditsValue(50, true, true);
    RunSeconds(0.9f);
    // About 45 coins after 0.9 s fits a rate of 50 a second. The label still reads 0 at that
    // point, since the counting waits for the rain.
    EXPECT_NEAR(Find<ParticleSystem>("Rain")->ParticleCount(), 45, 3);
    EXPECT_EQ(Find<Text>("Label")->GetText(), "0");
    RunSeconds(3);
    EXPECT_EQ(Find<ParticleSystem>("Rain")->ParticleCount(), 0);
    EXPECT_EQ(Find<Text>("Label")->GetText(), "50");
}

TEST_F(WidgetsTest, AnAnimationReachesCodeAndSwitchesListedMeshes) {
    // The animator calls the named methods on its own node at 0.1 s and 0.2 s and hands over the
    // value under "with". One string arrives at the handler of AnimEvent, while the false switches
    // off the mesh that UIMesh lists.
    const Ref<Node> node = Add(R"(
      AnimEvent: {}
      UIMesh: {mesh_List: [Model]}
      Animator: {controller: {states: {Go: {events: {0.1: {call: OnFrameEvent, with: landed}, 0.2: {call: SetMeshListActive, with: false}}}}}}
      children: {Model: {MeshRenderer: {mesh: Scenery/Pine}}})");
    std::string heard;
    // Appending, rather than assigning, makes an event that fires twice show up as a repeated
    // word.
    node->GetComponent<AnimEvent>()->onEventHandler = [&](const std::string& key) { heard += key; };
    RunSeconds(0.5f);
    EXPECT_EQ(heard, "landed");
    EXPECT_FALSE(Find<MeshRenderer>("Model")->IsEnabled());
}

TEST_F(WidgetsTest, AnElementTakesItsMarginsFromANewParentAndMovesOnlyForANotch) {
    const Ref<Node> parent = Add("RectTransform: {size: [400, 200]}");
    const Ref<Node> element = Add("{RectTransform: {anchor: fill}, UITransform: {left: 10, right: -30}}");
    element->GetComponent<UITransform>()->SetParent(parent, true);
    // The right margin is an offset of the edge, so a negative one points inwards: 400 - 10 - 30 =
    // 360.
    EXPECT_THAT(RectTransform::Of(*element).Size(), IsAt(360, 200));

    const auto placeOn = [this](Vec2i screen) {
        // The screen is set before the node is added, so that the node meets that screen from its
        // start.
        Screen::Reset(screen);
        const Ref<Node> node =
            Add("{RectTransform: {}, UIIPhonePadding: {}, UIAdjustPosForDevice: {m_OffsetForIphoneX: [0, -40]}}");
        return RectTransform::Of(*node).AnchoredPosition();
    };
    EXPECT_THAT(placeOn({750, 1334}), IsAt(0, 0));
    // The tall screen has a ratio of about 2.17 against 1.78 for the first, and here the
    // configured offset of -40 is applied.
    EXPECT_THAT(placeOn({1125, 2436}), IsAt(0, -40));
}

TEST_F(WidgetsTest, NewStarsComeInOneByOne) {
    const Ref<Node> row = Add("use: UI/Widgets/StarRating");
    const auto lit = [&] {
        return std::ranges::count_if(
            row->Children(), [](const Ref<Node>& anchor) { return anchor->FindDescendant("Earned")->IsActive(); });
    };
    // One star was held before and three are held now, so the first is lit at once and the other
    // two follow, the second within 0.5 s and the third within 0.8 s.
    row->GetComponent<LevelStarRating>()->MakeNewlyEarnedStarsAppearOneByOne(1, 3);
    EXPECT_EQ(lit(), 1);
    RunSeconds(0.5f);
    EXPECT_EQ(lit(), 2);
    RunSeconds(0.3f);
    EXPECT_EQ(lit(), 3);

    // Starting over from three lit stars has to clear the row first; otherwise the third would
    // stay lit and the final count would be three instead of two.
    row->GetComponent<LevelStarRating>()->MakeStarsAppearOneByOne(2);
    EXPECT_LT(lit(), 2);
    RunSeconds(3);
    EXPECT_EQ(lit(), 2);
}

TEST_F(WidgetsTest, AnOverlayPassesOneClickOnUnlessAMapZoneLiesBetween) {
    int clicks = 0;
    const Ref<Node> button = Add("use: UI/Kit/MainButton");
    button->GetComponent<Button>()->OnClick.Subscribe(button.Get(), [&] { ++clicks; });
    const Ref<Node> between = Add("Image: {}");
    // Added last, so it lies in front and receives the tap itself; the button hears of it because
    // the overlay hands the click on. The plain image between them does not stop it.
    Add("{Image: {}, ClickPassEvent: {}}");
    Tap(RectTransform::Of(*button).ScreenCenter());
    EXPECT_EQ(clicks, 1);

    between->SetTag("MapZone");
    Tap(RectTransform::Of(*button).ScreenCenter());
    // The total is unchanged from the first tap, so the tagged node kept the second click from the
    // button.
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, AMaskGoesAtTheClickOfAWatchedButtonOrAtItsOwnFourthTap) {
    const Ref<Node> mask = Add("{Image: {}, CanvasGroup: {}, AllButtonCtroll: {}, Button: {onClick: ClosePPP}}");
    const Ref<CanvasGroup> group = mask->GetComponent<CanvasGroup>();
    // Taps one to three leave the mask blocking and the fourth releases it, so the check is made
    // after each tap and not just at the end.
    for (int tap = 1; tap <= 4; ++tap) {
        Tap(RectTransform::Of(*mask).ScreenCenter());
        EXPECT_EQ(group->BlocksRaycasts(), tap < 4);
    }

    // The mask is put back in force to try the other way out: a single click on a button that
    // carries the helper.
    group->SetBlocksRaycasts(true);
    const Ref<Node> button = Add("{use: UI/Kit/MainButton, UIButtonHelper: {m_Cantrig: true}}");
    RunFrames();
    Tap(RectTransform::Of(*button).ScreenCenter());
    EXPECT_FALSE(group->BlocksRaycasts());
}

TEST_F(WidgetsTest, AButtonOfTheNormalStyleSqueezesWhileHeldAndABreathingOneStartsAfreshOnRelease) {
    // The scale flag of the helper is off in both rounds, so the style is the one difference
    // between them. After 15 frames, or 0.25 s, the styled button stands at 0.95 and the plain one
    // still at 1.
    for (const bool styled : {true, false}) {
        const Ref<Node> button =
            Add(styled ? "{use: UI/Kit/MainButton, UIStyler: {m_type: ButtonNormal}, UIButtonHelper: {m_scale: false}}"
                       : "{use: UI/Kit/MainButton, UIButtonHelper: {m_scale: false}}");
        RunFrames();
        Input::QueuePress(RectTransform::Of(*button).ScreenCenter());
        RunFrames(15);
        EXPECT_NEAR(button->LocalScale().x, styled ? 0.95f : 1, 0.001f) << styled;
        Release();
        RunFrames(15);
        EXPECT_EQ(button->LocalScale().x, 1) << styled;
        Destroy(button);
        RunFrames();
    }

    const Ref<Node> button = Add("{use: UI/Kit/MainButton, UIButtonHelper: {m_scale: false}}");
    button->GetComponent<UIButtonHelper>()->SetBreath(true);
    RunFrames(30);  // the loop waits 0.3 s, then shrinks to 0.9 over 0.2 s
    EXPECT_NEAR(button->LocalScale().x, 0.9f, 0.01f);
    Input::QueuePress(RectTransform::Of(*button).ScreenCenter());
    RunFrames(6);
    EXPECT_EQ(button->LocalScale().x, 1) << "a press holds the breath";
    Release();
    // 15 frames are 0.25 s, still inside the 0.3 s pause. Had the old loop gone on instead of
    // starting afresh, the button could already be shrinking here. 15 more frames reach 0.5 s, the
    // end of the shrinking.
    RunFrames(15);
    EXPECT_EQ(button->LocalScale().x, 1) << "a new breath begins with its pause";
    RunFrames(15);
    EXPECT_LT(button->LocalScale().x, 0.95f);
}

TEST_F(WidgetsTest, AnInfoPopupFadesInAndTellsOfItsClosing) {
    const Ref<Node> node = Add(R"(
        use: UI/Kit/Screen
        Image: {}
        Button: {onClick: SendEventPopupClosed}
        UIInfoPopup: {m_UIGroupTapHint: Hint, m_AnimatorTapHint: Hint}
        children:
          Hint: {use: UI/Widgets/TapHint, CanvasGroup: {}, UIGroup: {m_ActiveOnStartup: true}})");
    bool closed = false;
    UIInfoPopup::OnPopupClosed.Subscribe(node.Get(), [&] { closed = true; });
    node->GetComponent<UIInfoPopup>()->PopupDisplayed();
    RunSeconds(0.5f);
    // Half the opacity after half a second means a fade of about one second. The tap that follows
    // shows that the popup can be closed while it is still fading in.
    EXPECT_NEAR(node->GetComponent<CanvasGroup>()->Alpha(), 0.5f, 0.05f);
    Tap(RectTransform::Of(*node).ScreenCenter());
    EXPECT_TRUE(closed);
}

TEST_F(WidgetsTest, AStyledElementTakesItsFamilyFromAbove) {
    // The colours come from this manager, so it has to exist before an element is styled.
    Instantiate(LoadTemplate("UI/UIStyleManager"));
    const Ref<Node> card = Add("{UIStyler: {}, children: {Line: {Text: {}, UIStyler: {m_subType: PanelDescribe}}}}");
    // Line names a part but no family. Giving the card a family must recolour Line as well, with
    // no call on Line itself.
    card->GetComponent<UIStyler>()->SetStyleType(StyleType::PanelListItemAlert);
    EXPECT_EQ(card->GetComponentInChildren<Text>()->GetColor(), Color::Parse("#CFF5DA"));
}

TEST_F(WidgetsTest, AStyleThatIsHiddenOrMissingIsWhiteAndAButtonsFamilyColoursOnlyItsStates) {
    // Red marks what was left untouched. Title finds an entry that is not visible and Line finds
    // none, and both turn white; the card has a family but no part, so it stays red.
    Add(R"({P_UIStyleManager: {m_ColorConfigs: [
        {type: ButtonLocked, subType: ButtonBackgroundNormal, color: "#112233"},
        {type: PanelMission, subType: PanelTitle, color: "#445566", visible: false},
        {type: PanelMission, subType: PanelDescribe, color: "#778899"}]}})");
    const Ref<Node> card = Add(R"({Image: {color: "#FF0000"}, UIStyler: {m_type: PanelMission},
        children: {Title: {Text: {color: "#FF0000"}, UIStyler: {m_subType: PanelTitle}},
                   Line: {Text: {color: "#FF0000"}, UIStyler: {m_subType: PanelIcon}}}})");
    const Ref<UIStyler> styler = card->GetComponent<UIStyler>();
    EXPECT_FALSE(styler->RefreshColor(true)) << "a family without a part takes no colour";
    EXPECT_EQ(card->GetComponent<Image>()->GetColor(), *Color::Parse("#FF0000"));
    EXPECT_EQ(card->FindChild("Title")->GetComponent<Text>()->GetColor(), kWhite) << "hidden";
    EXPECT_EQ(card->FindChild("Line")->GetComponent<Text>()->GetColor(), kWhite) << "missing";

    styler->SetStyleSubType(StyleSubType::PanelDescribe);
    EXPECT_EQ(card->GetComponent<Image>()->GetColor(), *Color::Parse("#778899"));
    card->FindChild("Title")->GetComponent<Text>()->SetColor(kBlack);
    // Changing the part recolours the card alone. Black is no colour of the table, so a repaint of
    // Title would show.
    styler->SetStyleSubType(StyleSubType::PanelTitle);
    EXPECT_EQ(card->FindChild("Title")->GetComponent<Text>()->GetColor(), kBlack) << "its children are left alone";

    const Ref<Node> locked = Add("{use: UI/Kit/MainButton, UIStyler: {m_type: ButtonLocked}}");
    const Color before = locked->GetComponent<Image>()->GetColor();
    // The result is false and the image keeps its colour, yet the button's states are set: normal
    // comes from the ButtonBackgroundNormal entry, and pressed, which has no entry, falls back to
    // white.
    EXPECT_FALSE(locked->GetComponent<UIStyler>()->RefreshColor(false));
    EXPECT_EQ(locked->GetComponent<Button>()->Colors().normal, *Color::Parse("#112233"));
    EXPECT_EQ(locked->GetComponent<Button>()->Colors().pressed, kWhite);
    EXPECT_EQ(locked->GetComponent<Image>()->GetColor(), before);
}

TEST(LevelFiguresTest, TimesAreCutAndBandedAtTheRightEdges) {
    for (const auto& [seconds, shown] : {std::pair{12.34f, "12.3"}, {12.96f, "12.0"}, {90, "90.0"}, {0, "0.0"}}) {
        const Attempt::TimeText text = Attempt::FormatTime(seconds);
        EXPECT_EQ(text.whole + text.tenths, shown);
    }
    // A limit on an edge belongs to the band that ends there: 30 falls in 21~30 and 150 in
    // 141~150, while 151 is the first beyond.
    for (const auto& [seconds, band] :
         {std::pair{10, "0~10"}, {23, "21~30"}, {30, "21~30"}, {150, "141~150"}, {151, "Over150"}})
        EXPECT_EQ(LevelEndReports::TimeLimitBand(seconds), band);
    EXPECT_EQ(LevelEndReports::PlayTimeBand(20), "within40");
    // The edge works the other way here: 600 itself already counts as over600.
    EXPECT_EQ(LevelEndReports::PlayTimeBand(600), "over600");
}

TEST(LevelFiguresTest, AChestMergesItsDraws) {
    const std::vector<ChestRewardConfig> draws{{"900001", ItemType::Gadget, 1},
                                               {"1", ItemType::Coin, 20},
                                               {"900002", ItemType::Gadget, 1},
                                               {"900001", ItemType::Gadget, 2},
                                               {"1", ItemType::Coin, 5}};
    const GadgetPanelParam chest = GadgetPanelParam::FromRewards(GadgetPanelType::Game, draws);
    // Both coin draws add up to 20 + 5 = 25 and take no place in the gadget list.
    EXPECT_EQ(chest.coinCount, 25);
    ASSERT_EQ(chest.gadgetList.size(), 2);
    // Gadgets with the same id share one entry, 1 + 2 = 3, which stands where the id was first
    // drawn.
    EXPECT_EQ(chest.gadgetList[0].m_amount, 3);
}

}  // namespace

}  // namespace torvane
