#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class CanvasGroup;
class Renderer;

/// A panel: a piece of the interface that is shown and hidden as a whole, at once, by a fade or by a scale.
///
/// It applies m_ActiveOnStartup when it is created, unless it has been shown or hidden already, as one below a hidden
/// panel may be. Its node should be authored active.
class UIGroup : public Component {
public:
    static void Describe(Type<UIGroup>& type);

    virtual void SetActiveState(bool switchOn);
    virtual void ToggleActiveState() { SetActiveState(!m_GroupActive); }
    /// The time is real seconds, slow motion or not; a pause holds the fade still.
    virtual void SetActiveStateWithFade(bool switchOn, float fadeTime);
    void SetActiveStateWithDefaultFade(bool switchOn);
    virtual void SetActiveStateWithScale(bool switchOn);
    /// Decides only whether the panel takes the pointer.
    void SetInteractiveState(bool makeActive);

    Ref<CanvasGroup> CurrentCanvasGroup();

    /// Shown or on its way in. It changes when a transition begins.
    bool m_GroupActive = false;

protected:
    void OnCreate() override;
    void OnDisable() override;

    /// The flags alone, without touching the alpha or the node.
    void SetActiveStateValues(bool switchOn);
    void SetActiveStateOfAnyLinkedMeshes(bool switchOn);

    bool m_ActiveOnStartup = false;
    bool m_BlocksRayCastsWhenActive = true;
    float m_FadeTimeScaleTransition = 0.5f;  // seconds

private:
    /// False if the panel lies under a hidden parent, and so has gone to its new state at once.
    bool BeginTransition(bool switchOn);
    /// Gives `show` the progress, from 0 up to but not including 1, once a frame.
    Sequence CR_Transition(float seconds, std::function<void(float)> show);
    Sequence CR_Fade(float from, float to, float seconds);
    Sequence CR_Scale(bool reverse);
    void SetAlpha(float alpha);

    Ref<Node> m_LinkedMeshesRootOPTIONAL;
    std::vector<Ref<Renderer>> m_LinkedMeshRenderers;
    Ref<CanvasGroup> m_CanvasGroup;
    Curve m_TransitionAnim = Curve::Smooth({{0, 0}, {0.7f, 1.06f}, {1, 1}});
    Vec3 m_OriginalScale{1};
    bool m_StateWasSet = false;
    SequenceHandle m_FadeCoRoutine;
    SequenceHandle m_ScaleCoRoutine;
};

}  // namespace torvane
