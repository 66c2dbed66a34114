/*
 * Takes a pickup from waiting to collected and back. Initialise sets trigger, glow, model and
 * leftover from the given state. A touch by the climber's main collider then marks the pickup
 * collected, starts the animation and burst its model asks for, and tells the PickupManager last.
 * What a collection changes is kept in m_Perch and m_CustomBurst, and a later Initialise as
 * NotCollected uses them to put the model back.
 */
#include "game/world/pickups/Pickup.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"
#include "game/core/level/LevelManager.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/world/base/BodyCollider.h"
#include "game/world/pickups/ModelObject.h"
#include "game/world/pickups/PickupManager.h"

namespace torvane {
namespace {

constexpr float kFlyoutDistance = 300;
constexpr float kFlyoutSeconds = 5;
constexpr float kFlyoutSpread = 45;  // degrees to either side of straight up
constexpr float kSproutSeconds = 5;
constexpr float kBirdTakeOffSeconds = 0.1f;
constexpr float kBirdFlightSeconds = 3;
constexpr Vec3 kBirdDestination{50, 30, 0};

}  // namespace

REGISTER_COMPONENT(Pickup);

void Pickup::Describe(Type<Pickup>& type) {
    type.Extends<SceneObject>();
    type.Field("m_PickupObjectRenderer", &Pickup::m_PickupObjectRenderer);
    type.Field("m_PickupObjectLeftoverRenderer", &Pickup::m_PickupObjectLeftoverRenderer);
    type.Field("m_ParticlesGlow", &Pickup::m_ParticlesGlow);
    type.Field("m_ParticlesCollectPickup", &Pickup::m_ParticlesCollectPickup);
    type.Field("m_ParticlesCollectVIP", &Pickup::m_ParticlesCollectVIP);
    type.State("m_PickupState", &Pickup::m_PickupState);
    type.State("m_Id", &Pickup::m_Id);
}

Ref<Pickup> Pickup::WaitingAt(Vec2 point) {
    std::vector<Collider2D*> reaches;
    for (const Ref<Pickup>& pickup : s_All) {
        if (pickup && pickup->m_TriggerCollider && pickup->m_PickupState == PickupState::NotCollected)
            reaches.push_back(pickup->m_TriggerCollider.Get());
    }
    // Of those whose reach holds it, the one switched on first.
    for (const Ref<Collider2D>& trigger : Physics2D::OverlapCircleAmong(reaches, point, 0)) {
        const Ref<Pickup> pickup = trigger->GetComponent<Pickup>();
        // A node may carry several colliders, so the one that was hit must be the very trigger its
        // pickup registered.
        if (pickup && pickup->m_TriggerCollider == trigger && pickup->m_PickupState == PickupState::NotCollected)
            return pickup;
    }
    return {};
}

void Pickup::OnCreate() {
    SceneObject::OnCreate();
    m_TriggerCollider = GetComponent<Collider2D>();
    s_All.emplace_back(this);
}

void Pickup::OnDestroy() {
    // Entries whose pickup is already gone are swept out along with this one.
    std::erase_if(s_All, [this](const Ref<Pickup>& pickup) { return !pickup || pickup.Get() == this; });
    SceneObject::OnDestroy();
}

void Pickup::Initialise(int id, PickupState pickupState) {
    m_Id = id;
    m_PickupState = pickupState;

    const bool isWaiting = pickupState == PickupState::NotCollected;
    // Must come before the model is shown again: a sequence still running from the last collection
    // could hide it a moment later.
    if (isWaiting) UndoCollectAnimation();
    SetCollectable(isWaiting);
    SetVisualActiveState(isWaiting);
    // Disabled counts as not waiting, so it too shows the leftover outside Endless.
    if (m_PickupObjectLeftoverRenderer)
        m_PickupObjectLeftoverRenderer->SetEnabled(!isWaiting &&
                                                   LevelManager::instance->m_GameMode != GameMode::Endless);
}

void Pickup::SetCollectable(bool collectable) {
    if (m_TriggerCollider) m_TriggerCollider->SetEnabled(collectable);
    if (!m_ParticlesGlow) return;
    if (collectable) return m_ParticlesGlow->Play();
    // Stop only ends the emission; Clear removes the particles still in the air.
    m_ParticlesGlow->Stop();
    m_ParticlesGlow->Clear();
}

void Pickup::SetVisualActiveState(bool active) {
    if (m_PickupObjectRenderer) m_PickupObjectRenderer->SetEnabled(active);
}

void Pickup::SetIsVIPMember(bool isVip) {
    if (m_ParticlesCollectVIP) m_ParticlesCollectVIP->GetNode().SetActive(isVip);
}

void Pickup::OnTriggerEnter2D(Collider2D& other) {
    const Ref<Node> toucher = other.GetNode().Parent();
    // The climber has more than one collider, perhaps, but only the one with the main name, on a
    // child of the node tagged Player, collects.
    if (other.GetNode().Name() != kMainColliderName || !toucher || toucher->Tag() != "Player") return;

    CollectPickup();
    // State and trigger change before the manager is told, so that it sees a finished collection.
    // The CollectPickup() hook above still sees NotCollected.
    m_PickupState = PickupState::Collected;
    SetCollectable(false);

    if (m_modelObject && m_modelObject->m_customParticle)
        m_CustomBurst = Instantiate(m_modelObject->m_customParticle, GetNode());
    // Null if the model brings no burst and the pickup has none of its own, hence the tests before
    // each use.
    const Ref<ParticleSystem> burst = m_CustomBurst ? m_CustomBurst : m_ParticlesCollectPickup;
    PlayCollectAnimation(burst);
    if (burst) burst->Play();
    if (m_PickupObjectLeftoverRenderer) m_PickupObjectLeftoverRenderer->SetEnabled(true);
    PickupManager::instance->CollectPickup(*this);
}

void Pickup::PlayCollectAnimation(Ref<ParticleSystem> burst) {
    switch (m_modelObject ? m_modelObject->m_anitype : ItemAniType::Normal) {
        case ItemAniType::Normal: SetVisualActiveState(false); break;
        case ItemAniType::Flyout: FlyOut(); break;
        case ItemAniType::Sprout: StartSequence(CR_Sprout(burst)); break;
        // Flower, like Sprout and Bird, uses the Animator unchecked, so a model of these types
        // must have one beneath its ModelObject.
        case ItemAniType::Flower: ModelAnimator()->Play("Play"); break;
        case ItemAniType::Bird: StartSequence(CR_Fly()); break;
        case ItemAniType::WaterPipe:
            SoundManager::Instance().PlayEvent("event:/FX/Enviro/FountainSpray", GetNode());
            break;
    }
}

void Pickup::UndoCollectAnimation() {
    // Sequences go first, so that CR_Fly cannot start a new flight or hide the model after the
    // reset. A second call finds burst and perch already emptied by the exchanges and skips them.
    StopAllSequences();
    if (m_CustomBurst) Destroy(std::exchange(m_CustomBurst, {})->GetNode());
    if (const Ref<Node> flier = std::exchange(m_Perch.node, {})) {
        // A live tween would go on moving the node away from the restored position.
        Tweens::Kill(flier);
        flier->SetLocalPosition(m_Perch.position);
        flier->SetLocalRotation(m_Perch.rotation);
    }
    if (const Ref<Animator> animator = ModelAnimator()) animator->PlayDefault();
}

Ref<Animator> Pickup::ModelAnimator() const {
    return m_modelObject ? m_modelObject->GetNode().GetComponentInChildren<Animator>() : nullptr;
}

void Pickup::FlyOut() {
    Node& node = GetNode();
    // The pose is saved before the random tilt, or the tilt would be restored with it.
    LeavePerch(node);
    node.SetEulerAngles({0, 0, Random().Range(-kFlyoutSpread, kFlyoutSpread)});
    // Up() is read after the turn, so the tilt sets the course: at 45 degrees, 300 units come to
    // about 212 up and 212 sideways.
    Tweens::Move(node, node.Position() + node.Up() * kFlyoutDistance, kFlyoutSeconds)
        .SetEase(Ease::InOutSine)
        .OnComplete(this, [this] { SetVisualActiveState(false); });
}

Sequence Pickup::CR_Sprout(Ref<ParticleSystem> burst) {
    ModelAnimator()->Play("Play");
    co_await Seconds(kSproutSeconds);
    // Tested only after the wait, as the burst may have been destroyed in those five seconds.
    if (burst) burst->Pause();
}

Sequence Pickup::CR_Fly() {
    const Ref<Animator> bird = ModelAnimator();
    bird->Play("TakeOff");
    co_await Seconds(kBirdTakeOffSeconds);

    // Saved only now that the bird is about to move; if it is stopped during the take-off, there
    // is no pose to restore.
    LeavePerch(bird->GetNode());
    // The destination is a fixed point in the parent's space, not an offset from the perch. The
    // model is hidden about 3.1 seconds after the touch.
    co_await Tweens::MoveLocal(bird->GetNode(), kBirdDestination, kBirdFlightSeconds).SetEase(Ease::InOutSine);
    SetVisualActiveState(false);
}

}  // namespace torvane
