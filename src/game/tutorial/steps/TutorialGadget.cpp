/*
 * Runs a two-press lesson on the gadget choice screen of the configured level. Showing that screen
 * grants one gadget and points the guide at its tile; pressing the tile moves the guide to the
 * play button, and pressing that clears the lesson without finishing the step. After a failure the
 * next button ends the step, while replay leaves it running for another attempt. The subclasses
 * differ only in TargetType, which settles the gadget, the tile's name and the reported step
 * numbers.
 */
#include "game/tutorial/steps/TutorialGadget.h"

#include "engine/ui/controls/Button.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/climber/gadgets/screens/UIGadgetItem.h"
#include "game/core/GlobalEvents.h"
#include "game/core/level/LevelManager.h"
#include "game/tutorial/Guide.h"
#include "game/tutorial/TutorialConfig.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialObject.h"
#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

class UIChooseGadgetsScreen;

namespace {

constexpr float kSecondsBeforeHand = 0.5f;
constexpr float kDialogFadeSeconds = 0.5f;
constexpr float kDialogY = -200;

/// The step numbers that a gadget's lesson reports.
struct StepNumbers {
    GadgetType gadget;
    const char* tile;
    const char* play;
};

// Both coolant classes return GadgetType::Coolant and so report "20" for the tile and "21" for
// play. TutorialThrusterPack derives from TutorialRadar, but its own override leads it to "18" and
// "19".
constexpr StepNumbers kStepNumbers[] = {
    {GadgetType::Radar, "8", "9"},
    {GadgetType::HazardRepulsorUnit, "12", "13"},
    {GadgetType::InflatingZorbBall, "14", "15"},
    {GadgetType::ExtraGripHook, "16", "17"},
    {GadgetType::ThrusterPack, "18", "19"},
    {GadgetType::Coolant, "20", "21"},
};

// The result points into the static table, so it stays valid. Null means the gadget has no row;
// the lesson then runs as usual and reports nothing.
const StepNumbers* StepNumbersOf(GadgetType gadget) {
    const auto found = std::ranges::find(kStepNumbers, gadget, &StepNumbers::gadget);
    return found != std::end(kStepNumbers) ? found : nullptr;
}

}  // namespace

REGISTER_COMPONENT(TutorialGadget);
REGISTER_COMPONENT(TutorialRadar);
REGISTER_COMPONENT(TutorialThrusterPack);
REGISTER_COMPONENT(TutorialHazardRepulsorUnit);
REGISTER_COMPONENT(TutorialInflatingZorbBall);
REGISTER_COMPONENT(TutorialExtraGripHook);
REGISTER_COMPONENT(TutorialCoolant);
REGISTER_COMPONENT(TutorialCoolant_Endless);

bool TutorialGadget::CheckAutoFinish() const {
    return IsLevelCompleted(m_config->levelId);
}

bool TutorialGadget::Run() {
    // If the base refuses to start, nothing is subscribed. Each event taken below needs its
    // counterpart in Finish.
    if (!TutorialBase::Run()) return false;
    GlobalEvents::OnSubMenuShown.Subscribe(this, &TutorialGadget::OnSubMenuShown);
    GlobalEvents::OnLevelFailed.Subscribe(this, &TutorialGadget::OnLevelFailed);
    GlobalEvents::OnLevelExitFromPauseMenu.Subscribe(this, &TutorialGadget::OnLevelExitFromPauseMenu);
    GlobalEvents::OnLevelExitFromCompletion.Subscribe(this, &TutorialGadget::OnLevelExitFromCompletion);
    GlobalEvents::OnEndlessLevelFinished.Subscribe(this, &TutorialGadget::OnEndlessLevelFinished);
    return true;
}

void TutorialGadget::Finish() {
    TutorialBase::Finish();
    GlobalEvents::OnSubMenuShown.UnsubscribeAll(this);
    GlobalEvents::OnLevelFailed.UnsubscribeAll(this);
    GlobalEvents::OnLevelExitFromPauseMenu.UnsubscribeAll(this);
    GlobalEvents::OnLevelExitFromCompletion.UnsubscribeAll(this);
    GlobalEvents::OnEndlessLevelFinished.UnsubscribeAll(this);
}

// On the choice screen

void TutorialGadget::OnSubMenuShown(Ref<UIGroupSubMenu> screen) {
    // Other levels and other screens raise the same event. The forward declaration above is enough
    // for the type test, because ScreenType works from a pointer to the class.
    if (m_config->levelId != LevelManager::CurrentLevelId || !screen || !screen->Is<UIChooseGadgetsScreen>()) return;
    m_screen = screen;
    StartSequence(CR_GadgetButton());
}

Sequence TutorialGadget::CR_GadgetButton() {
    OpenClickMask();
    P_GadgetManager::AddGadgetCount(TargetType(), 1);
    // The tile may not be registered yet, so this polls for it. The wait also ends if the screen
    // goes away, and the mask must then come down, since no hand will follow.
    co_await Until([this] { return !m_screen || TutorialManager::GetTutorialObject(TileName()); });
    if (!m_screen) co_return CloseClickMask();

    RefreshGadget();
    co_await Seconds(kSecondsBeforeHand);
    ShowLine(0, kDialogFadeSeconds, kDialogY);
    SetGuideTarget(TileName(), [this] { GadgetSlotClick(); }, true);
    CloseClickMask();
}

// Fills the tile's item in again from the gadget's current data, which the grant has just changed.
// The tile must already be registered, which is why CR_GadgetButton waits before calling this.
void TutorialGadget::RefreshGadget() const {
    const Ref<Node> tile = TutorialManager::GetTutorialObject(TileName())->GetNode().Parent();
    tile->GetComponentInParents<UIGadgetItem>()->Init(P_GadgetManager::GetGadgetByType(TargetType()));
}

void TutorialGadget::GadgetSlotClick() {
    guide->Close();
    CloseDialog();
    if (const StepNumbers* numbers = StepNumbersOf(TargetType())) AnalyticsTutorialData(numbers->tile);
    RefreshGadget();
    StartSequence(CR_PlayButton());
}

Sequence TutorialGadget::CR_PlayButton() {
    OpenClickMask();
    co_await Seconds(kSecondsBeforeHand);
    ShowLine(1, kDialogFadeSeconds, kDialogY);
    SetGuideTarget("gadget_play", [this] { PlayButtonClick(); }, true);
    CloseClickMask();
    if (const StepNumbers* numbers = StepNumbersOf(TargetType())) AnalyticsTutorialData(numbers->play);
}

void TutorialGadget::PlayButtonClick() {
    guide->Close();
    CloseDialog();
    // A lesson sequence that is still waiting could otherwise bring the mask or the hand back
    // after play was pressed.
    StopAllSequences();
}

// After a failure

void TutorialGadget::OnLevelFailed() {
    Log::Info("<color=red>OnPlayerKilled</color>");
    Replay_button = FindButton("replay");
    if (Replay_button) Replay_button->OnClick.Subscribe(this, &TutorialGadget::ReplayClick);
    if (Next_button) return;
    Next_button = FindButton("over_next");
    if (Next_button) Next_button->OnClick.Subscribe(this, &TutorialGadget::NextClick);
}

void TutorialGadget::ReplayClick() {
    if (Next_button) Next_button->OnClick.Unsubscribe(this, &TutorialGadget::NextClick);
    if (Replay_button) Replay_button->OnClick.Unsubscribe(this, &TutorialGadget::ReplayClick);
}

void TutorialGadget::NextClick() {
    // Called for its clean-up: both button handlers are dropped before the step ends.
    ReplayClick();
    Finish();
}

}  // namespace torvane
