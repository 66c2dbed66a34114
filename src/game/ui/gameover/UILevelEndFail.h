#pragma once

#include "game/ui/gameover/UILevelEndBase.h"

namespace torvane {

class UIGroup;

/// The end of an attempt that missed the flag. On a time-limit level it shows whether the chest is still to be won.
class UILevelEndFail final : public UILevelEndBase {
public:
    static void Describe(Type<UILevelEndFail>& type);

    void Init() override;

private:
    Ref<UIGroup> hasbox;
    Ref<UIGroup> nobox;
    Ref<Node> duihao;  // the tick on a chest that was won before
};

}  // namespace torvane
