#pragma once

#include "engine/physics/Contacts.h"
#include "game/world/base/SceneObject.h"
#include "game/world/pickups/PickupState.h"

namespace torvane {

class Animator;
class ModelObject;
class ParticleSystem;
class Renderer;

/// Something that the climber collects by touching it. What it is, is the business of the InGamePickup beside it.
class Pickup : public SceneObject, public ITriggerListener2D {
public:
    static void Describe(Type<Pickup>& type);
    /// The pickup still waiting whose reach holds this point of the climbing plane, if any.
    static Ref<Pickup> WaitingAt(Vec2 point);

    void Initialise(int id, PickupState pickupState);
    void SetVisualActiveState(bool active);
    void SetIsVIPMember(bool isVip);

    PickupState m_PickupState = PickupState::NotCollected;
    int m_Id = 0;  // its slot in the level's record
    Ref<ModelObject> m_modelObject;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void SetupFromSpawned() override { Initialise(0, PickupState::NotCollected); }
    void OnTriggerEnter2D(Collider2D& other) override;

    virtual void CollectPickup() { PlaySoundsOnCollecting(); }
    virtual void PlaySoundsOnCollecting() {}

    Ref<Collider2D> m_TriggerCollider;
    Ref<Renderer> m_PickupObjectRenderer;
    Ref<ParticleSystem> m_ParticlesGlow;
    Ref<ParticleSystem> m_ParticlesCollectPickup;

private:
    /// Where something was before it flew away.
    struct Perch {
        Ref<Node> node;
        Vec3 position;
        Quat rotation;
    };

    void SetCollectable(bool collectable);
    void PlayCollectAnimation(Ref<ParticleSystem> burst);
    void UndoCollectAnimation();
    void LeavePerch(Node& node) { m_Perch = {node, node.LocalPosition(), node.LocalRotation()}; }
    Ref<Animator> ModelAnimator() const;
    void FlyOut();
    Sequence CR_Sprout(Ref<ParticleSystem> burst);
    Sequence CR_Fly();

    /// Every pickup there is, so that a tap is not tried against every collider about it.
    [[clang::no_destroy]] static inline std::vector<Ref<Pickup>> s_All;

    Ref<Renderer> m_PickupObjectLeftoverRenderer;
    Ref<ParticleSystem> m_ParticlesCollectVIP;
    Ref<ParticleSystem> m_CustomBurst;
    Perch m_Perch{};
};

}  // namespace torvane
