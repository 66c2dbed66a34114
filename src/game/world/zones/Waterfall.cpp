#include "game/world/zones/Waterfall.h"

#include "engine/physics/RigidBody2D.h"
#include "engine/render/Renderer.h"
#include "game/climber/PlayerController.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/core/level/LevelManager.h"
#include "game/missions/P_MissionManager.h"
#include "game/world/base/BodyCollider.h"

namespace torvane {

REGISTER_COMPONENT(Waterfall);

void Waterfall::Describe(Type<Waterfall>& type) {
    type.Extends<SceneObject>();
    type.Required("m_WaterWithAnimatingUvs", &Waterfall::m_WaterWithAnimatingUvs);
    type.Required("m_SoundPosition", &Waterfall::m_SoundPosition);
    type.Field("m_TextureName", &Waterfall::m_TextureName);
    type.Field("m_WaterAnimRate", &Waterfall::m_WaterAnimRate);
    type.Field("m_ForceDownward", &Waterfall::m_ForceDownward);
    type.Field("m_ForceToTheSideMax", &Waterfall::m_ForceToTheSideMax);
    type.Field("m_ApplySideWaysForce", &Waterfall::m_ApplySideWaysForce);
    type.Field("m_TorqueOnBeingPulledDown", &Waterfall::m_TorqueOnBeingPulledDown);
    type.Field("m_TimeToAccelerateToWaterfallForce", &Waterfall::m_TimeToAccelerateToWaterfallForce);
    type.Field("m_AmountToScaleDownForceForLargeObjects", &Waterfall::m_AmountToScaleDownForceForLargeObjects);
}

void Waterfall::Reset() {
    SceneObject::Reset();
    StartSounds();
}

void Waterfall::StartSounds() {
    // A waterfall is reset again whenever the pool hands it out anew or its sub-level loads once more: its roar goes
    // on through that, rather than a second one starting over it.
    SoundManager& sounds = SoundManager::Instance();
    if (!sounds.IsPlaying(m_Ambience))
        m_Ambience = sounds.PlayEvent("event:/FX/Enviro/MountainAmbienceWaterfall", m_SoundPosition);
}

void Waterfall::StopSounds() {
    if (SoundManager* sounds = SoundManager::Current())
        sounds->StopEvent(std::exchange(m_Ambience, SoundHandle::None), true);
}

void Waterfall::TidyUpOnSubSceneRemoved() {
    if (PutAwayIfLeftBehind()) StopSounds();
}

void Waterfall::SetupFromSpawned() {
    SceneObject::SetupFromSpawned();
    Node& node = GetNode();
    if (node.WorldScale().x < 0) node.SetLocalScale(node.LocalScale() * Vec3(-1, 1, 1));
}

void Waterfall::OnLateUpdate() {
    m_UvOffset.y = Repeat(m_UvOffset.y + m_WaterAnimRate * Clock::DeltaTime(), 1);
    if (!m_WaterWithAnimatingUvs->IsEnabled()) return;
    Material& water = m_WaterWithAnimatingUvs->EditMaterial();
    if (m_TextureName == kMainTexture) {
        water.uvOffset = m_UvOffset;
    } else {
        water.SetVector(m_TextureName, Vec4(m_UvOffset, 0, 0));
    }
}

void Waterfall::OnTriggerEnter2D(Collider2D& other) {
    const Ref<PhysicalObject> object = OwnerOfBodyCollider<PhysicalObject>(other);
    if (!object) return;
    object->m_RigidBody->AddAngularImpulse(m_TorqueOnBeingPulledDown * GripOn(*object));
    object->WaterfallEntered(*this);
    if (object->GetNode().Tag() == "Player") P_MissionManager::OnEventEnterWaterfall(*this);
}

void Waterfall::OnTriggerStay2D(Collider2D& other) {
    const Ref<PhysicalObject> object = OwnerOfBodyCollider<PhysicalObject>(other);
    if (!object) return;
    RigidBody2D& body = *object->m_RigidBody;
    body.AddForce(body.Mass() * (Current() - body.Velocity()) * GripOn(*object) / m_TimeToAccelerateToWaterfallForce);

    const Ref<PlayerController> climber = object.As<PlayerController>();
    if (climber && climber->m_Grapple->m_GrappleAttached) climber->DisconnectFromGrapple();
}

void Waterfall::OnTriggerExit2D(Collider2D& other) {
    if (const Ref<PhysicalObject> object = OwnerOfBodyCollider<PhysicalObject>(other)) object->WaterfallLeft();
}

Vec2 Waterfall::Current() const {
    const float drift =
        m_ApplySideWaysForce ? PerlinNoise(LevelManager::instance->GetTimeBeenPlayingLevel(), 0) - 0.5f : 0;
    return {drift * m_ForceToTheSideMax, -m_ForceDownward};
}

float Waterfall::GripOn(const PhysicalObject& object) const {
    const bool isHeavy = object.m_RigidBody->Mass() > LevelManager::instance->m_MassAboveWhichObjectConsideredHeavy;
    return isHeavy ? m_AmountToScaleDownForceForLargeObjects : 1;
}

}  // namespace torvane
