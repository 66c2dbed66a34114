#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Shows story dialogs and first-time hints.
// TODO: only the interface so far.
class P_DialogManager final : public Component {
public:
    static inline Ref<P_DialogManager> Instance;
    static inline Event<> OnDialogFinished;

    static bool DialogPanelIsShow() { return false; }
    static void CloseDialog() {}
    static bool IsFirstDialog() { return false; }
    static void SetFirstDialog(bool) {}
};

}  // namespace torvane
