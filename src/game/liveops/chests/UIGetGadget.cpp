/*
 * Runs the screen that opens a reward chest, in one of three flows chosen by the type in m_param.
 * In the Main and LimitLevel flows a helicopter carries the chest on ropes until the linecut event
 * drops it; the Game flow steps through grade animations instead. All three meet in
 * CR_RewardPanel, which pays the rewards, fills the tiles and brings up the buttons. Its named
 * sequences let Init stop whatever an earlier showing left running. Button_Next closes the screen
 * and tells the rest of the game which flow goes on.
 */
#include "game/liveops/chests/UIGetGadget.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/text/Text.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/EndlessChestConfig.h"
#include "game/core/config/GadgetConfig.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/liveops/LiveOpsManager.h"
#include "game/liveops/chests/ChestRewardManager.h"
#include "game/liveops/chests/EndlessBoxPFX.h"
#include "game/liveops/chests/NextPanelType.h"
#include "game/liveops/chests/UIGetgadgetItem.h"
#include "game/liveops/signin/SignInParam.h"
#include "game/liveops/timers/P_TimerManager.h"
#include "game/menus/bars/UITopDisplay.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/progression/P_EconomyManager.h"
#include "game/services/ads/P_AdManager.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/level/Attempt.h"
#include "game/ui/level/Hud.h"

