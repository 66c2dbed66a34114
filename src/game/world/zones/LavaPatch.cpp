#include "game/world/zones/LavaPatch.h"

#include "game/climber/gadgets/GadgetType.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/core/level/LevelManager.h"
#include "game/endless/EndlessBaseConfig.h"
#include "game/world/base/BodyCollider.h"
#include "game/world/base/PhysicalDestructible.h"

namespace torvane {

constexpr float kHeatThroughCoolant = 0.3f;

REGISTER_COMPONENT(LavaPatch);

void LavaPatch::Describe(Type<LavaPatch>& type) {
    type.Extends<SceneObject>();
    type.State("m_RateOfHeatTransfer", &LavaPatch::m_RateOfHeatTransfer);
    type.State("IsHasCoolant", &LavaPatch::IsHasCoolant);
}

void LavaPatch::OnStart() {
    SceneObject::OnStart();
    // On the endless mountain a patch may wake long after the climb began.
    if (LevelManager::instance) ChooseHeatRate();
}

void LavaPatch::ChooseHeatRate() {
    IsHasCoolant = P_GadgetManager::IsGadgetAvailabled(GadgetType::Coolant);
    m_RateOfHeatTransfer =
        LevelManager::instance->m_LavaPatchHeatTransferRate * (IsHasCoolant ? kHeatThroughCoolant : 1);
}

bool LavaPatch::DisableInEndlessModeIfNotAllowed(const EndlessBaseConfig& endlessBaseConfig) {
    const Ref<Node> parent = GetNode().Parent();
    if (endlessBaseConfig.m_AllowLava || !parent) return false;
    if (parent->Parent()) parent->Parent()->SetActive(false);
    return true;
}

void LavaPatch::OnTriggerEnter2D(Collider2D& other) {
    if (const Ref<PhysicalDestructible> object = OwnerOfMainCollider<PhysicalDestructible>(other))
        object->OnHotAreaEntered(m_RateOfHeatTransfer * Clock::PhysicsStepTime(), *this);
}

void LavaPatch::OnTriggerExit2D(Collider2D& other) {
    if (const Ref<PhysicalDestructible> object = OwnerOfMainCollider<PhysicalDestructible>(other))
        object->OnHotAreaLeft(this);
}

}  // namespace torvane
