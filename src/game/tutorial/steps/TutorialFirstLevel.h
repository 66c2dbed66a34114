#pragma once

#include "game/tutorial/steps/TutorialBase.h"

namespace torvane {

class InGamePickup;

/// Cheers the first rescue, and points the way on from the level's end.
///
/// It listens from its creation, running or not: a player who quit on that screen finishes it after the next level.
class TutorialFirstLevel final : public TutorialBase {
public:
    /// Leaves the map for the first level.
    Sequence StartLevelSelect();

private:
    void OnCreate() override;
    void OnStartedClimbingMountain() { AnalyticsTutorialData("3"); }
    void OnPickupCollected(Ref<InGamePickup> pickup);
    void OnBannersOver() { StartSequence(CR_NextButton()); }

    Sequence CR_ShowNewDialog();
    Sequence CR_NextButton();
    void NextButtonClick();
};

}  // namespace torvane
