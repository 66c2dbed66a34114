/*
 * Passes the key of an animation's frame event to onEventHandler, and drops it when no handler is
 * set.
 */
#include "game/ui/widgets/AnimEvent.h"

namespace torvane {

REGISTER_COMPONENT(AnimEvent);

void AnimEvent::Describe(Type<AnimEvent>& type) {
    type.Operation("OnFrameEvent", &AnimEvent::OnFrameEvent);
}

void AnimEvent::OnFrameEvent(const std::string& key) {
    if (onEventHandler) onEventHandler(key);
}

}  // namespace torvane
