#pragma once

#include "engine/platform/RecentLog.h"
#include "engine/scene/Component.h"

namespace torvane {

class Text;

/// Listens to the log, while it is enabled, for the viewer on its node.
class LogReceiver final : public Component {
public:
    /// Null while it is disabled.
    const RecentLog* Recent() const { return m_Recent ? &*m_Recent : nullptr; }

    void OnEnable() override;
    void OnDisable() override { m_Recent.reset(); }

private:
    std::optional<RecentLog> m_Recent;
};

/// Lays the newest lines of the log over the foot of the screen while it is enabled. The pointer passes through them.
class LogViewer final : public Component {
public:
    void OnEnable() override { m_ShownCount = 0; }
    void OnLateUpdate() override;
    void OnDisable() override { Destroy(std::exchange(m_Overlay, nullptr)); }

private:
    void CreateOverlay();

    Ref<Node> m_Overlay;
    Ref<Text> m_Lines;
    size_t m_ShownCount = 0;
};

}  // namespace torvane
