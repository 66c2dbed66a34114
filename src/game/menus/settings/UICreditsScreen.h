#pragma once

#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

/// Who made the game. All of it is in the template.
class UICreditsScreen final : public UIGroupSubMenu {};

}  // namespace torvane
