/*
 * Holds the state and tuning of the level in play and lets the rest of the game reach them through
 * one static instance. Outside code steers the attempt by calls that set a flag for a waiting
 * sequence, such as StartedClimbingMountain and the two skips, or that begin a new life, and it
 * hears back through the static events. m_GameState links the two sides: handlers test it to
 * decide whether a call or an event still applies.
 */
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
class UIGroupSubMenu;
struct LevelConfigItem;

/// Runs one attempt at a level, from its start sequence through the climb to a death or the flag.
class LevelManager final : public Component {
public:
    static void Describe(Type<LevelManager>& type);

    // Set by the first manager created and null before that, which is why CurrentLevelData tests
    // it.
    static inline Ref<LevelManager> instance;
    /// The level being played or loaded.
    static inline std::string CurrentLevelId;

    static inline Event<> OnLevelLoaded;
    // Raised at the end of the intro, or without waiting in a level that has none.
    static inline Event<> OnStartSequenceFinished;
    static inline Event<> OnResurrectSequenceStarting;
    static inline Event<> OnPlayerResurrecting;
    // Raised only for hits that count, so listeners need not ask about the game state or
    // m_DebugIgnoreAnimals.
    static inline Event<Vec2 /*sourceLocation*/, float /*power*/> OnPlayerHitWithForce;
    static inline Event<float /*collisionEnergy*/> OnPlayerInjuryCollision;

    static Ref<LevelData> CurrentLevelData() { return instance ? instance->m_currentLevelData : nullptr; }
    /// Metres.
    static int CurrentBestClimbMaxHeight();
    static void SetCurrentBestClimbMaxHeight(int metres);
    /// The survivors rescued in all the normal levels.
    static int GetCollectMemberInAllLevel();

    LevelType m_LevelType() const;
    /// Made on first use.
    Ref<HelicopterDisplay> Helicopter();

    // The level's timer leaves out pauses, and runs on across recoveries.
    float GetTimeBeenPlayingLevel() const;
    // Equals the whole playing time while no recovery has been used, as m_TimeLastUsedRecovery
    // starts at 0.
    float GetTimeSinceLastRecovery() const { return GetTimeBeenPlayingLevel() - m_TimeLastUsedRecovery; }
    /// The time of a time-limited attempt, as its screens show it.
    const std::string& GetUserTime() const { return limitUserTime; }
    void SetUserTime(std::string time) { limitUserTime = std::move(time); }

    /// What ended the last life, which the screens after it tell the player.
    CauseOfDeath GetCauseOfDeath() const { return m_CauseOfDeath; }

    /// The level's own speed, which a pause does not change.
    float GetTimeScale() const { return m_CurrentTimeScale; }
    void SetTimeScale(float newTimeScale);
    void ReturnToDefaultTimeScale() { SetTimeScale(m_DefaultTimeScale); }
    bool IsGamePaused() const { return m_GamePaused; }
    void SetPauseState(bool pauseState);
    void TogglePauseState() { SetPauseState(!m_GamePaused); }

    void SkipWaitBeforeStartSequence();
    // Lets outside code end the intro as if it had finished by itself, which opens a start screen
    // and raises OnStartSequenceFinished.
    void PlayerPutIntoPosition() { HandleEventFinishedIntroSequence(); }
    // Only sets a flag; CR_ReadyToStart sees it at its next check and does the rest.
    void StartedClimbingMountain() { m_StartedClimbingMountain = true; }
    void SkipDeathSequence();
    void ReStartLevel();
    /// Goes on with the same attempt, from the last safe anchor.
    void ReStartLevelFromResurrection();
    /// Calls the helicopter to lift the climber off the endless mountain.
    void EndlessHelp();
    // Treated as a death, so it also counts as a failed try and runs the death sequence.
    void HandleEventChallengeFailed(float maxDistClimbed) {
        HandleEventOnPlayerKilled(CauseOfDeath::ChallengeFailed, maxDistClimbed);
    }
    void HandleEventAnimalHitPlayer(Vec2 sourceLocation, float power);

    // The attempt
    GameState m_GameState = GameState::LevelWaitBeforeStartSequence;
    // Provisional until ReadLevelConfig has run.
    GameMode m_GameMode = GameMode::Normal;
    Ref<PlayerController> m_Player;
    // Points into the level table or at m_TempLevelConfig, and is null until the config is read.
    // It does not own the item.
    const LevelConfigItem* m_LevelConfig = nullptr;
    // Clock time of the current life's first shot, so it is set anew after a restart or recovery.
    float m_TimeFirstFiredGrappleOntoMountain = 0;
    float m_TimeLastUsedRecovery = 0;
    // Describes the latest reset only: a recovery sets it, and a restart outside the endless mode
    // clears it.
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
    void OnCreate() override;
    void OnStart() override;

