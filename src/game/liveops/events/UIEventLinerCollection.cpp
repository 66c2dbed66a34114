/*
 * Runs the screens of seasonal events: progress towards a row of thresholds, claims of the step
 * rewards and the button into the event's level. InitSubMenu loads the event, its steps and the
 * saved claims, then hands the collected total to UpdateCollect, which works out the steps reached
 * and calls RefreshDisplay to set buttons and bars. A press goes through the virtual ButtonReward
 * to ClaimStep, where the subclass supplies its reward table and its report. m_rewardIndex counts
 * claims and m_rewardAvailable the steps reached; UpdateCollect keeps the second from falling
 * below the first. m_lastDisplayCollect is static, so all event screens share it.
 */
#include "game/liveops/events/UIEventLinerCollection.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/save/GameData.h"
#include "game/core/save/LevelData.h"
#include "game/liveops/events/UIEvent.h"
#include "game/liveops/timers/P_TimerManager.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/progression/P_EconomyManager.h"
#include "game/progression/shop/UICollectionScreen.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/widgets/UIButtonHelper.h"

namespace torvane {
namespace {

using enum GadgetType;
using Tab = CollectionTabPanelState;
using StepReward = UIEventLinerCollection::StepReward;

// One entry per step, in button order. Claiming the last entry also marks the event finished, so
// the length of the table decides when that happens.
constexpr StepReward kSprintFestivalRewards[] = {
    {.coins = 100},
    {.gadget = Radar, .gadgets = 3},
    {.coins = 200},
    {.gadget = InflatingZorbBall, .gadgets = 3},
    {.unlockTab = Tab::Human, .unlockId = "1000152"},
};
constexpr StepReward kSpringEventRewards[] = {
    {.coins = 50},
    {.coins = 100},
    {.gadget = Radar, .gadgets = 3},
    {.gadget = InflatingZorbBall, .gadgets = 3},
    {.unlockTab = Tab::Human, .unlockId = "1000153"},
};
constexpr StepReward kSummerEventRewards[] = {
    {.coins = 50},
    {.unlockTab = Tab::Helicopter, .unlockId = "1006"},
    {.gadget = Radar, .gadgets = 1},
    {.gadget = ThrusterPack, .gadgets = 1},
    {.unlockTab = Tab::Human, .unlockId = "1000155"},
};

// UpdateButton finds these children by name and skips a missing one without a message, so a
// renamed node just stops changing.
constexpr auto kImageUncomplete = "Image_Uncomplete";
constexpr auto kImageComplete = "Image_Complete";
constexpr auto kImageReward = "Image_Reward";
constexpr auto kTextCollect = "Text_Colllect";

/// The countdown to the start and the count of new items, which a new showing replaces.
constexpr auto kCountingSequence = "Counting";
constexpr float kCountDownStepSeconds = 1;
constexpr float kCountUpSeconds = 0.3f;
constexpr float kGiftLightTurnSeconds = 20;
constexpr float kGiftGrowSeconds = 0.5f;
constexpr float kGiftStartScale = 0.5f;
constexpr float kBurstDelaySeconds = 0.05f;

std::string DayText(const DateTime& date) {
    return fmt::format("{:04}/{:02}/{:02}", date.Year(), date.Month(), date.Day());
}

void SetFill(RectTransform& bar, float amount) {
    Anchors anchors = bar.GetAnchors();
    anchors.max.x = Clamp01(amount);
    bar.SetAnchors(anchors);
}

void ReportSpringClaim(int step) {
    P_AnalyticsManager::SpringEventGetReward(step);
}

}  // namespace

REGISTER_COMPONENT(UIEventLinerCollection);
REGISTER_COMPONENT(UISprintFestival);
REGISTER_COMPONENT(UISpringEvent);
REGISTER_COMPONENT(UISummerEvent);
REGISTER_COMPONENT(UIXmasEvent);

void UIEventLinerCollection::Describe(Type<UIEventLinerCollection>& type) {
    using Self = UIEventLinerCollection;
    type.Extends<UIGroupSubMenu>();
    type.Required("m_TextDate", &Self::m_TextDate);
    type.Required("m_BtnGo", &Self::m_BtnGo);
    type.Required("m_TextGo", &Self::m_TextGo);
    type.Required("m_BtnBack", &Self::m_BtnBack);
    type.Required("m_ButtonList", &Self::m_ButtonList);
    type.Required("m_RectBar1", &Self::m_RectBar1);
    type.Required("m_RectBar2", &Self::m_RectBar2);
    type.Required("m_GiftGet", &Self::m_GiftGet);
    type.Required("m_TransGiftLight", &Self::m_TransGiftLight);
    type.Required("m_GiftList", &Self::m_GiftList);
    type.Field("m_particleGift", &Self::m_particleGift);
    type.State("m_step", &Self::m_step);
    type.State("m_rewardIndex", &Self::m_rewardIndex);
    type.State("m_rewardAvailable", &Self::m_rewardAvailable);
    type.State("m_lastPercent", &Self::m_lastPercent);
    type.State("m_setpIndex", &Self::m_setpIndex);
    type.Operation("ButtonGo", &Self::ButtonGo);
    type.Operation("GetGiftVFX", &Self::GetGiftVFX);
}

// An empty ScreenType tests as false, which is how UIEvent::ButtonOpenEvent knows there is nothing
// to open. A new kind of event needs a case here before the map's entry can open its screen.
ScreenType UIEventLinerCollection::ScreenOf(EventConfig::EventType type) {
    using enum EventConfig::EventType;
    switch (type) {
        case SprintFestival: return ScreenType::Of<UISprintFestival>();
        case SpringEvent: return ScreenType::Of<UISpringEvent>();
        case SummerEvent: return ScreenType::Of<UISummerEvent>();
        case Xmas: return ScreenType::Of<UIXmasEvent>();
        default: return {};
    }
}

// UpdateCollect divides by the last step and by the gaps between steps, so a zero or a repeat must
// not get through: 20,50 passes, while 20,20 and 0,50 fail.
bool UIEventLinerCollection::AreUsableSteps(std::span<const int> steps) {
    if (steps.empty()) return false;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] <= 0 || (i > 0 && steps[i] <= steps[i - 1])) return false;
    }
    return true;
}

