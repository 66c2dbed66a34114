#pragma once

#include "engine/scene/Component.h"
#include "game/progression/collections/MemberAnimatorStates.h"

namespace torvane {

class Animator;

/// Animates a survivor's model.
class MemberAnimator final : public Component {
public:
    static void Describe(Type<MemberAnimator>& type);

    /// Gives the length in seconds of the state that is showing, which is still the one before.
    float Play(MemberAnimatorStates state, float fadeIn = 0);
    void Stop();
    /// Keeps it moving in a pause.
    void SetUnscaledTimeUpdate();
    bool CanCastShadow() const { return m_canCastShadow; }
    void SetCanCastShadow(bool canCast);

    Ref<Animator> m_animator;
    Ref<Node> m_modelObject;
    Ref<Node> m_glassObject;
    Ref<Node> m_faceObject;
    Ref<Node> m_poroObejct;

private:
    void OnCreate() override;
    void OnDisable() override { Stop(); }

    std::string m_controllerPath;
    MemberAnimatorStates m_state = MemberAnimatorStates::Stand_Trapped_Struggle;
    bool m_canCastShadow = true;
};

}  // namespace torvane
