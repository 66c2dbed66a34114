#pragma once

#include "engine/physics/Contacts.h"
#include "game/climber/gadgets/GadgetBase.h"

namespace torvane {

class Animal;
class CircleCollider2D;
class GadgetPunchFist;
class ParticleSystem;

/// Throws a punch at every animal that comes within reach of the climber.
class Gadget_HazardRepulsorUnit final : public SingleGadget<Gadget_HazardRepulsorUnit>, public ITriggerListener2D {
public:
    static void Describe(Type<Gadget_HazardRepulsorUnit>& type);

    void Init(Ref<PlayerController> pc) override;

private:
    void OnTriggerEnter2D(Collider2D& other) override;
    Vec2 BlastOriginFor(Vec2 animalPosition) const;
    void OnLockTarget(const Animal& animal, std::function<void()> onPunched);
    Ref<GadgetPunchFist> GetsPunchFist() const;

    Ref<ParticleSystem> m_fx;
    Ref<GadgetPunchFist> m_punchPrefab;
    Ref<CircleCollider2D> m_collider;
    float m_colliderRadius = 3.5f;
    float m_MinYDistFromPlayerNeededForNormalRepulsorBlast = 0.5f;
    float m_RepulsorYOffsetFudge = 0.7f;
    // The forces are speeds, and the spins degrees a second.
    float m_PlayerPushbackForceFromUsingRepulsor = 4;
    float m_RepulsorAngularVelocityForPlayerPushback = 150;
    float m_RepulsorAngularVelocity = 100;
    float m_RepulsorForce = 32;
};

}  // namespace torvane
