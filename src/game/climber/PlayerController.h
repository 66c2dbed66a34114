#pragma once

#include "game/climber/CharFXEvent.h"
#include "game/world/base/LivingThing.h"

namespace torvane {

class GadgetInPlayer;
class GrappleFollower;
class GrappleHook;
class GrappleScript;

/// The climber: the body that the rope pulls, and how it answers whatever the mountain does to it. What the player
/// sees is a separate model, which it spawns and dresses on its first frame.
class PlayerController final : public LivingThing {
public:
    static constexpr std::string_view CHARACTER_SOUND_EVENT_HEADER = "event:/FX/Character/";

    static void Describe(Type<PlayerController>& type);

    using PlayerKillAction = Event<CauseOfDeath, float /*maxDistClimbedSoFar*/>;
    using PlayerAction = Event<>;
    using PlayerCollisionAction = Event<float /*impactForce*/>;

    static inline PlayerKillAction OnPlayerKilled;
    static inline PlayerAction OnPlayerResetComplete;
    static inline PlayerCollisionAction OnPlayerInjuryCollision;

    /// In the current skin's own voice, if it has one for this sound.
    static std::string GetSoundEventPath(CharFXEvent fxEvent);

    void Reset() override;
    /// Only during the climb, and only if no gadget saves the climber.
    void Kill(CauseOfDeath causeOfDeath) override;
    /// A kick, which also knocks the rope loose.
    void ApplyImpulseForce(Vec2 sourcePosition, float impulseForce, float angularVelocityToApply) override;
    void CaughtByAnimal(Animal& animal) override;
    void OnHotAreaEntered(float heatTransferRate, LavaPatch& lavaPatch) override;
    void OnHotAreaLeft(Ref<LavaPatch> lavaPatch) override;

    /// Knocks the rope loose, unless the extra grip hook holds it.
    void DisconnectFromGrapple();
    /// The push of a kick, with none of the harm.
    void ApplyPushbackForce(Vec2 sourcePosition, float impulseForce, float angularVelocityToApply);
    /// Marks a tap that found nothing to hold, for as long as the player is still being taught.
    void ShowParticleGrappleForbid(const Vec3& pos);
    /// Hands the body over to physics, and lets triggers recognise it.
    void EnableForGameplay();
    void ResetForGameplay() { Reset(); }

    float m_LastTimeDisconnectedFromGrapple = 0;
    Ref<GrappleScript> m_Grapple;
    Ref<GadgetInPlayer> m_GadgetInPlayer;  // on the model, so empty until the first frame

private:
    void OnCreate() override;
    void OnStart() override;
    /// The helicopter decides where each life begins.
    void ResetPositionAndRotation() override {}
    void ImpactWithSurface(float collisionEnergy, bool collidedWithStaticSurface) override;
    void OnHitByAvalanche(Node& avalancheParticleSys) override;
    bool HitWithEnoughEnergyToDestroy(float collisionEnergy) const override;
    void InjuryFromImpact(float collisionEnergyFactor) override;
    void ImpactWithSurfaceHardEnoughToDaze() override;
    void StopDazedEffects(bool fadeAway) override;

    /// The folder of each skin's own voice, and which of the climber's sounds it has there.
    static const std::map<std::string, std::string, std::less<>> m_CharacterSoundPrefix;
    static const std::map<std::string, std::vector<CharFXEvent>, std::less<>> m_CharacterSoundDict;
    static std::string_view VoiceFolder(CharFXEvent fxEvent);

    void SpawnCharacter();
    void PutOnSkin();
    void LeadCharacter();
    SoundHandle Say(CharFXEvent fxEvent) const;
    void StartBurningVoice();
    void StopBurningVoice(bool fadeAway) const;

    void HandleEventGrappleConnectedToTarget();
    void HandleEventConnectedToEndMarker();
    void OnLevelPause(bool pause);
    Sequence CR_AnimalHangingOntoPlayer();

    SoundHandle m_SoundEventPlayerVoiceBurning{};
    SoundHandle m_SoundEventDazedCartoonEffect{};
    Ref<GrappleFollower> m_GrappleFollower;
    Ref<Node> m_SwingableCharacter;
    Ref<Node> m_AttachJointCharacter;
    Ref<Node> m_AttachJointGrapple;
    Ref<Node> m_ObjectGrappleForbid;
    float m_AvalancheSpeedThatDisconnectsGrapple = 10;
    float m_MinTimeBetweenKnockOffGrappleFromAvalance = 0.84f;  // seconds
    float m_CollisionEnergyNeededToDestroyWhenOnLine = 45;
    Ref<GrappleHook> m_GrappleHook;
};

}  // namespace torvane
