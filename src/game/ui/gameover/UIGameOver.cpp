/*
 * Settles an attempt that has just ended and walks the player from the result to the next screen.
 * InitSubMenu picks the view for the game mode and opens the screen; after a short wait
 * LevelEndFun records the outcome, either as a failure or as a success whose rewards the view then
 * plays out. The view reports back through two callbacks, one that moves the coin counter and one
 * that brings up the buttons. The coins themselves are added to the saved game by the view, so the
 * counter here is display only. Each way out first finishes the running reward sequence.
 */
#include "game/ui/gameover/UIGameOver.h"

#include "engine/platform/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/core/util/PoolManager.h"
#include "game/core/util/Util.h"
#include "game/devtools/DebugHud.h"
#include "game/liveops/LiveOpsManager.h"
#include "game/liveops/chests/ChestRewardManager.h"
#include "game/liveops/chests/NextPanelType.h"
#include "game/menus/bars/UIUserCoins.h"
#include "game/missions/ActionType.h"
#include "game/missions/P_MissionManager.h"
#include "game/missions/UserMissionItem.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/services/sdk/P_PelqoSDKManager.h"
#include "game/services/share/P_ShareContentManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/gameover/LevelEndReports.h"
#include "game/ui/gameover/UILevelEndEndless.h"
#include "game/ui/gameover/UILevelEndFail.h"
#include "game/ui/gameover/UILevelEndNormal.h"
#include "game/ui/level/Attempt.h"
#include "game/ui/notices/UIMessageBox.h"
#include "game/ui/widgets/AnimCoinTag.h"
#include "game/world/pickups/Pickup.h"

