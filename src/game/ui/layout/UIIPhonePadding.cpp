/*
 * Replaces an element's authored vertical offsets with fixed ones when UIRoot calls for padding,
 * and keeps its horizontal offsets as they were.
 */
#include "game/ui/layout/UIIPhonePadding.h"

#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {

REGISTER_COMPONENT(UIIPhonePadding);

void UIIPhonePadding::OnCreate() {
    if (!UIRoot::RequiresIPhoneXPadding()) return;
    RectTransform& rect = RectTransform::Of(GetNode());
    rect.SetOffsets({rect.OffsetMin().x, PADDING_FOR_IPHONEX_TOP}, {rect.OffsetMax().x, PADDING_FOR_IPHONEX_BOT});
}

}  // namespace torvane
