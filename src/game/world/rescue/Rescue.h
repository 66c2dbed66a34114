#pragma once

#include "engine/scene/Component.h"
#include "game/presentation/audio/SoundManager.h"

namespace torvane {

class HelicopterDisplay;
class LineRenderer;
class Renderer;

/// The rescue helicopter's line: a hook comes down from above the view, takes hold of a survivor and lifts them away.
/// The first rescue of a saved game also shows the helicopter flying in.
class Rescue final : public Component {
public:
    using Callback = std::function<void()>;
    using RescueAction = Event<>;

    static constexpr std::string_view K_RESCUE_NAME = "RescueManager";
    static constexpr std::string_view K_RESCUE_PREFAB_PATH = "Rescue/RescueManager";

    static void Describe(Type<Rescue>& type);

    static inline Ref<Rescue> instance;
    static inline RescueAction OnFirstRescued;

    static void Setup();
    static void SendEventOnFirstRescue() { OnFirstRescued.Raise(); }

    /// Cuts short a rescue that is under way.
    void StartRescue(const Vec3& targetPostion, Ref<Node> pickup, Callback takenUpToHeliAction,
                     Callback hookConnectedAction);
    /// Calls the survivor taken up, and puts the model back where it was.
    void EndRescueSequence();

private:
    enum class Hook { Hidden, Open, Closed };

    void OnCreate() override;
    void OnStart() override;

    void PlanLine(const Vec3& survivor);
    void FlyHelicopterIn();
    Sequence OnPlayAni();
    Sequence CR_RemoveHelicopterOnceItHasPassed();
    Sequence CR_MoveHook(Vec3 from, Vec3 to, float seconds, Curve progress);
    void MoveHook(const Vec3& position);
    void ShowHook(Hook hook);
    void CatchSurvivor();
    void PutSurvivorBack();

    static constexpr auto m_HeliFlyInBeforeRescueAnimName = "Helicopter_FlyInBeforeRescue";

    Ref<LineRenderer> m_line;
    Ref<Node> m_HelicopterHookTransform;
    Ref<Renderer> m_HelicopterHookOpenRenderer;
    Ref<Renderer> m_HelicopterHookClosedRenderer;
    Ref<Renderer> m_HelicopterStaircase;
    Ref<Node> m_HeliHookCharacterAnchor;
    Ref<HelicopterDisplay> m_PrefabHelicopter;
    Ref<Node> m_HelicopterPosition;

    // The line hangs from a point to one side of the camera and above it.
    float m_RopeOffsetXMin = 15;
    float m_RopeOffsetXMax = 30;
    float m_height_line = 0;
    float m_LineSafeOffsetZ = 3;
    float m_FractionAlongLineThatWeGrabPickup = 1;
    float m_ImpactExtensionFactor = 1;  // how far the line stretches as it takes the weight

    // Seconds, and the progress over each.
    float m_DelayBeforeSendingOutLine = 0;
    float m_DelayBeforeSendingOutLineWhenHeliFliesIn = 0;
    float m_TravelTimeDown = 0;
    float m_TravelTimeImpact = 0;
    float m_TravelTimeUp = 0;
    Curve m_LineYPosOverTime_Drop;
    Curve m_LineYPosOverTime_Impact;
    Curve m_LineYPosOverTime_PullUp;

    // The rescue that is under way
    Ref<Node> m_pickup;
    Ref<Node> m_camera;
    bool m_first = false;
    Vec3 m_origin{0};
    Vec3 m_target{0};
    Vec3 m_shakepos{0};
    Callback m_HookConnectedAction;
    Callback m_TakenUpToHeliAction;
    Ref<Node> m_BackupOfPickupsParent;
    Vec3 m_PickupBackupOfPosition{0};
    Quat m_PickupBackupOfRotation = kNoRotation;
    Ref<HelicopterDisplay> m_SpawnedHelicopter;
    SoundHandle m_SoundEventHeliFly{};
    // Where a survivor hangs on the hook, as the template has it.
    Vec3 m_HeliHookCharacterAnchorPositionBackup{0};
    Quat m_HeliHookCharacterAnchorRotationBackup = kNoRotation;
};

}  // namespace torvane
