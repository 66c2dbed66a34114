/*
 * The heads-up display follows one attempt through global events. A level start resets the
 * displays for the game mode, the first climbing stamps the time, pickups and endless milestones
 * update counts and notices, and a death or the end of the level opens the next screen. After a
 * death the choices are tried in order: a free gadget, a recovery, then the chest or game over.
 * Both offers depend on the time played, which is worked out from the stamp taken when climbing
 * began. The display hides while a sub-menu is shown and returns when the menus are cleared.
 */
#include "game/ui/level/Hud.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Templates.h"
#include "engine/ui/text/Text.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/climber/gadgets/screens/GadgetItemShow.h"
#include "game/core/CauseOfDeath.h"
#include "game/core/Constants.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/config/GadgetConfig.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelEnd.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/LevelData.h"
#include "game/core/util/ScriptLocalization.h"
#include "game/endless/EndlessModeManager.h"
#include "game/liveops/LiveOpsManager.h"
#include "game/liveops/events/EventConfig.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/level/Attempt.h"
#include "game/ui/level/FailMenu.h"
#include "game/ui/level/UIGroup_LimitTimer.h"
#include "game/ui/notices/UIMessageBox.h"
#include "game/ui/stars/LevelStarRating.h"
#include "game/ui/stars/StarIcon.h"
#include "game/ui/widgets/UIFollowWorldObject.h"
#include "game/world/pickups/InGamePickup.h"
#include "game/world/pickups/PickupManager.h"

