#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"
#include "game/progression/collections/MemberAnimatorStates.h"
#include "game/world/pickups/InGamePickupVO.h"

namespace torvane {

class HelperForHelpTip;
class MemberAnimator;
class ParticleSystem;
class Pickup;

/// Makes a pickup a particular survivor or item. A survivor is posed to suit the mountain behind them, calls for help,
/// and is lifted out by the helicopter once the climber gets there.
class InGamePickup final : public Component, public ITriggerListener2D {
public:
    /// Stuck in snow, hanging from a piton, or stuck in snow that may fall and leave them hanging.
    enum class RescueType { Snow, Wall, Collapsing };

    static void Describe(Type<InGamePickup>& type);

    void Init(std::string id, PickupState state);
    /// False if there is nothing to show: it has been collected before, or has no model.
    bool ReplaceModelByState();
    void SetPickupState(PickupState state);

    bool IsMember() const { return vo.IsMember(); }
    bool IsVIPMember() const { return vo.IsVIPMember(); }
    CollectItemType ItemType() const { return vo.itemType; }
    Ref<Pickup> GetPickup() const { return m_pickup; }

    std::string m_id;
    InGamePickupVO vo;
    std::function<void(InGamePickup&)> onCollected;

private:
    void OnDisable() override { StopMemberAction(); }
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnPlayerStartingLevel();

    // Stranded
    void RayCastObject();
    Ref<Node> CreateRescueObject(std::string_view kind);
    void ShowProps(bool snow, bool piton);
    void InitialiseIdleInterupt();
    Sequence CR_InteruptIdleOccasionally();
    Sequence CR_Interrupt(MemberAnimatorStates action, MemberAnimatorStates idle);
    MemberAnimatorStates PickSpecialIdle() const;
    void FallingAnimation();
    Sequence CR_AfterFalling(float seconds);
    bool IsWaiting() const;

    // Rescued
    void RescueMember();
    void OnHookConnecting_Snow();
    void OnHookConnecting_IcePiton();
    void OnHookConnecting_CollapsingSnowPanel();
    void OnTakenUpToHeli();

    Ref<MemberAnimator> GetMemberAnimator() const;
    /// Gives the length of the animation that was showing.
    float ChangeMemberAction(MemberAnimatorStates state);
    void StopMemberAction();
    void PlaySfx(std::string_view path, float volume);

    float m_DelayBetweenInteruptionAnimsMin = 2;  // seconds
    float m_DelayBetweenInteruptionAnimsMax = 4;
    float m_AnimCrossFadeTime = 0.28f;
    int m_NumTimesToSkipBeforePlayingSpecialIdleInteruptMin = 1;
    int m_NumTimesToSkipBeforePlayingSpecialIdleInteruptMax = 2;
    Vec3 m_PickupOffset{0, -0.5f, 0.8f};
    Vec3 m_SnowBlobOffset{0, -0.52f, 0.173f};
    Vec3 m_RockOutcropOffset{-0.15f, -0.325f, 2.218f};

    Ref<Pickup> m_pickup;
    Ref<Node> m_modelObject;
    RescueType rescue_type = RescueType::Snow;
    MemberAnimatorStates m_LastAnimState = MemberAnimatorStates::Stand_Trapped_Struggle;
    MemberAnimatorStates m_LastIdle = MemberAnimatorStates::stand_trapped_action_1;

    // Templates, then what was made from them.
    Ref<Node> m_snowob;
    Ref<Node> m_icepitonob;
    Ref<ParticleSystem> m_particle_snow;
    Ref<HelperForHelpTip> m_helperForHelp;
    Ref<Node> m_snow;
    Ref<Node> m_icepiton;
    Ref<ParticleSystem> m_ParticlesDebris;
    Ref<HelperForHelpTip> m_helperForHelpObject;
};

ENUM_NAMES(InGamePickup::RescueType, Snow, Wall, Collapsing)

}  // namespace torvane
