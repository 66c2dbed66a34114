/*
 * Shapes the node's particle emission to a mesh and scales its rate by that mesh's area, once, in
 * OnCreate.
 */
#include "game/world/effects/SurfaceEmitter.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/meshgen/common/MeshUtil.h"

namespace torvane {

REGISTER_COMPONENT(SurfaceEmitter);

void SurfaceEmitter::Describe(Type<SurfaceEmitter>& type) {
    type.Required("m_Surface", &SurfaceEmitter::m_Surface);
    type.Field("m_RatePerArea", &SurfaceEmitter::m_RatePerArea);
}

void SurfaceEmitter::OnCreate() {
    const std::shared_ptr<const Mesh>& surface = m_Surface->GetMesh();
    // Without a mesh, the particle system keeps its own shape and rate.
    if (!surface) return;
    ParticleSystem& particles = *GetComponent<ParticleSystem>();
    particles.SetShapeMesh(surface);
    // At 0.1 per unit of area, an area of 200 gives 20 particles a second.
    particles.SetEmissionRate(m_RatePerArea * Util::CalculateArea(*surface));
}

}  // namespace torvane
