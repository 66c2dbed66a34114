#pragma once

#include "engine/scene/Component.h"

namespace torvane {

enum class DebugMode { None, Grapple, Player, Camera, Animals };
ENUM_NAMES(DebugMode, None, Grapple, Player, Camera, Animals)

/// The developer's overlay.
// TODO: only the interface so far.
class DebugHud final : public Component {
public:
    static inline Ref<DebugHud> instance;
    static inline Event<> OnAutoPressContinue;
    static inline Event<> OnSkipToEndScreen;
    static inline Event<> OnFakeLevelComplete;

    static DebugMode m_DebugMode() { return DebugMode::None; }
    static bool m_ForceCameraToFollowExactly() { return false; }

    static void AddDebugTextLineUpdate(const std::string& /*text*/) {}
    static void AddDebugTextLineLasting(const std::string& /*text*/) {}
    static void EndDebugTextOutputThisFrame(DebugMode) {}

    void ToggleInGameHud() {}
    void ChangeDebugMode(DebugMode) {}
};

}  // namespace torvane
