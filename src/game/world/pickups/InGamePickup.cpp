/*
 * Runs one item or survivor in a level from placing to collection. Init has to come first, as it
 * fills vo and m_pickup and loads the templates that ReplaceModelByState and the props are made
 * from. For a member, a ray cast then decides rescue_type, which sets the props, the idle and the
 * course of the rescue, while a sequence breaks up the idle now and then. Touching the player
 * hides a plain item but hands a member to Rescue, which reports back through callbacks.
 * m_LastAnimState is how these paths notice that another has changed the animation.
 */
#include "game/world/pickups/InGamePickup.h"

#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics3D.h"
#include "game/core/GlobalEvents.h"
#include "game/core/level/LevelManager.h"
#include "game/core/util/NodeUtil.h"
#include "game/meshgen/PolyMesh.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/progression/collections/MemberAnimator.h"
#include "game/world/hazards/CollapsingPanel.h"
#include "game/world/hazards/shattering/Shatterable.h"
#include "game/world/pickups/HelperForHelpTip.h"
#include "game/world/pickups/ModelObject.h"
#include "game/world/pickups/Pickup.h"
#include "game/world/rescue/Rescue.h"

namespace torvane {
namespace {

using enum MemberAnimatorStates;

constexpr Vec3 kMemberOffset{0, -1, 1};
constexpr Vec3 kDebrisOffset{0, 0, -1};
constexpr float kLookBehindDistance = 100;
constexpr float kShoutVolume = 10;
constexpr float kVoiceVolume = 3;
constexpr float kOwnVolume = 0;
constexpr Vec2 kFirstInterruptionSeconds{1, 3};
constexpr int kWavesBeforeFirstSpecialIdle = 2;

}  // namespace

REGISTER_COMPONENT(InGamePickup);

void InGamePickup::Describe(Type<InGamePickup>& type) {
    type.State("m_id", &InGamePickup::m_id);
    type.State("rescue_type", &InGamePickup::rescue_type);
    type.State("m_LastAnimState", &InGamePickup::m_LastAnimState);
}

void InGamePickup::Init(std::string id, PickupState state) {
    m_id = std::move(id);
    vo = InGamePickupVO::Create(m_id);
    vo.pickupState = state;
    m_pickup = GetComponent<Pickup>();

    if (IsMember()) {
        m_snowob = LoadTemplate("Rescue/Snow");
        m_icepitonob = LoadTemplate("Rescue/IcePiton");
        m_particle_snow = LoadTemplate<ParticleSystem>("Rescue/Particles_Snow");
        m_helperForHelp = LoadTemplate<HelperForHelpTip>("InGame/HelperForHelpTip");
        if (IsVIPMember()) m_pickup->SetIsVIPMember(true);
    }
    GlobalEvents::OnPlayerStartingLevel.Subscribe(this, &InGamePickup::OnPlayerStartingLevel);
}

void InGamePickup::OnPlayerStartingLevel() {
    // The mark set on collecting outlives a start that follows a recovery; other starts clear it.
    if (!LevelManager::instance->m_RecoveryUsedLastTimePlayerReset) vo.isJustCollected = false;
}

// True if a model was made. Something already collected loses all its children, while something
// without a template returns early and keeps its placeholder visuals showing.
bool InGamePickup::ReplaceModelByState() {
    if (vo.pickupState != PickupState::NotCollected) {
        Util::RemoveChildren(GetNode());
        return false;
    }
    if (!vo.modelTemplate) return false;

    for (const Ref<Node>& child : GetNode().Children()) {
        if (Contains(child->Name(), "PickupVisual")) child->SetActive(false);
    }

    m_modelObject = Instantiate(vo.modelTemplate, GetNode());
    m_modelObject->SetName(fmt::format("Model_[{0}]_{1}", EnumName(vo.type), m_id));
    m_modelObject->SetLocalPosition(IsMember() ? kMemberOffset : Vec3(0));
    m_modelObject->SetLocalScale(Vec3(1));
    // This is the world rotation, so a member stands upright however its node is turned.
    m_modelObject->SetRotation(IsMember() ? kNoRotation : vo.modelTemplate->Rotation());
    m_pickup->m_modelObject = m_modelObject->GetComponent<ModelObject>();
    if (const Ref<MemberAnimator> animator = GetMemberAnimator()) animator->SetCanCastShadow(false);

    if (IsMember()) {
        if (m_helperForHelp) m_helperForHelpObject = Instantiate(m_helperForHelp, m_modelObject);
        RayCastObject();
    }
    return true;
}

void InGamePickup::SetPickupState(PickupState state) {
    vo.pickupState = state;
    // The state is recorded even when there is no model to show or hide.
    if (!m_modelObject) return;

    if (state == PickupState::NotCollected) {
        m_modelObject->SetLocalPosition(m_PickupOffset);
        m_modelObject->SetActive(true);
        // Chosen anew because a fall in the last life leaves rescue_type at Wall and the piton
        // showing. This also restarts the idle sequence.
        if (IsMember()) RayCastObject();
    } else {
        StopMemberAction();
        // An item with an animation of its own has to stay for that.
        const Ref<ModelObject> model = m_pickup->m_modelObject;
        if (!model || model->m_anitype == ItemAniType::Normal) m_modelObject->SetActive(false);
    }
}

void InGamePickup::RayCastObject() {
    const std::optional<RayHit3D> hit = Physics3D::Raycast({GetNode().Position(), kForward}, kLookBehindDistance);
    const Ref<PolyMesh> outline = hit ? hit->node->GetComponentInParents<PolyMesh>() : nullptr;
    const Ref<CollapsingPanel> panel = hit ? hit->node->GetComponentInParents<CollapsingPanel>() : nullptr;

    // The snow surface is tested first, so it wins if the thing hit also belongs to a panel. A ray
    // that meets nothing within 100 units counts as Wall.
    if (outline && outline->m_MeshConfigName == "LayerMid_SnowSurface") {
        rescue_type = RescueType::Snow;
    } else if (panel) {
        rescue_type = RescueType::Collapsing;
        panel->m_HasPickup = true;
        // The panel keeps this callback, so WhileAlive ties it to the life of the pickup.
        panel->m_FallingAnimation = WhileAlive(this, [this] { FallingAnimation(); });
    } else {
        rescue_type = RescueType::Wall;
    }

    // Both Snow and Collapsing put the member on its feet in snow; Wall alone hangs it from the
    // piton.
    const bool hangs = rescue_type == RescueType::Wall;
    ShowProps(/*snow=*/!hangs, /*piton=*/hangs);
    ChangeMemberAction(hangs ? Hanging_Idle : Stand_Trapped_Idle);
    InitialiseIdleInterupt();
}

// Each prop is made when first needed and from then on just switched on or off, so repeated calls
// do not pile up copies.
void InGamePickup::ShowProps(bool snow, bool piton) {
    if (snow && !m_snow) m_snow = CreateRescueObject("Snow");
    if (piton && !m_icepiton) m_icepiton = CreateRescueObject("IcePiton");
    if (m_snow) m_snow->SetActive(snow);
    if (m_icepiton) m_icepiton->SetActive(piton);
}

Ref<Node> InGamePickup::CreateRescueObject(std::string_view kind) {
    const bool isSnow = kind == "Snow";
    // The debris particles come with the snow, so a member that has only ever hung on a wall has
    // none.
    if (isSnow) {
        m_ParticlesDebris = Instantiate(m_particle_snow, GetNode());
        m_ParticlesDebris->GetNode().SetLocalPosition(kDebrisOffset);
    }
    const Ref<Node> prop = Instantiate(isSnow ? m_snowob : m_icepitonob, GetNode());
    prop->SetLocalPosition(isSnow ? m_SnowBlobOffset : m_RockOutcropOffset);
    return prop;
}

void InGamePickup::InitialiseIdleInterupt() {
    StopAllSequences();  // the last life's fall as well as its fidgeting
    StartSequence(CR_InteruptIdleOccasionally());
}

bool InGamePickup::IsWaiting() const {
    // Reads the state kept by the Pickup component, not vo.pickupState, which this class sets for
    // itself.
    return m_pickup->m_PickupState == PickupState::NotCollected;
}

Sequence InGamePickup::CR_InteruptIdleOccasionally() {
    co_await Seconds(Random().Range(kFirstInterruptionSeconds.x, kFirstInterruptionSeconds.y));

    // The counter goes 2, 1, 0: two waves, then a special idle, which draws the number of waves
    // before the next one. Drawing 3 gives three waves and another special. In any other state,
    // such as falling, the loop just waits and looks again.
    for (int wavesLeft = kWavesBeforeFirstSpecialIdle; IsWaiting();) {
        if (m_LastAnimState == Hanging_Idle) {
            co_await CR_Interrupt(Hanging_Waving, Hanging_Idle);
        } else if (m_LastAnimState == Stand_Trapped_Idle) {
            if (wavesLeft-- > 0) {
                m_LastIdle = Stand_Trapped_Waving;
            } else {
                m_LastIdle = PickSpecialIdle();
                wavesLeft = Random().Range(m_NumTimesToSkipBeforePlayingSpecialIdleInteruptMin,
                                           m_NumTimesToSkipBeforePlayingSpecialIdleInteruptMax + 1);
            }
            co_await CR_Interrupt(m_LastIdle, Stand_Trapped_Idle);
        }
        co_await Seconds(Random().Range(m_DelayBetweenInteruptionAnimsMin, m_DelayBetweenInteruptionAnimsMax));
    }
}

Sequence InGamePickup::CR_Interrupt(MemberAnimatorStates action, MemberAnimatorStates idle) {
    const float length = ChangeMemberAction(action);
    if (action == Hanging_Waving || action == Stand_Trapped_Waving)
        PlaySfx(SFXLib::FX::Survivor_ShoutingForHelp(vo.gender), kShoutVolume);
    // The wait is the length of the action, so the idle takes over as it ends. Without an animator
    // the length is 0.
    co_await Seconds(length);
    if (IsWaiting() && m_LastAnimState == action) ChangeMemberAction(idle);  // unless the snow has fallen meanwhile
}

MemberAnimatorStates InGamePickup::PickSpecialIdle() const {
    constexpr float kStruggleBelow = 0.2f;
    constexpr float kSecondActionAbove = 0.6f;
    const float roll = Random().Fraction();
    // A roll below 0.2 struggles, one above 0.6 takes the second action, and those between take
    // the first. The second and the struggle do not follow themselves: after the second, a roll of
    // 0.8 gives the first instead. This matters only when no wave came between, as a wave
    // overwrites m_LastIdle.
    const MemberAnimatorStates choice =
        roll < kStruggleBelow ? Stand_Trapped_Struggle
                              : (roll > kSecondActionAbove ? stand_trapped_action_2 : stand_trapped_action_1);
    return choice == m_LastIdle ? stand_trapped_action_1 : choice;
}

void InGamePickup::FallingAnimation() {
    // Set before the check below, so that a member collected after the fall is rescued as one that
    // hangs.
    rescue_type = RescueType::Wall;
    Log::Info("<color=red>DOWN</color>");
    if (const Ref<Shatterable> snow = m_snow ? m_snow->GetComponent<Shatterable>() : nullptr) snow->Shatter();
    if (!IsWaiting()) return;  // already on the helicopter's hook

    // While this plays, m_LastAnimState matches neither idle, so the sequence that interrupts them
    // leaves the fall alone until Hanging_Idle is set.
    const float length = ChangeMemberAction(Faliing_01);
    Log::Info("{}", length);
    Log::Info("{}", Clock::Time());
    StartSequence(CR_AfterFalling(length));
}

Sequence InGamePickup::CR_AfterFalling(float seconds) {
    co_await Seconds(seconds);
    // A member collected in mid-fall keeps the animation of its rescue, but the props change in
    // either case.
    if (IsWaiting()) ChangeMemberAction(Hanging_Idle);
    ShowProps(/*snow=*/false, /*piton=*/true);
}

void InGamePickup::OnTriggerEnter2D(Collider2D& other) {
    if (other.GetNode().Tag() != "Player") return;
    vo.isJustCollected = true;
    vo.pickupState = PickupState::Collected;

    const Ref<ModelObject> model = m_pickup->m_modelObject;
    const bool hasOwnSound = model && !model->m_soundFx.empty();
    const bool isReplaced = hasOwnSound && model->m_overrideFx;
    if (hasOwnSound) PlaySfx(model->m_soundFx, 1);
    // A sound marked as overriding replaces the usual ones for an item. A member still gets
    // GrabbedPickup, at volume 1. Without the override, the model's own sound, if it has one,
    // plays along with the usual ones.
    if (!isReplaced || IsMember()) PlaySfx(SFXLib::FX::GrabbedPickup, isReplaced ? 1 : kOwnVolume);

    // A member's model has to stay visible here, because the rescue goes on to carry it.
    if (IsMember()) {
        RescueMember();
    } else {
        if (!isReplaced) PlaySfx(SFXLib::FX::GrabbedPickupItem, kOwnVolume);
        SetPickupState(PickupState::Collected);
    }
    // Called through a copy, so the handler may replace or clear onCollected while it runs.
    if (const auto callback = onCollected) callback(*this);
}

void InGamePickup::RescueMember() {
    if (m_helperForHelpObject) m_helperForHelpObject->StopShowHelp();
    ChangeMemberAction(rescue_type == RescueType::Wall ? hanging_saved : stand_saved);

    if (rescue_type == RescueType::Collapsing) {
        PlaySfx(SFXLib::FX::Survivor_Panicking(vo.gender), kOwnVolume);
        // Both exist here, since RayCastObject makes the snow, and the debris with it, whenever it
        // sets Collapsing.
        if (m_snow->IsActive()) m_ParticlesDebris->Play();
    } else {
        PlaySfx(SFXLib::FX::Survivor_Rescued(vo.gender), kVoiceVolume);
    }
    Rescue::instance->StartRescue(GetNode().Position(), m_modelObject, WhileAlive(this, [this] { OnTakenUpToHeli(); }),
                                  WhileAlive(this, [this, from = rescue_type] {
                                      // Uses the type as it was at collection. If the panel falls
                                      // before the hook connects, rescue_type turns to Wall, but
                                      // the rescue still ends the way it began.
                                      switch (from) {
                                          case RescueType::Snow: return OnHookConnecting_Snow();
                                          case RescueType::Wall: return OnHookConnecting_IcePiton();
                                          case RescueType::Collapsing: return OnHookConnecting_CollapsingSnowPanel();
                                      }
                                  }));
}

void InGamePickup::OnHookConnecting_Snow() {
    ChangeMemberAction(Hold_handle);
    if (m_ParticlesDebris) m_ParticlesDebris->Play();
    PlaySfx(SFXLib::FX::Survivor_PulledUpByHeliHook(vo.gender), kVoiceVolume);
}

void InGamePickup::OnHookConnecting_IcePiton() {
    ChangeMemberAction(Hold_handle);
    PlaySfx(SFXLib::FX::Survivor_PulledUpByHeliHook(vo.gender), kVoiceVolume);
}

void InGamePickup::OnHookConnecting_CollapsingSnowPanel() {
    OnHookConnecting_IcePiton();  // the same, once the snow has gone from under them
}

void InGamePickup::OnTakenUpToHeli() {
    // Hidden rather than destroyed, so that SetPickupState can show the same model again in the
    // next life.
    m_modelObject->SetActive(false);
}

Ref<MemberAnimator> InGamePickup::GetMemberAnimator() const {
    return m_modelObject ? m_modelObject->GetComponent<MemberAnimator>() : nullptr;
}

// Returns how long to wait for the action. The state is recorded only if there is an animator to
// play it, and actions must go through here, or the sequences would compare against a stale one.
float InGamePickup::ChangeMemberAction(MemberAnimatorStates state) {
    const Ref<MemberAnimator> animator = GetMemberAnimator();
    if (!animator) return 0;
    m_LastAnimState = state;
    return animator->Play(state, m_AnimCrossFadeTime);
}

void InGamePickup::StopMemberAction() {
    // m_LastAnimState keeps its value, so it does not tell whether the animator is still playing.
    if (const Ref<MemberAnimator> animator = GetMemberAnimator()) animator->Stop();
}

void InGamePickup::PlaySfx(std::string_view path, float volume) {
    SoundManager::Instance().PlayEvent(path, GetNode(), volume);
}

}  // namespace torvane