void UIEventLinerCollection::OnCreate() {
    UIGroupSubMenu::OnCreate();
    for (int i = 0; i < std::ssize(m_ButtonList); ++i) {
        // The handler calls the virtual ButtonReward, so a subclass pays from its own table
        // although the subscription is made here. The index is captured by value and names the
        // step.
        m_ButtonList[i]->OnClick.Subscribe(this, [this, i] { ButtonReward(m_ButtonList[i], i); });
    }
}

// CR_CountDown also calls this, with an empty parameter; then, as with a null event, the current
// one is used. The order matters: m_step, m_count and m_rewardIndex must be set before
// UpdateCollect and the redraw read them.
void UIEventLinerCollection::InitSubMenu(const std::any& param) {
    Log::Info(">>>>> SUBMENU INIT: {}", GetNode().Name());
    const auto* given = std::any_cast<EventConfigItem*>(&param);
    m_config = given && *given ? *given : Global::EventConfig().GetCurrentEvent();
    if (!m_config || !m_config->Switch()) {
        Log::Error(">>>>> EventConfig is NULL: {}", GetNode().Name());
        return CloseAtEndOfFrame();
    }
    m_step = m_config->GetConfigValues<int>(EventConfigItem::Step);
    // Thresholds come from outside the game: ones that cannot be counted against close the screen.
    if (std::ssize(m_step) != std::ssize(m_ButtonList) || !AreUsableSteps(m_step)) {
        Log::Warning("The event {} has steps \"{}\" for {} buttons", m_config->m_prefix, m_config->m_config,
                     m_ButtonList.size());
        return CloseAtEndOfFrame();
    }

    StopSequences(kCountingSequence);
    const DateTime now = Calendar::LocalNow();
    if (m_config->TimeAwailable()) {
        m_BtnGo->SetInteractable(true);
        m_TextGo->SetTerm("Event_Botton_Go");
    } else if (now > m_config->End) {
        m_BtnGo->SetInteractable(false);
        m_TextGo->SetTerm("Event_Over");
    } else {
        m_BtnGo->SetInteractable(false);
        StartSequence(kCountingSequence, CR_CountDown());
    }

    m_GiftGet->SetActiveState(false);
    m_TextDate->SetText(FormatText("{0} ~ {1}", DayText(m_config->Start), DayText(m_config->End)));
    m_count = static_cast<int>(m_step.size());
    m_rewardIndex = std::max(m_config->GetDataValue(EventConfigItem::Reward, 0), 0);

    const int to = m_config->GetDataValue(EventConfigItem::Collect, 0);
    const int from = m_lastDisplayCollect;
    // Only growth since the last showing is animated. The first showing, which finds -1, and one
    // that follows a total of 0 jump straight to the new total.
    if (0 < from && from < to) {
        StartSequence(kCountingSequence, CR_CountUp(from, to));
    } else {
        UpdateCollect(to);
    }
    // Stored at once, so a count-up cut short by closing is not repeated next time.
    m_lastDisplayCollect = to;
}

