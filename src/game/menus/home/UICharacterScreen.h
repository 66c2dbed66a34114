#pragma once

#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

/// The base camp's line-up of climbers.
class UICharacterScreen final : public UIGroupSubMenu {
public:
    static void Describe(Type<UICharacterScreen>& type);

    void SetActiveState(bool switchOn) override;
    /// Goes back to the base camp.
    void ButtonColse();

private:
    Ref<UIGroup> BaseHomeScreen;
    std::vector<Ref<UIGroup>> ShopCharacterItems;
};

}  // namespace torvane
