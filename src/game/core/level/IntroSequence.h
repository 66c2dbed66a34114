#pragma once

#include "engine/scene/Component.h"
#include "game/presentation/audio/SoundManager.h"

namespace torvane {

class Animator;
class Camera;
class PlayerController;
class PlayerInHelicopter;
class RigidBody3D;

/// The helicopter's flights in a level: bringing the climber in, leaving, the drop-off after a recovery, the rescue
/// from the endless mountain and the arrival at the flag.
///
/// Its parent is the carrier. That is put where a flight ends, and the helicopter's animations fly it there.
class IntroSequence final : public Component {
public:
    static void Describe(Type<IntroSequence>& type);

    static inline Event<> OnFinishedIntroSequence;
    static inline Event<Vec2 /*position*/> OnPlayerResurrectionFinished;

    using Component::StartSequence;
    /// Plays the intro.
    void StartSequence() { StartSequence(CR_RunIntroSequence()); }
    Sequence CR_EndlessHelp();
    void StartEndlessHelpSequence() { StartSequence(CR_EndlessHelp()); }
    void RunHeliFlySequence(const Vec3& position, const std::string& state);

private:
    static constexpr char m_HeliFlyToReadyPosAnimName[] = "Helicopter_FlyToReadyPosition";
    static constexpr char m_HeliFlyAwayAfterIntroAnimName[] = "Helicopter_FlyAwayAfterIntro";
    static constexpr char m_HeliFlyHoverAtPositionAnimName[] = "Helicopter_HoverAtReadyPosition";
    static constexpr char m_HeliFlyInOnFinishingLevelAnimName[] = "Helicopter_FlyInOnFinishingLevel";
    static constexpr char m_HeliFlyEndlessHelpAnimName[] = "Helicopter_EndlessHelp";

    void OnCreate() override;
    void OnStart() override;

    void HandleEventStartingLevel();
    void HandleEventStartedClimbingMountain();
    void HandleEventPlayerResurrected();
    void HandleEventReachedEndMarker(Vec3 flagPosition);

    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    Sequence CR_RunIntroSequence();
    /// From where the intro camera stood as the intro began, to the level's camera.
    Sequence CR_BlendCameras(float startTime, Pose from, float targetFOV);
    Sequence CR_FlyHeliAway();
    Sequence CR_Resurrect(Vec2 position);

    void GetHelicopterObject();
    void SetupPlayerInHelicopter();
    void StartRotorSound();
    Node& Carrier() const { return *GetNode().Parent(); }
    Node& Body() const;
    static Node& PlayerMarker();

    Ref<Camera> m_IntroCamera;
    /// How far the intro camera has come towards the level's, over the length of the intro.
    Curve m_CameraPosOverTime;

    Ref<Camera> m_TargetCamera;
    float m_TargetCamPositionBackupZ = 0;
    float m_InitialFOV = 0;
    float m_AnimDuration = 0;  // seconds

    Ref<PlayerController> m_Player;
    Ref<Node> m_PlayerParentBackup;
    Ref<PlayerInHelicopter> m_playerPH;

    Ref<Animator> m_HeliFlyToReadPosAnim;
    Ref<RigidBody3D> m_HeliRigidBody;
    SoundHandle m_SoundEventHeliFly = SoundHandle::None;
    SequenceHandle m_FlyAway;
    Vec3 m_BackupOfParentPosition{0};  // the ready position
    Vec3 m_OriginalOffsetFromHeliPlayerPosToBaseStartPos{0};
};

}  // namespace torvane
