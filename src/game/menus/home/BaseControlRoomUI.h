/*
 * Sends each crew button to one tab of the collection screen, by way of the home screen.
 */
#pragma once

#include "game/menus/home/UIBaseHomeScreen.h"

namespace torvane {

/// The crew of the base camp, as buttons.
class BaseControlRoomUI final : public Component {
public:
    static void Describe(Type<BaseControlRoomUI>& type);

    void OnWorkerHelicopterClick() { m_BaseHomeScreen->ButtonCollection(CollectionTabPanelState::Helicopter); }
    void OnWorkerGadgetClick() { m_BaseHomeScreen->ButtonCollection(CollectionTabPanelState::Gadget); }
    void OnWorkerHumanClick() { m_BaseHomeScreen->ButtonCollection(CollectionTabPanelState::Human); }
    void OnWorkerNewsClick() { m_BaseHomeScreen->ButtonCollection(CollectionTabPanelState::Gift); }

    // UIBaseHomeScreen::OnCreate sets this, hence its public place. The click handlers go straight
    // through it, so it has to be set before the first click.
    Ref<UIBaseHomeScreen> m_BaseHomeScreen;

private:
    Ref<Node> m_WorkerHelicopter;
    Ref<Node> m_WorkerGadget;
    Ref<Node> m_WorkerHuman;
    Ref<Node> m_WorkerNews;
};

}  // namespace torvane
