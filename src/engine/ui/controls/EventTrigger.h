#pragma once

#include <map>

#include "engine/scene/Binding.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Widget.h"

namespace torvane {

/// Turns pointer events into authored calls and into events. It takes only the kinds that someone has asked for.
class EventTrigger final : public Widget {
public:
    static void Describe(Type<EventTrigger>& type);

    Event<const PointerEvent&>& On(PointerEventType type) { return m_Events[type]; }

    bool Takes(PointerEventType type) const;
    void Fire(PointerEventType type, const PointerEvent& event);

private:
    const std::vector<Binding>& Bindings(PointerEventType type) const;

    std::map<PointerEventType, std::vector<Binding>> m_Bindings;
    std::map<PointerEventType, Event<const PointerEvent&>> m_Events;
};

}  // namespace torvane
