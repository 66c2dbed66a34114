#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

/// The splash, the title and the loading screen.
// TODO: only the interface so far.
class TitleScreen final : public UIGroup {
public:
    void StartSplash() { m_readyToLoad = true; }
    void ShowStartGame() { m_startGame = true; }
    void SetReady() { SetActiveState(false); }
    Sequence LoadingScreenIn(bool /*loadingLevel*/, bool /*fade*/) { co_return; }
    Sequence LoadingScreenOut(bool /*loadingLevel*/, bool /*fade*/) { co_return; }

    bool m_readyToLoad = false;
    bool m_startGame = false;
};

}  // namespace torvane
