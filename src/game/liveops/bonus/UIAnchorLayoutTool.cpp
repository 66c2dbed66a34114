/*
 * Sorts a node into a band of the screen by its height against three anchors, and passes calls
 * from the mountain on to the UIDailyLoginScreen component on MainUI. Without MainUI or that
 * component an amount is dropped, and the question about the animation is answered with false.
 */
#include "game/liveops/bonus/UIAnchorLayoutTool.h"

#include "game/liveops/bonus/UIDailyLoginScreen.h"

namespace torvane {

REGISTER_COMPONENT(UIAnchorLayoutTool);

void UIAnchorLayoutTool::Describe(Type<UIAnchorLayoutTool>& type) {
    type.Field("UpAnchor", &UIAnchorLayoutTool::UpAnchor);
    type.Field("MiddleAnchor", &UIAnchorLayoutTool::MiddleAnchor);
    type.Field("DownAnchor", &UIAnchorLayoutTool::DownAnchor);
    type.Field("MainUI", &UIAnchorLayoutTool::MainUI);
}

DailtLoginObjectPosType UIAnchorLayoutTool::GetYPositionType(const Node& object) const {
    using enum DailtLoginObjectPosType;
    if (!UpAnchor || !MiddleAnchor || !DownAnchor) return Unknow;
    const float y = object.Position().y;
    // The tests run from the top down, and a node level with an anchor belongs to the band above
    // it: with anchors at 900, 500 and 100, a y of 500 gives Up_Middle and 99 gives Down.
    if (y >= UpAnchor->Position().y) return Up;
    if (y >= MiddleAnchor->Position().y) return Up_Middle;
    if (y >= DownAnchor->Position().y) return Middle_Down;
    if (y < DownAnchor->Position().y) return Down;
    return Unknow;
}

void UIAnchorLayoutTool::SetRewordTxt(int amount) const {
    if (const Ref<UIDailyLoginScreen> screen = MainUI ? MainUI->GetComponent<UIDailyLoginScreen>() : nullptr)
        screen->SetRewordTxt(amount);
}

bool UIAnchorLayoutTool::ShowDailyLoginAnim() const {
    const Ref<UIDailyLoginScreen> screen = MainUI ? MainUI->GetComponent<UIDailyLoginScreen>() : nullptr;
    return screen && screen->m_NeedToMoveContent;
}

}  // namespace torvane
