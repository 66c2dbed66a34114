/*
 * Shows the result of an endless climb and pays its coins. Init does the bookkeeping before
 * anything is played: it takes the coin count, marks missions as paid, stores a new best height
 * and adds to the event's collection. The sequence then shows missions and banners, adds the coins
 * to the saved game, and tells the game-over screen first of the coins and then of the end. In an
 * event level the event's coins are paid separately at the start.
 */
#include "game/ui/gameover/UILevelEndEndless.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/liveops/events/EventConfig.h"
#include "game/missions/views/UIMissionListView.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/progression/collections/UICollectionListView.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/ui/framework/UIGroup.h"
#include "game/ui/level/Attempt.h"
#include "game/ui/widgets/UITextField.h"
#include "game/world/pickups/PickupManager.h"

namespace torvane {
namespace {

// Together with one extra second this sets how long the list stays readable.
constexpr float kSecondsPerMission = 0.5f;
constexpr float kMissionsLeaveSeconds = 0.8f;

// An event with too few icons leaves the field's own icon as it is.
void ShowEventReward(UITextField& field, int amount, const EventConfigItem& event, size_t icon) {
    field.SetActiveText(fmt::format("+{}", amount));
    if (icon < event.m_icons.size()) field.SetIcon(event.m_icons[icon]);
}

}  // namespace

REGISTER_COMPONENT(UILevelEndEndless);

void UILevelEndEndless::Describe(Type<UILevelEndEndless>& type) {
    type.Extends<UILevelEndBase>();
    type.Required("m_Text_Name", &UILevelEndEndless::m_Text_Name);
    type.Required("m_Text_HeightClimbed", &UILevelEndEndless::m_Text_HeightClimbed);
    type.Required("m_Text_HeightClimbedBest", &UILevelEndEndless::m_Text_HeightClimbedBest);
    type.Required("m_newRecordNode", &UILevelEndEndless::m_newRecordNode);
    type.Required("m_totalNum", &UILevelEndEndless::m_totalNum);
    type.Required("m_Text_totalNum", &UILevelEndEndless::m_Text_totalNum);
    type.Required("m_collectionEventResult", &UILevelEndEndless::m_collectionEventResult);
    type.Required("m_collectionEventRewards1", &UILevelEndEndless::m_collectionEventRewards1);
    type.Required("m_collectionEventRewards2", &UILevelEndEndless::m_collectionEventRewards2);
    type.Required("m_RectMissionStart", &UILevelEndEndless::m_RectMissionStart);
    type.Required("m_RectMissionEnd", &UILevelEndEndless::m_RectMissionEnd);
    // These three may be left empty, and the code checks each before using it.
    type.Field("m_collectionResult", &UILevelEndEndless::m_collectionResult);
    type.Field("m_missionResult", &UILevelEndEndless::m_missionResult);
    type.Field("m_collectionList", &UILevelEndEndless::m_collectionList);
    type.State("isNewRecord", &UILevelEndEndless::isNewRecord);
}

// The base call must come first, as it clears the mission sum that InitMissionList adds to. Each
// call adds the haul to the event's total, so it should run once for each ending.
void UILevelEndEndless::Init() {
    UILevelEndBase::Init();
    for (const std::string& sound :
         {SFXLib::Music::FinishLevel, SFXLib::FX::GrabbedPickupItem, SFXLib::FX::MissionComplete})
        SoundManager::Instance().PlayEvent(sound, GetNode());
    for (const Ref<UIGroup>& group : {m_totalNum, m_collectionResult, m_collectionEventResult, m_missionResult}) {
        if (group) group->SetActiveState(false);
    }
    m_Text_totalNum->SetText("0");
    m_Text_Name->SetTerm(Attempt::NameTerm());

    m_totalCollectionCount = PickupManager::instance->m_NumCoin;
    InitMissionList();
    RecordHeight();
    // Stays null outside an event level, and the rest of the view uses that as its test for
    // whether an event is on.
    m_eventConfig = Attempt::IsEventLevel() ? Global::EventConfig().GetCurrentEvent() : nullptr;
    if (m_eventConfig) {
        const int earlier = m_eventConfig->GetDataValue(EventConfigItem::Collect, 0);
        // The stored value runs on across climbs: with 40 stored and 6 collected now, 46 is
        // written.
        m_eventConfig->SetDataValue(EventConfigItem::Collect, earlier + PickupManager::instance->m_NumEventItem);
    }
    P_GameManager::instance->SaveAllDataRequest();
}

void UILevelEndEndless::RecordHeight() {
    const int height = Attempt::HeightReached();
    const int best = LevelManager::CurrentBestClimbMaxHeight();
    // Equalling the best is not a record. The game-over screen reads this flag later to decide
    // whether to offer sharing.
    isNewRecord = height > best;
    // Called while the old best is still stored; the new one is written afterwards.
    Attempt::ShowHeight(*m_Text_HeightClimbed, *m_Text_HeightClimbedBest, *m_newRecordNode, isNewRecord);
    if (!isNewRecord) return;

    Log::Info("Beat previous best height: {} with new height: {}", best, height);
    LevelManager::SetCurrentBestClimbMaxHeight(height);
}

// Pays in a fixed order: the saved game first, then the counter, then the end of the sequence.
// CancelBalance runs the remaining steps at once, so each reward has to be a step in here.
Sequence UILevelEndEndless::CR_OnBalanceFlow() {
    (m_eventConfig ? m_collectionEventResult : m_totalNum)->SetActiveStateWithDefaultFade(true);
    if (m_eventConfig) PayEventRewards();
    co_await RealSeconds(0.5f);

    if (m_missionList) co_await CR_ShowMissions();
    co_await CR_ShowBanners();
    co_await RealSeconds(0.5f);

    // Coins from the climb and from missions go in as one sum: 35 collected and 20 from missions
    // add 55. Event coins are not part of it, as PayEventRewards has added them already.
    const int total = m_totalCollectionCount + m_totalMissionRewards;
    m_Text_totalNum->SetText(std::to_string(total));
    AddCoins(total);
    co_await RealSeconds(0.5f);
    SendGetRewardsEvent(total);
    co_await RealSeconds(0.3f);

    // Brings up the buttons and sets the counter to the saved balance, which by now includes the
    // event's coins.
    SendOnBalanceOverEvent();
    if (m_eventConfig && m_eventConfig->Switch())
        P_AnalyticsManager::SpringEventCollections(std::to_string(PickupManager::instance->m_NumEventItem));
}

// Only the event coins go into the balance. The event items were added to the event's own total in
// Init.
void UILevelEndEndless::PayEventRewards() {
    const PickupManager& haul = *PickupManager::instance;
    ShowEventReward(*m_collectionEventRewards1, haul.m_NumEventCoin, *m_eventConfig, 0);
    ShowEventReward(*m_collectionEventRewards2, haul.m_NumEventItem, *m_eventConfig, 1);
    AddCoins(haul.m_NumEventCoin);
}

Sequence UILevelEndEndless::CR_ShowMissions() {
    const Ref<CanvasGroup> group = m_missionList->GetComponent<CanvasGroup>();
    // An earlier showing leaves the list faded out, so it is made opaque again before it appears.
    group->SetAlpha(1);
    group->SetBlocksRaycasts(false);  // it only fades, and would go on taking the taps meant for what it covered
    Place(m_missionList->GetNode(), *m_RectMissionStart);
    m_missionList->SetActive(true);
    m_missionList->ShowItemsStepByStep();

    if (const auto rows = static_cast<float>(m_missionList->Items().size()); rows > 0) {
        // Three missions give 2.5 seconds, plus one more if they paid coins. An empty list skips
        // the wait altogether.
        co_await RealSeconds(rows * kSecondsPerMission + 1);
        if (m_totalMissionRewards > 0) co_await RealSeconds(1);
    }
    Glide(m_missionList->GetNode(), *m_RectMissionEnd, kMissionsLeaveSeconds);
    Tweens::Fade(group, 0, kMissionsLeaveSeconds).InRealTime();
    // Shorter than the 0.8 seconds the list takes to leave, so the banners start while it is still
    // fading.
    co_await RealSeconds(0.3f);
}

// Hides the collection list, where there is one, before the game-over screen announces the exit.
void UILevelEndEndless::BeforeReturnToStartScene() {
    if (m_collectionList) m_collectionList->SetActive(false);
}

}  // namespace torvane
