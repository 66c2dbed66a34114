#pragma once

#include "engine/scene/Component.h"
#include "game/services/analytics/SwrveReports.h"

namespace torvane {

/// The agent of the outside event tracker, which is switched off: it never starts, and sends nothing.
class SwrveAgent final : public Component, public SwrveReports {
public:
    static inline Ref<SwrveAgent> Instance;

    /// On the host's node, or without a host on one of its own.
    static void Create(Ref<Component> host = {});
    static void Init() {}
    static bool IsInitialised() { return false; }
    /// Logs a key that is empty.
    static bool IsNullString(Text key, Text tag);
};

}  // namespace torvane
