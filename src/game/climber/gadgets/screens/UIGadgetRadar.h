#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Image;

/// The radar's marker at the edge of the screen.
class UIGadgetRadar final : public UIGroup {
public:
    static void Describe(Type<UIGadgetRadar>& type);

    /// From the middle of the screen, and only during the climb.
    void ShowPanel(float x, float y);
    void ClosePanel() { SetActiveState(false); }

private:
    void OnStart() override;

    Ref<Node> m_bg;  // points up
    Ref<Image> m_human;
    Ref<Image> m_item;
};

}  // namespace torvane
