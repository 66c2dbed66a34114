#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Animator;
class ParticleSystem;

/// The glove that the repulsor throws. It flies to where its target stood, follows through and removes itself.
class GadgetPunchFist final : public Component {
public:
    static void Describe(Type<GadgetPunchFist>& type);

    void Punch(const Node& target, std::function<void()> onPunched);

    /// Played where it hits. It belongs to the thrower.
    Ref<ParticleSystem> m_pfx;

private:
    void Extend();
    void OnFrameEvent(const std::string& key);
    void AutoDestroy() { Destroy(GetNode()); }

    Ref<Animator> m_animator;
    float time = 0.1f;    // seconds to the target, and again beyond it
    float distance = 10;  // beyond the target
    Vec3 normal{0};
    Vec3 m_end{0};
};

}  // namespace torvane
