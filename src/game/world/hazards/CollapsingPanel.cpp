/*
 * Drops a panel in stages after a grapple or a trigger: it cracks, waits for a time that depends
 * on its size, comes loose with debris and plays its falling animation. Calls made through the
 * AnimTrig operations then shatter it and, at the end, hide it and release the rope. The
 * m_StartedCollapsing flag lets this happen once until Reset, which puts back all that the
 * collapse switched off.
 */
#include "game/world/hazards/CollapsingPanel.h"

#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider3D.h"
#include "engine/render/MeshRenderer.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/core/GlobalEvents.h"
#include "game/core/level/LevelManager.h"
#include "game/endless/EndlessModeManager.h"
#include "game/meshgen/common/MeshUtil.h"
#include "game/presentation/camera/CameraClipObject.h"
#include "game/presentation/camera/CameraShaker.h"
#include "game/world/hazards/shattering/Crackable.h"
#include "game/world/hazards/shattering/Shatterable.h"

namespace torvane {

REGISTER_COMPONENT(CollapsingPanel);

void CollapsingPanel::Describe(Type<CollapsingPanel>& type) {
    type.Extends<DynamicObject>();
    type.Required("m_Renderer", &CollapsingPanel::m_Renderer);
    type.Required("m_PanelMesh", &CollapsingPanel::m_PanelMesh);
    type.Required("m_Collider", &CollapsingPanel::m_Collider);
    type.Required("m_CrackableObj", &CollapsingPanel::m_CrackableObj);
    type.Field("m_Animator", &CollapsingPanel::m_Animator);
    type.Field("m_ShatterableObj", &CollapsingPanel::m_ShatterableObj);
    type.Field("m_MeshSize2D", &CollapsingPanel::m_MeshSize2D);
    type.Field("m_TriggerOnGrappleConnect", &CollapsingPanel::m_TriggerOnGrappleConnect);
    type.State("m_StartedCollapsing", &CollapsingPanel::m_StartedCollapsing);
    type.State("m_Collapsed", &CollapsingPanel::m_Collapsed);
    type.State("m_Shattered", &CollapsingPanel::m_Shattered);
    type.Operation("PerformTriggeredAction", &CollapsingPanel::PerformTriggeredAction);
    type.Operation("AnimTrig_BeginShattering", &CollapsingPanel::AnimTrig_BeginShattering);
    type.Operation("AnimTrig_FinishedCollapsingAnimation", &CollapsingPanel::AnimTrig_FinishedCollapsingAnimation);
}

void CollapsingPanel::OnStart() {
    DynamicObject::OnStart();
    if (LevelManager::instance)
        m_ParticlesDebrisPrefab = LevelManager::instance->m_Prefab_CollapsingPanelRubbleParticles;
    // A size of 0 means that none was set, so the area of a mesh found through the parents is
    // used. If there is no such mesh, the size stays 0 and SecondsUntilLoose falls back to a
    // factor of 1.
    const Ref<MeshRenderer> outline = m_MeshSize2D == 0 ? GetNode().GetComponentInParents<MeshRenderer>() : nullptr;
    if (outline && outline->GetMesh()) SetMeshSize(Util::CalculateArea(*outline->GetMesh()));
}

void CollapsingPanel::OnDisable() {
    m_ParticlesDebris.ReturnAfter(NextFrame());
}

void CollapsingPanel::Reset() {
    DynamicObject::Reset();
    // A delay still running would otherwise bring the panel loose after it had been reset.
    StopAllSequences();
    m_StartedCollapsing = m_Collapsed = m_Shattered = false;
    if (m_Animator) {
        m_Animator->Play("NoMotion");
        // Applies the rest pose before the animator is disabled, which would leave the panel in
        // its fallen pose.
        m_Animator->Sample();
        m_Animator->SetEnabled(false);
    }
    m_ParticlesDebris.Return();
    m_Renderer->SetEnabled(true);
    m_Collider->SetEnabled(true);
    ResetPositionAndRotation();
}

void CollapsingPanel::GrappleConnected(GrappleScript& grapple) {
    DynamicObject::GrappleConnected(grapple);
    if (m_TriggerOnGrappleConnect) PerformTriggeredAction();
}

void CollapsingPanel::PerformTriggeredAction() {
    if (std::exchange(m_StartedCollapsing, true)) return;
    SoundManager::Instance().PlayOneShotSound("event:/FX/Enviro/SnowPanelConnect", GetNode());
    CameraShaker::instance->StartCamShake(ShakeType::CollapsingPanelGrappleConnected, GetNode());
    Animate("GrappleConnected");
    StartSequence(CR_BeginCollapasingAfterDelay());
    // The callback may be empty, so it is tested before the call.
    if (m_HasPickup && m_FallingAnimation) m_FallingAnimation();
}

void CollapsingPanel::Animate(const std::string& state) {
    if (!m_Animator) return;
    m_Animator->SetEnabled(true);
    m_Animator->Play(state);
}

// The base time is scaled by a curve over the panel's relative size and divided by the endless
// mode's fall rate. A base of 2 seconds, a curve value of 0.5 and a rate of 2 give 0.5 seconds.
// Other modes use a rate of 1.
float CollapsingPanel::SecondsUntilLoose() const {
    const LevelManager& level = *LevelManager::instance;
    const float size = m_MeshSize2D / level.m_CollapsingPanelApproxMaxSizeForDefaultFallTime;
    const float sizeFactor = size == 0 ? 1 : level.m_CollapsingPanelCollapseSpeedOverSizeFactor.Evaluate(size);
    const float haste = level.m_GameMode == GameMode::Endless
                            ? EndlessModeManager::instance->m_CurrentCollapsingPanelFallRateModifier
                            : 1;
    return sizeFactor * level.m_TimeBeforeCollapsingPanelStartsToFallAtMaxSize / haste;
}

// One sequence covers both waits, so stopping it before the panel is loose cancels the fall, and
// stopping it later leaves the debris for Reset or OnDisable to return.
Sequence CollapsingPanel::CR_BeginCollapasingAfterDelay() {
    m_CrackableObj->Crack();
    co_await Seconds(SecondsUntilLoose());
    ComeLoose();
    co_await Seconds(LevelManager::instance->m_CollapsingPanelTimeBeforeRepoolingParticleDebris);
    m_ParticlesDebris.Return();
}

void CollapsingPanel::ComeLoose() {
    const bool isBig = m_MeshSize2D > LevelManager::instance->m_CollapsingPanelSizeAboveWhichWePlayBigCollapseSound;
    SoundManager::Instance().PlayOneShotSound(
        isBig ? "event:/FX/Enviro/SnowPanelComesOffBig" : "event:/FX/Enviro/SnowPanelComesOffSmall", GetNode());
    m_ParticlesDebris.PlayOver(m_ParticlesDebrisPrefab, m_PanelMesh->GetMesh());
    CameraShaker::instance->StartCamShake(ShakeType::CollapsingPanelComeLoose, GetNode());
    m_Collapsed = true;
    Animate("Collapsing");
    if (m_CameraClipObject) m_CameraClipObject->m_dontHide = true;
}

void CollapsingPanel::AnimTrig_BeginShattering() {
    // A panel with nothing to shatter simply plays its animation through to the end.
    if (m_ShatterableObj) StartSequence(CR_Shatter());
}

Sequence CollapsingPanel::CR_Shatter() {
    CameraShaker::instance->StartCamShake(ShakeType::CollapsingPanelShatter, GetNode());
    // The animation has already moved the panel for this frame, so its velocity shows over the next.
    const Vec2 before = GetNode().Position2D();
    co_await NextFrame();
    co_await EndOfFrame();
    const float seconds = Clock::DeltaTime();
    // Distance moved divided by the frame's time gives the velocity: 0.1 units in 0.02 seconds is
    // 5 units a second. A frame time of zero gives no velocity instead of a division by zero.
    m_ShatterableObj->Shatter(seconds > 0 ? (GetNode().Position2D() - before) / seconds : Vec2(0));
    m_Shattered = true;
}

// Only the renderer, animator and collider are switched off, not the node, so
// CR_BeginCollapasingAfterDelay can go on to return the debris.
void CollapsingPanel::AnimTrig_FinishedCollapsingAnimation() {
    m_Renderer->SetEnabled(false);
    // The connected grapple is used only while one is attached. The rope is retracted before the
    // collider it holds on to is disabled.
    if (m_IsGrappleAttachedToMe) {
        m_ConnectedGrapple->RetractGrappleLineBackToPlayer();
        GlobalEvents::OnGrappleDisconnectedFromPanelCollapsing.Raise();
    }
    if (m_Animator) m_Animator->SetEnabled(false);
    m_CrackableObj->StopCracking();
    m_Collider->SetEnabled(false);
}

}  // namespace torvane
