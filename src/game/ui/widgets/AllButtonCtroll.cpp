/*
 * Hides a mask through its CanvasGroup, either at once by CLosePanel or after repeated taps
 * counted by ClosePPP. The component created last is the one reached through _instance.
 */
#include "game/ui/widgets/AllButtonCtroll.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/EventTrigger.h"

namespace torvane {
namespace {

constexpr int kTapsToWithstand = 3;

}  // namespace

REGISTER_COMPONENT(AllButtonCtroll);

void AllButtonCtroll::Describe(Type<AllButtonCtroll>& type) {
    type.Field("_canvas", &AllButtonCtroll::_canvas);
    type.Operation("AddButtonClick", &AllButtonCtroll::AddButtonClick);
    type.Operation("CLosePanel", &AllButtonCtroll::CLosePanel);
    type.Operation("ClosePPP", &AllButtonCtroll::ClosePPP);
    type.Operation("ShowPanel", &AllButtonCtroll::ShowPanel);
}

void AllButtonCtroll::OnCreate() {
    if (!_canvas) _canvas = GetComponent<CanvasGroup>();
    _instance = this;
}

void AllButtonCtroll::MonitorMouse(Button& button) {
    Ref<EventTrigger> trigger = button.GetComponent<EventTrigger>();
    // A trigger already on the button is reused, so watching it again adds no second one.
    if (!trigger) trigger = button.GetNode().AddComponent<EventTrigger>();
    for (const auto type : {PointerEventType::Down, PointerEventType::Up, PointerEventType::Exit}) trigger->On(type);
}

void AllButtonCtroll::CLosePanel() {
    _canvas->SetAlpha(0);
    // Alpha alone would leave an unseen mask that still catches taps.
    _canvas->SetBlocksRaycasts(false);
    _canvas->SetInteractable(false);
}

void AllButtonCtroll::ClosePPP() {
    // The first three taps only count; the fourth closes the mask and starts the count afresh.
    if (++PointCout <= kTapsToWithstand) return;
    PointCout = 0;
    CLosePanel();
}

}  // namespace torvane
