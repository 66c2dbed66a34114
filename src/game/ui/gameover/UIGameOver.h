#pragma once

#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

class RectTransform;

// TODO: only the interface so far.
class UIGameOver final : public UIGroupSubMenu {
public:
    void StartCoinAnim(int /*coins*/, Ref<RectTransform> /*from*/) {}
};

}  // namespace torvane
