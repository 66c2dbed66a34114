#pragma once

#include "game/ui/gameover/UILevelEndBase.h"

namespace torvane {

class Text;
class UIGroup;

/// The end of a time-limit level that was beaten: the time taken, and the chest that it won.
class UILevelEndLimit final : public UILevelEndBase {
public:
    static void Describe(Type<UILevelEndLimit>& type);

    void Init() override;

private:
    Sequence CR_OnBalanceFlow() override;
    void ShowBox();

    Ref<UIGroup> m_Group_Name;
    Ref<UIGroup> m_Group_Time;
    Ref<Text> m_Text_Name;
    Ref<Text> m_Text_Time;
    Ref<UIGroup> hasbox;
    Ref<UIGroup> nobox;
    Ref<Node> duihao;  // the tick on a chest that was won before
};

}  // namespace torvane
