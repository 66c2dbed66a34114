/*
 * Drives the climber through a level on top of LivingThing, adding the rope, sounds, camera
 * shakes, gadgets and mission reports. OnStart spawns a separate model, dresses it in the chosen
 * skin and makes it follow this body. Knocks, kicks, avalanches and animals arrive through the
 * overrides, which call the base class and mostly end in DisconnectFromGrapple. Reset leaves the
 * main collider under a name that triggers ignore, and EnableForGameplay must follow before they
 * respond again. Kill and DisconnectFromGrapple do nothing unless the game state is Normal.
 */
#include "game/climber/PlayerController.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/WeldJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/LineRenderer.h"
#include "game/climber/CharacterSkin.h"
#include "game/climber/gadgets/GadgetInPlayer.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/climber/model/GrappleFollower.h"
#include "game/climber/rope/GrappleHook.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/climber/rope/ParticlesForbid.h"
#include "game/core/Constants.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/config/PlayerSkinConfig.h"
#include "game/core/level/LevelEnd.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/missions/P_MissionManager.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/presentation/camera/CameraShaker.h"
#include "game/tutorial/TutorialManager.h"
#include "game/world/animals/MountainCat.h"
#include "game/world/zones/LavaPatch.h"

namespace torvane {
namespace {

/// Triggers know the climber by its collider's name, so under this one it sets none of them off.
constexpr char kDeactivatedColliderName[] = "Collision_MainDeactivated";
constexpr float kEnergyThatInjures = 18;
// What listeners are told of the injuries that have no collision energy.
constexpr float kAvalancheImpactForce = 1;
constexpr float kKickImpactForce = 0.5f;

using enum CharFXEvent;

// Reads the level manager's instance unchecked, so it must exist before a climber can be killed or
// lose its grip.
bool IsClimbUnderWay() {
    return LevelManager::instance->m_GameState == GameState::Normal;
}

}  // namespace

REGISTER_COMPONENT(PlayerController);

// The folder of a character's own voice. An id needs an entry here and in m_CharacterSoundDict;
// with only one of them, VoiceFolder falls back to the shared sounds.
const std::map<std::string, std::string, std::less<>> PlayerController::m_CharacterSoundPrefix{
    {"1000151", "Female/"},
    {"1000152", "Pigman/"},
    {"1000153", "Lily/"},
};

// The events for which each character has a recording of its own. For "1000152" HitWallGrunt comes
// from "Pigman/", while PlayerKicked is not listed and uses the path without a folder.
const std::map<std::string, std::vector<CharFXEvent>, std::less<>> PlayerController::m_CharacterSoundDict{
    {"1000151",
     {HitWallGrunt, LeptOnByCat, PlayerFallingOut, PlayerKicked, PlayerOnLava, StrugglingWithCat, LevelFinished}},
    {"1000152", {HitWallGrunt, PlayerFallingOut, LevelFinished}},
    {"1000153", {LevelFinished}},
};

void PlayerController::Describe(Type<PlayerController>& type) {
    type.Extends<LivingThing>();
    type.Field("m_SwingableCharacter", &PlayerController::m_SwingableCharacter);
    type.Field("m_AttachJointCharacter", &PlayerController::m_AttachJointCharacter);
    type.Field("m_AttachJointGrapple", &PlayerController::m_AttachJointGrapple);
    // These two are used without a check further down, unlike the fields that SpawnCharacter and
    // LeadCharacter test and report.
    type.Required("m_ObjectGrappleForbid", &PlayerController::m_ObjectGrappleForbid);
    type.Required("m_GrappleHook", &PlayerController::m_GrappleHook);
    type.Field("m_AvalancheSpeedThatDisconnectsGrapple", &PlayerController::m_AvalancheSpeedThatDisconnectsGrapple);
    type.Field("m_MinTimeBetweenKnockOffGrappleFromAvalance",
               &PlayerController::m_MinTimeBetweenKnockOffGrappleFromAvalance);
    type.Field("m_CollisionEnergyNeededToDestroyWhenOnLine",
               &PlayerController::m_CollisionEnergyNeededToDestroyWhenOnLine);
    type.State("m_LastTimeDisconnectedFromGrapple", &PlayerController::m_LastTimeDisconnectedFromGrapple);
    type.Operation("Kill", &PlayerController::Kill);
}

std::string PlayerController::GetSoundEventPath(CharFXEvent fxEvent) {
    // The enum's name is part of the path, so renaming a value means renaming its sound.
    return fmt::format("{}{}{}", CHARACTER_SOUND_EVENT_HEADER, VoiceFolder(fxEvent), EnumName(fxEvent));
}

// An empty folder means the shared sound, and is also the answer when there is no game data. The
// view points into a static map, so it stays valid after the return.
std::string_view PlayerController::VoiceFolder(CharFXEvent fxEvent) {
    const Ref<GameData> game = Global::GameData();
    if (!game) return {};
    const auto events = m_CharacterSoundDict.find(game->m_CurrentCharId);
    const auto folder = m_CharacterSoundPrefix.find(game->m_CurrentCharId);
    if (events == m_CharacterSoundDict.end() || folder == m_CharacterSoundPrefix.end()) return {};
    return std::ranges::count(events->second, fxEvent) > 0 ? std::string_view(folder->second) : std::string_view();
}

SoundHandle PlayerController::Say(CharFXEvent fxEvent) const {
    return SoundManager::Instance().PlayEvent(GetSoundEventPath(fxEvent), GetNode());
}

void PlayerController::OnCreate() {
    LivingThing::OnCreate();
    m_Grapple = GetComponent<GrappleScript>();
    // These two paths are worked out once, so the current character must be chosen before the
    // climber is created. Other sounds look it up as they play.
    m_SoundNameCollisionImpactGrunt = GetSoundEventPath(HitWallGrunt);
    m_SoundNameCollisionImpact = GetSoundEventPath(HitWall);
    // Set after the base class has been created, so this value replaces the one it had.
    m_CollisionEnergyMinToCauseInjury = kEnergyThatInjures;
}

void PlayerController::OnStart() {
    LivingThing::OnStart();
    SpawnCharacter();
    GrappleHook::OnGrappleConnectedToTarget.Subscribe(this, &PlayerController::HandleEventGrappleConnectedToTarget);
    LevelEnd::OnConnectedToEndMarker.Subscribe(this, &PlayerController::HandleEventConnectedToEndMarker);
    GlobalEvents::OnLevelPause.Subscribe(this, &PlayerController::OnLevelPause);
}

// Without a template the climber still exists and can be played, but has no model, no
// GadgetInPlayer and no follower.
void PlayerController::SpawnCharacter() {
    if (!m_SwingableCharacter)
        return Log::Error("Could not spawn swingable character, was not specified in player controller");

    const Ref<Node> character = Instantiate(m_SwingableCharacter, GetNode().Position(), GetNode().Rotation());
    character->SetName("BaseCharacterRagdoll(Clone)");  // the name that the developer overlay's switch looks for
    m_GadgetInPlayer = character->GetComponent<GadgetInPlayer>();
    m_GrappleFollower = character->GetComponentInChildren<GrappleFollower>();
    // Without game data no skin can be chosen; the model keeps its own look but must still be led.
    if (Global::GameData()) PutOnSkin();
    LeadCharacter();
}

// Dresses three things: the line on this node, the gear and body on the spawned model, and the
// hook that is shot. It needs m_GadgetInPlayer, so it runs after the model has been made.
void PlayerController::PutOnSkin() {
    const PlayerSkinConfigItem* row = Global::PlayerSkinConfig().GetSKinConfig(Global::GameData()->m_CurrentCharId);
    const Ref<CharacterSkin> skin = row ? row->CharacterSkin() : nullptr;
    // A save may name a skin that this version lacks. The model then keeps the look that it was made with.
    if (!skin) return;

    GetComponent<LineRenderer>()->SetColors(skin->LineColor, skin->LineColor);
    m_GadgetInPlayer->SetHookMesh(skin->GrappleMesh, skin->HookMesh);
    m_GrappleHook->SetHookMesh(skin->GrappleHookTravelling, skin->GrappleHookConnected);
    if (const Ref<JointedRenderer> body = m_GadgetInPlayer->m_skinMeshRenderer) {
        body->SetMesh(skin->CharacterMesh);
        if (skin->ExtraMat) body->SetExtraMaterial(skin->ExtraMat);
    } else {
        Log::Info("<color=red>>> Can't find skin on character!! </color>");
    }
    // The effects are added even if no body was found to wear the mesh.
    for (const std::string& effect : row->vfxObjects) m_GadgetInPlayer->AddVFX(effect);
}

// The follower is started only when it and both joints are present; the first that is lacking is
// logged and ends the attempt.
void PlayerController::LeadCharacter() {
    if (!m_GrappleFollower)
        return Log::Error(
            "Cannot get spawned character mesh to follow player since there is no grapple follower on it");
    if (!m_AttachJointCharacter)
        return Log::Error(
            "No attach joint for main character specified, cannot get the character mesh to follow the player");
    if (!m_AttachJointGrapple)
        return Log::Error(
            "No attach joint specified for grapple arm, cannot get the character mesh to follow the player");
    m_GrappleFollower->InitialiseWithObjectsToFollow(m_AttachJointCharacter, m_AttachJointGrapple);
}

// The line is drawn in at once, not retracted over time, so that nothing of the last attempt is
// left when the listeners are told.
void PlayerController::Reset() {
    LivingThing::Reset();
    m_Grapple->ResetGrappleLineBackToPlayerImmediately();
    OnPlayerResetComplete.Raise();
    // Done last, so the listeners above still find the collider under its earlier name. It keeps
    // the new one until EnableForGameplay.
    m_ColliderMain->GetNode().SetName(kDeactivatedColliderName);
}

void PlayerController::EnableForGameplay() {
    // Hands the body back to the physics, which does not move a kinematic one by forces.
    m_RigidBody->SetKinematic(false);
    m_ColliderMain->GetNode().SetName(Constants::m_CollisionMain);
    // The triggers that it is already inside must meet it again under this name.
    m_ColliderMain->SetEnabled(false);
    m_ColliderMain->SetEnabled(true);
}

void PlayerController::Kill(CauseOfDeath causeOfDeath) {
    // The gadget checks run in this order and stop at the first that saves the climber, so the
    // second is not asked then. A death outside normal play is dropped before either is asked.
    if (!IsClimbUnderWay() || P_GadgetManager::PlayerSavedFromDeath(causeOfDeath) ||
        P_GadgetManager::PlayerSavedWhenRocketFlying(causeOfDeath))
        return;

    StopBurningVoice(true);
    // Raised ahead of the base class's Kill, so listeners hear of the death before LivingThing has
    // acted on it.
    OnPlayerKilled.Raise(causeOfDeath, m_Grapple->m_MaxDistanceClimbedSoFar);
    LivingThing::Kill(causeOfDeath);
    if (causeOfDeath == CauseOfDeath::OutOfLevelBounds) Say(PlayerFallingOut);
}

void PlayerController::DisconnectFromGrapple() {
    // The time below is noted only when the line is really let go, so a grip that holds does not
    // start the avalanche's waiting time.
    if (P_GadgetManager::ExtraGripHookActived() || !IsClimbUnderWay()) return;
    m_Grapple->RetractGrappleLineBackToPlayer();
    m_LastTimeDisconnectedFromGrapple = Clock::Time();
}

void PlayerController::ShowParticleGrappleForbid(const Vec3& pos) {
    // Once this feature is unlocked, a forbidden target gives neither the sound nor the particles.
    if (TutorialManager::IsFeatureUnlock(TutorialUnlockFeature::ForceGuideEnd, false)) return;
    SoundManager::Instance().PlayOneShotSound(SFXLib::FX::NegativeTap, pos);
    m_ObjectGrappleForbid->SetPosition(pos);
    m_ObjectGrappleForbid->GetComponent<ParticlesForbid>()->Show();
}

void PlayerController::HandleEventConnectedToEndMarker() {
    SoundManager::Instance().PlayOneShotSound(GetSoundEventPath(LevelFinished), GetNode());
}

// Knocks

void PlayerController::ImpactWithSurface(float collisionEnergy, bool collidedWithStaticSurface) {
    LivingThing::ImpactWithSurface(collisionEnergy, collidedWithStaticSurface);
    // Gadgets hear of every impact that arrives here, however weak.
    P_GadgetManager::PlayerHitWithSuface(collisionEnergy);
}

bool PlayerController::HitWithEnoughEnergyToDestroy(float collisionEnergy) const {
    // A climber on the line has a limit of its own. Energy just equal to the limit does not
    // destroy.
    return collisionEnergy > (m_Grapple->m_GrappleAttached ? m_CollisionEnergyNeededToDestroyWhenOnLine
                                                           : m_CollisionEnergyNeededToDestroy);
}

void PlayerController::InjuryFromImpact(float collisionEnergyFactor) {
    LivingThing::InjuryFromImpact(collisionEnergyFactor);
    CameraShaker::instance->StartCamShake(ShakeType::WallCollision);
    // Listeners get the factor of this impact; kicks and avalanches raise the same event with
    // fixed values.
    OnPlayerInjuryCollision.Raise(collisionEnergyFactor);
}

void PlayerController::ImpactWithSurfaceHardEnoughToDaze() {
    // Protection skips everything: no shake, no daze, and the line stays attached.
    if (P_GadgetManager::PlayerProtectedFormDizzy()) return;
    CameraShaker::instance->StartCamShake(ShakeType::WallCollisionHeavy);
    LivingThing::ImpactWithSurfaceHardEnoughToDaze();
    // The handle is kept so that StopDazedEffects can end the sound with the other effects.
    m_SoundEventDazedCartoonEffect = Say(Dazed);
    DisconnectFromGrapple();
}

void PlayerController::StopDazedEffects(bool fadeAway) {
    LivingThing::StopDazedEffects(fadeAway);
    SoundManager::Instance().StopEvent(m_SoundEventDazedCartoonEffect, fadeAway);
}

// A kick in full: sound, loss of the line, impulse, shake and an injury event. ApplyPushbackForce
// is the quiet form of it.
void PlayerController::ApplyImpulseForce(Vec2 sourcePosition, float impulseForce, float angularVelocityToApply) {
    SoundManager::Instance().PlayOneShotSound(GetSoundEventPath(PlayerKicked), GetNode());
    DisconnectFromGrapple();
    LivingThing::ApplyImpulseForce(sourcePosition, impulseForce, angularVelocityToApply);
    CameraShaker::instance->StartCamShake(ShakeType::KickedByGoat);
    OnPlayerInjuryCollision.Raise(kKickImpactForce);
}

void PlayerController::ApplyPushbackForce(Vec2 sourcePosition, float impulseForce, float angularVelocityToApply) {
    // Goes straight to the base class, since calling this class's own override would add the
    // kick's sound, shake and injury and cut the line.
    LivingThing::ApplyImpulseForce(sourcePosition, impulseForce, angularVelocityToApply);
}

void PlayerController::OnHitByAvalanche(Node& avalancheParticleSys) {
    LivingThing::OnHitByAvalanche(avalancheParticleSys);
    // Tested after the base class has acted, so a state that it has just set counts here.
    if (m_Behaviour == BehaviourState::Dead || m_Behaviour == BehaviourState::Deactivated) return;

    // Compares squared speeds, so the threshold is squared as well. With a threshold of 5 the
    // limit is 25: slowing from 6 to 3 gives 36 - 9 = 27 and passes, slowing from 3 to 0 gives 9
    // and does not. A change of direction alone gives nothing.
    const float jolt = std::abs(m_SqrVelocityLastFrame - LengthSquared(m_RigidBody->Velocity()));
    if (jolt <= m_AvalancheSpeedThatDisconnectsGrapple * m_AvalancheSpeedThatDisconnectsGrapple) return;
    OnPlayerInjuryCollision.Raise(kAvalancheImpactForce);
    // Only the loss of the line has to wait out the interval; the injury above is reported for
    // each jolt that passes, so a long slide does not tear off every new line at once.
    if (Clock::Time() > m_LastTimeDisconnectedFromGrapple + m_MinTimeBetweenKnockOffGrappleFromAvalance)
        DisconnectFromGrapple();
}

// Lava

void PlayerController::OnHotAreaEntered(float heatTransferRate, LavaPatch& lavaPatch) {
    LivingThing::OnHotAreaEntered(heatTransferRate, lavaPatch);
    // Entering a second patch would otherwise overwrite the handle of a voice still playing, and
    // nothing could stop that one any more.
    StopBurningVoice(false);
    StartBurningVoice();
    P_MissionManager::OnEventEnterLava(lavaPatch);
}

void PlayerController::OnHotAreaLeft(Ref<LavaPatch> lavaPatch) {
    StopCoolantEffect();
    LivingThing::OnHotAreaLeft(lavaPatch);
    StopBurningVoice(true);
    // The patch may be gone by now, and the missions need a real one; the rest of the clean-up
    // happens either way.
    if (lavaPatch) P_MissionManager::OnEventLeaveLave(*lavaPatch);
}

void PlayerController::OnLevelPause(bool pause) {
    // Runs on pausing and on resuming alike. On resuming the voice starts afresh, and only if the
    // climber is still in lava.
    StopBurningVoice(false);
    if (!pause && m_currentLavaPatch) StartBurningVoice();
}

void PlayerController::StartBurningVoice() {
    // Played at the camera, not at the climber, so its loudness does not change with the climber's
    // distance from the view. It needs a main camera.
    m_SoundEventPlayerVoiceBurning =
        SoundManager::Instance().PlayEvent(GetSoundEventPath(PlayerOnLava), Camera::Main()->GetNode());
}

void PlayerController::StopBurningVoice(bool fadeAway) const {
    // Callers do not check whether a voice was ever started, so the handle may be an unset one.
    SoundManager::Instance().StopEvent(m_SoundEventPlayerVoiceBurning, fadeAway);
}

// Animals

void PlayerController::CaughtByAnimal(Animal& animal) {
    // Only a mountain cat counts for the missions; other animals catch the climber without a
    // report.
    if (dynamic_cast<MountainCat*>(&animal)) P_MissionManager::OnEventCaughtByMountainCat();
    LivingThing::CaughtByAnimal(animal);
    // Comes after the base class, so the collider ends up enabled whatever was done to it there.
    m_ActiveCollider->SetEnabled(true);
    // The climber loses its hold when caught. Connecting the grapple again is what leads to
    // HandleEventGrappleConnectedToTarget.
    DisconnectFromGrapple();
}

void PlayerController::HandleEventGrappleConnectedToTarget() {
    // Each connection raises this event, but only one made while held by an animal matters. After
    // CR_AnimalHangingOntoPlayer has changed the state, further connections pass by here.
    if (m_Behaviour != BehaviourState::CaughtByAnimal) return;
    // The animal is told before the sequence starts, because the sequence waits only as long as
    // the animal is HangingOntoSwinger.
    m_AnimalThatHasCaughtMe->OnPreyConnectingGrappleWhilstCaptured();
    StartSequence(CR_AnimalHangingOntoPlayer());
}

// Ties the animal to the climber with the weld joint while both hang from the rope, and unties
// them when the animal lets go or is gone. Without a joint the states still change, but nothing
// holds the two together.
Sequence PlayerController::CR_AnimalHangingOntoPlayer() {
    ChangeBehaviourState(BehaviourState::CaughtByAnimalAndSwinging);
    // A copy, so that the wait below keeps to this animal even if the member changes in the
    // meantime.
    const Ref<Animal> animal = m_AnimalThatHasCaughtMe;
    const Ref<WeldJoint2D> joint = GetComponent<WeldJoint2D>();
    if (joint) {
        joint->SetConnectedBody(animal->m_RigidBody);
        joint->SetEnabled(true);
    } else {
        Log::Error("Cannot attach animal to hang from player as player has no FixedJoint2D");
    }
    while (animal && animal->Behaviour() == BehaviourState::HangingOntoSwinger) co_await EndOfFrame();

    if (joint) {
        // A climber who has been killed stays in its jaws until the next life.
        while (!m_Alive) co_await EndOfFrame();
        // The joint is emptied as well as disabled, so it holds no link to the old animal when it
        // is next enabled.
        joint->SetConnectedBody({});
        joint->SetEnabled(false);
    }
    // The state may have changed during the waits, by a death for example, and a newer one must
    // not be overwritten.
    if (m_Behaviour == BehaviourState::CaughtByAnimalAndSwinging) ReturnToNormalBehaviour();
}

}  // namespace torvane
