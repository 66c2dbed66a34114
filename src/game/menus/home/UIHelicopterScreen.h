#pragma once

#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

/// The base camp's hangar, with the player's helicopter beside a new one.
class UIHelicopterScreen final : public UIGroupSubMenu {
public:
    static void Describe(Type<UIHelicopterScreen>& type);

    void SetActiveState(bool switchOn) override;
    /// Goes back to the base camp.
    void ButtonColse();

private:
    Ref<UIGroup> BaseHomeScreen;
    Ref<UIGroup> HelicopterObjCurrent;
    Ref<UIGroup> HelicopterObjNew;
};

}  // namespace torvane
