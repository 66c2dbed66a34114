#include "engine/particles/ParticleSystem.h"

namespace torvane {

REGISTER_COMPONENT(ParticleSystem);

// TODO: the fields and the bodies.
void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Order(kEngineOrder);
}

}  // namespace torvane
