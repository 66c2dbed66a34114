/*
 * Tweens the node's local x to offsetX and back without end, starting in OnStart.
 */
#include "game/world/effects/ParticlePulse.h"

#include "engine/anim/Tweens.h"

namespace torvane {

REGISTER_COMPONENT(ParticlePulse);

void ParticlePulse::Describe(Type<ParticlePulse>& type) {
    type.Field("pulseInterval", &ParticlePulse::pulseInterval);
    type.Field("offsetX", &ParticlePulse::offsetX);
}

void ParticlePulse::OnStart() {
    // Each leg takes pulseInterval, so the default 0.5 makes a full swing last one second.
    Tweens::MoveLocalX(GetNode(), offsetX, pulseInterval).SetEase(Ease::InBack).SetLoops(kForever, Loop::Yoyo);
}

}  // namespace torvane
