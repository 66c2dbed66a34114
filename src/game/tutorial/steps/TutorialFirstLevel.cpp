/*
 * Reacts to events of the first level: collecting the right pickup shows a line after a pause, and
 * the end of the banners brings the guide hand to the next button, whose press finishes the step.
 * StartLevelSelect stands apart from this and departs for the same level as
 * TutorialFirstGameFadeInto.
 */
#include "game/tutorial/steps/TutorialFirstLevel.h"

#include "game/core/GlobalEvents.h"
#include "game/tutorial/Guide.h"
#include "game/tutorial/steps/TutorialFirstGameFadeInto.h"
#include "game/world/pickups/InGamePickup.h"
#include "game/world/pickups/PickupLinear.h"

namespace torvane {
namespace {

constexpr float kSecondsBeforeDeparture = 0.5f;
/// Long enough to watch the survivor being lifted off.
constexpr float kSecondsBeforeCheer = 4;
constexpr float kSecondsBeforeHand = 1;
constexpr float kDialogY = -462;

}  // namespace

REGISTER_COMPONENT(TutorialFirstLevel);

void TutorialFirstLevel::OnCreate() {
    GlobalEvents::OnPickupCollected.Subscribe(this, &TutorialFirstLevel::OnPickupCollected);
    GlobalEvents::OnBannersOver.Subscribe(this, &TutorialFirstLevel::OnBannersOver);
    GlobalEvents::OnStartedClimbingMountain.Subscribe(this, &TutorialFirstLevel::OnStartedClimbingMountain);
}

Sequence TutorialFirstLevel::StartLevelSelect() {
    OpenClickMask();
    co_await Seconds(kSecondsBeforeDeparture);
    DepartFor(TutorialFirstGameFadeInto::LEVEL_ID);
}

void TutorialFirstLevel::OnPickupCollected(Ref<InGamePickup> pickup) {
    // A null pickup, one that is not a member, or one whose slot type is not P_1 brings no line.
    if (!pickup || !pickup->IsMember()) return;
    Log::Info("<color=#FF4060>----- OnLevelSelected: {0}</color>", pickup->m_id);
    const Ref<PickupLinear> slot = pickup->GetComponent<PickupLinear>();
    if (slot && slot->GetPickupType() == LinearPickupType::P_1) StartSequence(CR_ShowNewDialog());
}

Sequence TutorialFirstLevel::CR_ShowNewDialog() {
    co_await Seconds(kSecondsBeforeCheer);
    ShowLine(0, 0, kDialogY);
}

Sequence TutorialFirstLevel::CR_NextButton() {
    // The mask covers the second before the hand appears, and comes down only after SetGuideTarget
    // has given the button its handler.
    OpenClickMask();
    co_await Seconds(kSecondsBeforeHand);
    SetGuideTarget("over_next", [this] { NextButtonClick(); }, true);
    CloseClickMask();
}

void TutorialFirstLevel::NextButtonClick() {
    guide->Close();
    AnalyticsTutorialData("4");
    Finish();
}

}  // namespace torvane
