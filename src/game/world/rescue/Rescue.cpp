/*
 * Plays a rescue by hook and line, and reports its two key moments through callbacks. StartRescue
 * ends whatever was running, plans the path and starts OnPlayAni, which lowers the hook, attaches
 * the survivor, stretches the line and pulls it back up. A new rescue, the normal end and the
 * level and scene events all go through EndRescueSequence, so callback, sound, helicopter and
 * survivor are dealt with in one place. The component is kept across scenes, so the survivor's old
 * parent may be gone by the time it is needed.
 */
#include "game/world/rescue/Rescue.h"

#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/save/GameData.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/progression/helicopters/HelicopterDisplay.h"

namespace torvane {
namespace {

// Position and angles are local to the hook's anchor, so they hold whichever way the line leans.
constexpr Vec3 kSurvivorOnHook{0.32f, -0.7f, 0};
constexpr Vec3 kSurvivorAnglesOnHook{0, 300, 0};
constexpr float kHookVolume = 1.6f;

}  // namespace

REGISTER_COMPONENT(Rescue);

void Rescue::Describe(Type<Rescue>& type) {
    type.Required("m_HelicopterHookTransform", &Rescue::m_HelicopterHookTransform);
    type.Required("m_HelicopterHookOpenRenderer", &Rescue::m_HelicopterHookOpenRenderer);
    type.Required("m_HelicopterHookClosedRenderer", &Rescue::m_HelicopterHookClosedRenderer);
    type.Required("m_HeliHookCharacterAnchor", &Rescue::m_HeliHookCharacterAnchor);
    type.Required("m_PrefabHelicopter", &Rescue::m_PrefabHelicopter);
    type.Required("m_HelicopterPosition", &Rescue::m_HelicopterPosition);
    type.Required("m_height_line", &Rescue::m_height_line);
    type.Required("m_TravelTimeDown", &Rescue::m_TravelTimeDown);
    type.Required("m_TravelTimeImpact", &Rescue::m_TravelTimeImpact);
    type.Required("m_TravelTimeUp", &Rescue::m_TravelTimeUp);
    type.Required("m_LineYPosOverTime_Drop", &Rescue::m_LineYPosOverTime_Drop);
    type.Required("m_LineYPosOverTime_Impact", &Rescue::m_LineYPosOverTime_Impact);
    type.Required("m_LineYPosOverTime_PullUp", &Rescue::m_LineYPosOverTime_PullUp);
    type.Field("m_HelicopterStaircase", &Rescue::m_HelicopterStaircase);
    type.Field("m_RopeOffsetXMin", &Rescue::m_RopeOffsetXMin);
    type.Field("m_RopeOffsetXMax", &Rescue::m_RopeOffsetXMax);
    type.Field("m_LineSafeOffsetZ", &Rescue::m_LineSafeOffsetZ);
    type.Field("m_FractionAlongLineThatWeGrabPickup", &Rescue::m_FractionAlongLineThatWeGrabPickup);
    type.Field("m_ImpactExtensionFactor", &Rescue::m_ImpactExtensionFactor);
    type.Field("m_DelayBeforeSendingOutLine", &Rescue::m_DelayBeforeSendingOutLine);
    type.Field("m_DelayBeforeSendingOutLineWhenHeliFliesIn", &Rescue::m_DelayBeforeSendingOutLineWhenHeliFliesIn);
    type.State("m_pickup", &Rescue::m_pickup);
}

void Rescue::Setup() {
    // The name is looked up as well, so a manager already standing in the scene is not doubled
    // even if instance is still unset.
    if (!instance && !Scenes::FindNode(K_RESCUE_NAME))
        Instantiate(LoadTemplate(K_RESCUE_PREFAB_PATH))->SetName(std::string(K_RESCUE_NAME));
}

void Rescue::OnCreate() {
    if (instance) return Destroy(GetNode());
    instance = this;
    GetNode().KeepAcrossScenes();
    m_line = GetComponent<LineRenderer>();
}

void Rescue::OnStart() {
    GlobalEvents::OnPlayerStartingLevel.Subscribe(this, &Rescue::EndRescueSequence);
    // The hook outlives the level, and must not carry a survivor out of it.
    GlobalEvents::OnAboutToReturnToMenu.Subscribe(this, &Rescue::EndRescueSequence);
    Scenes::OnLoaded.Subscribe(this, [this](Scene&, LoadMode mode) {
        // Loads in another mode leave a running rescue alone.
        if (mode == LoadMode::Single) EndRescueSequence();
    });

    if (m_HelicopterStaircase) m_HelicopterStaircase->SetEnabled(false);
    ShowHook(Hook::Hidden);
    // Taken before a rescue is planned; PlanLine puts the anchor back to these values each time.
    m_HeliHookCharacterAnchorPositionBackup = m_HeliHookCharacterAnchor->LocalPosition();
    m_HeliHookCharacterAnchorRotationBackup = m_HeliHookCharacterAnchor->LocalRotation();
}

void Rescue::StartRescue(const Vec3& targetPostion, Ref<Node> pickup, Callback takenUpToHeliAction,
                         Callback hookConnectedAction) {
    // Must come before the new values are stored: it calls the old callback and puts the old
    // survivor back, and run later it would use up the new ones.
    EndRescueSequence();
    m_pickup = pickup;
    m_TakenUpToHeliAction = std::move(takenUpToHeliAction);
    m_HookConnectedAction = std::move(hookConnectedAction);
    m_camera = Camera::Main()->GetNode();
    PlanLine(targetPostion);

    // The saved flag is read and cleared together, so the fly-in is spent even if this rescue is
    // cut short.
    m_first = std::exchange(Global::GameData()->m_FirstShowHelicopter, false);
    if (m_first) FlyHelicopterIn();
    m_SoundEventHeliFly = SoundManager::Instance().PlayEvent(SFXLib::FX::HeliFlying, m_camera);
    StartSequence(OnPlayAni());
}

void Rescue::PlanLine(const Vec3& survivor) {
    // Distance and side are drawn apart, which keeps the line away from the middle of the view:
    // with the default 15 to 30, a draw of 20 starts it 20 units left or right of the camera.
    const float aside = Random().Range(m_RopeOffsetXMin, m_RopeOffsetXMax);
    const float side = Random().Fraction() < 0.5f ? -1 : 1;
    m_origin = WithZ(m_camera->Position2D() + Vec2(side * aside, m_height_line), m_LineSafeOffsetZ);
    m_target = WithZ(XY(survivor), m_LineSafeOffsetZ) * m_FractionAlongLineThatWeGrabPickup;
    // Unclamped, so that a factor above 1 goes past the target: from y 20 to y 0, a factor of 1.1
    // gives y -2. The default of 1 ends on the target and shows no stretch.
    m_shakepos = WithZ(XY(LerpUnclamped(m_origin, m_target, m_ImpactExtensionFactor)), m_LineSafeOffsetZ);
    // Turns the hook's up axis along the line, back towards its starting point.
    m_HelicopterHookTransform->SetRotation(FromToRotation(kUp, m_origin - m_target));
    m_HeliHookCharacterAnchor->SetLocalPosition(m_HeliHookCharacterAnchorPositionBackup);
    m_HeliHookCharacterAnchor->SetLocalRotation(m_HeliHookCharacterAnchorRotationBackup);
    MoveHook(m_origin);
}

void Rescue::FlyHelicopterIn() {
    m_HelicopterPosition->SetPosition(WithZ(m_camera->Position2D()));
    m_HelicopterPosition->SetActive(true);
    m_SpawnedHelicopter = Instantiate(m_PrefabHelicopter, m_HelicopterPosition);
    m_SpawnedHelicopter->GetComponent<Animator>()->Restart(m_HeliFlyInBeforeRescueAnimName);
}

Sequence Rescue::OnPlayAni() {
    co_await Seconds(m_first ? m_DelayBeforeSendingOutLineWhenHeliFliesIn : m_DelayBeforeSendingOutLine);
    // Started without being awaited, so the helicopter finishes its flight while the hook is
    // already going down.
    if (m_first) StartSequence(CR_RemoveHelicopterOnceItHasPassed());

    ShowHook(Hook::Open);
    SoundManager::Instance().PlayEvent(SFXLib::FX::HeliHookGrabbingSurvivor, m_camera, kHookVolume);
    co_await CR_MoveHook(m_origin, m_target, m_TravelTimeDown, m_LineYPosOverTime_Drop);

    // The survivor has to be on the anchor before the stretch and the lift, or the hook would go
    // up without them.
    CatchSurvivor();
    co_await CR_MoveHook(m_target, m_shakepos, m_TravelTimeImpact, m_LineYPosOverTime_Impact);
    co_await CR_MoveHook(m_shakepos, m_origin, m_TravelTimeUp, m_LineYPosOverTime_PullUp);
    // Keep this last: it stops all of this component's sequences, including this one.
    EndRescueSequence();
}

Sequence Rescue::CR_RemoveHelicopterOnceItHasPassed() {
    // The wait is over when the animation ends or when the animator has left that state, whichever
    // comes first.
    const Ref<Animator> animator = m_SpawnedHelicopter->GetComponent<Animator>();
    while (animator->IsInState(m_HeliFlyInBeforeRescueAnimName) && !animator->HasEnded()) co_await EndOfFrame();
    Destroy(m_SpawnedHelicopter->GetNode());
}

// The arguments are taken by value because the sequence goes on after the call that made it, when
// references to temporaries would no longer hold. With zero seconds the loop is skipped and the
// hook does not move.
Sequence Rescue::CR_MoveHook(Vec3 from, Vec3 to, float seconds, Curve progress) {
    for (float time = 0; time < seconds;) {
        co_await NextFrame();
        time += Clock::DeltaTime();
        // The last step can overshoot: 0.5 seconds in frames of 0.2 reads the curve at 0.4, 0.8
        // and 1.2.
        MoveHook(Lerp(from, to, progress.Evaluate(time / seconds)));
    }
}

void Rescue::MoveHook(const Vec3& position) {
    m_HelicopterHookTransform->SetPosition(position);
    m_line->SetPoints({m_origin, position});
}

void Rescue::ShowHook(Hook hook) {
    m_HelicopterHookOpenRenderer->SetEnabled(hook == Hook::Open);
    m_HelicopterHookClosedRenderer->SetEnabled(hook == Hook::Closed);
    m_line->SetEnabled(hook != Hook::Hidden);
}

void Rescue::CatchSurvivor() {
    // Parent, position and rotation are saved before SetParent and the hook pose replace them;
    // PutSurvivorBack depends on these values.
    m_BackupOfPickupsParent = m_pickup->Parent();
    m_PickupBackupOfPosition = m_pickup->Position();
    m_PickupBackupOfRotation = m_pickup->Rotation();
    m_pickup->SetParent(m_HeliHookCharacterAnchor);
    m_pickup->SetLocalPosition(kSurvivorOnHook);
    m_pickup->SetLocalEulerAngles(kSurvivorAnglesOnHook);

    ShowHook(Hook::Closed);
    SoundManager::Instance().UpdateEventParameter(m_SoundEventHeliFly, {"stop", 1});
    // Optional, and tested because calling an empty std::function throws.
    if (m_HookConnectedAction) m_HookConnectedAction();
}

void Rescue::EndRescueSequence() {
    // Stopped first, so that no sequence goes on using the helicopter or the survivor while they
    // are cleared away.
    StopAllSequences();
    // The member is emptied before the call, so a callback that leads back here does not run
    // twice. It also runs for a rescue cut short, so whoever started it hears of the end either
    // way.
    if (const Callback takenUp = std::exchange(m_TakenUpToHeliAction, {})) takenUp();
    m_HookConnectedAction = {};
    SoundManager::Instance().StopEvent(m_SoundEventHeliFly, true);
    if (m_SpawnedHelicopter) Destroy(m_SpawnedHelicopter->GetNode());
    PutSurvivorBack();
    ShowHook(Hook::Hidden);
}

void Rescue::PutSurvivorBack() {
    const Ref<Node> survivor = std::exchange(m_pickup, {});
    // A survivor who is not on the anchor was not caught yet or has been moved since, so the saved
    // place does not apply to them.
    if (!survivor || survivor->Parent() != m_HeliHookCharacterAnchor) return;
    if (!m_BackupOfPickupsParent) return Destroy(survivor);  // its level has gone

    // The parent comes first, so that position and rotation are set under the parent the survivor
    // ends up with.
    survivor->SetParent(m_BackupOfPickupsParent);
    survivor->SetPosition(m_PickupBackupOfPosition);
    survivor->SetRotation(m_PickupBackupOfRotation);
}

}  // namespace torvane
