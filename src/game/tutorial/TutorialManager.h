#pragma once

#include "engine/scene/Component.h"
#include "game/tutorial/TutorialUnlockFeature.h"

namespace torvane {

class P_GameManager;

/// Runs the tutorial steps, and keeps features hidden until their step is done.
// TODO: only the interface so far.
class TutorialManager final : public Component {
public:
    static inline Ref<TutorialManager> Instance;

    static void Setup(P_GameManager&) {}
    static void UpdateFromOuterSource(const std::string& /*data*/) {}
    static bool IsAllCompleted() { return true; }
    static bool IsShowPolic() { return false; }
    static bool IsFeatureUnlock(TutorialUnlockFeature, bool /*unlockedOnRunning*/ = false) { return true; }
    static bool IsGuideGadgetLevel() { return false; }
    static bool IsAnyTutorialRunning() { return false; }
};

}  // namespace torvane
