#include "game/world/zones/InstaDeathZone.h"

#include "engine/render/Renderer.h"
#include "game/world/base/BodyCollider.h"
#include "game/world/base/LivingThing.h"

namespace torvane {

constexpr Color kFlashColor{1, 0.9216f, 0.0157f};
constexpr float kFlashSeconds = 1;

REGISTER_COMPONENT(InstaDeathZone);

void InstaDeathZone::OnCreate() {
    m_HazardMaterial = GetComponent<Renderer>();
    m_OriginialHazardColor = m_HazardMaterial->GetColor();
}

void InstaDeathZone::OnTriggerEnter2D(Collider2D& other) {
    const Ref<LivingThing> victim = OwnerOfMainCollider<LivingThing>(other);
    if (!victim) return;
    m_HazardMaterial->SetColor(kFlashColor);
    StopAllSequences();
    StartSequence(CR_ReturnHazardBackToNormal());
    victim->Kill(CauseOfDeath::DeathZone);
}

Sequence InstaDeathZone::CR_ReturnHazardBackToNormal() {
    co_await Seconds(kFlashSeconds);
    m_HazardMaterial->SetColor(m_OriginialHazardColor);
}

}  // namespace torvane