namespace torvane {

// Named only as a template argument in ShopButton, so a declaration is enough here.
class UICollectionScreen;

namespace {

constexpr float kFadeInSeconds = 0.26f;
// Slightly longer than the fade-in, so the outcome is settled once the screen has finished
// appearing.
constexpr float kOpeningSeconds = 0.3f;
constexpr float kButtonsFadeSeconds = 0.5f;
constexpr float kDistantHelicopterVolume = 0.02f;
constexpr int kFewestBoxDraws = 2;
constexpr int kMostBoxDraws = 5;

// The counter's time grows with the reward: 60 coins take 30 frames.
constexpr int kCoinsCountedPerFrame = 2;
constexpr int kCoinTagPoolSize = 20;
constexpr int kCoinsPerTag = 5;
constexpr float kTagIntervalSeconds = 0.02f;
constexpr float kTagScatter = 50;
constexpr float kTagBurstSeconds = 0.1f;
constexpr float kTagFlightSeconds = 0.9f;
// Tags leave 0.02 seconds apart, so without this gap every launch and landing would start a sound
// of its own.
constexpr float kCoinSoundGapSeconds = 0.1f;
constexpr float kCoinSoundSeconds = 1;

// The first picture is for Simplified Chinese and the second for every other language. The list
// therefore needs two entries, as at() throws on a shorter one.
void ShareBestHeight(int metres) {
    const std::vector<std::string>& pictures = P_ShareContentManager::Instance->highScoreTexturesNames;
    const std::string& picture = pictures.at(P_GameManager::instance->m_LanguageCode == "zh-CN" ? 0 : 1);
    P_PelqoSDKManager::GetInstance().PelqoShare(FormatText(Global::Translate("GamePause_BestHeightClimbed"), metres),
                                                Application::DataFolder() / picture);
}

}  // namespace

REGISTER_COMPONENT(UIGameOver);

// The quoted names are plain strings that the compiler does not compare with the members, so
// renaming a member means looking at its line here as well.
void UIGameOver::Describe(Type<UIGameOver>& type) {
    type.Extends<UIGroupSubMenu>();
    type.Required("m_levelend_normal", &UIGameOver::m_levelend_normal);
    type.Required("m_levelend_endless", &UIGameOver::m_levelend_endless);
    type.Required("m_levelend_limit", &UIGameOver::m_levelend_limit);
    type.Required("m_levelFail", &UIGameOver::m_levelFail);
    type.Required("m_controlGroup_Normal", &UIGameOver::m_controlGroup_Normal);
    type.Required("m_controlGroup_Endless", &UIGameOver::m_controlGroup_Endless);
    type.Required("m_controlGroup_Fail", &UIGameOver::m_controlGroup_Fail);
    type.Required("m_skipGroup", &UIGameOver::m_skipGroup);
    type.Required("m_GameOverBg", &UIGameOver::m_GameOverBg);
    type.Required("m_userCoins", &UIGameOver::m_userCoins);
    type.Required("m_AnimCoinTag", &UIGameOver::m_AnimCoinTag);
    type.Required("m_CoinAnimEnd", &UIGameOver::m_CoinAnimEnd);
    type.State("m_state", &UIGameOver::m_state);
    type.State("m_NumCreditsEarnedThisLevel", &UIGameOver::m_NumCreditsEarnedThisLevel);
    type.State("m_displayCoins", &UIGameOver::m_displayCoins);
    type.Operation("ReturnToStartScene", &UIGameOver::ReturnToStartScene);
    type.Operation("MapButton", &UIGameOver::MapButton);
    type.Operation("ShopButton", &UIGameOver::ShopButton);
    type.Operation("RestartLevel", &UIGameOver::RestartLevel);
    type.Operation("StopUIFlow", &UIGameOver::StopUIFlow);
}

// Both subscriptions lead back into the flow: one resumes an ending that waited for the reward
// box, the other opens the screen without InitSubMenu.
void UIGameOver::OnCreate() {
    UIGroupSubMenu::OnCreate();
    GlobalEvents::OnShowNext.Subscribe(this, &UIGameOver::showLimitPanel);
    DebugHud::OnSkipToEndScreen.Subscribe(this, &UIGameOver::HandleEventEndScreenSkippedTo);
    PoolManager::InitPool(m_AnimCoinTag, kCoinTagPoolSize, kCoinTagPoolSize);
}

void UIGameOver::OnDestroy() {
    if (m_levelend) m_levelend->Dispose();
}

// Starts the whole ending over on each call, which is how StartNormalByPurchased turns a shown
// result into a finished one. Without game data it stops before a view is chosen, which is why
// other methods check m_levelend before using it.
void UIGameOver::InitSubMenu(const std::any& param) {
    // The pointer form of any_cast gives null for an empty or differently typed parameter instead
    // of throwing, and the attempt then counts as failed.
    const auto* state = std::any_cast<UIGameOverState>(&param);
    m_state = state ? *state : UIGameOverState::Fail;
    m_gameMode = Attempt::Mode();

    m_gameData = Global::GameData();
    if (!m_gameData) return Log::Error("---> User GameData is Null");
    m_currentLevelData = FindLevelRecord();
    ShowBalance();

    m_levelend = ViewFor(m_gameMode);
    m_levelend->m_gameMode = m_gameMode;
    // Open hides the view again through Reset; StartRewards shows it when there is something to
    // fill it with.
    m_levelend->SetActive(true);  // so that it has been created by the time it is filled in
    Open();
}

// Hides the success views of every mode, not just the current one, so nothing from an earlier
// attempt stays on screen. It does not stop a reward sequence, so callers that leave the screen
// run StopUIFlow first.
void UIGameOver::Reset() {
    if (m_levelend) m_levelend->Reset();
    m_NumCreditsEarnedThisLevel = 0;
    for (const GameMode mode : EnumValues<GameMode>()) ViewFor(mode)->SetActive(false);
    m_levelFail->SetActive(false);
}

Ref<UILevelEndBase> UIGameOver::ViewFor(GameMode mode) const {
    if (mode == GameMode::Normal) return m_levelend_normal;
    if (mode == GameMode::Endless) return m_levelend_endless;
    return m_levelend_limit;
}

// Gives callers a record to write to even when the level is not in the table.
Ref<LevelData> UIGameOver::FindLevelRecord() {
    if (const Ref<LevelData> record = m_gameData->GetLevelData(Util::GetCurrentSceneId())) return record;

    Log::Warning(
        "Not saving stats for level as it doesn't exist in the level list. Not in editor so this is very bad!!");
    m_UnlistedLevelData = std::make_shared<LevelData>();
    m_UnlistedLevelData->SetDefaultSaveData();
    return *m_UnlistedLevelData;
}

// Clearing the flag first lets LevelEndFun record once more. Everything a previous ending showed
// is then put away before the new opening starts.
void UIGameOver::Open() {
    m_HasRecordedOutcome = false;
    Reset();
    SetActiveStateWithFade(true, kFadeInSeconds);
    for (const Ref<UIGroup>& row : {m_controlGroup_Normal, m_controlGroup_Endless, m_controlGroup_Fail})
        row->SetActiveState(false);
    m_skipGroup->SetActive(false);
    // An opening that is still waiting would otherwise go on beside the new one, and both would
    // reach LevelEndFun.
    m_Opening.Stop();
    m_Opening = StartSequence(CR_Open());
}

// A time-limit level finished for the first time shows its reward box before the result. In that
// case LevelEndFun is not called here but from showLimitPanel, once OnShowNext names the
// time-limit panel. A repeat finish or a failure goes straight to the result.
Sequence UIGameOver::CR_Open() {
    co_await Seconds(kOpeningSeconds);
    m_currentLevelData = FindLevelRecord();
    if (m_gameMode == GameMode::Limit && m_state == UIGameOverState::Finish && !m_currentLevelData->IsCompleted()) {
        LimitLevelBox();
    } else {
        LevelEndFun();
    }
}

void UIGameOver::LimitLevelBox() {
    // The box is shown without the result's background; LevelEndFun turns it on again.
    m_GameOverBg->SetActive(false);
    const auto draws = ChestRewardManager::GetChestRewardRange(ChestType::SecretBox, kFewestBoxDraws, kMostBoxDraws);
    UIRoot::ShowSubMenu<UIGetGadget>(GadgetPanelParam::FromRewards(GadgetPanelType::LimitLevel, draws));
}

// OnShowNext also carries other panel types, and those must not end the attempt.
void UIGameOver::showLimitPanel(NextPanelType next) {
    if (next == NextPanelType::LimitLevel) LevelEndFun();
}

void UIGameOver::HandleEventEndScreenSkippedTo() {
    Log::Info("----------------------- HandleEventEndScreenSkippedTo --------------------------");
    SoundManager::Instance().StopAllEvents(false);
    GlobalEvents::OnPlayerReachEndMark.Raise();
    Open();
}

// Records the outcome once per Open. The event that leads here from the reward box may be raised
// again, and a second pass would count the completion and pay the rewards twice.
void UIGameOver::LevelEndFun() {
    if (std::exchange(m_HasRecordedOutcome, true)) return;

    // The time-limit view never says that it is done, so its buttons come at once.
    const bool isTimed = m_gameMode == GameMode::Limit;
    m_GameOverBg->SetActive(true);
    m_skipGroup->SetActive(!isTimed);
    m_controlGroup_Normal->SetActiveState(isTimed);

    // An endless climb has no failure: even with the state Fail it takes the success path, since
    // its height and coins still count.
    if (m_gameMode != GameMode::Endless && m_state == UIGameOverState::Fail) {
        EndInFailure();
    } else {
        EndInSuccess();
        P_GameManager::instance->SaveAllDataRequest();
    }
    if (!isTimed) P_AnalyticsManager::TDChallengeMissionEnd("UnFinished");
}

// Shows the failure view and picks the row of buttons. A level completed earlier gets the endless
// row, a normal level not yet completed gets the fail row, and a time-limit level not yet
// completed keeps the normal row that LevelEndFun switched on.
void UIGameOver::EndInFailure() {
    for (const Ref<UserMissionItem>& mission : P_MissionManager::GetCurrentChallengeMissions())
        mission->CleanUncompletedValue(true);

    m_levelFail->m_gameMode = m_gameMode;
    m_levelFail->m_gameState = m_currentLevelData->m_Status;
    m_levelFail->m_uiGameOver = this;
    m_levelFail->Init();
    m_levelFail->SetActive(true);

    // Nothing is being paid out after a failure, so there is nothing to skip. With this group off,
    // StartCoinAnim also does nothing.
    m_skipGroup->SetActive(false);
    if (m_currentLevelData->IsCompleted()) {
        m_controlGroup_Normal->SetActiveState(false);  // the rows share one place
        m_controlGroup_Endless->SetActiveStateWithFade(true, kButtonsFadeSeconds);
    } else if (m_gameMode != GameMode::Limit) {
        m_controlGroup_Fail->SetActiveStateWithFade(true, kButtonsFadeSeconds);
    }
    GlobalEvents::OnLevelFailed.Raise();
    LevelEndReports::Failed(*m_currentLevelData);
}

void UIGameOver::EndInSuccess() {
    const bool isEndless = m_gameMode == GameMode::Endless;
    // Read before RecordCompletion changes the status to completed. Otherwise the view could not
    // tell a first completion from a repeat.
    const LevelStatus statusBefore = isEndless ? LevelStatus::Playable : m_currentLevelData->m_Status;
    if (isEndless) {
        EndEndlessClimb();
    } else {
        RecordCompletion();
    }
    // An endless climb raises this as well, after its own OnEndlessLevelFinished.
    GlobalEvents::OnLevelFinished.Raise();

    if (m_currentLevelData) {
        RecordPickupsAndCounters();
    } else {
        Log::Info("<color=red>===> m_currentLevelData is NULL !!!!!</color>");
    }
    StartRewards(statusBefore);
}

// Reports the climb under one of two analytics events, depending on whether a recovery had been
// used. The sound's handle is kept so that later steps can stop it.
void UIGameOver::EndEndlessClimb() {
    if (LevelManager::instance->m_RecoveryUsedLastTimePlayerReset) {
        P_AnalyticsManager::EndlessEventDeadWithAds(m_currentLevelData->m_LevelId);
    } else {
        P_AnalyticsManager::EndlessEventDeadWithOutAds(m_currentLevelData->m_LevelId);
    }
    m_failSound = SoundManager::Instance().PlayEvent(SFXLib::FX::LevelFailed, GetNode());
    LevelEndReports::EndlessEnded(*m_currentLevelData);
    GlobalEvents::OnEndlessLevelFinished.Raise();
}

void UIGameOver::RecordCompletion() {
    LevelData& level = *m_currentLevelData;
    // A first completion raises both CompleteNewLevel and CompleteLevel, a repeat only the latter.
    // The status must change inside this branch, as it is what keeps the next completion from
    // counting as new.
    if (!level.IsCompleted()) {
        level.m_Status = LevelStatus::Completed;
        m_gameData->m_LastPlayedLevelIsFirstPlay = true;
        GlobalEvents::OnActionEvent.Raise(ActionType::CompleteNewLevel, 1);
    }
    GlobalEvents::OnActionEvent.Raise(ActionType::CompleteLevel, 1);
    ++level.m_NumTimesCompletedLevel;
    SoundManager::Instance().PlayEvent(SFXLib::Music::FinishLevel, GetNode());
    SoundManager::Instance().PlayEvent(SFXLib::FX::HeliFlying, GetNode(), kDistantHelicopterVolume);

    // The count has already been raised, so 1 means that this was the first completion.
    if (level.m_NumTimesCompletedLevel <= 1) {
        if (m_gameMode == GameMode::Normal) P_AnalyticsManager::TDLevelFirstPssed(level.m_LevelId);
        P_AnalyticsManager::LevelProgress(level.m_LevelName);
    }
    if (m_gameMode == GameMode::Limit) {
        const int seconds = FloorToInt(LevelManager::instance->GetTimeBeenPlayingLevel());
        P_AnalyticsManager::CompleteLimiteLevelWithPlayTime(level.m_LevelId, LevelEndReports::TimeLimitBand(seconds));
    }
}

// Adds only what this attempt improved on. With 1 pickup on record and 3 collected now, the
// permanent total grows by 2. With 2 on record and 2 now, both the total and the slots stay as
// they are. An endless climb has no slots to fill.
void UIGameOver::RecordPickupsAndCounters() {
    LevelData& level = *m_currentLevelData;
    const bool hasSlots = m_gameMode != GameMode::Endless;
    // Must be read before the slots are rewritten below, or the difference would be lost.
    const int earlierPickups = level.GetNumPickupsCollected();
    const int newPickups = Attempt::PickupsCollected() - earlierPickups;
    if (hasSlots && newPickups > 0) {
        m_gameData->m_NumPermanentPickupsCollected += newPickups;
        int slot = 0;
        // The slot number moves on for an empty entry too, which is stored as not collected, so
        // later pickups keep their own slots.
        for (const Ref<Pickup>& pickup : Attempt::Pickups())
            level.SetPickupCollected(slot++, pickup && pickup->m_PickupState == PickupState::Collected);
    }
    RecordRecoveries();

    LevelEndReports::Achievements();
    if (hasSlots) LevelEndReports::Completed(level, earlierPickups, newPickups);
    P_AnalyticsManager::LevelCompelete(level.m_LevelId);
}

// Adds just the part of the level's running counts that is not saved yet. If 1 offer was recorded
// earlier and the count is now 3, the total grows by 2 and 3 is remembered; ending again at 3 adds
// nothing.
void UIGameOver::RecordRecoveries() {
    const int offered = LevelManager::instance->m_NumRecoveriesOfferedThisLevel;
    const int taken = LevelManager::instance->m_NumRecoveriesTakenThisLevel;
    m_gameData->m_NumRecoveriesOfferedEver += offered - std::exchange(m_RecoveriesOfferedRecorded, offered);
    m_gameData->m_NumRecoveriesTakenEver += taken - std::exchange(m_RecoveriesTakenRecorded, taken);
}

// Everything the view reads or calls has to be set before StartTotalBalance, which starts the
// sequence that uses it. Both callbacks capture this screen as a bare pointer, hence WhileAlive
// around them.
void UIGameOver::StartRewards(LevelStatus statusBefore) {
    SoundManager::Instance().StopEvent(m_failSound, true);
    m_levelend->m_gameState = statusBefore;
    m_levelend->Init();
    m_levelend->m_uiGameOver = this;
    m_levelend->onGetRewards = WhileAlive(this, [this](int count) { OnGetRewards(count); });
    m_levelend->onBalanceOver = WhileAlive(this, [this] { OnBalanceOver(); });
    m_levelend->StartTotalBalance();
}

void UIGameOver::OnBalanceOver() {
    // Takes the final figure from the saved game, so coins that were added without a call to
    // OnGetRewards, such as an event's, show up here as well.
    ShowBalance();
    const Ref<UIGroup> buttons = m_gameMode == GameMode::Endless ? m_controlGroup_Endless : m_controlGroup_Normal;
    buttons->SetActiveStateWithFade(true, kButtonsFadeSeconds);
    m_skipGroup->SetActive(false);
    GlobalEvents::OnBannersOver.Raise();
    CheckShowBestShare();
}

// By now the endless view has stored the new height as the best, so the value captured for the
// button is the one just reached.
void UIGameOver::CheckShowBestShare() {
    if (m_gameMode != GameMode::Endless || !m_levelend_endless->isNewRecord || !LiveOpsManager::ShareSwitch()) return;
    UIRoot::ShowSubMenu<UIMessageBox>(UIMessageBox::MessageParam{
        .type = UIMessageBox::MessageType::ShareContent,
        .button1 = Global::Translate("Endless_HighScore_Share"),
        .button1Callback = [best = LevelManager::CurrentBestClimbMaxHeight()] { ShareBestHeight(best); },
    });
}

// Snaps the counter to the saved balance. The running count is stopped first, or it would go on
// writing to the same number.
void UIGameOver::ShowBalance() {
    m_Counting.Stop();
    m_displayCoins = m_targetDisplayCoins = m_gameData->m_NumCredits;
    m_userCoins->SetCoin(m_displayCoins);
}

// Moves only the target; the saved balance was changed by the view. Counting restarts from the
// number on display, so with 104 shown on the way to 110, a further 20 simply makes it run on to
// 130.
void UIGameOver::OnGetRewards(int count) {
    m_NumCreditsEarnedThisLevel += count;
    m_targetDisplayCoins += count;
    if (count > 0) PlayCoinSound();
    m_Counting.Stop();
    m_Counting = StartSequence(CR_CountCoins());
}

Sequence UIGameOver::CR_CountCoins() {
    while (m_displayCoins != m_targetDisplayCoins) {
        // The clamp works in both directions and never overshoots: from 100 to 105 the counter
        // shows 102, 104 and 105.
        m_displayCoins += Clamp(m_targetDisplayCoins - m_displayCoins, -kCoinsCountedPerFrame, kCoinsCountedPerFrame);
        m_userCoins->SetCoin(m_displayCoins);
        co_await NextFrame();
    }
}

void UIGameOver::StartCoinAnim(int rewards, Ref<RectTransform> start) {
    // The skip group is active just while rewards are playing, so it serves as the test for that.
    // It stays off for a time-limit level, where no coins fly.
    if (rewards <= 0 || !m_skipGroup->IsActiveSelf()) return;
    StartSequence(CR_FlyCoins(rewards, GetNode().PointToLocal(start->WorldCenter())));
}

Sequence UIGameOver::CR_FlyCoins(int rewards, Vec3 from) {
    PlayCoinSound();
    // A remainder still gets a tag: 12 coins send three, with 12, 7 and 2 left before each.
    for (; rewards > 0; rewards -= kCoinsPerTag) {
        FlyCoin(from);
        co_await Seconds(kTagIntervalSeconds);
    }
}

void UIGameOver::FlyCoin(const Vec3& from) {
    Ref<AnimCoinTag> tag = PoolManager::GetPoolObject(m_AnimCoinTag, GetNode());
    // Without a tag this coin is just not drawn. The payout does not depend on the animation.
    if (!tag) return;
    // A tag from the pool may have been used before, so its scale and position are set anew.
    tag->GetNode().SetLocalScale(Vec3(1));
    tag->GetNode().SetLocalPosition(from);

    const Vec3 scatter{m_Scatter.Range(-kTagScatter, kTagScatter), m_Scatter.Range(-kTagScatter, kTagScatter),
                       -kTagScatter};
    const Vec3 counter = GetNode().PointToLocal(m_CoinAnimEnd->WorldCenter());
    const auto arrive = [this, tag] {
        // A captured value is const inside this lambda, so a copy is what goes back to the pool.
        Ref<AnimCoinTag> spent = tag;
        PlayCoinSound();
        PoolManager::RepoolObject(m_AnimCoinTag, spent);
    };
    tag->StartAnimRand(from + scatter, kTagBurstSeconds, counter, kTagFlightSeconds, WhileAlive(this, arrive));
}

// Drops a request that comes within the gap after the last sound. It uses real time, so a changed
// time scale does not affect the spacing.
void UIGameOver::PlayCoinSound() {
    if (Clock::RealTime() - m_TimePlaySound <= kCoinSoundGapSeconds) return;
    m_TimePlaySound = Clock::RealTime();
    const SoundHandle sound = SoundManager::Instance().PlayEvent(SFXLib::FX::AwardCoins, GetNode());
    // The callback captures only the handle, so it does not need this screen to be there a second
    // later.
    UIRoot::CallAtNextFrame([sound] { SoundManager::Instance().StopEvent(sound, true); },
                            RealSeconds(kCoinSoundSeconds));
}

// Also called by the ways out, so it must cope with a screen that never got a view.
void UIGameOver::StopUIFlow() {
    if (!m_levelend) return;
    P_AnalyticsManager::ButtonClick("behavior.settlement.Skip");
    m_levelend->CancelBalance();
}

// The reward sequence is finished before the exit is announced, so coins that it had yet to add
// are in the saved game by then.
void UIGameOver::ReturnToStartScene() {
    P_AnalyticsManager::ButtonClick("behavior.settlement.Next");
    P_MissionManager::RefreshList();
    StopUIFlow();
    CurrentCanvasGroup()->SetInteractable(false);  // it stays up while the loading screen comes in
    LevelManager::instance->ReturnToDefaultTimeScale();
    if (m_levelend) m_levelend->BeforeReturnToStartScene();
    m_NumCreditsEarnedThisLevel = 0;
    GlobalEvents::OnLevelExitFromCompletion.Raise();
    SoundManager::Instance().StopEvent(m_failSound, false);
}

void UIGameOver::MapButton() {
    P_AnalyticsManager::ButtonClick("behavior.settlement.Map");
    std::string zoneId = LevelManager::instance->m_LevelConfig->zoneId;
    // A level whose config names no zone leads to the last zone that can be played.
    if (zoneId.empty() || zoneId == kNoId) zoneId = m_gameData->GetLastPlayableZoneData()->m_ZoneId;
    // Set before ReturnToStartScene, so the target is in place when the exit event is raised.
    UIRoot::SetStartSceneJumpTo(std::string(), std::move(zoneId));
    ReturnToStartScene();
    GlobalEvents::OnMenuClose.Raise();
}

void UIGameOver::ShopButton() {
    ReturnToStartScene();
    UIRoot::ShowSubMenu<UICollectionScreen>();
}

void UIGameOver::RestartLevel() {
    P_AnalyticsManager::ButtonClick("behavior.settlement.Retry");
    P_MissionManager::RefreshList();
    StopUIFlow();
    // Comes after StopUIFlow, since finishing the sequence can bring up buttons and coins that
    // this then clears. The screen closes before the level starts again.
    Reset();
    LevelManager::instance->ReturnToDefaultTimeScale();
    ButtonClose();
    Log::Info("End screen not showing interstitial on restarting since it wasn't requested");
    LevelManager::instance->ReStartLevel();
    SoundManager::Instance().StopEvent(m_failSound, false);
}

}  // namespace torvane
