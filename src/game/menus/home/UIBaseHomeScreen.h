#pragma once

#include "game/progression/shop/CollectionTabPanelState.h"
#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

/// The base camp, whose crew lead to the shop's tabs. Nothing in the game opens it.
class UIBaseHomeScreen final : public UIGroupSubMenu {
public:
    static void Describe(Type<UIBaseHomeScreen>& type);

    void SetActiveState(bool switchOn) override;
    void ButtonWorld();
    void ButtonCollection(CollectionTabPanelState state);
    void ButtonCharacter();
    void ButtonHelicopter();

private:
    void OnCreate() override;

    Ref<Node> mBaseHomeWorld;
};

}  // namespace torvane
