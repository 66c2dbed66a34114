/*
 * Turns a starting ray and the set ranges into one particle, leaving its birth and launch times at
 * 0 for the caller to set.
 */
#include "engine/particles/ParticleBirth.h"

namespace torvane {

void ParticleBirth::Describe(Type<ParticleBirth>& type) {
    type.Field("lifetime", &ParticleBirth::lifetime);
    type.Field("speed", &ParticleBirth::speed);
    type.Field("size", &ParticleBirth::size);
    type.Field("angle", &ParticleBirth::angle);
    type.Field("spin", &ParticleBirth::spin);
    type.Field("colors", &ParticleBirth::colors);
    type.Field("gravity", &ParticleBirth::gravity);
    type.Field("drag", &ParticleBirth::drag);
    type.Field("wind", &ParticleBirth::wind);
}

Particle ParticleBirth::Draw(const Ray& start, RandomStream& random) const {
    // Wind times drag makes the flight settle at the wind's own velocity, less the fall: wind 3
    // and drag 2 accelerate by 6, and 6 / 2 is 3 again.
    return {.lifetime = lifetime.Draw(random),
            .flight = {start.origin, start.direction * speed.Draw(random) + wind, wind * drag - kUp * gravity, drag},
            .size = size.Draw(random),
            .angle = angle.Draw(random),
            .spin = spin.Draw(random),
            .axis = random.OnUnitSphere(),
            .color = colors.empty() ? kWhite : random.Pick(colors)};
}

}  // namespace torvane
