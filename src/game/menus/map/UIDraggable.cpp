/*
 * Hands drag and wheel events on to the map's scroll view, which is looked up by tag once, on
 * creation. The button on the same node is off from the start of a drag to its end.
 */
#include "game/menus/map/UIDraggable.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/core/Constants.h"

namespace torvane {

REGISTER_COMPONENT(UIDraggable);

void UIDraggable::OnCreate() {
    m_Button = GetComponent<Button>();
    // Without a tagged map the events go nowhere, but a drag still switches the button off and on.
    if (const Ref<Node> map = Scenes::FindWithTag(Constants::m_MapScrollRect)) {
        m_ScrollRect = map->GetComponent<ScrollView>();
    } else {
        Log::Error("Cannot find scroll rect obj with tag: MapScrollRect");
    }
}

void UIDraggable::EnableButton(bool enabled) {
    if (m_Button) m_Button->SetEnabled(enabled);
}

void UIDraggable::OnBeginDrag(const PointerEvent& event) {
    // The button must be off before the release, or the end of the drag could click it.
    EnableButton(false);
    if (m_ScrollRect) m_ScrollRect->OnBeginDrag(event);
}

void UIDraggable::OnDrag(const PointerEvent& event) {
    if (m_ScrollRect) m_ScrollRect->OnDrag(event);
}

void UIDraggable::OnEndDrag(const PointerEvent& event) {
    EnableButton(true);
    if (m_ScrollRect) m_ScrollRect->OnEndDrag(event);
}

void UIDraggable::OnScroll(const PointerEvent& event) {
    if (m_ScrollRect) m_ScrollRect->OnScroll(event);
}

}  // namespace torvane