// Hides the screen at once and leaves the close itself to the end of a frame. WhileAlive ties the
// call to this screen, which may be gone by then.
void UIEventLinerCollection::CloseAtEndOfFrame() {
    SetActiveState(false);
    UIRoot::CallAtNextFrame(WhileAlive(this, [this] { ButtonClose(); }), EndOfFrame());
}

Sequence UIEventLinerCollection::CR_CountDown() {
    for (;;) {
        const DateTime now = Calendar::LocalNow();
        // Once the start has come, InitSubMenu puts the go button into its running state and the
        // map's entry is redrawn.
        if (now >= m_config->Start) {
            InitSubMenu({});
            if (const Ref<UIEvent> entry = UIRoot::FindInChild<UIEvent>()) entry->Refresh();
            co_return;
        }
        m_TextGo->SetText(
            P_TimerManager::GetFormatTimer(static_cast<double>(m_config->Start.SecondsSince(now)), false));
        co_await Seconds(kCountDownStepSeconds);
    }
}

Sequence UIEventLinerCollection::CR_CountUp(int from, int to) {
    const float pause = kCountUpSeconds / static_cast<float>(to - from);
    for (int total = from; total <= to; ++total) {
        UpdateCollect(total);
        if (total < to) co_await Seconds(pause);
    }
}

// Turns a total into the steps reached and the fraction of the next one. With steps 20,50 and 35
// items, the first step takes 20 and the remaining 15 fill half of the 30 up to the second, so
// m_rewardAvailable is 1 and m_lastPercent 0.5. Counting goes on past the last step: 120 items
// make two rounds of 50 and 20 more, hence 2 * 2 + 1 = 5.
void UIEventLinerCollection::UpdateCollect(int collectCount) {
    m_rewardAvailable = 0;
    m_lastPercent = 0;
    if (!AreUsableSteps(m_step)) return;
    const int n = static_cast<int>(m_step.size());
    int64_t c = std::max(collectCount, 0);
    // Whole rounds of steps at once: a huge total must not take a loop of that many turns.
    const int64_t rounds = c / m_step.back();
    c -= rounds * m_step.back();
    int64_t available = rounds * n;
    int previous = 0;
    for (int i = 0; i < n; ++i) {
        // Thresholds are running totals, so a step costs its distance from the one before. The
        // remainder is below the last threshold, which means the loop always leaves through the
        // break, with m_lastPercent belonging to the step not yet reached.
        const int segment = m_step[i] - previous;
        previous = m_step[i];
        m_lastPercent = static_cast<float>(c) / static_cast<float>(segment);
        c -= segment;
        if (c < 0) break;
        ++available;
    }
    m_rewardAvailable = static_cast<int>(std::min<int64_t>(available, std::numeric_limits<int>::max()));
    // Steps already claimed stay reached, even if the thresholds now lie higher than they did at
    // the claim.
    m_rewardAvailable = std::max(m_rewardAvailable, m_rewardIndex);
    RefreshDisplay();
}

