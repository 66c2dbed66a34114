/*
 * Plays the particle system on its own node whenever OnGrappleConnectedToSomething is raised,
 * having subscribed once at creation.
 */
#include "game/climber/rope/HookTargetMarker.h"

#include "engine/particles/ParticleSystem.h"
#include "game/core/GlobalEvents.h"

namespace torvane {

REGISTER_COMPONENT(HookTargetMarker);

void HookTargetMarker::OnCreate() {
    GlobalEvents::OnGrappleConnectedToSomething.Subscribe(this, [this] { GetComponent<ParticleSystem>()->Play(); });
}

}  // namespace torvane
