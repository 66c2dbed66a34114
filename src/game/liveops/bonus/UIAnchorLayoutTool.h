#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Where on the screen a thing stands, between the three anchors that divide it into bands.
enum class DailtLoginObjectPosType { Unknow = 0, Up = 1, Up_Middle = 2, Middle_Down = 3, In = 4, Down = 5 };

/// Ties the rows of the survivor mountain to the daily bonus screen, and tells which band of the screen a row is in.
class UIAnchorLayoutTool final : public Component {
public:
    static void Describe(Type<UIAnchorLayoutTool>& type);

    DailtLoginObjectPosType GetYPositionType(const Node& object) const;
    /// Adds to the screen's running counter.
    void SetRewordTxt(int amount) const;
    /// Whether the screen's collect animation scrolls down the mountain.
    bool ShowDailyLoginAnim() const;

    Ref<Node> UpAnchor;
    Ref<Node> MiddleAnchor;
    Ref<Node> DownAnchor;
    Ref<Node> MainUI;
};

}  // namespace torvane