    // Starting
    void OnSceneLoaded() { StartSequence(CR_RunStartSequence()); }
    Sequence CR_RunStartSequence();
    void ReadLevelConfig();
    void CheckLevelElementsUnlocked(const LevelConfigItem& level);
    Sequence CR_PrepareParticlePools();
    Sequence CR_WaitForStartTap();
    void HandleEventInitialSubscenesFinishedLoading() { m_EndlessModeInitialSubscenesLoaded = true; }
    void HandleEventFinishedIntroSequence();
    void GetReadyToStart();
    Sequence CR_ReadyToStart();
    bool OffersGadgets() const;
    void OnSubMenuShown(Ref<UIGroupSubMenu> subMenu);
    void IsShowBox();

    // Ending
    void HandleEventOnPlayerInjuryCollision(float collisionEnergy);
    void HandleEventOnPlayerKilled(CauseOfDeath cause, float maxDistClimbed);
    bool IsDeathIgnored(CauseOfDeath cause) const;
    void AnalyticsEvent_PlayerKilled(CauseOfDeath cause, float maxDistClimbed) const;
    Sequence CR_DeathSequence();
    static void SendEventPlayerKilled(CauseOfDeath cause);
    void HandleEventConnectedToEndMarker();
    void HandleEventReachedEndMarker();
    void ResetLevelState();
    static void ResetAllObjects();

    Ref<GameTimer> m_GameTimer;
    Ref<IntroSequence> m_IntroSequence;
    Ref<HelicopterDisplay> m_PrefabHelicopter;
    Ref<Node> m_HelicopterPosition;
    Ref<HelicopterDisplay> m_helicopter;
    Ref<Node> LimitBox;

    // Looked up by CurrentLevelId once the game data is ready; it can be null before that, so
    // IsShowBox and the death handler test it.
    Ref<LevelData> m_currentLevelData;
    std::shared_ptr<LevelConfigItem> m_TempLevelConfig;  // for a scene that the level table does not list
    std::string limitUserTime = "0";

    bool m_GamePaused = false;
    float m_CurrentTimeScale = 1;
    float m_DefaultTimeScale = 1;
    float m_DefaultFixedDeltaTime = Clock::kDefaultPhysicsStep;
    bool m_UseSlowMotionSmoothing = true;  // keeps one physics step to a frame in slow motion

    bool m_TapToStartIntroSequence = true;
    float m_TimeTakenForStartSequence = 999999;
    float m_TimeWaitBeforeStartSequenceIsNotSkippableFor = 0.5f;
    float m_TimeStartedLastWaitBeforeStartSequence = 0;
    // Set by an accepted tap and cleared by the sequence that waits for it.
    bool m_SkipWaitBeforeStartSequence = false;
    // Kept as a flag because the subscenes may finish loading before the start sequence comes to
    // wait for them.
    bool m_EndlessModeInitialSubscenesLoaded = false;
    // The one start screen wait that may be running; GetReadyToStart replaces it.
    SequenceHandle m_ReadySequence;

    // Holds no real cause until the first death.
    CauseOfDeath m_CauseOfDeath = CauseOfDeath::OutOfLevelBounds;
    // A share of the normal speed, so 0.65 runs the world at about two thirds; 0 turns the slow
    // motion off and does not freeze the game.
    float m_DeathSequenceSlowMotionFactor = 0.65f;
    float m_TimeTakenForDeathSequence = 7;
    float m_TimeDeathSequenceIsNotSkippableFor = 0.5f;
    float m_TimeStartedLastDeathSequence = 0;
    bool m_SkipDeathSequence = false;

    // IsDeathIgnored reads these switches; m_DebugIgnoreAnimals also stops the hits of animals in
    // HandleEventAnimalHitPlayer.
    bool m_DebugIgnoreHazards = false;
    bool m_DebugIgnoreCrashes = false;
    bool m_DebugIgnoreCollapsingObjects = false;
    bool m_DebugIgnoreAnimals = false;
    bool m_DebugIgnoreExplosions = false;
    bool m_DebugIgnoreLava = false;
};

}  // namespace torvane
