#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Text;

/// Tells the player the time limit before the climb.
class LimitlevelTip final : public UIGroup {
public:
    static void Describe(Type<LimitlevelTip>& type);

    void showText();

private:
    Ref<Text> m_text;
};

}  // namespace torvane
