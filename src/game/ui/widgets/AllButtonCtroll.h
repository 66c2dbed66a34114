#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Button;
class CanvasGroup;

/// A mask over the whole screen that goes for good at the first click of a button that it watches.
class AllButtonCtroll final : public Component {
public:
    static void Describe(Type<AllButtonCtroll>& type);

    static inline Ref<AllButtonCtroll> _instance;

    void MonitorMouse(Button& button);
    void AddButtonClick() { CLosePanel(); }
    void CLosePanel();
    /// A way past the mask for a player who keeps tapping it.
    void ClosePPP();
    /// Only its template shows the mask.
    void ShowPanel() {}

private:
    void OnCreate() override;

    Ref<CanvasGroup> _canvas;
    int PointCout = 0;
};

}  // namespace torvane
