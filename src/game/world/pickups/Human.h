#pragma once

#include "engine/scene/Component.h"
#include "game/world/pickups/HelperBehaviourState.h"

namespace torvane {

class Animator;

/// Keeps a decorative figure standing at ease.
class Human final : public Component {
public:
    static void Describe(Type<Human>& type);

    bool ChangeBehaviourState(HelperBehaviourState state);

private:
    void OnCreate() override;

    Ref<Animator> m_Animator;
};

}  // namespace torvane
