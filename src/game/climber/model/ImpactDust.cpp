/*
 * Reads the size of the cloud off a curve by the speed of the impact, and replays one particle
 * system at the point struck.
 */
#include "game/climber/model/ImpactDust.h"

#include "engine/particles/ParticleSystem.h"

namespace torvane {

REGISTER_COMPONENT(ImpactDust);

void ImpactDust::Describe(Type<ImpactDust>& type) {
    type.Required("m_Dust", &ImpactDust::m_Dust);
    type.Required("m_ScaleOverSpeed", &ImpactDust::m_ScaleOverSpeed);
}

void ImpactDust::OnCollisionEnter2D(const Collision2D& collision) {
    const float scale = m_ScaleOverSpeed.Evaluate(collision.ImpactSpeed());
    if (scale <= 0) return;

    Node& cloud = m_Dust->GetNode();
    // The contact is 2D, so the cloud keeps its own depth.
    cloud.SetPosition(WithZ(collision.point, cloud.Position().z));
    cloud.SetLocalScale(Vec3(scale));
    m_Dust->Play();
}

}  // namespace torvane
