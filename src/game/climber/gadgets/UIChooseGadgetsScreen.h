#pragma once

#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

/// Lets the player pick gadgets before a climb.
// TODO: only passes on to the start panel so far.
class UIChooseGadgetsScreen final : public UIGroupSubMenu {
private:
    void InitSubMenu(const std::any& param) override;
};

}  // namespace torvane