void UIEventLinerCollection::RefreshDisplay() {
    const int n = m_count;
    if (n <= 0) return;
    int reached = 0;
    int claimed = 0;
    float progress = 0;
    // A total that covers the whole row fills the bar and keeps it full; further rounds are not
    // shown.
    if (m_rewardAvailable >= n) {
        reached = n;
        claimed = std::min(m_rewardIndex, n);
        progress = 1;
    } else {
        reached = m_rewardAvailable % n;
        claimed = m_rewardIndex % n;
        // Each step gets an equal share of the bar, whatever its threshold: one step of two
        // reached and half of the next give (0.5 + 1) / 2 = 0.75.
        progress = (m_lastPercent + static_cast<float>(reached)) / static_cast<float>(n);
    }
    // With 5 steps, 3 reached and 1 claimed, button 0 is Rewarded, 1 Rewardable, 2 Completed, and
    // 3 and 4 Unavailable. At most one button is Rewardable at a time, so steps are claimed in
    // order.
    for (int i = 0; i < std::min(n, static_cast<int>(m_ButtonList.size())); ++i) {
        ButtonStatus status = ButtonStatus::Completed;
        if (m_rewardIndex >= n || (i < reached && i < claimed)) {
            status = ButtonStatus::Rewarded;
        } else if (i >= reached) {
            status = ButtonStatus::Unavailable;
        } else if (i == claimed) {
            status = ButtonStatus::Rewardable;
        }
        UpdateButton(*m_ButtonList[i], status, m_step[i]);
    }
    // The first bar covers the lower half of the progress and the second the upper half: 0.75
    // gives 1 and 0.5.
    SetFill(*m_RectBar1, std::min(std::max(2 * progress, 0.0f), 1.0f));
    SetFill(*m_RectBar2, std::min(std::max(2 * progress - 1, 0.0f), 1.0f));
    Tweens::Kill(m_TransGiftLight);
}

void UIEventLinerCollection::UpdateButton(Button& btn, ButtonStatus status, int step) {
    Node& node = btn.GetNode();
    const auto show = [&](std::string_view name, bool shown) {
        if (const Ref<Node> child = node.FindDescendant(name)) child->SetActive(shown);
    };
    show(kImageComplete, status != ButtonStatus::Unavailable);
    show(kImageUncomplete, status == ButtonStatus::Unavailable);
    show(kImageReward, status == ButtonStatus::Rewarded);
    if (const Ref<Node> label = node.FindDescendant(kTextCollect)) {
        if (const Ref<Text> text = label->GetComponent<Text>()) text->SetText(std::to_string(step));
    }
    const bool pressable = status == ButtonStatus::Rewardable;
    btn.SetInteractable(pressable);
    if (const Ref<UIButtonHelper> helper = node.GetComponent<UIButtonHelper>()) helper->SetScale(pressable);
    if (const Ref<Animator> animator = node.GetComponentInChildren<Animator>(Search::IncludeInactive)) {
        pressable ? animator->PlayDefault() : animator->StopAtStart();
    }
}

// Without a table the claim is counted and saved, but nothing is paid or reported and the event is
// not marked finished.
void UIEventLinerCollection::ButtonReward(Ref<Button> /*sender*/, int i) {
    ClaimStep(i, {}, {});
}

