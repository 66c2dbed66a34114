/*
 * Takes pointer events that land on an overlay and sends them again to what a fresh raycast finds
 * at the same position. Down clears the remembered button, and PassEvent then notes a Button it
 * meets on the way. Up and Exit also call that button directly, with the position of the first
 * press put back into the event.
 */
#include "game/ui/widgets/ClickPassEvent.h"

#include <ranges>

#include "engine/platform/Input.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/controls/Button.h"
#include "game/core/Constants.h"
#include "game/tutorial/TutorialObject.h"

namespace torvane {
namespace {

// Skipped hits use up this allowance too.
constexpr int kDeepestHits = 5;

/// Two controls on the map are hit by a picture inside them.
Ref<Node> ControlBehind(Node& hit) {
    // The picture sits two levels below its control, so the event goes to the grandparent.
    if (hit.Name() == "Image_SelectLevel" && hit.Parent()) return hit.Parent()->Parent();

    const Ref<TutorialObject> marker = hit.GetComponent<TutorialObject>();
    // The empty check must come first, since front() on an empty vector is undefined. Only the
    // first index counts.
    if (marker && !marker->m_TutorialIndexs.empty() && marker->m_TutorialIndexs.front() == "BuyHelicopter")
        return hit.Parent();
    return hit;
}

}  // namespace

REGISTER_COMPONENT(ClickPassEvent);

bool ClickPassEvent::IsPointerOverUIObject() {
    return Pointers::IsOverControl(Input::PointerPosition());
}

void ClickPassEvent::OnPointerDown(const PointerEvent& event) {
    m_pressPosition = event.pressPosition;
    m_coveredButton = nullptr;
    PassEvent(PointerEventType::Down, event);
}

void ClickPassEvent::OnPointerUp(const PointerEvent& event) {
    PassEvent(PointerEventType::Up, event);
    // The pointer may have moved off since Down, so the raycast alone could miss the button that
    // was pressed.
    if (m_coveredButton) m_coveredButton->OnPointerUp(WithFirstPress(event));
}

void ClickPassEvent::OnPointerExit(const PointerEvent& event) {
    Log::Info(">>> OnPointerExit");
    if (!m_coveredButton) return;
    Log::Info(">>> FInd Button : {}", m_coveredButton->GetNode().Name());
    m_coveredButton->OnPointerExit(WithFirstPress(event));
}

PointerEvent ClickPassEvent::WithFirstPress(PointerEvent event) const {
    event.pressPosition = m_pressPosition;
    return event;
}

void ClickPassEvent::PassEvent(PointerEventType type, const PointerEvent& event) {
    const std::vector<Ref<Node>> hits = Pointers::Raycast(event.position);
    for (const Ref<Node>& hit : hits | std::views::take(kDeepestHits)) {
        // Never to another overlay of this kind, which would hand the event straight back.
        if (!hit || hit == event.hit || hit->GetComponent<ClickPassEvent>()) continue;
        // The map zone ends the walk: neither it nor any later hit gets the event.
        if (hit->Tag() == Constants::m_ScrollRectMapZone) break;

        // A later hit overwrites an earlier one, so the last Button reached is the one remembered.
        if (const Ref<Button> button = hit->GetComponent<Button>()) m_coveredButton = button;
        Pointers::Send(ControlBehind(*hit), type, event);
    }
}

}  // namespace torvane
