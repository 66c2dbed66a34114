/*
 * Registers the component and exposes its Priority value as an authored field.
 */
#include "game/ui/framework/UIPanelPriority.h"

namespace torvane {

REGISTER_COMPONENT(UIPanelPriority);

void UIPanelPriority::Describe(Type<UIPanelPriority>& type) {
    type.Field("Priority", &UIPanelPriority::Priority);
}

}  // namespace torvane
