#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

/// Plays through every normal level by itself.
// TODO: only the interface so far.
class DebugAutoQA final : public UIGroup {
public:
    static inline Ref<DebugAutoQA> Instance;
    static Ref<DebugAutoQA> Setup() { return Instance; }

    bool IsDebug = false;
    std::function<void()> onClosed;
};

}  // namespace torvane
