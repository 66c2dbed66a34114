/*
 * On opening, the screen either starts a countdown with its offer or, if recovery is refused,
 * passes on to the end of the attempt within the frame. An accepted offer leads to Recover, which
 * restarts the level. A skipped or expired countdown, or an advert not watched, leads to
 * ButtonClose, which opens the chest or the game-over screen. The sequences and the buttons share
 * m_Seconds and the two flags, and m_AwaitsAdvert blocks the other ways out while an advert is
 * pending.
 */
#include "game/ui/level/FailMenu.h"

#include "engine/ui/text/Text.h"
#include "game/core/GlobalEvents.h"
#include "game/core/level/LevelManager.h"
#include "game/liveops/LiveOpsManager.h"
#include "game/liveops/timers/P_TimerManager.h"
#include "game/missions/P_MissionManager.h"
#include "game/presentation/camera/CameraManager.h"
#include "game/services/ads/P_AdManager.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/services/sdk/P_PelqoSDKManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/level/Attempt.h"

namespace torvane {

class UIGameOver;

namespace {

constexpr float kTickSeconds = 1;
constexpr float kHurriedTickSeconds = 0.5f;

bool Refuse(std::string_view reason) {
    Log::Info("{}", reason);
    return false;
}

}  // namespace

REGISTER_COMPONENT(FailMenu);

void FailMenu::Describe(Type<FailMenu>& type) {
    type.Extends<UIGroupSubMenu>();
    type.Required("m_contentNode", &FailMenu::m_contentNode);
    type.Required("m_UIGroupRecoveryCountdown", &FailMenu::m_UIGroupRecoveryCountdown);
    type.Required("m_TextRecoveryCountdown", &FailMenu::m_TextRecoveryCountdown);
    type.Required("m_UIGroupRecoveryButton", &FailMenu::m_UIGroupRecoveryButton);
    type.Required("m_BuyRecoveryGroup", &FailMenu::m_BuyRecoveryGroup);
    type.Required("m_TextAlmostReachedTop", &FailMenu::m_TextAlmostReachedTop);
    type.Required("m_heightNode", &FailMenu::m_heightNode);
    type.Required("m_Text_HeightClimbed", &FailMenu::m_Text_HeightClimbed);
    type.Required("m_Text_HeightClimbedBest", &FailMenu::m_Text_HeightClimbedBest);
    type.Required("m_newRecordNode", &FailMenu::m_newRecordNode);
    type.State("m_Seconds", &FailMenu::m_Seconds);
    type.Operation("Resurrect", &FailMenu::Resurrect);
    type.Operation("Buy", &FailMenu::Buy);
    type.Operation("Button_FastCountdown", &FailMenu::Button_FastCountdown);
    type.Operation("Button_SkipCountdown", &FailMenu::Button_SkipCountdown);
}

bool FailMenu::AllowRecoveryOption() {
    const LevelManager& level = *LevelManager::instance;
    if (!LiveOpsManager::AdResurrectSwitch()) return Refuse("AllowRecoveryOption --> AdResurrectSwitch is OFF.");
    if (level.m_RecoveryUsedLastTimePlayerReset) return Refuse("AllowRecoveryOption --> Has Recovered.");
    if (P_TimerManager::IsTimerRunning(TimerType::Resurrect))
        return Refuse("AllowRecoveryOption --> Ad Resurrect is On CD.");

    // These three checks only write to the log; none of them changes the answer.
    if (!TutorialManager::IsAllCompleted()) Log::Info("AllowRecoveryOption --> Tutorial is not Completed.");
    if (P_AdManager::instance && P_AdManager::instance->m_GameRunningOnSupportedMobilePlatform)
        Log::Info("AllowRecoveryOption --> Game Running On Supported Mobile Platform.");
    if (P_PelqoSDKManager::GetInstance().HasAdVideo()) Log::Info("AllowRecoveryOption --> Has Ad Video.");

    if (!P_AdManager::AreRewardedAdsAvailable())
        return Refuse("AllowRecoveryOption --> RewardedAds are not Available.");
    if (level.m_didAdResurrected) return Refuse("You have already resurrected in this level !!!");
    return true;
}

void FailMenu::CheckShowBestShare(const std::function<void()>& finalStep) {
    if (finalStep) finalStep();
}

void FailMenu::OnCreate() {
    UIGroupSubMenu::OnCreate();
    m_contentNode->SetActive(false);
    GlobalEvents::OnGetGadgetComplete.Subscribe(this, &FailMenu::OnGetGadgetComplete);
}

void FailMenu::InitSubMenu(const std::any&) {
    m_BuyRecoveryGroup->SetActive(true);
    if (AllowRecoveryOption()) {
        OfferRecovery();
    } else {
        JumpToGameOver();
    }
    // After a refusal, the sequence started above waits for the end of the frame before it closes
    // the screen, so the effect is switched on here first and ButtonClose then switches it off.
    DesaturationDeathEffect(true);
}

void FailMenu::OfferRecovery() {
    const bool isEndless = Attempt::Mode() == GameMode::Endless;
    m_contentNode->SetActive(true);
    m_heightNode->SetActive(isEndless);
    m_TextAlmostReachedTop->SetActive(!isEndless);
    if (isEndless) {
        const int best = LevelManager::CurrentBestClimbMaxHeight();
        // The mark needs an earlier record of at least 1 metre and a climb strictly above it. With
        // a best of 0, a climb of 40 gets no mark; with a best of 40, a climb of 41 does and one
        // of 40 does not.
        Attempt::ShowHeight(*m_Text_HeightClimbed, *m_Text_HeightClimbedBest, *m_newRecordNode,
                            best >= 1 && Attempt::HeightReached() > best);
    }
    StartSequence(CR_RecoveryCountdown());
}

Sequence FailMenu::CR_RecoveryCountdown() {
    Log::Info("---- Starting recovery countdown ----");
    ++LevelManager::instance->m_NumRecoveriesOfferedThisLevel;
    m_Seconds = LevelManager::instance->m_SecondsToAllowPressRecoveryButton;
    m_buttonCountdown = false;

    // Zero is shown too, so a start of 3 shows 3, 2, 1, 0 and lasts four seconds if nobody hurries
    // it. A hurried number is already on show when the loop comes round, so that pass only waits
    // the shorter time. The current wait is not cut short by the press.
    while (m_Seconds >= 0) {
        const bool hurried = std::exchange(m_buttonCountdown, false);
        if (!hurried) FastCountDown();
        co_await RealSeconds(hurried ? kHurriedTickSeconds : kTickSeconds);
    }
    Button_SkipCountdown();
}

void FailMenu::FastCountDown() {
    m_TextRecoveryCountdown->SetText(std::to_string(m_Seconds--));
    m_UIGroupRecoveryCountdown->SetActiveStateWithScale(true);
    m_UIGroupRecoveryButton->SetActiveStateWithScale(true);
    P_AnalyticsManager::VideoADShow(AnalyticeVideoType::Resurrected);
}

void FailMenu::Button_FastCountdown() {
    // Zero is left to the loop: a press that showed it would bring m_Seconds to -1 and end the
    // count without zero's own tick.
    if (m_Seconds <= 0 || m_AwaitsAdvert) return;
    FastCountDown();
    m_buttonCountdown = true;
}

void FailMenu::Resurrect() {
    // The exchange lets one tap through and ignores further ones until the advert has answered.
    // The flag goes up before the request, so that even an immediate answer finds it set and
    // clears it.
    if (std::exchange(m_AwaitsAdvert, true)) return;
    StopAllSequences();
    P_AnalyticsManager::CustomEvent("AdsForRevival");
    P_AdManager::AttemptToPlayAd(WhileAlive(this, [this](AdResult result) { DelegateAdFinished(result); }),
                                 AdType::Resurrect);
    P_AnalyticsManager::VideoADClick(AnalyticeVideoType::Resurrected);
}

void FailMenu::DelegateAdFinished(AdResult result) {
    m_AwaitsAdvert = false;
    // The stopped countdown is not resumed, so any result other than Watched ends the attempt.
    if (result != AdResult::Watched) return ButtonClose();
    Recover();
    P_AnalyticsManager::CustomEvent("AdsForRevivalSuccess");
}

void FailMenu::Buy() {
    if (m_AwaitsAdvert) return;
    StopAllSequences();
    Recover();
}

// Shared by the advert and by Buy. The base ButtonClose is called by name, because this class's
// own override would go on to open the chest or the game-over screen.
void FailMenu::Recover() {
    DesaturationDeathEffect(false);
    UIGroupSubMenu::ButtonClose();
    P_MissionManager::OnEventAdResurrect();
    LevelManager::instance->ReStartLevelFromResurrection();
    // Buy sets this as well, so AllowRecoveryOption refuses another recovery for as long as the
    // flag stays set, however the first was obtained.
    LevelManager::instance->m_didAdResurrected = true;
}

void FailMenu::Button_SkipCountdown() {
    if (m_AwaitsAdvert) return;
    StopAllSequences();
    ButtonClose();
}

void FailMenu::ButtonClose() {
    DesaturationDeathEffect(false);
    UIGroupSubMenu::ButtonClose();
    // With a chest, the game-over screen waits for OnGetGadgetComplete; without one it opens
    // directly.
    if (Attempt::EndsWithChest()) {
        UIRoot::ShowSubMenu<UIGetGadget>(Attempt::EndlessChest());
    } else {
        UIRoot::ShowSubMenu<UIGameOver>(Attempt::StateAfterDeath());
    }
}

void FailMenu::JumpToGameOver() {
    SetActiveState(true);
    // The screen itself is active while the sequence waits, so its content is hidden to keep the
    // offer from appearing.
    m_contentNode->SetActive(false);
    StartSequence(CR_ContinueToEndScreenAfterDelay());
}

Sequence FailMenu::CR_ContinueToEndScreenAfterDelay() {
    co_await EndOfFrame();
    SetActiveState(false);
    Button_SkipCountdown();
}

void FailMenu::OnGetGadgetComplete() {
    UIRoot::ShowSubMenu<UIGameOver>(UIGameOverState::Fail);
}

void FailMenu::DesaturationDeathEffect(bool on) {
    const Ref<CameraManager> camera = CameraManager::Instance;
    if (!camera) return;
    if (on) {
        camera->TurnOnDesaturationDeathEffect();
    } else {
        camera->TurnOffDesaturationDeathEffect();
    }
}

}  // namespace torvane
