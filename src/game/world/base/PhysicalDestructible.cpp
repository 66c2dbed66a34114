/*
 * Gives an object a life that heat or a hard impact can end. While it lives and the game is not
 * paused, each update warms it if it has a current lava patch, or cools it towards its base
 * temperature once a delay has passed, and then shows the result in the sizzling. Death swaps the
 * main collider for the dead one and stops further updates, so a separate sequence puts out the
 * burning afterwards. A reset brings back life, temperature, colliders and effects together.
 */
#include "game/world/base/PhysicalDestructible.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/climber/PlayerController.h"
#include "game/climber/gadgets/screens/UICoolant.h"
#include "game/core/level/LevelManager.h"
#include "game/devtools/DebugHud.h"
#include "game/world/zones/LavaPatch.h"

namespace torvane {
namespace {

// Fractions of the temperature that kills.
constexpr float kCoolantStrainsAbove = 0.68f;
constexpr float kCoolantSpentFrom = 0.97f;

}  // namespace

REGISTER_COMPONENT(PhysicalDestructible);

void PhysicalDestructible::Describe(Type<PhysicalDestructible>& type) {
    type.Extends<PhysicalObject>();
    type.Field("m_BaseTemperature", &PhysicalDestructible::m_BaseTemperature);
    type.Field("m_MaxTempCanWithstand", &PhysicalDestructible::m_MaxTempCanWithstand);
    type.Field("m_TimeBeforeCoolingDownAfterLeavingHeat",
               &PhysicalDestructible::m_TimeBeforeCoolingDownAfterLeavingHeat);
    type.Field("m_TemperatureReturnToNormalRate", &PhysicalDestructible::m_TemperatureReturnToNormalRate);
    type.Field("m_TimeToBurnForAfterDeathFromHeat", &PhysicalDestructible::m_TimeToBurnForAfterDeathFromHeat);
    type.Field("m_SizzleParticlesFractionOfMaxSizeToStartAt",
               &PhysicalDestructible::m_SizzleParticlesFractionOfMaxSizeToStartAt);
    type.Field("m_CollisionEnergyNeededToDestroy", &PhysicalDestructible::m_CollisionEnergyNeededToDestroy);
    type.Field("m_ParticlePrefabSizzling", &PhysicalDestructible::m_ParticlePrefabSizzling);
    type.Field("m_ParticleSystemCoolant", &PhysicalDestructible::m_ParticleSystemCoolant);
    type.Field("m_PreUICoolant", &PhysicalDestructible::m_PreUICoolant);
    type.State("m_Alive", &PhysicalDestructible::m_Alive);
    type.State("m_Temperature", &PhysicalDestructible::m_Temperature);
}

void PhysicalDestructible::OnCreate() {
    PhysicalObject::OnCreate();
    // Reset() and Kill() switch this collider without testing for it, so the object needs a child
    // of that name.
    m_ColliderDead = FindChildCollider("Collision_Dead");
    CreateHeatEffects();
}

void PhysicalDestructible::CreateHeatEffects() {
    if (m_ParticlePrefabSizzling) {
        m_ParticleSystemSizzling = Instantiate(m_ParticlePrefabSizzling, GetNode());
        // The prefab's own settings are taken as full strength. They have to be read before
        // ShowHeatInSizzle() starts overwriting the live values.
        m_ParticlesSizzlingEmissionMax = m_ParticleSystemSizzling->EmissionRate();
        m_ParticlesSizzlingStartSizeMax = m_ParticleSystemSizzling->StartSize();
    }
    // A list whose first stage is empty is taken for no list at all.
    if (!m_ParticleSystemCoolant.empty() && m_ParticleSystemCoolant.front()) {
        // The position in the list is the coolant stage. Entries beyond the last stage are
        // ignored, and a stage without an entry has no effect to play.
        for (size_t i = 0; i < std::min(m_ParticleSystemCoolant.size(), CoolantEffect.size()); ++i) {
            if (m_ParticleSystemCoolant[i]) CoolantEffect[i] = Instantiate(m_ParticleSystemCoolant[i], GetNode());
        }
    }
    if (m_PreUICoolant) {
        UICoolant = Instantiate(m_PreUICoolant, GetNode());
        UICoolant->GetNode().SetActive(false);
    }
}

void PhysicalDestructible::Reset() {
    PhysicalObject::Reset();
    m_Alive = true;
    m_ColliderDead->SetEnabled(false);
    m_SqrVelocityLastFrame = 0;
    m_Temperature = m_BaseTemperature;
    // Without this, an object reset while in lava would go on heating at its starting place.
    OnHotAreaLeft(m_currentLavaPatch);
    // If it died again before the old delay was over, the earlier sequence would find it dead and
    // put out the new fire too soon.
    m_BurningOut.Stop();
    if (m_ParticleSystemSizzling) {
        m_ParticleSystemSizzling->Stop();
        m_ParticleSystemSizzling->Clear();
        m_ParticleSystemSizzling->SetStartSize(0);
    }
    StopCoolantEffect();
}

void PhysicalDestructible::OnPhysicsStep() {
    if (!m_Alive) return;
    m_SqrVelocityLastFrame = LengthSquared(m_RigidBody->Velocity());
    // The count gathered since the previous step becomes last frame's, and counting starts again
    // from zero.
    m_NumObjectsTouchingMeLastFrame = std::exchange(m_NumObjectsTouchingMeThisFrame, 0);
}

void PhysicalDestructible::OnUpdate() {
    // Tested before the check for life, so that pausing also silences a corpse that is still
    // burning.
    if (LevelManager::instance->IsGamePaused()) return StopSizzleSound();
    if (!m_Alive) return;

    if (DebugHud::m_DebugMode() == DebugMode::Player && GetComponent<PlayerController>()) {
        DebugHud::AddDebugTextLineUpdate("Player Temp : " + FloatToText(m_Temperature));
        DebugHud::EndDebugTextOutputThisFrame(DebugMode::Player);
    }
    // Heating goes first so that the sizzle shows this frame's temperature.
    HeatOrCool();
    ShowHeatInSizzle();
}

void PhysicalDestructible::ImpactWithSurface(float collisionEnergy, bool collidedWithStaticSurface) {
    PhysicalObject::ImpactWithSurface(collisionEnergy, collidedWithStaticSurface);
    if (!m_Alive || !collidedWithStaticSurface || !HitWithEnoughEnergyToDestroy(collisionEnergy)) return;

    Log::Info(
        "Object: {} impact with surface with collision energy: {}, which is greater than energy needed to destroy : {}",
        GetNode().Name(), collisionEnergy, m_CollisionEnergyNeededToDestroy);
    ImpactWithEnoughEnergyToDestroy();
}

void PhysicalDestructible::Kill(CauseOfDeath causeOfDeath) {
    m_Alive = false;
    if (m_currentLavaPatch) OnHotAreaLeft(m_currentLavaPatch);
    WaterfallLeft();
    // What a cat has pounced on is in its mouth, and must not start colliding there.
    if (causeOfDeath != CauseOfDeath::PouncedOnByCat) {
        m_ColliderMain->SetEnabled(false);
        m_ColliderDead->SetEnabled(true);
    }
    // This happens for a pounced-on victim too, although its two colliders keep the enabled state
    // they had.
    m_ActiveCollider = m_ColliderDead;
}

void PhysicalDestructible::OnHotAreaEntered(float degreesToHeatPerFrame, LavaPatch& lavaPatch) {
    m_currentLavaPatch = lavaPatch;
    m_HeatTransferRateOfCurrentHotArea = degreesToHeatPerFrame;
}

void PhysicalDestructible::OnHotAreaLeft(Ref<LavaPatch>) {
    m_currentLavaPatch = nullptr;
}

void PhysicalDestructible::HeatOrCool() {
    if (m_currentLavaPatch) {
        // This rate is in degrees a frame and goes in unscaled, whereas the cooling below is
        // multiplied by the frame time.
        HeatUp(m_HeatTransferRateOfCurrentHotArea);
    } else if (m_Temperature > m_BaseTemperature) {
        // Last burnt at 10 seconds with a delay of 2, it begins to cool just after 12.
        if (Clock::Time() <= m_LastTimeGotBurnt + m_TimeBeforeCoolingDownAfterLeavingHeat) return;
        // Clamping lands the temperature exactly on the base, and that lets the last branch run on
        // a later frame.
        m_Temperature =
            std::max(m_BaseTemperature, m_Temperature - m_TemperatureReturnToNormalRate * Clock::DeltaTime());
    } else if (m_ParticleSystemSizzling && m_ParticleSystemSizzling->IsEmitting()) {
        // Ending the emission makes the condition above false, so this does not repeat on every
        // cool frame.
        OnCooledDownToNormal();
    }
}

void PhysicalDestructible::HeatUp(float degrees) {
    m_Temperature += degrees;
    m_LastTimeGotBurnt = Clock::Time();

    if (m_ParticleSystemSizzling) {
        // HeatUp() runs every frame spent in lava, and this test keeps the sound from starting
        // anew each time.
        if (!m_ParticleSystemSizzling->IsPlaying()) {
            m_SoundEventLavaBurn = SoundManager::Instance().PlayEvent("event:/FX/Enviro/ObjectOnLava", GetNode());
            m_ParticleSystemSizzling->Play();
        }
        PlayCoolantEffect();
    }
    // Reaching the limit exactly is survived; it takes more than that to kill.
    if (m_Alive && m_Temperature > m_MaxTempCanWithstand) {
        Kill(CauseOfDeath::ExceededMaxTemperature);
        m_BurningOut = StartSequence(CR_StopBurningAfterDelay());
    }
}

void PhysicalDestructible::ShowHeatInSizzle() {
    if (!m_ParticleSystemSizzling || !m_ParticleSystemSizzling->IsPlaying()) return;

    SoundManager::Instance().UpdateEventParameter(m_SoundEventLavaBurn, {"hot", HeatFraction()});
    // With a starting fraction of 0.2, a heat fraction of 0.5 gives a strength of 0.6. Nothing
    // clamps it, so a fraction of 1.1 gives 1.08, a little over the prefab's own strength.
    const float strength = LerpUnclamped(m_SizzleParticlesFractionOfMaxSizeToStartAt, 1.0f, HeatFraction());
    m_ParticleSystemSizzling->SetEmissionRate(strength * m_ParticlesSizzlingEmissionMax);
    m_ParticleSystemSizzling->SetStartSize(strength * m_ParticlesSizzlingStartSizeMax);
}

void PhysicalDestructible::OnCooledDownToNormal() {
    StopSizzleSound();
    if (m_ParticleSystemSizzling) m_ParticleSystemSizzling->Stop();
    StopCoolantEffect();
}

void PhysicalDestructible::StopSizzleSound() const {
    SoundManager::Instance().StopEvent(m_SoundEventLavaBurn, true);
}

Sequence PhysicalDestructible::CR_StopBurningAfterDelay() {
    co_await Seconds(m_TimeToBurnForAfterDeathFromHeat);
    // It may have been brought back to life during the wait, and its effects then belong to the
    // new life.
    if (m_Alive) co_return;

    // The qualified name runs this class's version, whatever a derived class does on cooling down.
    PhysicalDestructible::OnCooledDownToNormal();
    if (m_ParticleSystemSizzling) m_ParticleSystemSizzling->SetStartSize(0);
}

void PhysicalDestructible::PlayCoolantEffect() {
    if (!m_currentLavaPatch || !m_currentLavaPatch->IsHasCoolant) return;

    if (HeatFraction() >= kCoolantSpentFrom) return PlayCoolant(CoolantStage::Spent);
    // A fraction of 0.68 still counts as Holding, 0.7 is Straining, and from 0.97 the line above
    // has already chosen Spent.
    PlayCoolant(HeatFraction() > kCoolantStrainsAbove ? CoolantStage::Straining : CoolantStage::Holding);
}

void PhysicalDestructible::PlayCoolant(CoolantStage stage) {
    const bool isSpent = stage == CoolantStage::Spent;
    if (UICoolant) {
        UICoolant->GetNode().SetActive(!isSpent);
        if (!isSpent) UICoolant->SetIma(stage == CoolantStage::Straining);
    }
    // Once the last effect has been played, the effects stay as they are until StopCoolantEffect()
    // clears CurrentCoolantPar. The first test matters when the last slot is empty, since two null
    // references would otherwise match and block every stage.
    if (CurrentCoolantPar && CurrentCoolantPar == CoolantEffect.back()) return;

    const Ref<ParticleSystem> wanted = CoolantEffect[static_cast<size_t>(stage)];
    for (const Ref<ParticleSystem>& effect : CoolantEffect) {
        // The wanted effect is passed over so that it plays on without a break from frame to
        // frame.
        if (effect && effect != wanted) effect->Stop();
    }
    // This runs every frame in a patch with coolant, so the sound is tied to the moment when the
    // effect starts.
    if (wanted && !wanted->IsPlaying()) {
        wanted->Play();
        CurrentCoolantPar = wanted;
        SoundManager::Instance().PlayEvent(isSpent ? "event:/FX/Gadgets/FreezePop" : "event:/FX/Gadgets/FreezeAppear",
                                           GetNode());
    }
}

void PhysicalDestructible::StopCoolantEffect() {
    if (UICoolant) UICoolant->GetNode().SetActive(false);
    for (const Ref<ParticleSystem>& effect : CoolantEffect) {
        if (effect) effect->Stop();
    }
    // Forgetting the current effect lets the stages play again the next time it heats up.
    CurrentCoolantPar = nullptr;
}

}  // namespace torvane
