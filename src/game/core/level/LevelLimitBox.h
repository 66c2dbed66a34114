#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Animator;
class ParticleSystem;

/// The prize beside the flag of a time-limited level. It fidgets until the climber arrives, and then opens.
class LevelLimitBox final : public Component {
public:
    static void Describe(Type<LevelLimitBox>& type);

private:
    void OnStart() override;
    void defaultAni();
    void OpenBox();
    Sequence FollyPositon();

    Ref<Animator> BoxAni;
    Ref<ParticleSystem> vfx;
    Ref<Node> JoinPos;  // the effect keeps to its height
    int Count = 1;
};

}  // namespace torvane
