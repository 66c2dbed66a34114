/*
 * Sets the font size of the text on a component's node, and changes nothing if there is none.
 */
#include "game/ui/style/UIFontSizeConsts.h"

#include "engine/ui/text/Text.h"

namespace torvane {

bool UIFontSizeConsts::SetFontSize(const Component& component, int fontSize) {
    const Ref<Text> text = component.GetComponent<Text>();
    if (text) text->SetFontSize(static_cast<float>(fontSize));
    return bool(text);
}

}  // namespace torvane