void UIEventLinerCollection::ClaimStep(int i, std::span<const StepReward> rewards,
                                       const std::function<void(int step)>& report) {
    if (!m_config || m_count <= 0) return;
    // Only the button of the next unclaimed step moves the count. Any other leaves -1 in
    // m_setpIndex, which blocks the payment below.
    if (i == m_rewardIndex % m_count) {
        ++m_rewardIndex;
        m_setpIndex = i;
        SoundManager::Instance().PlayOneShotSound(SFXLib::FX::OpenChest, GetNode());
        GetGiftVFX(i);
    } else {
        m_setpIndex = -1;
    }
    if (report) report(m_setpIndex);
    // Steps beyond the end of the table count as claimed without paying.
    if (m_setpIndex >= 0 && m_setpIndex < std::ssize(rewards)) {
        PayStep(rewards[m_setpIndex]);
        if (m_setpIndex + 1 == std::ssize(rewards)) m_config->SetIsFinish(true);
    }
    m_config->SetDataValue(EventConfigItem::Reward, m_rewardIndex);
    RefreshDisplay();
}

void UIEventLinerCollection::PayStep(const StepReward& reward) const {
    if (reward.coins > 0 && P_EconomyManager::instance) {
        P_EconomyManager::instance->AwardCredits(reward.coins, true);
        P_AnalyticsManager::TDEventRewardCoin(reward.coins);
    }
    if (reward.gadgets > 0) P_GadgetManager::AddGadgetCount(reward.gadget, reward.gadgets);
    if (reward.unlockTab) UICollectionScreen::UnlockEntry(*reward.unlockTab, std::string(reward.unlockId));
}

void UIEventLinerCollection::GetGiftVFX(int index) {
    m_GiftGet->SetActiveState(true);
    Tweens::Kill(m_TransGiftLight);
    Tweens::RotateLocal(m_TransGiftLight, {0, 0, -360}, kGiftLightTurnSeconds, Turn::AsWritten)
        .SetEase(Ease::Linear)
        .SetLoops(kForever);
    // Shows the gift of this step alone; it pops from half size to full, and OutBack overshoots a
    // little before it settles.
    for (int k = 0; k < std::ssize(m_GiftList); ++k) {
        const Ref<Node>& gift = m_GiftList[k];
        gift->SetActive(k == index);
        if (k != index) continue;
        gift->SetLocalScale(Vec3(kGiftStartScale));
        Tweens::Scale(gift, 1, kGiftGrowSeconds).SetEase(Ease::OutBack);
    }
    if (m_particleGift) {
        UIRoot::CallAtNextFrame(WhileAlive(m_particleGift, [particles = m_particleGift] { particles->Play(); }),
                                Seconds(kBurstDelaySeconds));
    }
}

void UIEventLinerCollection::ButtonGo() {
    Log::Info("------ Click BTN GO ----------");
    if (m_config && !m_config->m_targetLevelId.empty()) {
        return GlobalEvents::OnLoadLevelRequest.Raise(m_config->m_targetLevelId);
    }
    if (const Ref<LevelData> endless = Global::GameData()->GetLastEndlessLevelData()) {
        return GlobalEvents::OnLoadLevelRequest.Raise(endless->m_LevelId);
    }
    Log::Error("------------ Can't Find Event Target Level ------------");
}

void UISprintFestival::ButtonReward(Ref<Button> /*sender*/, int i) {
    ClaimStep(i, kSprintFestivalRewards, [](int step) {
        // The step counts from 0 while the reported names count from 1, so the first claim goes
        // out as ButtonRewardStage_1 and getReward1.
        P_AnalyticsManager::CustomEvent(fmt::format("ButtonRewardStage_{}", step + 1));
        P_AnalyticsManager::FestivalRewardEvent(fmt::format("getReward{}", step + 1));
    });
}

void UISpringEvent::ButtonReward(Ref<Button> /*sender*/, int i) {
    ClaimStep(i, kSpringEventRewards, ReportSpringClaim);
}

void UISummerEvent::ButtonReward(Ref<Button> /*sender*/, int i) {
    ClaimStep(i, kSummerEventRewards, ReportSpringClaim);
}

void UIXmasEvent::ButtonReward(Ref<Button> /*sender*/, int i) {
    ClaimStep(i, kSummerEventRewards, ReportSpringClaim);
}

}  // namespace torvane