namespace torvane {
namespace {

constexpr int kFewestDailyDraws = 2;
constexpr int kMostDailyDraws = 3;
/// A chest whose every draw is coins would otherwise be drawn again for ever.
constexpr int kMostDailyRedraws = 20;
constexpr int kCoinsOfAnUnaskedChest = 10;

constexpr float kRopeWidthLimitLevel = 0.1f;
constexpr float kRopeWidthDaily = 3.5f;

// Where things go, in units of the canvas.
constexpr Vec3 kBoxHanging{0, -345, 0};
constexpr Vec3 kBoxDropped{0, -275, 0};
constexpr Vec3 kAnchorLeft{-159, 37, 0};
constexpr Vec3 kAnchorRight{159, 37, 0};
constexpr Vec3 kChestHanging{0, -189, 0};
constexpr Vec3 kChestDropped{0, -189, -150};
constexpr float kBoxHangingScale = 0.8f;
// While it hangs, the chest is 25 degrees short of the 180 that it is turned to after the drop.
constexpr float kChestHangingTurn = 155;  // degrees about the vertical
constexpr float kChestFacingTurn = 180;
constexpr float kTileHiddenScale = 0.8f;

constexpr float kOpeningSeconds = 3.2f;
constexpr float kShakeEverySeconds = 3;
constexpr float kDailyTurnSeconds = 0.6f;
constexpr float kSparkleDelaySeconds = 1;
constexpr float kGlowGrowSeconds = 1;
constexpr float kGlowScale = 2;
constexpr float kGlowTurnSeconds = 3;
constexpr float kPanelGlowTurnSeconds = 1;
constexpr float kPanelGrowSeconds = 0.5f;
constexpr float kPanelSettleSeconds = 0.1f;
constexpr float kPanelOvershoot = 1.2f;
constexpr float kTileSeconds = 0.3f;
constexpr float kDoubleButtonDelaySeconds = 0.5f;
constexpr float kButtonsFadeSeconds = 0.5f;
constexpr float kOpenGroupFadeSeconds = 1;
constexpr float kGradeStepSeconds = 0.8f;
constexpr int kHighestGrade = 5;

constexpr auto kOpenButton = "OpenButton";
constexpr auto kNextButton = "NextButton";
/// The steps of one showing, which a new showing ends.
constexpr auto kChestSequence = "Chest";
constexpr auto kShakeSequence = "Shake";
constexpr auto kSparkleSequence = "Sparkle";
constexpr auto kGadgetIdFirst = "900001";
constexpr auto kGadgetIdLast = "900006";

std::string Today() {
    const DateTime now = Calendar::LocalNow();
    // Padding keeps the text at eight digits: month 3 and day 4 end it with 0304.
    return fmt::format("{:04}{:02}{:02}", now.Year(), now.Month(), now.Day());
}

void SetGroupAlpha(UIGroup& group, float alpha) {
    if (const Ref<CanvasGroup> canvasGroup = group.CurrentCanvasGroup()) canvasGroup->SetAlpha(alpha);
}

}  // namespace

REGISTER_COMPONENT(UIGetGadget);

void UIGetGadget::Describe(Type<UIGetGadget>& type) {
    using Self = UIGetGadget;
    type.Extends<UIGroupSubMenu>();
    type.Required("m_Helicopterlist", &Self::m_Helicopterlist);
    type.Required("m_Helicopter_Dailylogin", &Self::m_Helicopter_Dailylogin);
    type.Required("m_Box", &Self::m_Box);
    type.Required("m_BoxParent", &Self::m_BoxParent);
    type.Required("m_BoxAC", &Self::m_BoxAC);
    type.Required("m_BoxAC_Dailylogin", &Self::m_BoxAC_Dailylogin);
    type.Required("m_Animator", &Self::m_Animator);
    type.Required("m_anchor1", &Self::m_anchor1);
    type.Required("m_anchor2", &Self::m_anchor2);
    type.Required("m_GadgetPanel", &Self::m_GadgetPanel);
    type.Required("m_Image_circle", &Self::m_Image_circle);
    type.Required("m_Image_circle2", &Self::m_Image_circle2);
    type.Required("m_Layout", &Self::m_Layout);
    type.Required("m_Button_Next", &Self::m_Button_Next);
    type.Required("m_Button_Daily", &Self::m_Button_Daily);
    type.Required("m_Button_Ad", &Self::m_Button_Ad);
    type.Required("m_Button_Bigmap", &Self::m_Button_Bigmap);
    type.Required("m_Button_Litmap", &Self::m_Button_Litmap);
    type.Required("m_Text_Game", &Self::m_Text_Game);
    type.Required("m_Text_Daily", &Self::m_Text_Daily);
    type.Required("GameBg", &Self::GameBg);
    type.Required("DailyLonginBg", &Self::DailyLonginBg);
    // The references declared with Field, here and below, may be unset, so the code tests them
    // before use. Those declared Required are used without a test.
    type.Field("Daily_vfx", &Self::Daily_vfx);
    type.Required("m_EndlessPanel", &Self::m_EndlessPanel);
    type.Required("m_Endless_Box", &Self::m_Endless_Box);
    type.Field("m_Endless_Open", &Self::m_Endless_Open);
    type.Required("m_Animator_Endless", &Self::m_Animator_Endless);
    type.Field("boxPFX", &Self::boxPFX);
    type.Required("m_Text_Mountain", &Self::m_Text_Mountain);
    type.Required("m_Text_Current", &Self::m_Text_Current);
    type.Required("m_Text_Best", &Self::m_Text_Best);
    type.Required("m_EndlessDoubleAD", &Self::m_EndlessDoubleAD);
    type.State("m_currentHelicopet", &Self::m_currentHelicopet);
    type.State("m_isOnChestOpenAnimation", &Self::m_isOnChestOpenAnimation);
    type.State("waitAnimation", &Self::waitAnimation);
    type.Operation("ButtonOpen", &Self::ButtonOpen);
    type.Operation("Button_Next", &Self::Button_Next);
    type.Operation("PlayAd", &Self::PlayAd);
    type.Operation("Button_Endless_Open", &Self::Button_Endless_Open);
    type.Operation("Button_Endless_Double", &Self::Button_Endless_Double);
    type.Operation("OnAnimEvent", &Self::OnAnimEvent);
}

// Repeats the whole draw until it holds at least one gadget. Only the gadgets are returned: coins
// from these draws are dropped, and InitSubMenu sets a fixed coin count instead. Equal gadgets are
// merged, so three draws may come back as one entry.
std::vector<ChestRewardConfig> UIGetGadget::GetRewardList() {
    for (int draw = 0; draw < kMostDailyRedraws; ++draw) {
        const auto rewards =
            ChestRewardManager::GetChestRewardRange(ChestType::DailyBox, kFewestDailyDraws, kMostDailyDraws);
        GadgetPanelParam chest = GadgetPanelParam::FromRewards(GadgetPanelType::Main, rewards);
        if (!chest.gadgetList.empty()) return std::move(chest.gadgetList);
        if (rewards.empty()) break;  // the chest gives nothing at all, and never will
    }
    Log::Warning("The daily chest gave no gadget");
    return {};
}

void UIGetGadget::InitSubMenu(const std::any& param) {
    // The pointer form of any_cast gives null instead of throwing. A parameter of another type, or
    // none, therefore opens the daily flow with rewards drawn here.
    if (const auto* chest = std::any_cast<GadgetPanelParam>(&param)) {
        m_param = *chest;
    } else {
        m_param = {.type = GadgetPanelType::Main, .gadgetList = GetRewardList(), .coinCount = kCoinsOfAnUnaskedChest};
    }
    OnGedgatShow.Raise();
    Init();
}

void UIGetGadget::Init() {
    // Must come before anything is set up. A CR_OpenDaily still waiting from the last showing
    // would otherwise go on to CR_RewardPanel and pay out the new m_param without a press.
    for (const char* flow : {kChestSequence, kShakeSequence, kSparkleSequence}) StopSequences(flow);
    waitAnimation = false;
    if (const Ref<UITopDisplay> top = UIRoot::FindInChild<UITopDisplay>()) top->CloseTop();
    if (const Ref<Hud> hud = UIRoot::FindInChild<Hud>()) hud->SetActiveState(false);

    for (const Ref<Node>& helicopter : m_Helicopterlist) helicopter->SetActive(false);
    const Ref<GameData> game = Global::GameData();
    const std::string& helicopterId = game ? game->m_CurrrentHelicopterId : "";
    // The last character of the id picks the helicopter: an id that ends in 3 gives index 3. No
    // id, a character that is not a digit or an index past the end gives index 0, so the list
    // needs at least one entry.
    const int digit = helicopterId.empty() ? 0 : helicopterId.back() - '0';
    m_currentHelicopet = m_Helicopterlist[digit >= 0 && digit < std::ssize(m_Helicopterlist) ? digit : 0];

    // Nodes of all the flows are turned off here, so that each set-up below only has to turn on
    // its own.
    const std::initializer_list<Ref<Node>> hidden = {m_Helicopter_Dailylogin,
                                                     m_BoxAC->GetNode(),
                                                     m_BoxAC_Dailylogin->GetNode(),
                                                     m_Text_Game,
                                                     m_Text_Daily,
                                                     m_GadgetPanel,
                                                     m_EndlessPanel,
                                                     GameBg,
                                                     DailyLonginBg};
    for (const Ref<Node>& node : hidden) node->SetActive(false);
    m_Button_Next->SetActiveState(false);
    m_Button_Daily->SetActiveState(false);

    switch (m_param.type) {
        case GadgetPanelType::LimitLevel: SetUpLimitLevel(); break;
        case GadgetPanelType::Main: SetUpDaily(); break;
        // Returns early because this flow has no hanging box. ResetBox restarts m_currentAC, which
        // SetUpEndless does not choose.
        case GadgetPanelType::Game: return SetUpEndless();
    }
    // Comes after the set-up, which picks the m_currentAC and the ropes that ResetBox works on.
    ResetBox();
    m_Animator->Restart("Fly");
}

void UIGetGadget::SetUpLimitLevel() {
    GameBg->SetActive(true);
    m_Text_Game->SetActive(true);
    m_currentHelicopet->SetActive(true);
    m_BoxAC->GetNode().SetActive(true);
    m_currentAC = m_BoxAC;
    TakeRopesFrom(*m_currentHelicopet, kRopeWidthLimitLevel);
}

void UIGetGadget::SetUpDaily() {
    m_Helicopter_Dailylogin->SetActive(true);
    m_BoxAC_Dailylogin->GetNode().SetActive(true);
    m_currentAC = m_BoxAC_Dailylogin;
    DailyLonginBg->SetActive(true);
    m_Text_Daily->SetActive(true);
    TakeRopesFrom(*m_Helicopter_Dailylogin, kRopeWidthDaily);

    const std::vector<std::string> landing = Split(P_GameManager::instance->m_DailyLandingTime(), '_');
    // CR_OpenDaily stores the day followed by _true, which splits into two parts. A text without
    // an underscore has no second part and counts as not taken.
    const bool secondChestTaken = landing.size() > 1 && landing[1] == "true";
    const bool offersAdvert = !secondChestTaken && P_AdManager::AreRewardedAdsAvailable();
    // The advert button and the small map button go together; without an advert the big map button
    // stands alone.
    m_Button_Ad->SetActive(offersAdvert);
    m_Button_Litmap->SetActive(offersAdvert);
    m_Button_Bigmap->SetActive(!offersAdvert);
    if (offersAdvert) P_AnalyticsManager::VideoADShow(AnalyticeVideoType::SignIn);
    P_AnalyticsManager::ButtonClick("behavior.signIn.Show");
}

void UIGetGadget::SetUpEndless() {
    GameBg->SetActive(true);
    m_Text_Game->SetActive(true);
    // Without a LevelManager there is no level, and the height counts as 0.
    const LevelConfigItem* level = LevelManager::instance ? LevelManager::instance->m_LevelConfig : nullptr;
    const int height = LevelManager::instance ? Attempt::HeightReached() : 0;
    m_Text_Mountain->SetTerm(level ? level->descKey : "");
    m_Text_Current->SetText("0");
    // Takes the larger of the two, so the best height shown is never below the height of this
    // attempt.
    const int best = std::max(height, LevelManager::CurrentBestClimbMaxHeight());
    m_Text_Best->SetText(FormatText(Global::Translate("GamePause_BestHeightClimbed"), best));
    // Stays off until OnUpdate sees the last grade animation end.
    if (m_Endless_Open) m_Endless_Open->SetActiveState(false);
    m_EndlessPanel->SetActive(true);
    m_Endless_Box->SetActive(true);

    const std::string zoneId = level ? level->zoneId : "";
    const EndlessChestConfig& chests = Global::Config()->endlessChestConfig;
    StartSequence(kChestSequence,
                  CR_Grade(chests.FindAnimation(zoneId, height).value_or(""), chests.GetMeterList(zoneId, height)));
}

// Replaces both ropes and their upper end with those of the given helicopter. A part that is not
// found is left null, which OnUpdate, ResetBox and DropBox allow for.
void UIGetGadget::TakeRopesFrom(Node& helicopter, float width) {
    const auto rope = [&](std::string_view name) {
        const Ref<Node> node = helicopter.FindDescendant(name);
        const Ref<LineRenderer> line = node ? node->GetComponent<LineRenderer>() : nullptr;
        if (line) line->SetWidthMultiplier(width);
        return line;
    };
    m_Line1 = rope("Line1");
    m_Line2 = rope("Line2");
    m_lineStartPos = helicopter.FindDescendant("LineStartPos");
}

// Undoes what the drop, the opening and the reward panel of an earlier showing changed, and puts
// the tiles back to small and transparent so that they can grow in again.
void UIGetGadget::ResetBox() {
    // DropBox moves the box under the screen's own node. It has to return to its parent before the
    // poses below are set, because they are local to that parent.
    m_Box->SetParent(m_BoxParent, Keep::LocalPose);
    m_Box->SetLocalPosition(kBoxHanging);
    m_Box->SetLocalRotation(Quat(1, 0, 0, 0));
    m_Box->SetLocalScale(Vec3(kBoxHangingScale));
    m_anchor1->SetLocalPosition(kAnchorLeft);
    m_anchor2->SetLocalPosition(kAnchorRight);
    for (const Ref<Animator>& chest : {m_BoxAC, m_BoxAC_Dailylogin}) {
        chest->GetNode().SetLocalPosition(kChestHanging);
        chest->GetNode().SetLocalEulerAngles({0, kChestHangingTurn, 0});
    }
    for (const Ref<LineRenderer>& line : {m_Line1, m_Line2}) {
        if (!line) continue;
        line->SetColors(kWhite, kWhite);
        line->GetNode().SetActive(true);
    }
    for (const Ref<Node>& layout : m_Layout) {
        // Hidden first: a tile that is put away shows itself whole again.
        layout->SetActive(false);
        // The layout has just been turned off, so the search must include inactive nodes to find
        // its tiles.
        for (const Ref<UIGetgadgetItem>& tile :
             layout->GetComponentsInChildren<UIGetgadgetItem>(Search::IncludeInactive)) {
            SetGroupAlpha(*tile, 0);
            tile->GetNode().SetLocalScale(Vec3(kTileHiddenScale));
        }
    }
    m_currentAC->Restart("Close");
    m_Box->SetActive(true);
    m_Button_Daily->SetActiveState(false);
    m_Button_Next->SetActiveState(false);
    // One button group has two children, one to open the chest and one to go on. CR_Sparkle swaps
    // in the open child for the daily chest.
    m_Button_Next->GetNode().FindChild(kOpenButton)->SetActive(false);
    m_Button_Next->GetNode().FindChild(kNextButton)->SetActive(true);
    m_EndlessDoubleAD->SetActive(false);
    if (Daily_vfx) Daily_vfx->Stop();
    // The glow turns in an endless loop, so the tween is killed before the rotation is reset;
    // otherwise it would go on turning the image.
    Tweens::Kill(m_Image_circle);
    m_Image_circle->SetLocalRotation(Quat(1, 0, 0, 0));
    Tweens::Kill(m_Image_circle2);
    m_Image_circle2->SetActive(false);
    // Lets ButtonOpen work again, once for this showing.
    m_isOnChestOpenAnimation = false;
}

void UIGetGadget::OnUpdate() {
    // The ropes are redrawn every frame, because the helicopter and the box can both move. DropBox
    // turns the rope nodes off, which ends this.
    if (m_Line1 && m_lineStartPos && m_Line1->GetNode().IsActive()) DrawRope(*m_Line1, *m_anchor1);
    if (m_Line2 && m_lineStartPos && m_Line2->GetNode().IsActive()) DrawRope(*m_Line2, *m_anchor2);
    // CR_Grade sets waitAnimation after it has started its last animation. The flag is cleared
    // before the open button is brought in, so that happens once.
    if (waitAnimation && m_Animator_Endless->HasEnded()) {
        waitAnimation = false;
        if (m_Endless_Open) StartSequence(CR_ShowOpenGroup());
    }
}

Sequence UIGetGadget::CR_ShowOpenGroup() {
    m_Endless_Open->SetActiveStateWithFade(true, kOpenGroupFadeSeconds);
    // A half-faded button looks greyed out, so it waits to take a press until it is drawn in full.
    const Ref<CanvasGroup> group = m_Endless_Open->GetComponent<CanvasGroup>();
    if (!group) co_return;
    group->SetInteractable(false);
    // Also ends the wait if the group is gone, as the fade would then never reach 1.
    co_await Until([group] { return !group || group->Alpha() >= 1; });
    // The button may have been switched off again during the fade, in which case it must not start
    // to take presses.
    if (group && m_Endless_Open->m_GroupActive) group->SetInteractable(true);
}

// Both ends are world positions, turned into the rope node's own space because the line takes its
// points there.
void UIGetGadget::DrawRope(LineRenderer& line, const Node& anchor) const {
    const Node& rope = line.GetNode();
    line.SetPoints({rope.PointToLocal(m_lineStartPos->Position()), rope.PointToLocal(anchor.Position())});
}

// Keys other than linecut are ignored. The daily chest drops and then waits for ButtonOpen, while
// the LimitLevel chest goes on to open by itself.
void UIGetGadget::OnAnimEvent(const std::string& key) {
    if (key != "linecut") return;
    if (m_param.type == GadgetPanelType::Main) return DailyCut();
    StartSequence(kChestSequence, CR_CutSequence());
}

void UIGetGadget::DropBox() {
    // Keeping the world pose means that the local z read next is the box's present depth under its
    // new parent.
    m_Box->SetParent(GetNode(), Keep::WorldPose);
    // At the depth it was carried at, which keeps it in front of the camera.
    m_Box->SetLocalPosition({kBoxDropped.x, kBoxDropped.y, m_Box->LocalPosition().z});
    for (const Ref<LineRenderer>& line : {m_Line1, m_Line2}) {
        if (line) line->GetNode().SetActive(false);
    }
}

Sequence UIGetGadget::CR_CutSequence() {
    DropBox();
    m_BoxAC->GetNode().SetLocalEulerAngles({0, kChestFacingTurn, 0});
    m_BoxAC->GetNode().SetLocalPosition(kChestDropped);
    m_BoxAC->Restart("Open");
    // The box stays visible for this wait, so that the Open animation can be seen before the panel
    // replaces it. The wait is in real time and does not depend on the speed of the game clock.
    co_await RealSeconds(kOpeningSeconds);
    m_Box->SetActive(false);
    StartSequence(kChestSequence, CR_RewardPanel());
}

// Drops the daily chest and leaves it shaking until the player opens it. The turn from 155 to 180
// degrees takes 0.6 seconds, so it is over before CR_Sparkle offers the open button after 1
// second.
void UIGetGadget::DailyCut() {
    DropBox();
    const Ref<Node> chest = m_BoxAC_Dailylogin->GetNode();
    chest->SetLocalPosition(kChestDropped);
    SoundManager::Instance().PlayOneShotSound("event:/FX/UI/DailyLoginChest_1", GetNode());
    StartSequence(kShakeSequence, CR_Shake());
    Tweens::RotateLocal(chest, {0, kChestFacingTurn, 0}, kDailyTurnSeconds).InRealTime();
    StartSequence(kSparkleSequence, CR_Sparkle());
}

Sequence UIGetGadget::CR_Sparkle() {
    co_await RealSeconds(kSparkleDelaySeconds);
    if (Daily_vfx) Daily_vfx->Play();
    SoundManager::Instance().PlayOneShotSound("event:/FX/UI/DailyLoginChest_2", GetNode());
    m_Image_circle2->SetActive(true);
    m_Image_circle2->SetLocalScale(Vec3(0));
    m_Image_circle2->SetLocalRotation(Quat(1, 0, 0, 0));
    Tweens::Scale(m_Image_circle2, kGlowScale, kGlowGrowSeconds).InRealTime();
    // Half a turn in 3 seconds is 60 degrees a second. Linear easing keeps that speed even within
    // each loop.
    Tweens::RotateLocal(m_Image_circle2, {0, 0, 180}, kGlowTurnSeconds, Turn::AsWritten)
        .SetEase(Ease::Linear)
        .SetLoops(kForever)
        .InRealTime();
    // The group is shown only now, so the chest cannot be opened while it is still turning.
    m_Button_Next->SetActiveState(true);
    m_Button_Next->GetNode().FindChild(kOpenButton)->SetActive(true);
    m_Button_Next->GetNode().FindChild(kNextButton)->SetActive(false);
}

// Has no end of its own. ButtonOpen and Init stop it by name; if it ran on, the next Shake would
// cut into the Open animation.
Sequence UIGetGadget::CR_Shake() {
    for (;;) {
        co_await RealSeconds(kShakeEverySeconds);
        m_BoxAC_Dailylogin->Restart("Shake");
    }
}

void UIGetGadget::ButtonOpen() {
    StopSequences(kShakeSequence);
    // Stopped as well, so that a sparkle still to come cannot bring the open button back after the
    // press.
    StopSequences(kSparkleSequence);
    // Sets the flag and reads its old value in one step, so a second press returns here and cannot
    // start another payout. ResetBox clears the flag.
    if (std::exchange(m_isOnChestOpenAnimation, true)) return;
    Tweens::Kill(m_Image_circle2);
    m_Image_circle2->SetActive(false);
    P_AnalyticsManager::ButtonClick("behavior.signIn.Click");
    m_BoxAC_Dailylogin->Restart("Open");
    // Both children stay off from here on. When CR_RewardPanel fades the group in, it turns
    // neither of them on, and the daily flow uses the m_Button_Daily group instead.
    m_Button_Next->GetNode().FindChild(kOpenButton)->SetActive(false);
    m_Button_Next->GetNode().FindChild(kNextButton)->SetActive(false);
    m_Button_Next->SetActiveState(false);
    StartSequence(kChestSequence, CR_OpenDaily());
}

Sequence UIGetGadget::CR_OpenDaily() {
    co_await RealSeconds(kOpeningSeconds);
    m_Button_Daily->SetActiveState(true);
    m_Box->SetActive(false);
    // SetUpDaily reads this mark at the next showing and then no longer offers the advert.
    P_GameManager::instance->SetDailyLandingTime(Today() + "_true");
    StartSequence(kChestSequence, CR_RewardPanel());
}

// Needs no opening wait like the other flows, because this button appears only after the last
// grade animation has ended.
void UIGetGadget::Button_Endless_Open() {
    StartSequence(kChestSequence, CR_RewardPanel());
    if (boxPFX) boxPFX->HidePFX();
}

// The common last part of all three flows. It pays before its first wait, so a showing that is cut
// short during the tile animation has already given the rewards. Each run pays again, so a flow
// must start it only once.
Sequence UIGetGadget::CR_RewardPanel() {
    if (m_Endless_Open) m_Endless_Open->SetActiveState(false);
    GameBg->SetActive(false);
    m_GadgetPanel->SetActive(true);
    Tweens::RotateLocal(m_Image_circle, {0, 0, 90}, kPanelGlowTurnSeconds, Turn::AsWritten)
        .SetEase(Ease::Linear)
        .SetLoops(kForever)
        .InRealTime();
    m_GadgetPanel->SetLocalScale(Vec3(0));
    // Grows from 0 to 1.2 in 0.5 seconds, then settles at 1 in another 0.1.
    TweenSequence(m_GadgetPanel)
        .Append(Tweens::Scale(m_GadgetPanel, kPanelOvershoot, kPanelGrowSeconds))
        .Append(Tweens::Scale(m_GadgetPanel, 1, kPanelSettleSeconds))
        .InRealTime();

    GrantCoins();
    // Gives the gadgets as well as drawing the tiles. It also picks the layout, so it must run
    // before Tiles is asked for them.
    FillLayout();

    // The coin tile comes last, after the gadgets or alone.
    for (const Ref<UIGetgadgetItem>& tile : Tiles()) {
        // Waiting first spaces the tiles out: three of them start at 0.3, 0.6 and 0.9 seconds,
        // each when the one before has finished growing.
        co_await RealSeconds(kTileSeconds);
        Tweens::Scale(tile->GetNode(), 1, kTileSeconds).SetEase(Ease::OutBack).InRealTime();
        if (const Ref<CanvasGroup> group = tile->CurrentCanvasGroup())
            Tweens::Fade(group, 1, kTileSeconds).SetEase(Ease::OutBack).InRealTime();
    }

    if (m_param.type == GadgetPanelType::Game) {
        co_await RealSeconds(kDoubleButtonDelaySeconds);
        // Doubling is offered only in the Game flow, and only if the switch is on, the timer has
        // run out and an advert is ready.
        m_EndlessDoubleAD->SetActive(LiveOpsManager::EndlessGadgetSwitch() &&
                                     P_TimerManager::IsTimerCompleted(TimerType::EndlessGadget) &&
                                     P_AdManager::AreRewardedAdsAvailable());
    }
    m_Button_Next->SetActiveStateWithFade(true, kButtonsFadeSeconds);
    if (P_EconomyManager::instance)
        P_EconomyManager::instance->SendEventCreditsAwarded(Global::GameData()->m_NumCredits, false);
    // Asked for last, when the coins and gadgets are already in the game data.
    P_GameManager::instance->SaveAllDataRequest();
}

// Changes the shared game data and not this object, which is why it can be const. Each call pays
// the full sum again, and OnDoubleAdvert relies on that.
void UIGetGadget::GrantCoins() const {
    if (HasCoins()) Global::GameData()->m_NumCredits += m_param.coinCount;
}

// Gives the gadgets, picks the layout that fits the number of rewards and writes an icon and an
// amount on each tile. With no gadgets it logs an error but still goes on, so that coins alone can
// be shown.
void UIGetGadget::FillLayout() {
    const int gadgets = static_cast<int>(m_param.gadgetList.size());
    if (gadgets > 0) {
        AddGadget(m_param.gadgetList);
    } else {
        Log::Error("Chest Gagget Item Is Zero");
    }
    // Counts one extra tile for the coins and never goes below 1, which keeps the index valid. Two
    // gadgets and coins make 3 and pick index 2; more rewards than there are layouts pick the last
    // layout.
    const int used = std::max(gadgets + (HasCoins() ? 1 : 0), 1);
    m_currrntLayout = m_Layout[std::min(used, static_cast<int>(m_Layout.size())) - 1];
    for (const Ref<UIGetgadgetItem>& tile :
         m_currrntLayout->GetComponentsInChildren<UIGetgadgetItem>(Search::IncludeInactive)) {
        // Repeats what ResetBox does, because the Game flow never calls it. It is done before the
        // layout is turned on, so the tiles do not appear at full size first.
        SetGroupAlpha(*tile, 0);
        tile->GetNode().SetLocalScale(Vec3(kTileHiddenScale));
    }
    m_currrntLayout->SetActive(true);

    const std::vector<Ref<UIGetgadgetItem>> tiles = Tiles();
    for (size_t k = 0; k < tiles.size(); ++k) {
        // The last tile belongs to the coins, even if the layout has fewer tiles than there are
        // rewards. Gadgets left without a tile have still been given by AddGadget.
        if (HasCoins() && k + 1 == tiles.size()) {
            tiles[k]->SetIcon(UIGetgadgetItem::CoinPicture(), m_param.coinCount, nullptr);
        } else if (k < m_param.gadgetList.size()) {
            const ChestRewardConfig& record = m_param.gadgetList[k];
            // An id without a row still gets its amount, but no icon.
            const GadgetConfigItem* row = Global::Config()->gadgetConfig.FindGadgetById(record.m_id);
            tiles[k]->SetIcon(row ? row->Icon() : nullptr, record.m_amount, row);
        }
    }
}

// Lists the tiles in use, in child order. FillLayout must have chosen a layout, otherwise the list
// is empty. CR_RewardPanel and OnDoubleAdvert go through the same list, so positions mean the same
// in all of them.
std::vector<Ref<UIGetgadgetItem>> UIGetGadget::Tiles() const {
    if (!m_currrntLayout) return {};
    std::vector<Ref<UIGetgadgetItem>> tiles;
    for (const Ref<Node>& child : m_currrntLayout->Children()) {
        if (const Ref<UIGetgadgetItem> tile = child->GetComponent<UIGetgadgetItem>()) tiles.push_back(tile);
    }
    const size_t used = m_param.gadgetList.size() + (HasCoins() ? 1 : 0);
    // At least one tile is kept even with no rewards, but never more than the layout has.
    tiles.resize(std::min(tiles.size(), std::max<size_t>(used, 1)));
    return tiles;
}

void UIGetGadget::AddGadget(std::span<const ChestRewardConfig> gadgets) const {
    for (const ChestRewardConfig& record : gadgets) {
        // The ids are compared as text, which agrees with their order as numbers while they all
        // have six digits. An id outside the range, or without a row in the gadget table, adds
        // nothing to the player's gadgets.
        if (record.m_id >= kGadgetIdFirst && record.m_id <= kGadgetIdLast) {
            if (const GadgetConfigItem* row = Global::Config()->gadgetConfig.FindGadgetById(record.m_id))
                P_GadgetManager::AddGadgetCount(row->gadgetType, record.m_amount);
        }
        Log::Info("<color=green>Get Award </color>{} Amount:{}", record.m_id, record.m_amount);
    }
}

// The arguments are taken by value because the caller passes temporaries, which would be gone
// after the first wait if they were held by reference.
Sequence UIGetGadget::CR_Grade(std::string grade, std::vector<int> metres) {
    m_Animator_Endless->Restart("Level0");
    const auto step = [&](int level) {
        ShowMetres(metres, level);
        m_Animator_Endless->Restart(fmt::format("Level{}", level));
        SoundManager::Instance().PlayOneShotSound(fmt::format("event:/FX/UI/ChestUpgrade_{}", level), GetNode());
    };
    // Text that is not a number gives -1, which matches no branch: Level0 is then the only
    // animation, and the height is written at once.
    const int top = ParseInt(grade).value_or(-1);
    if (top == 0) {
        ShowMetres(metres, 0);
    } else if (top == 1) {
        // A top grade of 1 has no earlier step to show, so the Wait animation fills the pause
        // before it.
        ShowMetres(metres, 1);
        m_Animator_Endless->Restart("Wait");
        co_await RealSeconds(kGradeStepSeconds);
        step(1);
    } else if (top >= 2 && top <= kHighestGrade) {
        step(1);
        // For a top grade of 3, grade 1 starts at once, grade 2 after 0.8 seconds and grade 3
        // after 1.6.
        for (int level = 2; level <= top; ++level) {
            co_await RealSeconds(kGradeStepSeconds);
            step(level);
        }
    }
    // Ends on the height actually reached, in place of the listed metres of the top grade.
    m_Text_Current->SetText(std::to_string(LevelManager::instance ? Attempt::HeightReached() : 0));
    // Hands over to OnUpdate, which waits for the animation started last.
    waitAnimation = true;
}

void UIGetGadget::ShowMetres(const std::vector<int>& metres, size_t index) {
    // A grade beyond the end of the list leaves the number as it was.
    if (index < metres.size()) m_Text_Current->SetText(std::to_string(metres[index]));
}

void UIGetGadget::Button_Endless_Double() {
    P_AdManager::AttemptToPlayAd(WhileAlive(this, [this](AdResult result) { OnDoubleAdvert(result); }),
                                 AdType::EndlessGadget);
    // Hidden whatever the advert's result, so doubling can be tried once for each time it is
    // offered.
    m_EndlessDoubleAD->SetActive(false);
}

// Doubles by giving the same rewards a second time. m_param keeps the single amounts, so the tiles
// are written with twice the value: a gadget with amount 3 now reads 6. Any result but Watched
// changes nothing.
void UIGetGadget::OnDoubleAdvert(AdResult result) {
    if (result != AdResult::Watched) return;
    AddGadget(m_param.gadgetList);
    GrantCoins();
    if (P_EconomyManager::instance)
        P_EconomyManager::instance->SendEventCreditsAwarded(Global::GameData()->m_NumCredits, false);
    const std::vector<Ref<UIGetgadgetItem>> tiles = Tiles();
    for (size_t k = 0; k < tiles.size(); ++k) {
        // Uses the same rule as FillLayout, with the coins on the last tile, so each doubled
        // number lands on its own reward.
        if (HasCoins() && k + 1 == tiles.size()) {
            tiles[k]->SetDoubleNum(2 * m_param.coinCount);
        } else if (k < m_param.gadgetList.size()) {
            tiles[k]->SetDoubleNum(2 * m_param.gadgetList[k].m_amount);
        }
    }
    P_GameManager::instance->SaveAllDataRequest();
}

void UIGetGadget::PlayAd() {
    P_AnalyticsManager::VideoADClick(AnalyticeVideoType::SignIn);
    P_AdManager::AttemptToPlayAd(WhileAlive(this, [this](AdResult result) { OnDailyAdvert(result); }), AdType::SignIn);
    SetActiveState(false);
}

void UIGetGadget::OnDailyAdvert(AdResult result) {
    // A watched advert leaves this screen hidden and hands over to the daily flow.
    if (result == AdResult::Watched) return GlobalEvents::OnShowNext.Raise(NextPanelType::Daily);
    // Skipped or failed: the chest is still the player's to close, with the same buttons.
    SetActiveState(true);
}

void UIGetGadget::Button_Next() {
    // Brings back the top bar that Init closed.
    if (const Ref<UITopDisplay> top = UIRoot::FindInChild<UITopDisplay>()) top->ShowTop();
    OnGedgatClose.Raise();
    SetActiveState(false);
    switch (m_param.type) {
        case GadgetPanelType::Game:
            // Listeners hear that this screen has closed before they hear what comes next.
            GlobalEvents::OnMenuClosePri.Raise(ScreenType::Of<UIGetGadget>());
            GlobalEvents::OnGetGadgetComplete.Raise();
            break;
        case GadgetPanelType::LimitLevel:
            GlobalEvents::OnMenuClosePri.Raise(ScreenType::Of<UIGetGadget>());
            GlobalEvents::OnShowNext.Raise(NextPanelType::LimitLevel);
            break;
        case GadgetPanelType::Main:
            // With the mark present, the screen just closes and saves. Otherwise the sign-in
            // screen opens, with its parameter taken from the saved game.
            if (Contains(Global::GameData()->m_DailyLoginNum, "true")) {
                GlobalEvents::OnMenuClosePri.Raise(ScreenType::Of<UIGetGadget>());
                P_GameManager::instance->SaveAllDataRequest();
            } else {
                UIRoot::ShowSubMenu<UIGroup_SignIn>(SignInParam::FromSavedGame());
            }
            break;
    }
    ButtonClose();
}

}  // namespace torvane
