/*
 * Registers the crew's nodes and click handlers by name. The handlers sit in the header and go
 * through m_BaseHomeScreen, which is not registered here because UIBaseHomeScreen fills it in from
 * its own OnCreate.
 */
#include "game/menus/home/BaseControlRoomUI.h"

namespace torvane {

REGISTER_COMPONENT(BaseControlRoomUI);

void BaseControlRoomUI::Describe(Type<BaseControlRoomUI>& type) {
    type.Field("m_WorkerHelicopter", &BaseControlRoomUI::m_WorkerHelicopter);
    type.Field("m_WorkerGadget", &BaseControlRoomUI::m_WorkerGadget);
    type.Field("m_WorkerHuman", &BaseControlRoomUI::m_WorkerHuman);
    type.Field("m_WorkerNews", &BaseControlRoomUI::m_WorkerNews);
    type.Operation("OnWorkerHelicopterClick", &BaseControlRoomUI::OnWorkerHelicopterClick);
    type.Operation("OnWorkerGadgetClick", &BaseControlRoomUI::OnWorkerGadgetClick);
    type.Operation("OnWorkerHumanClick", &BaseControlRoomUI::OnWorkerHumanClick);
    type.Operation("OnWorkerNewsClick", &BaseControlRoomUI::OnWorkerNewsClick);
}

}  // namespace torvane
