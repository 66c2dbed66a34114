/*
 * Drives an attempt at a level as a state machine in m_GameState, fed by events from the climber,
 * the flag, the intro and the menus. A loaded scene starts CR_RunStartSequence, which reads the
 * level's config, prepares the particle pools and leads through the intro, or straight on, to
 * CR_ReadyToStart, where the attempt waits for the first shot. A death or the flag then ends the
 * climb. A recovery, and a restart outside the endless mode, go back through ResetLevelState to
 * the same waiting point, so flags that shape the new life must be set before it is called.
 */
#include "game/core/level/LevelManager.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "game/climber/PlayerController.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/IntroSequence.h"
#include "game/core/level/LevelEnd.h"
#include "game/core/save/GameData.h"
#include "game/core/save/LevelData.h"
#include "game/core/util/GameTimer.h"
#include "game/core/util/PoolManager.h"
#include "game/core/util/Util.h"
#include "game/devtools/DebugMenu.h"
#include "game/endless/EndlessModeManager.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/progression/helicopters/HelicopterDisplay.h"
#include "game/services/ads/P_AdManager.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/framework/UIGroupSubMenu.h"
#include "game/ui/framework/UIRoot.h"
#include "game/world/hazards/shattering/ShatterableFregmentFactory.h"
#include "game/world/pickups/Pickup.h"
#include "game/world/pickups/PickupAssetManager.h"

