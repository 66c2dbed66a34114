#pragma once

#include "engine/scene/Component.h"
#include "game/core/CauseOfDeath.h"
#include "game/core/GameMode.h"
#include "game/core/GameState.h"
#include "game/core/LevelType.h"

namespace torvane {

class GameTimer;
class HelicopterDisplay;
class IntroSequence;
class LevelData;
class ParticleSystem;
class Pickup;
class PlayerController;
struct LevelConfigItem;

/// Runs one attempt at a level, from its start sequence through the climb to a death or the flag.
// TODO: only the interface so far.
class LevelManager final : public Component {
public:
    static inline Ref<LevelManager> instance;
    /// The level being played or loaded.
    static inline std::string CurrentLevelId;

    static inline Event<> OnLevelLoaded;
    static inline Event<> OnStartSequenceFinished;
    static inline Event<> OnResurrectSequenceStarting;
    static inline Event<> OnPlayerResurrecting;
    static inline Event<Vec2 /*sourceLocation*/, float /*power*/> OnPlayerHitWithForce;
    static inline Event<float /*collisionEnergy*/> OnPlayerInjuryCollision;

    static Ref<LevelData> CurrentLevelData() { return {}; }
    static int CurrentBestClimbMaxHeight() { return 0; }
    static void SetCurrentBestClimbMaxHeight(int /*metres*/) {}
    static int GetCollectMemberInAllLevel() { return 0; }

    LevelType m_LevelType() const { return LevelType::Normal; }
    float GetTimeBeenPlayingLevel() const { return 0; }
    const std::string& GetUserTime() const { return limitUserTime; }
    void SetUserTime(std::string time) { limitUserTime = std::move(time); }

    float GetTimeScale() const { return 1; }
    void ReturnToDefaultTimeScale() {}
    bool IsGamePaused() const { return m_GamePaused; }
    void SetPauseState(bool /*pauseState*/) {}
    void TogglePauseState() { SetPauseState(!m_GamePaused); }

    void StartedClimbingMountain() { m_StartedClimbingMountain = true; }
    void SkipWaitBeforeStartSequence() {}
    void ReStartLevel() {}
    void ReStartLevelFromResurrection() {}
    void EndlessHelp() {}
    void HandleEventAnimalHitPlayer(Vec2 /*sourceLocation*/, float /*power*/) {}

    // The attempt
    GameState m_GameState = GameState::LevelWaitBeforeStartSequence;
    GameMode m_GameMode = GameMode::Normal;
    Ref<PlayerController> m_Player;
    const LevelConfigItem* m_LevelConfig = nullptr;
    float m_TimeFirstFiredGrappleOntoMountain = 0;
    float m_TimeLastUsedRecovery = 0;
    bool m_RecoveryUsedLastTimePlayerReset = false;
    bool m_StartedClimbingMountain = false;
    bool m_didAdResurrected = false;
    int m_PlayerNumCollisionImpacts = 0;
    int m_NumRecoveriesTakenThisLevel = 0;
    int m_NumRecoveriesOfferedThisLevel = 0;

    // Tuning that the rest of the level reads. Times are seconds.
    Ref<Node> m_CameraInitialPlayerFocusPos;
    float m_MassOfANormalObject = 100;
    float m_MassAboveWhichObjectConsideredHeavy = 200;
    float m_MassAboveWhichPlayHeavyImpactSounds = 8000;
    float m_MassAboveWhichCollapserUseLargeAnim = 10000;
    int m_LayerIgnoredFromGrappleRaycasts = 9;
    int m_LayerUngrappleableSurface = 10;
    int m_LayerSurfaceHardIce = 11;
    int m_LayerForStalactiteShatterFragments = 12;
    int m_LayerForCollapsingPanelShatterFragments = 15;
    LayerMask m_LayersToIgnoreFromGrappleRaycasts;
    LayerMask m_LayersToIgnoreFromExplosionBlockingRaycast;
    LayerMask m_LayersToIgnoreFromCatAttackRaycast;
    float m_LavaPatchHeatTransferRate = 350;
    float m_XTeleportOffsetForObjectsFallenOutOfLevel = 1000;
    float m_MinTimeBetweenSurfaceImpactSounds = 0.3f;
    float m_MinTimeBetweenAvalancheCollisionsOnObjects = 0.2f;
    int m_SecondsToAllowPressRecoveryButton = 5;
    float m_TimeBeforeCollapsingPanelStartsToFallAtMaxSize = 5;
    float m_CollapsingPanelApproxMaxSizeForDefaultFallTime = 400;
    float m_CollapsingPanelSizeAboveWhichWePlayBigCollapseSound = 70;
    float m_CollapsingPanelTimeBeforeRepoolingParticleDebris = 5;
    Curve m_CollapsingPanelCollapseSpeedOverSizeFactor;
    float m_ShatterableFragmentRecycleTimeMin = 2;
    float m_ShatterableFragmentRecycleTimeMax = 3;
    int m_ShatterableFragmentChildCount = 50;
    Ref<ParticleSystem> m_Prefab_CollapserRubbleParticles;
    Ref<ParticleSystem> m_Prefab_IceCollapserRubbleParticles;
    Ref<ParticleSystem> m_Prefab_CollapsingPanelRubbleParticles;
    Ref<ParticleSystem> m_Prefab_CollapsingPanelCrackAppearingParticles;
    Ref<Pickup> m_Prefab_PickupItem;
    bool m_DebugKeyCommandsAllowed = true;
    bool m_DebugPreventEscapeFromCats = false;

private:
    void OnCreate() override { instance = this; }

    bool m_GamePaused = false;
    std::string limitUserTime = "0";
};

}  // namespace torvane
