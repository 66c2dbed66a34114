#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Text;

/// Counts three real seconds down over a paused level, and then resumes it.
class UIDialogCountDown final : public Component {
public:
    static void Describe(Type<UIDialogCountDown>& type);

    /// Resumes the level now.
    void DisPose();

private:
    static constexpr int kCountSeconds = 3;

    void OnStart() override;
    void OnUpdate() override;

    Ref<Text> m_text;
    bool start = false;
    int time = kCountSeconds;  // left
    float count = 0;           // seconds towards the next tick
    double lastTime = 0;
};

}  // namespace torvane