namespace torvane {

class UIChooseGadgetsScreen;
class UIGameStart;

namespace {

constexpr int kPooledRubbleEffects = 3;

float SecondsSince(float time) {
    return Clock::Time() - time;
}

}  // namespace

REGISTER_COMPONENT(LevelManager);

void LevelManager::Describe(Type<LevelManager>& type) {
    // Required parts are used below without a null check, while m_IntroSequence and LimitBox are
    // tested before use, as a level may lack them.
    type.Required("m_GameTimer", &LevelManager::m_GameTimer);
    type.Required("m_CameraInitialPlayerFocusPos", &LevelManager::m_CameraInitialPlayerFocusPos);
    type.Field("m_IntroSequence", &LevelManager::m_IntroSequence);
    type.Field("m_PrefabHelicopter", &LevelManager::m_PrefabHelicopter);
    type.Field("m_HelicopterPosition", &LevelManager::m_HelicopterPosition);
    type.Field("LimitBox", &LevelManager::LimitBox);
    type.Field("m_Prefab_CollapserRubbleParticles", &LevelManager::m_Prefab_CollapserRubbleParticles);
    type.Field("m_Prefab_IceCollapserRubbleParticles", &LevelManager::m_Prefab_IceCollapserRubbleParticles);
    type.Field("m_Prefab_CollapsingPanelRubbleParticles", &LevelManager::m_Prefab_CollapsingPanelRubbleParticles);
    type.Field("m_Prefab_CollapsingPanelCrackAppearingParticles",
               &LevelManager::m_Prefab_CollapsingPanelCrackAppearingParticles);
    type.Field("m_Prefab_PickupItem", &LevelManager::m_Prefab_PickupItem);

    type.Field("m_DefaultTimeScale", &LevelManager::m_DefaultTimeScale);
    type.Field("m_DefaultFixedDeltaTime", &LevelManager::m_DefaultFixedDeltaTime);
    type.Field("m_UseSlowMotionSmoothing", &LevelManager::m_UseSlowMotionSmoothing);
    type.Field("m_TapToStartIntroSequence", &LevelManager::m_TapToStartIntroSequence);
    type.Field("m_TimeTakenForStartSequence", &LevelManager::m_TimeTakenForStartSequence);
    type.Field("m_TimeWaitBeforeStartSequenceIsNotSkippableFor",
               &LevelManager::m_TimeWaitBeforeStartSequenceIsNotSkippableFor);
    type.Field("m_DeathSequenceSlowMotionFactor", &LevelManager::m_DeathSequenceSlowMotionFactor);
    type.Field("m_TimeTakenForDeathSequence", &LevelManager::m_TimeTakenForDeathSequence);
    type.Field("m_TimeDeathSequenceIsNotSkippableFor", &LevelManager::m_TimeDeathSequenceIsNotSkippableFor);
    type.Field("m_SecondsToAllowPressRecoveryButton", &LevelManager::m_SecondsToAllowPressRecoveryButton);

    type.Field("m_MassOfANormalObject", &LevelManager::m_MassOfANormalObject);
    type.Field("m_MassAboveWhichObjectConsideredHeavy", &LevelManager::m_MassAboveWhichObjectConsideredHeavy);
    type.Field("m_MassAboveWhichPlayHeavyImpactSounds", &LevelManager::m_MassAboveWhichPlayHeavyImpactSounds);
    type.Field("m_MassAboveWhichCollapserUseLargeAnim", &LevelManager::m_MassAboveWhichCollapserUseLargeAnim);
    type.Field("m_LayerIgnoredFromGrappleRaycasts", &LevelManager::m_LayerIgnoredFromGrappleRaycasts);
    type.Field("m_LayerUngrappleableSurface", &LevelManager::m_LayerUngrappleableSurface);
    type.Field("m_LayerSurfaceHardIce", &LevelManager::m_LayerSurfaceHardIce);
    type.Field("m_LayerForStalactiteShatterFragments", &LevelManager::m_LayerForStalactiteShatterFragments);
    type.Field("m_LayerForCollapsingPanelShatterFragments", &LevelManager::m_LayerForCollapsingPanelShatterFragments);
    type.Field("m_LayersToIgnoreFromGrappleRaycasts", &LevelManager::m_LayersToIgnoreFromGrappleRaycasts);
    type.Field("m_LayersToIgnoreFromExplosionBlockingRaycast",
               &LevelManager::m_LayersToIgnoreFromExplosionBlockingRaycast);
    type.Field("m_LayersToIgnoreFromCatAttackRaycast", &LevelManager::m_LayersToIgnoreFromCatAttackRaycast);
    type.Field("m_LavaPatchHeatTransferRate", &LevelManager::m_LavaPatchHeatTransferRate);
    type.Field("m_XTeleportOffsetForObjectsFallenOutOfLevel",
               &LevelManager::m_XTeleportOffsetForObjectsFallenOutOfLevel);
    type.Field("m_MinTimeBetweenSurfaceImpactSounds", &LevelManager::m_MinTimeBetweenSurfaceImpactSounds);
    type.Field("m_MinTimeBetweenAvalancheCollisionsOnObjects",
               &LevelManager::m_MinTimeBetweenAvalancheCollisionsOnObjects);
    type.Field("m_TimeBeforeCollapsingPanelStartsToFallAtMaxSize",
               &LevelManager::m_TimeBeforeCollapsingPanelStartsToFallAtMaxSize);
    type.Field("m_CollapsingPanelApproxMaxSizeForDefaultFallTime",
               &LevelManager::m_CollapsingPanelApproxMaxSizeForDefaultFallTime);
    type.Field("m_CollapsingPanelSizeAboveWhichWePlayBigCollapseSound",
               &LevelManager::m_CollapsingPanelSizeAboveWhichWePlayBigCollapseSound);
    type.Field("m_CollapsingPanelTimeBeforeRepoolingParticleDebris",
               &LevelManager::m_CollapsingPanelTimeBeforeRepoolingParticleDebris);
    type.Field("m_CollapsingPanelCollapseSpeedOverSizeFactor",
               &LevelManager::m_CollapsingPanelCollapseSpeedOverSizeFactor);
    type.Field("m_ShatterableFragmentRecycleTimeMin", &LevelManager::m_ShatterableFragmentRecycleTimeMin);
    type.Field("m_ShatterableFragmentRecycleTimeMax", &LevelManager::m_ShatterableFragmentRecycleTimeMax);
    type.Field("m_ShatterableFragmentChildCount", &LevelManager::m_ShatterableFragmentChildCount);

    type.Field("m_DebugKeyCommandsAllowed", &LevelManager::m_DebugKeyCommandsAllowed);
    type.Field("m_DebugPreventEscapeFromCats", &LevelManager::m_DebugPreventEscapeFromCats);
    type.Field("m_DebugIgnoreHazards", &LevelManager::m_DebugIgnoreHazards);
    type.Field("m_DebugIgnoreCrashes", &LevelManager::m_DebugIgnoreCrashes);
    type.Field("m_DebugIgnoreCollapsingObjects", &LevelManager::m_DebugIgnoreCollapsingObjects);
    type.Field("m_DebugIgnoreAnimals", &LevelManager::m_DebugIgnoreAnimals);
    type.Field("m_DebugIgnoreExplosions", &LevelManager::m_DebugIgnoreExplosions);
    type.Field("m_DebugIgnoreLava", &LevelManager::m_DebugIgnoreLava);

    type.State("m_GameState", &LevelManager::m_GameState);
    type.State("m_GameMode", &LevelManager::m_GameMode);
    type.State("m_GamePaused", &LevelManager::m_GamePaused);
    type.State("m_CauseOfDeath", &LevelManager::m_CauseOfDeath);
    type.State("m_NumRecoveriesTakenThisLevel", &LevelManager::m_NumRecoveriesTakenThisLevel);
    type.Operation("ReStartLevel", &LevelManager::ReStartLevel);
    type.Operation("ReStartLevelFromResurrection", &LevelManager::ReStartLevelFromResurrection);
    type.Operation("SkipDeathSequence", &LevelManager::SkipDeathSequence);
    type.Operation("SkipWaitBeforeStartSequence", &LevelManager::SkipWaitBeforeStartSequence);
    type.Operation("SetPauseState", &LevelManager::SetPauseState);
}

void LevelManager::OnCreate() {
    if (instance) {
        Destroy(GetNode());
    } else {
        instance = this;
    }
    // A first guess. ReadLevelConfig uses it for a scene without a config, and otherwise replaces
    // it by the config's level type, unless that is Tutorial or Bonus.
    m_GameMode = Scenes::FindComponent<EndlessModeManager>() ? GameMode::Endless : GameMode::Normal;
    ShatterableFregmentFactory::SetBuildIndex(0);
    ReturnToDefaultTimeScale();
}

void LevelManager::OnStart() {
    PlayerController::OnPlayerKilled.Subscribe(this, &LevelManager::HandleEventOnPlayerKilled);
    PlayerController::OnPlayerInjuryCollision.Subscribe(this, &LevelManager::HandleEventOnPlayerInjuryCollision);
    IntroSequence::OnFinishedIntroSequence.Subscribe(this, &LevelManager::HandleEventFinishedIntroSequence);
    LevelEnd::OnConnectedToEndMarker.Subscribe(this, &LevelManager::HandleEventConnectedToEndMarker);
    LevelEnd::OnReachingEndMarker.Subscribe(this, &LevelManager::HandleEventReachedEndMarker);
    EndlessModeManager::OnInitialSubscenesFinishedLoading.Subscribe(
        this, &LevelManager::HandleEventInitialSubscenesFinishedLoading);
    GlobalEvents::OnSubMenuShown.Subscribe(this, &LevelManager::OnSubMenuShown);
    GlobalEvents::OnSceneLoaded.Subscribe(this, &LevelManager::OnSceneLoaded);

    m_Player = Scenes::FindComponent<PlayerController>();
    Log::Info("=========================CR_ReadyToStart===================");
}

// Gives 0 while there is no manager or no level record.
int LevelManager::CurrentBestClimbMaxHeight() {
    return CurrentLevelData() ? CurrentLevelData()->m_BestClimbMeters : 0;
}

void LevelManager::SetCurrentBestClimbMaxHeight(int metres) {
    if (CurrentLevelData()) CurrentLevelData()->m_BestClimbMeters = metres;
}

int LevelManager::GetCollectMemberInAllLevel() {
    size_t count = 0;
    // Locked levels and levels without a config add nothing, and neither do the time-limited,
    // endless, tutorial and bonus ones.
    for (const Ref<LevelData>& level : Global::GameData()->GetUnlockedLevels()) {
        if (level->Config() && level->Config()->leveltype == LevelType::Normal)
            count += level->GetCollectedMembers().size();
    }
    return static_cast<int>(count);
}

// Counts as Normal until ReadLevelConfig has run.
LevelType LevelManager::m_LevelType() const {
    return m_LevelConfig ? m_LevelConfig->leveltype : LevelType::Normal;
}

Ref<HelicopterDisplay> LevelManager::Helicopter() {
    if (!m_helicopter) m_helicopter = Instantiate(m_PrefabHelicopter, m_HelicopterPosition);
    return m_helicopter;
}

float LevelManager::GetTimeBeenPlayingLevel() const {
    return m_GameTimer->GetTime();
}

void LevelManager::SetTimeScale(float newTimeScale) {
    m_CurrentTimeScale = newTimeScale;
    Clock::SetTimeScale(newTimeScale);
    // The step shrinks with the time: at 0.65, each step covers 0.65 of its usual time, so the
    // number of steps in a real second stays the same.
    if (m_UseSlowMotionSmoothing) Clock::SetPhysicsStepTime(m_DefaultFixedDeltaTime * newTimeScale);
}

void LevelManager::SetPauseState(bool pauseState) {
    // The pause goes to the clock directly and leaves m_CurrentTimeScale alone, so that the end of
    // a pause in slow motion brings back 0.65 and not 1. Through SetTimeScale, a zero would also
    // shrink the physics step to nothing.
    pauseState ? Clock::SetTimeScale(0) : SetTimeScale(m_CurrentTimeScale);
    m_GamePaused = pauseState;
    // Raised last, so that listeners asking IsGamePaused get the new answer.
    GlobalEvents::OnLevelPause.Raise(pauseState);
}

Sequence LevelManager::CR_RunStartSequence() {
    co_await Until([] { return P_GameManager::instance && P_GameManager::instance->m_GameDataInitialised; });

    // Comes first, because it settles m_GameMode and makes m_LevelConfig non-null, and the steps
    // below rely on both.
    ReadLevelConfig();
    m_currentLevelData = P_GameManager::GetLevelData(CurrentLevelId);
    PickupAssetManager::Setup(GetNode());
    m_GameState = GameState::LevelWaitBeforeStartSequence;
    if (m_GameMode != GameMode::Endless) CheckLevelElementsUnlocked(*m_LevelConfig);
    // Started and held at once, so that loading, intro and menus do not count; CR_ReadyToStart
    // resumes it.
    m_GameTimer->Begin();
    m_GameTimer->Pause();
    if (m_GamePaused) {
        Log::Info("Game paused on starting level, unpausing it");
        SetPauseState(false);
    }
    co_await EndOfFrame();

    Global::GameData()->m_LastPlayedLevelId = Util::GetCurrentSceneId();
    co_await CR_PrepareParticlePools();
    OnLevelLoaded.Raise();
    ResetAllObjects();
    while (m_GameMode == GameMode::Endless && !m_EndlessModeInitialSubscenesLoaded) co_await EndOfFrame();

    if (m_IntroSequence) {
        if (m_TapToStartIntroSequence) co_await CR_WaitForStartTap();
        m_GameState = GameState::LevelStartSequence;
        // The intro reports its end through OnFinishedIntroSequence, and
        // HandleEventFinishedIntroSequence then does what the branch below does at once.
        m_IntroSequence->StartSequence();
    } else {
        OnStartSequenceFinished.Raise();
        GetReadyToStart();
    }
    IsShowBox();
}

void LevelManager::ReadLevelConfig() {
    m_LevelConfig = Global::LevelConfig().GetLevelById(CurrentLevelId);
    // A scene missing from the table gets a bare item with only its type set, so that the start
    // sequence can read m_LevelConfig without a null check. The raw pointer stays valid because
    // m_TempLevelConfig owns the item.
    if (!m_LevelConfig) {
        m_TempLevelConfig = std::make_shared<LevelConfigItem>();
        m_TempLevelConfig->leveltype = m_GameMode == GameMode::Endless ? LevelType::Endless : LevelType::Normal;
        m_LevelConfig = m_TempLevelConfig.get();
        Log::Warning("Could not find level config, use temp config");
    }

    switch (m_LevelConfig->leveltype) {
        case LevelType::Normal: m_GameMode = GameMode::Normal; break;
        case LevelType::Endless: m_GameMode = GameMode::Endless; break;
        case LevelType::Limit: m_GameMode = GameMode::Limit; break;
        // These two keep the mode found in OnCreate.
        case LevelType::Tutorial:
        case LevelType::Bonus: break;
    }
    Log::Info("<color=grenn>m_GameMode : </color>{}", EnumName(m_GameMode));
}

void LevelManager::CheckLevelElementsUnlocked(const LevelConfigItem& level) {
    for (const LevelElementType element : level.ExistedElements()) Global::GameData()->UnlockElement(element);
}

Sequence LevelManager::CR_PrepareParticlePools() {
    const std::array effects{m_Prefab_CollapserRubbleParticles, m_Prefab_CollapsingPanelCrackAppearingParticles,
                             m_Prefab_CollapsingPanelRubbleParticles, m_Prefab_IceCollapserRubbleParticles};
    // One a frame, so that no single frame is long.
    for (const Ref<ParticleSystem>& effect : effects) {
        if (effect) PoolManager::InitPool(effect, kPooledRubbleEffects, kPooledRubbleEffects);
        co_await NextFrame();
    }
}

Sequence LevelManager::CR_WaitForStartTap() {
    m_TimeStartedLastWaitBeforeStartSequence = Clock::Time();
    // With the default limit of 999,999 seconds, over eleven days, a tap is in practice what ends
    // this wait.
    while (!m_SkipWaitBeforeStartSequence &&
           SecondsSince(m_TimeStartedLastWaitBeforeStartSequence) < m_TimeTakenForStartSequence)
        co_await EndOfFrame();
    // Cleared for the next wait, which a leftover tap would otherwise end at once.
    m_SkipWaitBeforeStartSequence = false;
}

void LevelManager::SkipWaitBeforeStartSequence() {
    if (m_GameState != GameState::LevelWaitBeforeStartSequence) {
        return Log::Warning(
            "Trying to skip start sequence but we're not actually running it, game state is {}, doing nothing",
            EnumName(m_GameState));
    }
    // Early taps are dropped, not kept: with the guard of 0.5 seconds and a wait begun at 10.0, a
    // tap at 10.3 does nothing and one at 10.6 ends the wait. The |= means that a call can set the
    // flag but not clear it.
    m_SkipWaitBeforeStartSequence |=
        SecondsSince(m_TimeStartedLastWaitBeforeStartSequence) > m_TimeWaitBeforeStartSequenceIsNotSkippableFor;
}

void LevelManager::HandleEventFinishedIntroSequence() {
    GetReadyToStart();
    OnStartSequenceFinished.Raise();
}

void LevelManager::GetReadyToStart() {
    // Two of these at once would start the climb twice on one shot, and use up every gadget twice.
    m_ReadySequence.Stop();
    m_ReadySequence = StartSequence(CR_ReadyToStart());
}

// Holds the attempt at a start screen until StartedClimbingMountain reports the first shot, then
// sets the timer and the climb going.
Sequence LevelManager::CR_ReadyToStart() {
    if (OffersGadgets()) {
        UIRoot::ShowSubMenu<UIChooseGadgetsScreen>();
    } else {
        UIRoot::ShowSubMenu<UIGameStart>();
    }

    // Clears the flag left by the previous life, or a restart would begin the climb without a
    // shot.
    m_StartedClimbingMountain = false;
    while (!m_StartedClimbingMountain) co_await EndOfFrame();

    m_TimeFirstFiredGrappleOntoMountain = Clock::Time();
    m_GameTimer->Resume();
    // Set before the event, so that listeners already find the climb in progress.
    m_GameState = GameState::Normal;
    GlobalEvents::OnStartedClimbingMountain.Raise();
    P_AnalyticsManager::TDLevelBegin(m_currentLevelData);
}

// Editor tests come first and override the rest. A recovery goes on with the same attempt, so it
// offers no new choice. An endless level follows its config's isEvent unless the debug switch is
// on; then, as for the other levels, the tutorial's unlock decides. m_LevelConfig cannot be null
// in the endless case, since m_LevelType() gives Normal without one.
bool LevelManager::OffersGadgets() const {
    if (P_GameManager::m_RunningInEditorTestMode) return true;
    if (m_RecoveryUsedLastTimePlayerReset) return false;
    if (m_LevelType() == LevelType::Endless && !DebugMenu::GetDebugSwitch(DebugKey::EndlessGadgets))
        return m_LevelConfig->isEvent;
    return TutorialManager::IsFeatureUnlock(TutorialUnlockFeature::Gadget, true);
}

void LevelManager::OnSubMenuShown(Ref<UIGroupSubMenu> subMenu) {
    // Compares by the order of GameState's values, so a start screen shown in a later state does
    // not pull the attempt back. The gadget screen leaves the state as it is.
    if (m_GameState < GameState::ReadyToStart && subMenu && subMenu->Is<UIGameStart>())
        m_GameState = GameState::ReadyToStart;
}

// Shows the prize only while a time-limited level is not yet completed; in the other modes the box
// is left alone.
void LevelManager::IsShowBox() {
    if (m_GameMode == GameMode::Limit && LimitBox && m_currentLevelData)
        LimitBox->SetActive(m_currentLevelData->m_Status != LevelStatus::Completed);
}

void LevelManager::EndlessHelp() {
    if (m_IntroSequence) m_IntroSequence->StartEndlessHelpSequence();
}

void LevelManager::HandleEventAnimalHitPlayer(Vec2 sourceLocation, float power) {
    // Hits outside Normal, such as during the pull to the flag, are dropped.
    if (m_GameState == GameState::Normal && !m_DebugIgnoreAnimals) OnPlayerHitWithForce.Raise(sourceLocation, power);
}

void LevelManager::HandleEventOnPlayerInjuryCollision(float collisionEnergy) {
    ++m_PlayerNumCollisionImpacts;
    OnPlayerInjuryCollision.Raise(collisionEnergy);
}

// Records a death in whatever state it comes, but only a death in Normal moves the state on to
// DeathSequence.
void LevelManager::HandleEventOnPlayerKilled(CauseOfDeath cause, float maxDistClimbed) {
    if (m_currentLevelData) ++m_currentLevelData->m_NumTimesFailed;
    // Must be set before CR_DeathSequence starts, which reads it to decide on slow motion.
    m_CauseOfDeath = cause;
    AnalyticsEvent_PlayerKilled(cause, maxDistClimbed);
    StartSequence(CR_DeathSequence());
    if (m_GameMode != GameMode::Endless) {
        SoundManager::Instance().PlayEvent(SFXLib::FX::LevelFailed, GetNode());
    } else if (P_AdManager::NeedToShowInterstitialAd()) {
        P_AdManager::PrepareInterstitialAd();
    }

    // A failed challenge can still catch the climber on the way to the flag; it is announced,
    // while the state stays with the pull.
    if (cause == CauseOfDeath::ChallengeFailed && m_GameState == GameState::SuckToEndMarkerSequence)
        SendEventPlayerKilled(cause);
    if (m_GameState != GameState::Normal) return;

    m_GameState = GameState::DeathSequence;
    Log::Info("Killed! Cause of death: {}", EnumName(cause));
    // A debug switch holds back only this broadcast; the failure count, the death sequence and the
    // new state have already been set going.
    if (!IsDeathIgnored(cause)) SendEventPlayerKilled(cause);
}

// Tells whether a debug switch mutes this cause. The first four causes have no switch, so they are
// not muted.
bool LevelManager::IsDeathIgnored(CauseOfDeath cause) const {
    using enum CauseOfDeath;
    switch (cause) {
        case OutOfLevelBounds:
        case ChallengeFailed:
        case SOS:
        case TimeOut: return false;
        case HitSurfaceHard:
        case HitSurfaceHardWhenDazed: return m_DebugIgnoreCrashes;
        case DeathZone:
        case Avalanche: return m_DebugIgnoreHazards;
        case Crushed:
        case HitHardByObject: return m_DebugIgnoreCollapsingObjects;
        case Exploded: return m_DebugIgnoreExplosions;
        case PouncedOnByCat:
        case KilledByCatHangingOn: return m_DebugIgnoreAnimals;
        case ExceededMaxTemperature: return m_DebugIgnoreLava;
        case SelfExploded: Log::Warning("Something weird going on - player cannot self explode!"); return true;
    }
    // A cause without a case above counts as ignored, so GlobalEvents::OnPlayerKilled is not
    // raised for it.
    Log::Warning("Cause of death not handled: {}", EnumName(cause));
    return true;
}

void LevelManager::SendEventPlayerKilled(CauseOfDeath cause) {
    GlobalEvents::OnPlayerKilled.Raise(cause);
}

void LevelManager::AnalyticsEvent_PlayerKilled(CauseOfDeath cause, float maxDistClimbed) const {
    // Goes out in all modes, with an empty code if no config was read; the detailed event below
    // leaves out the endless mode.
    P_AnalyticsManager::TDLevelFailed(m_LevelConfig ? m_LevelConfig->code : "", EnumName(cause));
    if (m_GameMode == GameMode::Endless) return;

    const std::string levelId = Util::GetCurrentSceneId();
    const Ref<LevelData> record = Global::GameData()->GetLevelData(levelId);
    if (!record)
        return Log::Error("Cannot log player killed analytics event, level data does not exist for level: {}", levelId);

    const P_GameManager& game = *P_GameManager::instance;
    P_AnalyticsManager::LevelEvent(
        "PlayerKilledNormal",
        {{"LastPointGrappleConnected", Codec<Vec2>::Write(game.m_LastPlaceConnectedGrappleTo)},
         {"MaxDistClimbedThisAttempt", maxDistClimbed},
         {"CauseOfDeath", EnumName(cause)},
         {"TimeSinceLoadedLevel", game.GetTimeSinceLoadedLastGameLevel()}},
        record);
}

// Slows the world and waits out the death, for 7 seconds by default or until a skip. It does not
// leave the DeathSequence state itself; ResetLevelState does that on a restart or recovery.
Sequence LevelManager::CR_DeathSequence() {
    m_GameTimer->Pause();
    Log::Info("Started Death sequence at {:.2f}", Clock::Time());
    const bool hasSlowMotion = m_DeathSequenceSlowMotionFactor > 0;
    // A death by SOS keeps the normal speed but still goes through the wait below.
    if (hasSlowMotion && m_CauseOfDeath != CauseOfDeath::SOS) SetTimeScale(m_DeathSequenceSlowMotionFactor);

    m_TimeStartedLastDeathSequence = Clock::Time();
    while (!m_SkipDeathSequence && SecondsSince(m_TimeStartedLastDeathSequence) < m_TimeTakenForDeathSequence)
        co_await EndOfFrame();

    // Cleared so that a skip of this death does not cut the next one short.
    m_SkipDeathSequence = false;
    if (hasSlowMotion) ReturnToDefaultTimeScale();
}

void LevelManager::SkipDeathSequence() {
    if (m_GameState != GameState::DeathSequence) {
        return Log::Warning(
            "Trying to skip death sequence but we're not actually running it, game state is {}, doing nothing",
            EnumName(m_GameState));
    }
    // With the default guard of 0.5 seconds, a tap 0.4 seconds into the death is dropped, which
    // keeps a tap still meant for the climb from ending it.
    m_SkipDeathSequence |= SecondsSince(m_TimeStartedLastDeathSequence) > m_TimeDeathSequenceIsNotSkippableFor;
}

void LevelManager::HandleEventConnectedToEndMarker() {
    // Changes only Normal, so a repeated tap has no further effect and a death already under way
    // stays a death.
    if (m_GameState == GameState::Normal) m_GameState = GameState::SuckToEndMarkerSequence;
}

void LevelManager::HandleEventReachedEndMarker() {
    // Leaving the two climbing states makes LevelEnd::OnPickDown refuse further taps.
    if (m_GameState == GameState::Normal || m_GameState == GameState::SuckToEndMarkerSequence)
        m_GameState = GameState::LevelEndSequence;
    P_AnalyticsManager::TDLevelCompleted(m_LevelConfig ? m_LevelConfig->code : "");
    m_GameTimer->Pause();
}

void LevelManager::ReStartLevel() {
    m_GameTimer->Stop();
    m_GameTimer->Begin();
    m_GameTimer->Pause();
    // An endless level loads its scene again, so the resets below serve the other modes.
    if (m_GameMode == GameMode::Endless) return UIRoot::LoadNewSceneByName(Util::GetCurrentSceneNameKey(), true);

    m_PlayerNumCollisionImpacts = 0;
    // Must be false before ResetLevelState, or OffersGadgets would refuse the choice on a fresh
    // attempt.
    m_RecoveryUsedLastTimePlayerReset = false;
    m_didAdResurrected = false;
    P_GadgetManager::CleanAllGadgets(false);
    ResetLevelState();
    IsShowBox();
}

void LevelManager::ReStartLevelFromResurrection() {
    // Set before ResetLevelState, so that OffersGadgets, outside editor tests, sends the player
    // straight to the start screen.
    m_RecoveryUsedLastTimePlayerReset = true;
    ++m_NumRecoveriesTakenThisLevel;
    // The timer is not restarted, so after a recovery at 40 seconds GetTimeSinceLastRecovery gives
    // 15 when the timer shows 55.
    m_TimeLastUsedRecovery = GetTimeBeenPlayingLevel();
    OnResurrectSequenceStarting.Raise();
    ResetLevelState();
    // The two events bracket the reset: the first goes out before the objects are told to reset,
    // the second after.
    OnPlayerResurrecting.Raise();
}

void LevelManager::ResetLevelState() {
    // A restart can come in the middle of the slow motion, which must not carry over into the new
    // life.
    ReturnToDefaultTimeScale();
    ResetAllObjects();
    // Set before GetReadyToStart, because the screen that this opens can move the state on through
    // OnSubMenuShown.
    m_GameState = GameState::LevelStartSequence;
    GetReadyToStart();
}

// Touches no object itself; whatever listens to this event puts itself back. It runs on loading
// and again in ResetLevelState.
void LevelManager::ResetAllObjects() {
    GlobalEvents::OnPlayerStartingLevel.Raise();
}

}  // namespace torvane
