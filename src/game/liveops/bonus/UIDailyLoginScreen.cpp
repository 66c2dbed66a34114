/*
 * Runs the daily bonus screen: shows the unlocked zones with rescued survivors, counts their coins
 * in an animation, offers to double the total for an advert, and pays. InitMountainZones builds
 * the model from the saved game; a showing lays the zones out again and sets the buttons by the
 * DailyBonus timer. ButtonCollect and the animation lead m_ButtonCollectState from Show through
 * CollectAnim and Collect to Close, and OnUpdate returns it to Show once the timer completes. dvo
 * keeps the plain total, m_totalRewards is what gets paid, and m_totalRewardsShow is the counter
 * on display.
 */
#include "game/liveops/bonus/UIDailyLoginScreen.h"

#include "engine/anim/Tweens.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/save/GameData.h"
#include "game/core/util/PoolManager.h"
#include "game/core/util/ScriptLocalization.h"
#include "game/liveops/bonus/DailyLoginMountainZoneItem.h"
#include "game/liveops/bonus/UIAnchorLayoutTool.h"
#include "game/liveops/timers/P_TimerManager.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/presentation/scenery/SceneVisuals.h"
#include "game/progression/P_EconomyManager.h"
#include "game/progression/collections/MemberConfig.h"
#include "game/progression/zones/ZoneData.h"
#include "game/services/ads/P_AdManager.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/services/sdk/P_PelqoSDKManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/notices/UIMessageBox.h"
#include "game/ui/widgets/AnimCoinTag.h"

