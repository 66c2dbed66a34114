#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// The sizes that screens give to translated texts.
struct UIFontSizeConsts {
    static constexpr int FS_SHOP_ITEM_TITLE = 37;
    static constexpr int FS_SHOP_ITEM_DESCRIPTION = 32;
    static constexpr int FS_MAIN_MENU_MISSION_ITEM = 32;
    static constexpr int FS_MAIN_MENU_MOUNTAIN_UNLOCK = 32;
    static constexpr int FS_DIALOG_CONTENT = 32;
    static constexpr int FS_DAILY_BANNER_CONTENT_STEP1 = 42;
    static constexpr int FS_DAILY_BANNER_CONTENT_STEP2 = 36;

    /// False if there is no text on the component's node.
    static bool SetFontSize(const Component& component, int fontSize);
};

}  // namespace torvane
