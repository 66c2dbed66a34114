#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Text;

/// What an endless climb asks, shown while the helicopter brings the climber in: to climb, or to beat the best height.
class LevelObjective final : public UIGroup {
public:
    static void Describe(Type<LevelObjective>& type);

    /// The text for a best height in whole metres, 0 for none.
    static std::string ObjectiveText(int bestMetres);
    void HandleEventChallengesInitialised();

private:
    void OnCreate() override;
    void HandleEventLevelLoaded();
    void HandleEventStartedClmibingMountain();

    Ref<Text> m_TextObjective;
    bool m_cameFromAnotherScene = false;
};

}  // namespace torvane
