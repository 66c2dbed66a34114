/*
 * Finds what lies under a point of the screen, delivers pointer events to a node's components, and
 * lists the controls that can be pressed or seen. Hit tests take the layers and their items in
 * drawing order and turn the result round, so the frontmost comes first; a press then climbs from
 * that hit to the nearest node that takes it. Canvases and layout must be settled before
 * placements are read, which the raycast and the listing of controls see to themselves. Canvases
 * in world space are passed over throughout.
 */
#include "engine/ui/Pointers.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/controls/EventTrigger.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/text/Text.h"

namespace torvane::Pointers {
namespace {

using Handler = std::function<void(const PointerEvent&)>;

// Gives an empty handler if the component lacks the interface. A bound one holds a plain pointer
// to the component, so it may be called only while the component exists.
template <class Interface>
Handler Bind(Component& component, void (Interface::*method)(const PointerEvent&)) {
    auto* handler = dynamic_cast<Interface*>(&component);
    return handler ? Handler(std::bind_front(method, handler)) : nullptr;
}

/// Empty if the component does not handle such events now.
Handler HandlerOf(Component& component, PointerEventType type) {
    using enum PointerEventType;
    if (!component.IsLive()) return nullptr;
    // A trigger answers for itself by the events it takes; the interfaces below are not tried for
    // it.
    if (auto* trigger = dynamic_cast<EventTrigger*>(&component))
        return trigger->Takes(type) ? Handler(std::bind_front(&EventTrigger::Fire, trigger, type)) : nullptr;

    switch (type) {
        case Enter: return Bind(component, &IPointerEnterHandler::OnPointerEnter);
        case Exit: return Bind(component, &IPointerExitHandler::OnPointerExit);
        case Down: return Bind(component, &IPointerDownHandler::OnPointerDown);
        case Up: return Bind(component, &IPointerUpHandler::OnPointerUp);
        case Click: return Bind(component, &IPointerClickHandler::OnPointerClick);
        case BeginDrag: return Bind(component, &IDragHandler::OnBeginDrag);
        case Drag: return Bind(component, &IDragHandler::OnDrag);
        case EndDrag: return Bind(component, &IDragHandler::OnEndDrag);
        case Scroll: return Bind(component, &IScrollHandler::OnScroll);
    }
    return nullptr;
}

bool Handles(const Node& node, PointerEventType type) {
    for (Component& component : node.EachComponent()) {
        if (HandlerOf(component, type)) return true;
    }
    return false;
}

// Handling only hovering, dragging or scrolling does not make a node a target for presses.
bool TakesPresses(const Node& node) {
    return Handles(node, PointerEventType::Down) || Handles(node, PointerEventType::Click);
}

bool IsHit(const Canvas::Item& item, Vec2 canvasPoint) {
    const Placement& placement = item.placement;
    if (!item.graphic || !item.graphic->IsRaycastTarget() || !placement.blocksRaycasts) return false;
    // The clip region is in canvas space, so it is tested before the point is taken into the
    // graphic's own space.
    if (placement.clip && !placement.clip->Contains(canvasPoint)) return false;

    // A pressed button has sunk, and must not slip out from under the finger that holds it.
    const RectTransform& rect = item.graphic->GetRect();
    const std::optional<Vec2> local = placement.toCanvas.Undo(canvasPoint);
    // The negative inset moves the top edge up by the dip: with a dip of 4, a top at 50 counts as
    // 54. The area then covers both where the button is drawn and where it was before it sank. A
    // transform that cannot be undone gives no hit.
    return local && Insets{.top = -rect.Dip()}.Shrink(rect.LocalRect()).Contains(*local);
}

std::string LabelsOf(Node& node) {
    std::vector<std::string> labels;
    for (const Ref<Text>& text : node.GetComponentsInChildren<Text>()) {
        if (text->IsLive() && !text->GetText().empty()) labels.push_back(StripMarkup(text->GetText()));
    }
    return Join(labels, " ");
}

/// Whether the graphic, as it is placed, hides whatever was drawn before it at this point of the canvas.
bool Hides(const Canvas::Item& item, Vec2 canvasPoint) {
    const std::optional<Rect> solid = item.graphic ? item.graphic->SolidRect() : std::nullopt;
    if (!solid || item.placement.alpha < 1) return false;
    const std::optional<Vec2> local = item.placement.toCanvas.Undo(canvasPoint);
    return local && solid->Contains(*local);
}

// A node counts as within itself.
bool IsWithin(const Node& node, const Node& root) {
    for (const Node* at = &node; at; at = at->Holder()) {
        if (at == &root) return true;
    }
    return false;
}

/// Whether the control shows at this point of the screen: one of its graphics that takes the pointer is there, and
/// nothing drawn after it hides it.
bool IsInSightAt(const Node& control, Vec2 screenPoint) {
    const std::optional<Vec2> canvasPoint = Canvas::CanvasToScreen().Undo(screenPoint);
    if (!canvasPoint || !Rect{Vec2(0), Screen::Size()}.Contains(screenPoint)) return false;
    bool seen = false;
    // Layers and items come back to front, so the answer can change on the way: a solid graphic
    // drawn later clears it, and another graphic of the control further forward sets it again. The
    // control's own graphics never hide it. The caller must have settled the canvases.
    for (const Canvas* layer : Canvas::Layers()) {
        if (Canvas::RootOf(layer->GetNode())->GetSpace() == CanvasSpace::World) continue;
        for (const Canvas::Item& item : layer->Items()) {
            if (item.placement.alpha <= 0 || !item.graphic) continue;
            if (IsWithin(item.graphic->GetNode(), control)) {
                seen = seen || IsHit(item, *canvasPoint);
            } else if (seen && Hides(item, *canvasPoint)) {
                seen = false;
            }
        }
    }
    return seen;
}

/// Those of the controls that are shown and enabled that meet the test at their centres.
std::vector<Control> ControlsWhere(const std::function<bool(const Node&, Vec2 centre)>& test) {
    // Placements and centres below are read from the layout, so it has to be up to date first.
    Canvas::SettleAll();
    std::vector<Control> controls;
    for (const Ref<RectTransform>& rect : Scenes::FindComponents<RectTransform>()) {
        Node& node = rect->GetNode();
        const Ref<Selectable> selectable = node.GetComponent<Selectable>();
        // A node without a Selectable passes if it handles presses; one with it must also accept
        // input.
        if (!TakesPresses(node) || (selectable && !selectable->AcceptsInput())) continue;
        if (Canvas::PlacementOf(node).alpha > 0 && test(node, rect->ScreenCenter()))
            controls.push_back({node, LabelsOf(node), rect->ScreenCenter()});
    }
    return controls;
}

}  // namespace

std::vector<Ref<Node>> Raycast(Vec2 screenPoint) {
    std::vector<Ref<Node>> hits;
    const std::optional<Vec2> canvasPoint = Canvas::CanvasToScreen().Undo(screenPoint);
    // Points off the screen hit nothing, even where a graphic reaches beyond its edge.
    if (!canvasPoint || !Rect{Vec2(0), Screen::Size()}.Contains(screenPoint)) return hits;

    Canvas::SettleAll();
    for (const Canvas* layer : Canvas::Layers()) {
        if (Canvas::RootOf(layer->GetNode())->GetSpace() == CanvasSpace::World) continue;
        for (const Canvas::Item& item : layer->Items()) {
            // Alpha is not looked at, so a graphic that has faded out still takes the pointer
            // unless its placement stops blocking it.
            if (IsHit(item, *canvasPoint)) hits.emplace_back(item.graphic->GetNode());
        }
    }
    std::ranges::reverse(hits);
    // Only neighbouring repeats are dropped, which is enough: a node's items are collected
    // together, before those of its children.
    hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
    return hits;
}

bool IsOverControl(Vec2 screenPoint) {
    return !Raycast(screenPoint).empty();
}

bool IsOverControl() {
    const UISystem* system = UISystem::Current();
    // In a frame with a press or release, the answer is the one the system holds. A new hit test
    // would see the tree as it stands now, which a handler may have changed since the event.
    if (system && (Input::WasPressed() || Input::WasReleased())) return system->WasOverControl();
    return IsOverControl(Input::PointerPosition());
}

// Climbs from the node itself to the nearest one that handles the event; null if there is none up
// to the top.
Ref<Node> FindHandler(Ref<Node> node, PointerEventType type) {
    while (node && !Handles(*node, type)) node = node->Parent();
    return node;
}

bool Send(Ref<Node> node, PointerEventType type, const PointerEvent& event) {
    if (!node) return false;
    // All are chosen first: a button that closes its screen must not keep the click from the component beside it.
    std::vector<std::pair<Ref<Component>, Handler>> handlers;
    for (Component& component : node->EachComponent()) {
        if (Handler handler = HandlerOf(component, type)) handlers.emplace_back(component, std::move(handler));
    }
    for (const auto& entry : handlers) {
        // An earlier handler may have destroyed this component, so its reference is tested just
        // before the call.
        if (entry.first) RunGuarded(entry.first, "a pointer event", [&] { entry.second(event); });
    }
    // True if a handler was found, even if its component was gone before its turn.
    return !handlers.empty();
}

Ref<Node> PressTarget(Vec2 screenPoint) {
    const std::vector<Ref<Node>> hits = Raycast(screenPoint);
    if (hits.empty()) return {};
    // Climbs only from the frontmost hit. If nothing above it takes presses, the hit itself is the
    // answer, so a plain panel keeps the press from a button behind it.
    for (Ref<Node> node = hits.front(); node; node = node->Parent()) {
        if (TakesPresses(*node)) return node;
    }
    return hits.front();
}

std::vector<Control> PressableControls() {
    // A control is listed only if a press at its centre would reach that very node, not something
    // in front of it or a pressable node inside it.
    return ControlsWhere([](const Node& node, Vec2 centre) { return PressTarget(centre) == &node; });
}

std::vector<Control> ControlsInSight() {
    // Asks what can be seen, not what would take the press: a control under a graphic that is not
    // solid is listed here, even if that graphic would catch the press.
    return ControlsWhere(IsInSightAt);
}

}  // namespace torvane::Pointers
