#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

/// Says that the level is waiting for the tap that starts its intro, for as long as it is.
class TapToStartPrompt final : public UIGroup {
private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace torvane
