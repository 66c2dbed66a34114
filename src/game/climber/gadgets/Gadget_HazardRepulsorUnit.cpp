/*
 * Punches away an animal that comes within reach of the climber. The trigger finds the animal,
 * pushes the climber back at once and throws a fist; the animal is kicked only when the fist
 * arrives, through a callback handed down to it. The unit rides on the climber's node, so its
 * trigger circle moves with him.
 */
#include "game/climber/gadgets/Gadget_HazardRepulsorUnit.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/climber/PlayerController.h"
#include "game/climber/gadgets/GadgetPunchFist.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/presentation/camera/CameraShaker.h"
#include "game/world/animals/Animal.h"
#include "game/world/base/BodyCollider.h"

namespace torvane {
namespace {

// Lowers the fist's starting point by one unit from the climber's position.
constexpr Vec3 kBeltOffset{0, -1, 0};

}  // namespace

REGISTER_COMPONENT(Gadget_HazardRepulsorUnit);

void Gadget_HazardRepulsorUnit::Describe(Type<Gadget_HazardRepulsorUnit>& type) {
    using Self = Gadget_HazardRepulsorUnit;
    type.Field("m_fx", &Self::m_fx);
    type.Required("m_punchPrefab", &Self::m_punchPrefab);
    type.Required("m_collider", &Self::m_collider);
    type.Field("m_colliderRadius", &Self::m_colliderRadius);
    type.Field("m_MinYDistFromPlayerNeededForNormalRepulsorBlast",
               &Self::m_MinYDistFromPlayerNeededForNormalRepulsorBlast);
    type.Field("m_RepulsorYOffsetFudge", &Self::m_RepulsorYOffsetFudge);
    type.Field("m_PlayerPushbackForceFromUsingRepulsor", &Self::m_PlayerPushbackForceFromUsingRepulsor);
    type.Field("m_RepulsorAngularVelocityForPlayerPushback", &Self::m_RepulsorAngularVelocityForPlayerPushback);
    type.Field("m_RepulsorAngularVelocity", &Self::m_RepulsorAngularVelocity);
    type.Field("m_RepulsorForce", &Self::m_RepulsorForce);
}

void Gadget_HazardRepulsorUnit::Init(Ref<PlayerController> pc) {
    GadgetBase::Init(pc);
    SetParent(*pc);
    GetNode().SetName("Gadget_HazardRepulsorUnit");
    if (m_fx) m_fx->GetNode().SetRotation(kNoRotation);
    // The radius set here, and not the one on the template, decides how close an animal gets
    // before it is punched.
    m_collider->SetRadius(m_colliderRadius);
}

void Gadget_HazardRepulsorUnit::OnTriggerEnter2D(Collider2D& other) {
    const Ref<Animal> animal = OwnerOfMainCollider<Animal>(other);
    // Colliders that do not yield an animal are ignored, so the unit throws nothing at them.
    if (!animal || !m_player) return;

    const Vec2 position = animal->GetNode().Position2D();
    // The origin is worked out now, before the pushback, and kept until the fist lands. The later
    // kick therefore uses the positions at the moment of contact, even if climber or animal has
    // moved.
    const auto blast = [this, animal, origin = BlastOriginFor(position)] {
        // The animal may be gone by the time the fist lands, so it is tested again; the camera
        // shakes either way.
        if (animal) animal->ApplyImpulseForce(origin, m_RepulsorForce, m_RepulsorAngularVelocity);
        CameraShaker::instance->StartCamShake(ShakeType::WallCollisionHeavy, GetNode());
    };
    m_player->ApplyPushbackForce(position, m_PlayerPushbackForceFromUsingRepulsor,
                                 m_RepulsorAngularVelocityForPlayerPushback);
    // The callback reads this unit's fields after a delay, so it is tied to the unit's life.
    OnLockTarget(*animal, WhileAlive(this, blast));
}

/// Always below the animal, so that it is lifted off its ledge and not driven into it.
Vec2 Gadget_HazardRepulsorUnit::BlastOriginFor(Vec2 animalPosition) const {
    const Vec2 climber = PlayerPos2D();
    // Say the climber is at y 10, the minimum distance is 2 and the fudge is 1. An animal at y 13
    // is above 12, so the climber's position serves. One at y 9 is not, so the origin keeps his x
    // but drops to y 8, one below the animal.
    if (animalPosition.y > climber.y + m_MinYDistFromPlayerNeededForNormalRepulsorBlast) return climber;
    return {climber.x, animalPosition.y - m_RepulsorYOffsetFudge};
}

void Gadget_HazardRepulsorUnit::OnLockTarget(const Animal& animal, std::function<void()> onPunched) {
    const Ref<GadgetPunchFist> fist = GetsPunchFist();
    // The start must be set before Punch, which takes its direction from where the fist is.
    fist->GetNode().SetPosition(PlayerPos() + kBeltOffset);
    fist->Punch(animal.GetNode(), std::move(onPunched));
    SoundManager::Instance().PlayEvent(SFXLib::FX::Gadgets_RepulsorActivate, GetNode().Position());
}

Ref<GadgetPunchFist> Gadget_HazardRepulsorUnit::GetsPunchFist() const {
    const Ref<GadgetPunchFist> fist = Instantiate(m_punchPrefab);
    // The fist gets this unit's own particle system, not a copy, so punches close together share
    // one hit effect.
    fist->m_pfx = m_fx;
    return fist;
}

}  // namespace torvane