namespace torvane {

class UIGameOver;
class UIGamePause;
class UISpringEvent;
class UISprintFestival;
class UISummerEvent;

namespace {

constexpr float kPickupDelaySeconds = 0.3f;
constexpr float kCountFadeInSeconds = 0.3f;
constexpr float kCountShownSeconds = 3.5f;
constexpr float kCountFadeOutSeconds = 2.5f;
constexpr float kNoticeFadeSeconds = 0.5f;
constexpr float kStageNoticeSeconds = 3;
constexpr size_t kEventItemIcon = 1;

// An event with no screen here gives an empty ScreenType, which FindLevelEvent tests as false and
// so leaves the start scene's jump target alone.
ScreenType ScreenOfEvent(EventConfig::EventType event) {
    switch (event) {
        case EventConfig::EventType::SprintFestival: return ScreenType::Of<UISprintFestival>();
        case EventConfig::EventType::SpringEvent: return ScreenType::Of<UISpringEvent>();
        case EventConfig::EventType::SummerEvent: return ScreenType::Of<UISummerEvent>();
        default: return {};
    }
}

void ReportGadgetOffer(const std::string& eventName) {
    // Without level data there is no level name to report, so the event is dropped.
    if (const Ref<LevelData> level = LevelManager::CurrentLevelData())
        P_AnalyticsManager::MiscEvent(eventName, {{"LevelName", level->m_LevelId}});
}

}  // namespace

REGISTER_COMPONENT(Hud);

void Hud::Describe(Type<Hud>& type) {
    type.Extends<UIGroup>();
    type.Required("m_UIGroupStarPickupDisplays", &Hud::m_UIGroupStarPickupDisplays);
    type.Required("m_LevelStarRating", &Hud::m_LevelStarRating);
    type.Required("m_UIGroupLimitLevel", &Hud::m_UIGroupLimitLevel);
    type.Required("UIGroup_GadgetItemShow", &Hud::UIGroup_GadgetItemShow);
    type.Required("m_UIGroupEndlessModeStarCount", &Hud::m_UIGroupEndlessModeStarCount);
    type.Required("m_Template_StarIcon", &Hud::m_Template_StarIcon);
    type.Required("m_AnchorStarCountForEndlessMode", &Hud::m_AnchorStarCountForEndlessMode);
    type.Required("m_PickupCount", &Hud::m_PickupCount);
    type.Required("m_HeightReached", &Hud::m_HeightReached);
    type.Required("m_Text_HeightReached", &Hud::m_Text_HeightReached);
    type.Required("m_UIGroupEndlessModeNewStageReached", &Hud::m_UIGroupEndlessModeNewStageReached);
    type.Required("m_ParamEndlessModeNewStageReached", &Hud::m_ParamEndlessModeNewStageReached);
    type.Required("m_UIGroupEndlessModeBeatBestHeight", &Hud::m_UIGroupEndlessModeBeatBestHeight);
    type.Required("m_TextEndlessModeBeatBestHeight", &Hud::m_TextEndlessModeBeatBestHeight);
    type.Required("m_EndlessBestLine", &Hud::m_EndlessBestLine);
    type.Required("m_UIGroupSOS", &Hud::m_UIGroupSOS);
    type.State("m_CurrentHeight", &Hud::m_CurrentHeight);
    type.State("getPushedGadgetToUse", &Hud::getPushedGadgetToUse);
    type.Operation("ButtonPause", &Hud::ButtonPause);
    type.Operation("ButtonSOS", &Hud::ButtonSOS);
}

void Hud::OnStart() {
    if (LevelManager::instance) {
        Subscribe();
        // The subscriptions come first, then the state is checked: a start announced earlier is
        // replayed by hand, and a later one arrives as an event. Once the state is past
        // ReadyToStart nothing is replayed.
        FindLevelEvent();
        // The level may have announced its start before there was an interface to hear it.
        if (LevelManager::instance->m_GameState <= GameState::ReadyToStart) OnPlayerStartingLevel();
    }
    // The replay above prepares the parts, but the display as a whole stays hidden until an event
    // such as HandleEventSubMenuCleard shows it.
    m_UIGroupSOS->SetActiveState(false);
    SetActiveState(false);
}

void Hud::Subscribe() {
    GlobalEvents::OnPlayerStartingLevel.Subscribe(this, &Hud::OnPlayerStartingLevel);
    GlobalEvents::OnStartedClimbingMountain.Subscribe(this, &Hud::HandleEventStartedClimbingMountain);
    GlobalEvents::OnSubMenuShown.Subscribe(this, &Hud::HandleEventSubMenuShown);
    GlobalEvents::OnSubMenuCleard.Subscribe(this, &Hud::HandleEventSubMenuCleard);
    GlobalEvents::OnPickupCollected.Subscribe(this, &Hud::HandleEventPickupCollected);
    GlobalEvents::OnEndlessNeedHelp.Subscribe(this, &Hud::OnEndlessNeedHelp);
    GlobalEvents::OnPlayerKilled.Subscribe(this, &Hud::HandleEventPlayerKilled);
    GlobalEvents::OnGetGadgetComplete.Subscribe(this, &Hud::OnGetGadgetComplete);
    PickupManager::AllPickupsCollected.Subscribe(this, &Hud::HandleEventAllPickupsCollected);
    LevelManager::OnPlayerInjuryCollision.Subscribe(this, &Hud::HandleEventPlayerInjuryCollision);
    LevelEnd::OnReachedEndOfLevelScreen.Subscribe(this, &Hud::HandleEventEndScreenReached);
    EndlessModeManager::OnMovedToNextStage.Subscribe(this, &Hud::HandleEventEndlessModeMovedToNextStage);
    EndlessModeManager::OnBeatPreviousHeight.Subscribe(this, &Hud::HandleEventBeatPreviousHeight);
}

void Hud::FindLevelEvent() {
    if (!Attempt::IsEventLevel()) return;
    // In an event level the index of the config row is read as the event type, so the two
    // numberings must agree.
    const auto event = static_cast<EventConfig::EventType>(LevelManager::instance->m_LevelConfig->index);
    m_eventConfig = Global::EventConfig().GetEvent(event);
    if (const ScreenType screen = ScreenOfEvent(event)) UIRoot::SetStartSceneJumpTo(screen, {});
}

void Hud::OnPlayerStartingLevel() {
    // The level may read its row only after the first frame of the interface, and the map must still learn of it.
    FindLevelEvent();
    const GameMode mode = Attempt::Mode();
    // A restart comes through here as well, so whatever the last attempt left on show is put away
    // before the mode's own parts are switched on. Limit mode gets neither the endless count nor
    // the star rating here.
    m_UIGroupSOS->SetActiveState(false);
    m_UIGroupStarPickupDisplays->SetActiveState(false);
    m_HeightReached->SetActive(false);
    m_EndlessBestLine->GetNode().SetActive(false);
    m_UIGroupEndlessModeStarCount->SetActiveState(mode == GameMode::Endless);
    m_LevelStarRating->SetActiveState(mode == GameMode::Normal);

    if (mode == GameMode::Endless) PrepareEndlessDisplays();
    if (mode == GameMode::Normal) m_LevelStarRating->SetInitialLevel(LevelManager::CurrentLevelData());
    m_PickupCount->SetText(std::to_string(Attempt::PickupsCollected()));
}

void Hud::PrepareEndlessDisplays() {
    Ref<StarIcon>& icon = m_StarIconForEndlessStarCount;
    // The icon is created once and kept. Later starts only restyle it, so restarting does not pile
    // up icons under the anchor.
    if (!icon) icon = Instantiate(m_Template_StarIcon, m_AnchorStarCountForEndlessMode);

    m_eventConfig = Global::EventConfig().GetCurrentEvent();
    const bool hostsEvent = m_eventConfig && m_eventConfig->m_targetLevelId == LevelManager::CurrentLevelId;
    // The event's icon needs this level to be its target and at least two entries in the list,
    // because index 1 is read. Otherwise the plain endless icon is set, which also replaces an
    // event icon left from an earlier start.
    if (hostsEvent && m_eventConfig->m_icons.size() > kEventItemIcon) {
        icon->SetCustomIcon(m_eventConfig->m_icons[kEventItemIcon]);
    } else {
        icon->SetStarIconType(LevelType::Endless);
    }

    const Ref<EndlessModeManager> mountain = EndlessModeManager::instance;
    // The line is shown only when the best height is strictly above the mountain's minimum. It was
    // hidden before this call, so failing the test leaves it hidden.
    if (mountain && mountain->m_minBestLine < static_cast<float>(LevelManager::CurrentBestClimbMaxHeight())) {
        m_EndlessBestLine->m_WorldObjToFollow = mountain->m_BestLine;
        m_EndlessBestLine->GetNode().SetActive(true);
    }
}

void Hud::HandleEventStartedClimbingMountain() {
    // The play time starts with the climbing and not with the level, so waiting at the bottom does
    // not make a death look less quick.
    m_startGameTimeStamp = Global::GetLocalTimeStamp();
    if (Attempt::Mode() == GameMode::Endless) {
        m_HeightReached->SetActive(true);
    } else {
        m_UIGroupStarPickupDisplays->SetActiveStateWithDefaultFade(true);
        m_LevelStarRating->SetInitialStarRating(Attempt::PickupsCollected());
    }
    GadgetIcon();
    if (Attempt::Mode() == GameMode::Limit) {
        // The group is activated before its timer is started, and the timer starts with the climb,
        // so time spent before it is not counted here.
        m_UIGroupLimitLevel->SetActiveState(true);
        m_UIGroupLimitLevel->GetComponent<UIGroup_LimitTimer>()->GameStart();
    }
}

void Hud::GadgetIcon() {
    const std::vector<Ref<UserGadget>> gadgets = P_GadgetManager::GetEquipedGadgetList();
    // An empty list is never passed on; the group is just hidden. Its state is set in both cases,
    // so icons from an earlier loadout do not stay on show.
    if (!gadgets.empty()) UIGroup_GadgetItemShow->ShowGadgetIcon(gadgets);
    UIGroup_GadgetItemShow->SetActiveState(!gadgets.empty());
}

void Hud::OnUpdate() {
    const bool isClimbing = LevelManager::instance->m_GameState == GameState::Normal;
    if (!m_GroupActive || !isClimbing || Attempt::Mode() != GameMode::Endless) return;
    // Where the climber is now, which falls with him; the end of the climb scores the best instead.
    m_CurrentHeight = EndlessModeManager::instance->m_CurrentHeight;
    m_Text_HeightReached->SetText(FormatNumber(m_CurrentHeight, "F0"));
}

void Hud::OnDisable() {
    UIGroup::OnDisable();
    // The sequences that would take these away have just ended.
    m_UIGroupEndlessModeNewStageReached->SetActiveState(false);
    m_UIGroupEndlessModeBeatBestHeight->SetActiveState(false);
}

void Hud::ButtonPause() {
    P_AnalyticsManager::ButtonClick("behavior.inGame.Pause");
    SetActiveState(false);
    UIRoot::ShowSubMenu<UIGamePause>();
}

// Only a call for help is reported to analytics, while its withdrawal just hides the button.
void Hud::OnEndlessNeedHelp(bool needsHelp) {
    if (!needsHelp) return m_UIGroupSOS->SetActiveState(false);
    P_AnalyticsManager::EndlessEventShowSOS(LevelManager::CurrentLevelId);
    m_UIGroupSOS->SetActiveStateWithDefaultFade(true);
}

void Hud::ButtonSOS() {
    m_UIGroupSOS->SetActiveState(false);
    LevelManager::instance->EndlessHelp();
    P_AnalyticsManager::EndlessEventClickSOS(LevelManager::CurrentLevelId);
}

void Hud::HandleEventPickupCollected(Ref<InGamePickup> pickup) {
    GetNode().SetActive(true);
    // A missing pickup counts as an ordinary one. In an endless climb with an event set, only
    // event items go on to update the display.
    const bool isEventItem = pickup && pickup->ItemType() == CollectItemType::EventItem;
    if (m_eventConfig && Attempt::Mode() == GameMode::Endless && !isEventItem) return;
    // The wait is run by UIRoot and not by a sequence of this component, so OnDisable's ending of
    // sequences does not cancel it. WhileAlive ties the callback to this object, which it captures
    // by pointer.
    UIRoot::CallAtNextFrame(WhileAlive(this, [this] { SinglePickupCollected(); }), Seconds(kPickupDelaySeconds));
}

void Hud::SinglePickupCollected() {
    if (Attempt::Mode() == GameMode::Endless) return ShowEndlessPickupCount();

    // The total is read when the delayed call runs, not at the pickup. If the first two pickups
    // come 0.1 seconds apart, both calls read 2: each sets the rating to 1 and adds the second
    // star, and the repeat changes nothing.
    const int collected = Attempt::PickupsCollected();
    m_LevelStarRating->SetInitialStarRating(collected - 1);  // two taken in one swing would leave a star out
    m_LevelStarRating->MakeStarAppear(collected, /*playAnimation=*/false, /*playSound=*/false);
}

void Hud::ShowEndlessPickupCount() {
    // With an event set, the number shown is of event items, which matches the filter in
    // HandleEventPickupCollected.
    const int count = m_eventConfig ? PickupManager::instance->m_NumEventItem : Attempt::PickupsCollected();
    m_UIGroupStarPickupDisplays->SetActiveStateWithFade(true, kCountFadeInSeconds);
    m_PickupCount->SetText(std::to_string(count));
    if (m_StarIconForEndlessStarCount) m_StarIconForEndlessStarCount->MakeEarnedStarAppear(false, false);

    constexpr auto kHideCount = "HideCount";
    // Each new count restarts the wait. If counts appear at 0 and 2 seconds, the fade-out starts
    // at 5.5 seconds; without the cancel, the first call would start it at 3.5.
    CancelCalls(kHideCount);
    CallAfter(kHideCount, kCountShownSeconds,
              [this] { m_UIGroupStarPickupDisplays->SetActiveStateWithFade(false, kCountFadeOutSeconds); });
}

void Hud::HandleEventAllPickupsCollected() {
    constexpr int kPulses = 4;
    Node& stars = m_LevelStarRating->GetNode();
    // After 1.5 seconds come four pulses of one second each: 0.2 up, 0.3 held, 0.2 down, 0.3 at
    // rest. Each pulse ends at scale 1, so the stars finish at their normal size.
    const TweenSequence cheer = TweenSequence(this).AppendPause(1.5f);
    for (int pulse = 0; pulse < kPulses; ++pulse) {
        cheer.Append(Tweens::Scale(stars, 1.2f, 0.2f)).AppendPause(0.3f);
        cheer.Append(Tweens::Scale(stars, 1, 0.2f)).AppendPause(0.3f);
    }
}

Sequence Hud::CR_ShowStageReachedEndless(int stageNum) {
    m_ParamEndlessModeNewStageReached->SetTermParameter(Constants::m_LOC_Param_StageNum, stageNum);
    m_UIGroupEndlessModeNewStageReached->SetActiveStateWithFade(true, kNoticeFadeSeconds);
    // The fade-in is not awaited and runs inside this wait, so of the 3 seconds about 2.5 are at
    // full strength.
    co_await Seconds(kStageNoticeSeconds);
    m_UIGroupEndlessModeNewStageReached->SetActiveStateWithFade(false, kNoticeFadeSeconds);
}

void Hud::HandleEventBeatPreviousHeight(int height) {
    // The line marks the old record, which has now been passed, so it goes before the notice
    // starts.
    m_EndlessBestLine->GetNode().SetActive(false);
    StartSequence(CR_BeatPreviousHeightNotice(height));
}

Sequence Hud::CR_BeatPreviousHeightNotice(int height) {
    struct Step {
        bool shown;
        float fadeSeconds;
        float waitSeconds;
    };
    // Waits count from the start of a fade, not from its end: the first step fades in for 0.5
    // seconds and holds for the remaining 0.3. Steps with equal times turn round as soon as the
    // fade is done. The last fade-out begins after 3.2 seconds, and the table must end with a
    // hidden step or the notice would stay.
    static constexpr Step kFlashes[] = {{true, 0.5f, 0.8f},  {false, 0.3f, 0.3f}, {true, 0.3f, 0.3f},
                                        {false, 0.3f, 0.3f}, {true, 0.3f, 1.5f},  {false, 0.5f, 0}};

    m_UIGroupEndlessModeBeatBestHeight->SetActiveStateWithScale(true);
    m_TextEndlessModeBeatBestHeight->SetText(fmt::format("{}\n{}{}",
                                                         ScriptLocalization::EndlessMode_BeatPreviousBestHeight(),
                                                         height, ScriptLocalization::Hud_Metres()));
    for (const Step& step : kFlashes) {
        m_UIGroupEndlessModeBeatBestHeight->SetActiveStateWithFade(step.shown, step.fadeSeconds);
        co_await Seconds(step.waitSeconds);
    }
}

void Hud::HandleEventEndScreenReached() {
    SetActiveState(false);
    UIRoot::ShowSubMenu<UIGameOver>(UIGameOverState::Finish);
    // Reading and clearing the flag together means one given gadget is reported once, as a success
    // here or as a failure in HandleEventPlayerKilled.
    if (std::exchange(getPushedGadgetToUse, false)) ReportGadgetOffer("PushedGadgetSuccess");
}

void Hud::HandleEventPlayerKilled(CauseOfDeath cause) {
    // A death by SOS goes straight to the end of the attempt, with neither a gadget nor a recovery
    // offered.
    if (cause == CauseOfDeath::SOS) return EndAttempt();

    if (std::exchange(getPushedGadgetToUse, false)) ReportGadgetOffer("PushedGadgetFail");
    // This must come before the two offers below, since both compare it with their limits.
    m_playTimeOnDeath = Global::GetLocalTimeStamp() - m_startGameTimeStamp;
    if (OfferGadgetAfterQuickDeath()) return;
    if (OffersRecovery(cause)) return UIRoot::ShowSubMenu<FailMenu>();
    FailMenu::CheckShowBestShare([this] { EndAttempt(); });
}

// Returns true once the message box is open, and the caller must then open nothing else. No gadget
// is looked up until the tutorial is complete. The time limit is strict: with a limit of 10, a
// climb of 9 seconds gets the offer and one of 10 does not.
bool Hud::OfferGadgetAfterQuickDeath() {
    const GadgetConfigItem* gadget = TutorialManager::IsAllCompleted() ? P_GadgetManager::GetQuickDeathPush() : nullptr;
    if (!gadget || LiveOpsManager::DeathGadgetPushTime() <= static_cast<float>(m_playTimeOnDeath)) return false;

    // The gadget type is copied into the callback, which runs after this method has returned. The
    // gadget is set before the restart, and the flag then marks the new climb, so that its end can
    // be reported.
    const auto retryWithGadget = [this, type = gadget->gadgetType] {
        P_GadgetManager::SetPushedGadget(type);
        LevelManager::instance->ReStartLevel();
        getPushedGadgetToUse = true;
    };
    ReportGadgetOffer("PushedGadget");
    UIRoot::ShowSubMenu<UIMessageBox>(UIMessageBox::MessageParam{
        .type = UIMessageBox::MessageType::FreeGadget,
        .objectId = gadget->id,
        .tip = Global::Translate("Miss_Gadget4"),
        .button1Callback = WhileAlive(this, retryWithGadget),
        .closeCallback = ShowFailure,
    });
    return true;
}

bool Hud::OffersRecovery(CauseOfDeath cause) const {
    // With a limit of 5, a climb must have lasted at least 6 whole seconds. AllowRecoveryOption
    // comes before the check for a timeout, so its refusals are logged for that cause too.
    // FailMenu asks it again on opening and goes on to the end screen if the answer has changed.
    return m_playTimeOnDeath > LiveOpsManager::QuickDeathSkipResurrect() && FailMenu::AllowRecoveryOption() &&
           cause != CauseOfDeath::TimeOut;
}

void Hud::EndAttempt() {
    if (!Attempt::EndsWithChest()) return UIRoot::ShowSubMenu<UIGameOver>(Attempt::StateAfterDeath());
    // The chest is a local value, so its list can be moved out; the coin count is a separate
    // member and is still intact.
    GadgetPanelParam chest = Attempt::EndlessChest();
    ShowUIGetGadget(std::move(chest.gadgetList), chest.coinCount);
}

void Hud::ShowUIGetGadget(std::vector<ChestRewardConfig> gadgetList, int coinNum) {
    UIRoot::ShowSubMenu<UIGetGadget>(GadgetPanelParam{GadgetPanelType::Game, std::move(gadgetList), coinNum});
    // The display hides itself here, and when the chest is done OnGetGadgetComplete opens the
    // game-over screen.
    SetActiveState(false);
}

// Being static, it can be handed to the message box as a plain callback that does not depend on
// this object being alive.
void Hud::ShowFailure() {
    UIRoot::ShowSubMenu<UIGameOver>(UIGameOverState::Fail);
}

}  // namespace torvane
