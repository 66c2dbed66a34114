#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Gives the debug menu's buttons their work by their names, so that a page can be laid out, and a button moved from
/// one page to another, without touching the code. A button of another name does nothing.
class UIDebugHelper final : public Component {
public:
    static void Describe(Type<UIDebugHelper>& type);

private:
    void OnStart() override;
    /// Some cheats change the level under the menu, which must then give way to it.
    void CloseMenu();

    Ref<Node> m_buttonGroup;
};

}  // namespace torvane
