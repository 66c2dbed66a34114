/*
 * Keeps bindings and events by kind of pointer event, and fires the bindings first, then the
 * event.
 */
#include "engine/ui/controls/EventTrigger.h"

namespace torvane {

REGISTER_COMPONENT(EventTrigger);

void EventTrigger::Describe(Type<EventTrigger>& type) {
    type.Extends<Widget>();
    // Each kind gets its own property, whose accessors capture it by value.
    for (const PointerEventType kind : EnumValues<PointerEventType>()) {
        type.Property(
            ("on" + EnumName(kind)).c_str(), [kind](const EventTrigger& self) { return self.Bindings(kind); },
            [kind](EventTrigger& self, std::vector<Binding> bindings) { self.m_Bindings[kind] = std::move(bindings); });
    }
}

const std::vector<Binding>& EventTrigger::Bindings(PointerEventType type) const {
    // Shared and static, because the function returns a reference.
    static const std::vector<Binding> kNone;
    return m_Bindings.contains(type) ? m_Bindings.at(type) : kNone;
}

bool EventTrigger::Takes(PointerEventType type) const {
    // Calling On creates the entry, so the kind counts as taken from then on, even without
    // subscribers.
    return !Bindings(type).empty() || m_Events.contains(type);
}

void EventTrigger::Fire(PointerEventType type, const PointerEvent& event) {
    for (const Binding& binding : Bindings(type)) binding.Invoke();
    if (m_Events.contains(type)) m_Events.at(type).Raise(event);
}

}  // namespace torvane
