#pragma once

#include "game/tutorial/steps/TutorialBase.h"

namespace torvane {

/// Flies a new player in to the first peak and on into its first level. It lasts until a level is completed.
class TutorialFirstGameFadeInto final : public TutorialBase {
public:
    static constexpr auto LEVEL_ID = "100101";

    bool Run() override;
    void Finish() override;

private:
    void OnCreate() override;
    bool CheckAutoFinish() const override { return IsLevelCompleted(LEVEL_ID); }

    void OnMainMenuReady();
    void OnLevelLoaded();
    void OnLevelFinished();

    Sequence CR_ShowAni();
    /// The helicopter has arrived.
    void ShowDialog();

    bool m_isMainMenuReady = false;
};

}  // namespace torvane
