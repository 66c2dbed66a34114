#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class CanvasGroup;

/// Lets a death be seen. Whichever screen follows one opens at once, so this keeps the level's whole interface unseen
/// and out of reach for a moment, then fades it in.
class DeathWatch final : public Component {
public:
    static void Describe(Type<DeathWatch>& type);

    bool IsWatching() const { return m_IsWatching; }
    /// Ignored at first, when a tap was still meant for the mountain.
    void Hurry();

private:
    void OnCreate() override;
    void Begin();
    Sequence CR_Watch();
    void End();
    void SetWatching(bool watching);

    Ref<CanvasGroup> m_Interface;
    Ref<Node> m_TapCatcher;
    // Real seconds.
    float m_WatchTime = 1.5f;
    float m_ShortestWatchTime = 0.7f;
    float m_FadeInTime = 0.25f;

    bool m_IsWatching = false;
    float m_TimeOfDeath = 0;
    float m_TimeToFadeIn = 0;
};

}  // namespace torvane