namespace torvane {
namespace {

using State = UIDailyLoginScreen::ButtonCollectState;

// Width divided by height: a 750 by 1334 screen gives 0.56 and stays below, while a 3 by 4 screen
// gives 0.75 and gets the pad layout.
constexpr float kPadRatio = 0.7f;
constexpr float kPadScrollDrop = 199.5f;
constexpr float kPadScrollScale = 1.3f;
constexpr float kPadContentExtra = 210;
constexpr float kInfoFontSize = 42;
constexpr float kDoubleFontSize = 36;
constexpr int kCoinPoolMax = 10;
constexpr int kCoinPoolBase = 20;

/// The bottom of the content reaches this far past the last zone.
constexpr float kContentBelowZones = 724 - 410;
constexpr auto kFirstZoneId = "1001";
/// How far down the count scrolls: the content's height less what the screen shows of it.
constexpr float kCanvasHeight = 1334;
constexpr float kScrollHeader = 125;
constexpr float kScrollFooter = 560;
constexpr float kBackToTopSeconds = 0.45f;
constexpr float kZoneLeadSeconds = 0.4f;
constexpr float kZoneTailSeconds = 0.5f;
constexpr float kPauseAtBottomSeconds = 0.5f;
constexpr float kBackUpSeconds = 0.2f;

constexpr float kWinParticleSeconds = 4;
constexpr int kFlyingCoins = 28;
constexpr float kCoinIntervalSeconds = 0.02f;
constexpr float kCoinBurstSeconds = 0.1f;
constexpr float kCoinFlightSeconds = 1.4f;
constexpr float kReminderDelaySeconds = 1.5f;
constexpr float kLeastLoadingSeconds = 0.8f;

// The same string serves as the key of the stored answer and as the localisation term of the
// message.
constexpr auto kReminderKey = "PushNotification_Confirm";
// The numbers are stored in the preferences, and AskForReminders compares them by order, so values
// and order must stay as they are.
enum ReminderAnswer { NeverAsked = 0, Declined = 1, Accepted = 2 };

int SecondsLeft() {
    return P_TimerManager::TimerLeftTime(TimerType::DailyBonus);
}

void ScheduleReminder() {
    P_PelqoSDKManager::GetInstance().PushDailyLoginNotification(std::max(SecondsLeft(), 0));
}

}  // namespace

REGISTER_COMPONENT(UIDailyLoginScreen);

void UIDailyLoginScreen::Describe(Type<UIDailyLoginScreen>& type) {
    using Self = UIDailyLoginScreen;
    type.Extends<UIGroupSubMenu>();
    type.Required("m_AnchorLayoutTool", &Self::m_AnchorLayoutTool);
    type.Required("m_DailyLoginContent", &Self::m_DailyLoginContent);
    // Members registered with Field may be left empty, and the code tests those references before
    // use; those registered with Required are used without a test.
    type.Field("m_EmptyMountain", &Self::m_EmptyMountain);
    type.Required("m_ZoneItemTemplate", &Self::m_ZoneItemTemplate);
    type.Field("m_ScrollViewCollectHuman", &Self::m_ScrollViewCollectHuman);
    type.Required("m_CollectCoinText", &Self::m_CollectCoinText);
    type.Required("m_CollectStep1", &Self::m_CollectStep1);
    type.Required("m_BottomTipBanner", &Self::m_BottomTipBanner);
    type.Required("m_AdsBanner", &Self::m_AdsBanner);
    type.Required("m_BtnAds", &Self::m_BtnAds);
    type.Required("m_DoubleCoinText", &Self::m_DoubleCoinText);
    type.Required("m_BtnSkip", &Self::m_BtnSkip);
    type.Required("m_BannerInfo", &Self::m_BannerInfo);
    type.Required("m_EableDailyLoginButtom", &Self::m_EableDailyLoginButtom);
    type.Required("m_DisableDailyLoginButtom", &Self::m_DisableDailyLoginButtom);
    type.Field("mBannerNextBounsSeconds", &Self::mBannerNextBounsSeconds);
    type.Required("mBannerNextBounsCount", &Self::mBannerNextBounsCount);
    type.Required("mBannerInfoStep1", &Self::mBannerInfoStep1);
    type.Required("mBannerInfoStep2", &Self::mBannerInfoStep2);
    type.Required("mBannerDoubleCoinStep2", &Self::mBannerDoubleCoinStep2);
    type.Required("m_CoinTags", &Self::m_CoinTags);
    type.Required("m_ShowTxt", &Self::m_ShowTxt);
    type.Field("m_WinParticles", &Self::m_WinParticles);
    type.Field("m_RainingCoins", &Self::m_RainingCoins);
    type.Required("m_AnimCoinTag", &Self::m_AnimCoinTag);
    type.Required("m_CoinAnimStart", &Self::m_CoinAnimStart);
    type.Required("m_CoinAnimEnd", &Self::m_CoinAnimEnd);
    type.Field("m_NeedToMoveContent", &Self::m_NeedToMoveContent);
    type.State("m_ButtonCollectState", &Self::m_ButtonCollectState);
    type.State("m_totalRewards", &Self::m_totalRewards);
    type.State("m_totalRewardsShow", &Self::m_totalRewardsShow);
    type.Operation("ButtonCollect", &Self::ButtonCollect);
    type.Operation("ButtonSkip", &Self::ButtonSkip);
    type.Operation("ButtonAds", &Self::ButtonAds);
    type.Operation("SetMainLightSwitch", &Self::SetMainLightSwitch);
    type.Operation("PlayWinParticles", &Self::PlayWinParticles);
    type.Operation("StopWinParticles", &Self::StopWinParticles);
    type.Operation("PlayRainingCoins", &Self::PlayRainingCoins);
    type.Operation("StopRainingCoins", &Self::StopRainingCoins);
}

bool UIDailyLoginScreen::IsPad() {
    const float ratio = static_cast<float>(Screen::Width()) / static_cast<float>(std::max(Screen::Height(), 1));
    Log::Info(">>>>>>> Ratro: {}", ratio);
    return ratio > kPadRatio;
}

void UIDailyLoginScreen::OnCreate() {
    UIGroupSubMenu::OnCreate();
    // AddLoadCallback is static and finds the screen's queue through Instance.
    Instance = this;
}

void UIDailyLoginScreen::OnStart() {
    UIGroupSubMenu::OnStart();
    UIRoot::SetupDailyLoginScreen(*this);
    P_GameManager::OnGameDataInitialised.Subscribe(this, &UIDailyLoginScreen::OnGameDataReady);
    if (IsPad() && m_ScrollViewCollectHuman) {
        Node& view = m_ScrollViewCollectHuman->GetNode();
        view.SetLocalPosition(view.LocalPosition() - Vec3(0, kPadScrollDrop, 0));
        view.SetLocalScale(Vec3(kPadScrollScale));
    }
    // Taken before an animation has moved the content, this is the position that CR_Scroll and
    // ButtonSkip return to as the top of the mountain.
    originY = m_DailyLoginContent->GetNode().LocalPosition().y;
    mBannerInfoStep1->SetFontSize(kInfoFontSize);
    mBannerInfoStep2->SetFontSize(kInfoFontSize);
    mBannerDoubleCoinStep2->SetFontSize(kDoubleFontSize);
    // The pool has to exist before PayBonus starts the coins, since FlyCoin draws its tags from
    // it.
    PoolManager::InitPool(m_AnimCoinTag, kCoinPoolMax, kCoinPoolBase);
}

void UIDailyLoginScreen::OnDestroy() {
    // Another screen may have made itself Instance in the meantime, and its entry must survive the
    // end of this one.
    if (Instance == this) Instance = nullptr;
}

void UIDailyLoginScreen::OnGameDataReady() {
    Log::Info("<color=red>-----{0}-------</color>", "OnGameDataReady");
    m_gameData = Global::GameData();
    InitMountainZones();
}

// The mountain

void UIDailyLoginScreen::InitMountainZones() {
    // The rows ask for their models before the screen has first been shown, and so before its creation hook.
    Instance = this;
    if (!m_gameData) m_gameData = Global::GameData();
    if (!m_gameData) return Log::Error("<color=red>----- UIDailyLoginScreen Load GameData failed</color>");
    // Set only once there is a saved game. Until then SetActiveState calls this method again on
    // the next showing.
    m_IsInit = true;
    dvo = DailyLoginVO::Build(m_gameData.Get());
    m_totalRewards = dvo->m_totalRewards;

    // These pointers lead into the model in dvo and hold only until the next Build replaces it, so
    // they are used up here and not stored.
    const std::vector<const DailyLoginZoneVO*> zones = ShownZones();
    Log::Info("<color=blue>>>>>>>>zones.Count:{0}  </color>", zones.size());
    m_totalRewardsShow = 0;
    WriteCounter();
    FillZoneItems(zones);
    m_BtnAds->SetActive(false);
    m_AdsBanner->SetActive(false);
    m_CollectStep1->SetActive(true);
    m_BtnSkip->SetActive(false);
    m_BannerInfo->SetActive(true);
    CheckLoadingJob();
}

// Needs both dvo and m_gameData. A zone is shown when its peak is open on the map and at least one
// helper has been collected there, and both are asked afresh on each call.
std::vector<const DailyLoginZoneVO*> UIDailyLoginScreen::ShownZones() const {
    std::vector<const DailyLoginZoneVO*> zones;
    for (const DailyLoginZoneVO* zone : dvo->GetUnlockZones()) {
        const Ref<ZoneData> saved = m_gameData->GetZoneData(std::to_string(zone->ID()));
        if (saved && saved->GetHelperCollected() > 0) zones.push_back(zone);
    }
    // The newest peak goes on top.
    std::ranges::stable_sort(zones, std::greater(), &DailyLoginZoneVO::ID);
    return zones;
}

void UIDailyLoginScreen::FillZoneItems(const std::vector<const DailyLoginZoneVO*>& zones) {
    m_ZoneItems.clear();
    for (const DailyLoginZoneVO* zone : zones) {
        const std::string id = std::to_string(zone->ID());
        // Items are cached by zone id and used again on later showings, so Init runs once for an
        // id. The reference makes the assignment below fill the cache entry itself.
        Ref<DailyLoginMountainZoneItem>& item = latestZones[id];
        if (!item) item = CreateZoneItem(*zone);
        m_ZoneItems.push_back(item);
    }
    // The peaks do not cover all of the words: their last line would show above the top one.
    if (m_EmptyMountain) m_EmptyMountain->SetActive(m_ZoneItems.empty());
    LayoutZones();
}

Ref<DailyLoginMountainZoneItem> UIDailyLoginScreen::CreateZoneItem(const DailyLoginZoneVO& zone) {
    const Ref<DailyLoginMountainZoneItem> item = Instantiate(m_ZoneItemTemplate, &m_DailyLoginContent->GetNode());
    item->GetNode().SetLocalScale(Vec3(1));
    item->Init(zone.m_groups, std::to_string(zone.ID()), zone.TitleImage(), zone.Name(), m_AnchorLayoutTool);
    return item;
}

void UIDailyLoginScreen::LayoutZones() {
    beforePos = 0;
    for (int index = 0; const Ref<DailyLoginMountainZoneItem>& item : m_ZoneItems) {
        // An item's own height is added before it is placed, so it hangs at the running total.
        // Heights of 300 and 400 give -300 and -(700 + itemDis) if neither is the first zone. The
        // first zone takes itemDis0 instead, even when it stands on top.
        beforePos += RectTransform::Of(item->GetNode()).Height();
        if (item->ZoneId() == kFirstZoneId) {
            beforePos += itemDis0;
        } else if (index > 0) {
            beforePos += itemDis;
        }
        item->GetNode().SetLocalPosition({0, -beforePos, 0});
        ++index;
    }
    // The height follows from the zones just placed: a beforePos of 1000 gives 1314, or 1524 on a
    // pad. CR_Scroll derives its lowest point from this, so the layout must be done before the
    // scroll starts.
    const float height = beforePos + kContentBelowZones + (IsPad() ? kPadContentExtra : 0);
    m_DailyLoginContent->SetHeight(height);
}

// Showing

void UIDailyLoginScreen::SetActiveState(bool switchOn) {
    if (!m_IsInit) InitMountainZones();
    UIGroupSubMenu::SetActiveState(switchOn);
    SetMainLightSwitch(!switchOn);
    if (switchOn) {
        Log::Info("<color=FF4060>--------------------------- SetActiveState -----------------------------</color>");
        CheckLoadingJob();
    } else {
        // Hiding the screen ends the count, the scroll and the coins. A bonus that was not yet
        // paid is offered afresh on the next showing.
        StopAllAnim();
    }
    // Without a saved game there is no model, and the calls below read it without a test.
    if (!dvo) return;

    if (switchOn) {
        FillZoneItems(ShownZones());
        ResetOffer();
        // Asked a second time because FillZoneItems may just have created rows that queued further
        // models.
        CheckLoadingJob();
    }
    ApplyTimerState(switchOn);
}

// Needs dvo. Returns the counter to 0 and the payable total to the plain one, and shows the first
// step in place of the advert's button and banner.
void UIDailyLoginScreen::ResetOffer() {
    m_totalRewardsShow = 0;
    WriteCounter();
    m_BtnAds->SetActive(false);
    m_AdsBanner->SetActive(false);
    m_CollectStep1->SetActive(true);
    mBannerNextBounsCount->SetText(fmt::format("{0}", dvo->m_totalRewards));
    // An advert watched for a payment that was never made doubles nothing later.
    m_totalRewards = dvo->m_totalRewards;
}

void UIDailyLoginScreen::ApplyTimerState(bool shown) {
    for (const Ref<DailyLoginMountainZoneItem>& item : m_ZoneItems) item->UpdateZone(shown);
    m_BtnSkip->SetActive(false);
    m_BannerInfo->SetActive(true);
    const bool due = P_TimerManager::IsTimerCompleted(TimerType::DailyBonus);
    // Before anyone is rescued there is nothing to count, double or pay, and the cool-down waits for the first one.
    const bool offered = due && HasBonus();
    // The state goes by the timer alone, so a due bonus worth 0 is in Show too. The disabled
    // button and the test in ButtonCollect keep that one from being collected.
    m_ButtonCollectState = due ? State::Show : State::Close;
    m_BottomTipBanner->SetActive(offered);
    m_EableDailyLoginButtom->SetActive(due);
    if (const Ref<Button> collect = m_EableDailyLoginButtom->GetComponent<Button>()) collect->SetInteractable(offered);
    m_DisableDailyLoginButtom->SetActive(!due);
    if (!due) return;
    m_ShowTxt->SetActive(offered);
    m_CoinTags->SetActive(false);
}

bool UIDailyLoginScreen::HasBonus() const {
    return dvo && dvo->m_totalRewards > 0;
}

void UIDailyLoginScreen::OnUpdate() {
    if (!P_TimerManager::IsTimerCompleted(TimerType::DailyBonus)) {
        if (!mBannerNextBounsSeconds) return;
        const int seconds = SecondsLeft();
        if (seconds > 0) {
            mBannerNextBounsSeconds->SetText(P_TimerManager::GetButtonFormatTimer(static_cast<float>(seconds), true));
        } else {
            Log::Info("===============IsTimerCompleted==============");
        }
        return;
    }
    // Close means that the bonus was paid or was still cooling down when shown. The other states
    // belong to an offer in progress, which must not be reset. ApplyTimerState leaves Show behind,
    // so this passes once for each time the bonus comes due.
    if (m_ButtonCollectState != State::Close || !dvo) return;
    // The bonus came due with the screen open: it offers the plain total again, as a new showing would.
    ResetOffer();
    ApplyTimerState(true);
}

void UIDailyLoginScreen::WriteCounter() {
    m_CollectCoinText->SetText(std::to_string(m_totalRewardsShow));
}

void UIDailyLoginScreen::SetRewordTxt(int amount) {
    // Adds to the counter on display and leaves m_totalRewards alone, so the amount paid does not
    // depend on how far the count got.
    m_totalRewardsShow += amount;
    WriteCounter();
}

// Survivors' models

void UIDailyLoginScreen::AddLoadCallback(const std::string& memberId, LoadCallback callback) {
    if (!Instance) return Log::Error("AddLoadCallback Fail!!");
    // One request per member can wait at a time: while it does, the first callback is kept and a
    // later one for the same id is not stored. This also keeps the queue and m_jobDict in step,
    // with one entry in each for an id.
    if (Instance->m_jobDict.contains(memberId)) return;
    Instance->m_loadQueue.push_back(memberId);
    Instance->m_jobDict.emplace(memberId, std::move(callback));
}

void UIDailyLoginScreen::CheckLoadingJob() {
    m_isOnLoading = m_loading.IsRunning();  // a job ends when the screen is hidden
    // On an inactive screen the queue just waits, and SetActiveState calls this again when the
    // screen is shown. A running job needs no second one, as its loop also picks up ids that are
    // added meanwhile.
    if (!m_loadQueue.empty() && !m_isOnLoading && GetNode().IsActive()) {
        m_isOnLoading = true;
        m_loading = StartSequence(CR_LoadModels());
    } else if (m_loadQueue.empty() && UIRoot::IsInLoading()) {
        // Nothing is left to load, so a loading screen that is still up is taken down without the
        // minimum wait of CR_LoadModels.
        UIRoot::LoadingScreenOut(false);
    }
}

Sequence UIDailyLoginScreen::CR_LoadModels() {
    const float started = Clock::RealTime();
    co_await NextFrame();
    while (!m_loadQueue.empty()) {
        const std::string memberId = m_loadQueue.front();
        m_loadQueue.pop_front();
        // The callback is moved out and its entry erased before the first wait of this round, so
        // the same member can be requested again while the model loads.
        LoadCallback callback = std::move(m_jobDict[memberId]);
        m_jobDict.erase(memberId);
        const MemberConfigItem* member = Global::MemberConfig().FindItemById(memberId);
        if (!member) {
            Log::Error(">>> Find Member config fail !!!!");
            // An id without a config row is given up: its callback is not called, and the queue
            // goes on with the next one.
            continue;
        }
        if (!member->IsModelTemplateReady()) {
            member->ModelTemplate();
            // A frame passes after a load and again after an instantiation, which spreads the work
            // over many frames instead of stalling one.
            co_await NextFrame();
        }
        const Ref<Node> model = member->ModelTemplate();
        if (callback && model) {
            callback(memberId, Instantiate(model));
            co_await NextFrame();
        }
    }
    if (UIRoot::IsInLoading()) {
        // Counted from the start of the job: if the models took 0.3 seconds, the loading screen
        // stays for another 0.5; after 0.8 or more there is no further wait.
        co_await Until([started] { return Clock::RealTime() - started >= kLeastLoadingSeconds; });
        UIRoot::LoadingScreenOut(true);
    }
    m_isOnLoading = false;
}

// Collecting

void UIDailyLoginScreen::ButtonCollect() {
    switch (m_ButtonCollectState) {
        case State::Show:
            if (!HasBonus()) return;
            // Set before the animation starts, because StartCollectAnim can finish on the spot
            // when no zone is shown, and EndCollectAnim then moves the state on to Collect.
            m_ButtonCollectState = State::CollectAnim;
            m_CoinTags->SetActive(true);
            m_ShowTxt->SetActive(false);
            StartCollectAnim();
            // The state is read again for that reason: Skip appears only if the animation is still
            // to run.
            m_BtnSkip->SetActive(m_ButtonCollectState == State::CollectAnim);
            m_BannerInfo->SetActive(m_ButtonCollectState != State::CollectAnim);
            P_AnalyticsManager::ButtonClick("behavior.contribution.Click");
            return;
        case State::Collect:
            PayBonus();
            SoundManager::Instance().PlayOneShotSound(SFXLib::Music::StingerCollectDailyLogin, &GetNode());
            P_AnalyticsManager::ButtonClick("behavior.contribution.Confirm");
            return;
        case State::CollectAnim:
        case State::Close: return;
    }
}

void UIDailyLoginScreen::StartCollectAnim() {
    if (!m_NeedToMoveContent) return;
    FillZoneItems(ShownZones());
    // With nobody on the mountain there is nothing to count.
    if (m_ZoneItems.empty()) return EndCollectAnim();

    animDelay.clear();
    for (const Ref<DailyLoginMountainZoneItem>& item : m_ZoneItems) {
        const Ref<ZoneData> zone = m_gameData->GetZoneData(item->ZoneId());
        // The wait grows with the zone's total number of helpers: for 10 of them it is ten times
        // animSpeed plus 0.4 seconds.
        animDelay.push_back(animSpeed * static_cast<float>(zone ? zone->GetHelperTotal() : 0) + kZoneLeadSeconds);
    }
    const Ref<ZoneData> first = m_gameData->GetZoneData(m_ZoneItems.front()->ZoneId());
    firstDelay = animSpeed * static_cast<float>(first ? first->GetHelperCollected() : 0);
    // The top zone is timed by its collected helpers instead, replacing the value from the loop.
    // front() is valid here because an empty mountain has returned above.
    animDelay.front() = firstDelay + kZoneLeadSeconds;

    // The two sequences run side by side, one lighting the zones and one moving the content. Their
    // handles are kept so that StopAllAnim can end them.
    m_zones = StartSequence(CR_Zones());
    m_scroll = StartSequence(CR_Scroll());
}

Sequence UIDailyLoginScreen::CR_Zones() {
    for (int index = 0; index < std::ssize(m_ZoneItems); ++index) {
        m_ZoneItems[index]->UpdateZoneGroupAnim(true);
        // The delays were measured for the list as it stood at the start; an item beyond them gets
        // a single frame.
        if (index < std::ssize(animDelay)) {
            co_await Seconds(animDelay[index]);
        } else {
            co_await NextFrame();
        }
    }
}

Sequence UIDailyLoginScreen::CR_Scroll() {
    const Ref<Node> content = &m_DailyLoginContent->GetNode();
    // The content returns to the top first, so that the count begins with the uppermost zone in
    // view.
    co_await Tweens::MoveLocalY(content, originY, kBackToTopSeconds);
    OnRoleShining.Raise(true);
    co_await Seconds(firstDelay);
    // A single zone needs no scrolling, and the animation ends after firstDelay.
    if (m_ZoneItems.size() >= 2) {
        const float remembered = content->LocalPosition().y;
        float seconds = 0;
        // The scroll lasts as long as the delays together, with half a second more for each zone:
        // delays of 1.4 and 2.4 seconds give 1.9 + 2.9 = 4.8.
        for (const float delay : animDelay) seconds += delay + kZoneTailSeconds;
        // For a content 2000 high this gives 2000 - 1334 + 125 + 560 = 1351.
        const float bottom = m_DailyLoginContent->Height() - kCanvasHeight + kScrollHeader + kScrollFooter;
        co_await Tweens::MoveLocalY(content, bottom, seconds).SetEase(Ease::Linear);
        co_await Seconds(kPauseAtBottomSeconds);
        co_await Tweens::MoveLocalY(content, remembered, kBackUpSeconds);
    }
    EndCollectAnim();
}

void UIDailyLoginScreen::EndCollectAnim() {
    m_BtnSkip->SetActive(false);
    m_BannerInfo->SetActive(true);
    WithAds(P_AdManager::AreRewardedAdsAvailable());
    OnMoveOverAction.Raise();
    // From here on the collect button pays, and the result of an advert is accepted.
    m_ButtonCollectState = State::Collect;
}

void UIDailyLoginScreen::ButtonSkip() {
    P_AnalyticsManager::CustomEvent("ButtonDailyAnimSkip");
    P_AnalyticsManager::ButtonClick("behavior.contribution.Skip");
    WithAds(P_AdManager::AreRewardedAdsAvailable());
    m_BtnSkip->SetActive(false);
    m_BannerInfo->SetActive(true);
    // Stopping comes before the lines below. A sequence still running could go on adding to the
    // counter after it is set, and CompleteAndKillAll would also end the tween that takes the
    // content back to the top.
    StopAllAnim();
    m_totalRewardsShow = m_totalRewards;
    WriteCounter();
    Tweens::MoveLocalY(&m_DailyLoginContent->GetNode(), originY, kBackToTopSeconds);
    for (const Ref<DailyLoginMountainZoneItem>& item : m_ZoneItems) item->SkipZoneSkipAnim();
    m_ButtonCollectState = State::Collect;
}

void UIDailyLoginScreen::WithAds(bool available) {
    // The tip banner is only ever hidden here; ApplyTimerState shows it again with the next offer.
    if (!available) m_BottomTipBanner->SetActive(false);
    m_AdsBanner->SetActive(!available);
    m_BtnAds->SetActive(available);
    P_AnalyticsManager::VideoADShow(AnalyticeVideoType::DoubleCoins);
    m_DoubleCoinText->SetText(std::to_string(m_totalRewards * 2));
    m_CollectStep1->SetActive(false);
}

void UIDailyLoginScreen::ButtonAds() {
    P_AnalyticsManager::CustomEvent("AdsForDouble");
    P_AnalyticsManager::VideoADClick(AnalyticeVideoType::DoubleCoins);
    P_AdManager::AttemptToPlayAd(WhileAlive(this,
                                            [this](AdResult result) {
                                                // Only a total that is offered, and not doubled yet, may be.
                                                if (m_ButtonCollectState != State::Collect) return;
                                                // An advert that was not watched to the end leaves
                                                // the total as it is. Availability is asked again,
                                                // so the button stays only while there is another
                                                // advert to play.
                                                if (result != AdResult::Watched)
                                                    return WithAds(P_AdManager::AreRewardedAdsAvailable());
                                                // A difference from the plain total marks one that
                                                // is doubled already: 500 becomes 1000, and a second
                                                // result finds 1000 against 500 and stops. This
                                                // works because HasBonus lets no total of 0 get this
                                                // far.
                                                if (m_totalRewards != dvo->m_totalRewards) return;
                                                P_AnalyticsManager::CustomEvent("AdsForDoubleSuccess");
                                                m_totalRewards *= 2;
                                                Log::Info("<color=red>------m_totalRewards: {0}--------</color>",
                                                          m_totalRewards);
                                                m_totalRewardsShow = m_totalRewards;
                                                WriteCounter();
                                                // Takes the advert button away, as the doubling is
                                                // used up.
                                                WithAds(false);
                                            }),
                                 AdType::CoinsMultiplied);
}

void UIDailyLoginScreen::StopAllAnim() {
    // The sequences are stopped before the tweens are completed. Otherwise CR_Scroll, waiting for
    // a tween, could carry on from its end and reach EndCollectAnim.
    m_scroll.Stop();
    m_zones.Stop();
    m_coins.Stop();
    for (const Ref<DailyLoginMountainZoneItem>& item : m_ZoneItems) item->UpdateZoneGroupAnim(false);
    Tweens::CompleteAndKillAll();
}

void UIDailyLoginScreen::OnPreSubMenuClose() {
    // Completing a tween puts the content at the tween's target, so this has to come before the y
    // position is set to 0.
    Tweens::CompleteAndKillAll();
    const Vec3 at = m_DailyLoginContent->GetNode().LocalPosition();
    m_DailyLoginContent->GetNode().SetLocalPosition({at.x, 0, at.z});
}

void UIDailyLoginScreen::PayBonus() {
    // Leaving Collect first means that another press of the button, or a late advert result, finds
    // the offer closed and changes nothing.
    m_ButtonCollectState = State::Close;
    if (P_EconomyManager::instance) P_EconomyManager::instance->AwardCredits(m_totalRewards, true);
    P_AnalyticsManager::CustomEvent("GetDailyLoginBounce");
    P_TimerManager::StartTimer(TimerType::DailyBonus);
    // Requested after the credits are awarded and the timer is started, so that the save comes
    // after both changes.
    P_GameManager::instance->SaveAllDataRequest();
    P_AnalyticsManager::TDGetCoin(dvo->m_totalRewards, P_AnalyticsManager::GetCoinReason::DailyBonus);
    // The payment is reported in two parts: a plain 500 doubled to 1000 counts as 500 for the
    // daily bonus and 500 for the advert.
    if (m_totalRewards > dvo->m_totalRewards)
        P_AnalyticsManager::TDGetCoin(m_totalRewards - dvo->m_totalRewards,
                                      P_AnalyticsManager::GetCoinReason::ADRewards);
    OnRoleJumpAction.Raise();
    PlayWinParticles();
    CallAfter("win", kWinParticleSeconds, [this] { StopWinParticles(); });
    m_coins = StartSequence(CR_FlyCoins());
}

Sequence UIDailyLoginScreen::CR_FlyCoins() {
    for (int coin = 0; coin < kFlyingCoins; ++coin) {
        FlyCoin();
        // 28 coins at 0.02 seconds take about 0.56 seconds. After that the buttons switch to the
        // cool-down, and the reminder follows 1.5 seconds later. If the screen is hidden before
        // then, StopAllAnim ends the sequence, and the question waits for a later payment.
        co_await Seconds(kCoinIntervalSeconds);
    }
    m_BottomTipBanner->SetActive(false);
    m_EableDailyLoginButtom->SetActive(false);
    m_DisableDailyLoginButtom->SetActive(true);
    co_await Seconds(kReminderDelaySeconds);
    AskForReminders();
}

void UIDailyLoginScreen::FlyCoin() {
    const Ref<AnimCoinTag> tag = PoolManager::GetPoolObject(m_AnimCoinTag, &GetNode());
    // If the pool hands out no tag, this coin is left out; the payment has already been made.
    if (!tag) return;
    // The tag is a child of this screen's node, so both world points are converted to that node's
    // local space.
    const Vec3 start = GetNode().PointToLocal(m_CoinAnimStart->WorldCenter());
    const Vec3 end = GetNode().PointToLocal(m_CoinAnimEnd->WorldCenter());
    // A tag from the pool may still carry the scale and position of its last flight.
    tag->GetNode().SetLocalScale(Vec3(1));
    tag->GetNode().SetLocalPosition(start);
    // The coin first jumps to a random point near the start, up to 40 to one side, 20 to the other
    // and 60 upwards, so that the coins do not fly in a single line.
    const Vec3 burst =
        start + Vec3(m_scatter.Range(-40.0f, 20.0f), m_scatter.Range(0.0f, 60.0f), m_scatter.Range(-20.0f, 0.0f));
    tag->StartAnimRand(burst, kCoinBurstSeconds, end, kCoinFlightSeconds, WhileAlive(this, [this, tag] {
                           Ref<AnimCoinTag> landed = tag;
                           PoolManager::RepoolObject(m_AnimCoinTag, landed);
                       }));
}

void UIDailyLoginScreen::AskForReminders() {
    const int answer = Preferences::GetInt(kReminderKey);
    // PayBonus has just restarted the timer, so the reminder of a player who agreed earlier is
    // scheduled anew with the new time left.
    if (answer > Declined) return ScheduleReminder();
    if (answer == Declined) return;
    // The refusal is stored before the message appears. Closing it, or leaving the game while it
    // is open, thus counts as a no and the question is not asked again; agreeing overwrites the
    // value with Accepted.
    Preferences::SetInt(kReminderKey, Declined);
    Preferences::Save();
    UIRoot::ShowSubMenu<UIMessageBox>(UIMessageBox::MessageParam{
        .type = UIMessageBox::MessageType::Message,
        .message = ScriptLocalization::Get(kReminderKey),
        .button1 = ScriptLocalization::Get("Bonus/RemindMe"),
        .button1Callback =
            [] {
                Preferences::SetInt(kReminderKey, Accepted);
                Preferences::Save();
                ScheduleReminder();
                // Raised after a yes as well as on closing, so listeners learn that the message is
                // dealt with whatever the answer.
                OnNotificationOverAction.Raise();
            },
        .closeCallback = [] { OnNotificationOverAction.Raise(); },
    });
}

void UIDailyLoginScreen::ButtonClose() {
    UIGroupSubMenu::ButtonClose();
    P_AnalyticsManager::ButtonClick("behavior.contribution.Cancel");
}

void UIDailyLoginScreen::SetMainLightSwitch(bool on) {
    SceneVisuals::SetMainLightSwitch(on);
}

void UIDailyLoginScreen::PlayWinParticles() {
    if (m_WinParticles) m_WinParticles->Play();
}

void UIDailyLoginScreen::StopWinParticles() {
    if (m_WinParticles) m_WinParticles->Stop();
}

void UIDailyLoginScreen::PlayRainingCoins() {
    if (m_RainingCoins) m_RainingCoins->Play();
}

void UIDailyLoginScreen::StopRainingCoins() {
    if (m_RainingCoins) m_RainingCoins->Stop();
}

}  // namespace torvane
