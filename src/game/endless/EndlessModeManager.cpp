/*
 * Runs an endless climb by stacking sub-level scenes on one another and streaming them as the
 * player rises. The bottom of the mountain is entry 0 of m_ListScene; an entry's index is its
 * position there, and its anchor is the top on which the next one stands. PrepareScenes places the
 * first sub-levels and later caches more in the background. A passed end marker raises
 * m_sceneIndex, and ManageSceneSwitch then releases what lies well below and spawns and loads what
 * lies above. The remaining code measures the climb against the stored best.
 */
#include "game/endless/EndlessModeManager.h"

#include <ranges>

#include "engine/physics/RigidBody2D.h"
#include "engine/render/Material.h"
#include "game/climber/PlayerController.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/core/save/LevelData.h"
#include "game/core/util/Util.h"
#include "game/endless/EndlessEndMarker.h"
#include "game/endless/EndlessSpawnerManager.h"
#include "game/presentation/OptimizeManager.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/world/triggers/ActionTrigger.h"
#include "game/world/zones/OutOfBoundsCheck.h"

namespace torvane {
namespace {

// How far above m_sceneIndex sub-levels are spawned and loaded. At index 5 the loader goes on
// until entry 7 exists.
constexpr int kSubLevelsAhead = 2;
// How many passed sub-levels stay in use. At index 5, entries 5 and 4 stay while 3 and below are
// released.
constexpr int kSubLevelsBehind = 2;
// Sub-levels placed before the climb begins, the bottom of the mountain not counted.
constexpr int kLeastPreloaded = 3;

constexpr float kSecondsBeforeCaching = 4;
constexpr float kSecondsBetweenCachings = 1.5f;
constexpr float kSecondsBeforeWaking = 0.1f;
constexpr float kSecondsBetweenWakings = 0.5f;
constexpr float kSecondsForAllWakings = 4;

/// What the player must have met for each hazard to appear. It is dynamite that brings avalanches down.
constexpr std::pair<bool EndlessBaseConfig::*, LevelElementType> kHazardSwitches[]{
    {&EndlessBaseConfig::m_AllowCollapsingRocks, LevelElementType::Rock},
    {&EndlessBaseConfig::m_AllowStalactites, LevelElementType::Stalactite},
    {&EndlessBaseConfig::m_AllowLava, LevelElementType::LavaPatch},
    {&EndlessBaseConfig::m_AllowAvalanches, LevelElementType::Dynamite},
    {&EndlessBaseConfig::m_SpawnGoats, LevelElementType::Goat},
    {&EndlessBaseConfig::m_SpawnDynamite, LevelElementType::Dynamite},
    {&EndlessBaseConfig::m_SpawnCats, LevelElementType::Mountaincat},
    {&EndlessBaseConfig::m_SpawnWaterfalls, LevelElementType::Waterfall},
};

bool IsGameDataReady() {
    return P_GameManager::instance && P_GameManager::instance->m_GameDataInitialised;
}

bool IsLevelIn(GameState state) {
    return LevelManager::instance && LevelManager::instance->m_GameState == state;
}

// Inactive nodes are searched because a loaded sub-level is checked for its marker before its
// groups are woken.
Ref<EndlessEndMarker> FindMarker(Node& node) {
    return node.GetComponentInChildren<EndlessEndMarker>(Search::IncludeInactive);
}

/// Wakes the children of the active roots, and gives what is still hidden just below those.
std::vector<Ref<Node>> WakeGroups(std::span<const Ref<Node>> roots) {
    std::vector<Ref<Node>> hidden;
    for (const Ref<Node>& root : roots) {
        if (!root->IsActiveSelf()) continue;
        for (const Ref<Node>& group : root->Children()) {
            for (Node& object : group->EachChild()) {
                // Looks at the object's own switch, so an object that is merely waiting for its
                // group to wake is not listed.
                if (!object.IsActiveSelf()) hidden.emplace_back(object);
            }
            group->SetActive(true);
        }
    }
    return hidden;
}

/// An object's first waking is the costly one, so those are spread more thinly.
Sequence CR_WakeOneByOne(std::vector<Ref<Node>> objects, bool hasWokenBefore) {
    for (const Ref<Node>& object : objects) {
        if (object) object->SetActive(true);
        // Four objects come 0.5 seconds apart and twenty come 0.2 seconds apart, which holds the
        // pauses to about 4 seconds in total. The division is inside the loop and so never meets
        // an empty list.
        const float step = std::min(kSecondsBetweenWakings, kSecondsForAllWakings / static_cast<float>(objects.size()));
        co_await (hasWokenBefore ? NextFrame() : Seconds(step));
    }
}

}  // namespace

REGISTER_COMPONENT(EndlessModeManager);

void EndlessModeManager::Describe(Type<EndlessModeManager>& type) {
    using Self = EndlessModeManager;
    type.Required("m_BottomOfMountain", &Self::m_BottomOfMountain);
    type.Required("m_BottomOfMountainAnchor", &Self::m_BottomOfMountainAnchor);
    type.Required("m_BestLine", &Self::m_BestLine);
    type.Field("m_minBestLine", &Self::m_minBestLine);
    type.Field("m_SkipGeneratingSecondaryColourForOptimisation", &Self::m_SkipGeneratingSecondaryColourForOptimisation);
    type.Field("m_MaxNumFramesToWaitForSceneToBeLoaded", &Self::m_MaxNumFramesToWaitForSceneToBeLoaded);
    type.Field("m_DistUnderPlayerWherebyObjectIsTidiedUp", &Self::m_DistUnderPlayerWherebyObjectIsTidiedUp);
    type.Field("m_DistAtWhichAwardedBonusForAttemptingLevel", &Self::m_DistAtWhichAwardedBonusForAttemptingLevel);
    type.Field("m_CollapsingPanelFallRateModifierInitial", &Self::m_CollapsingPanelFallRateModifierInitial);
    type.Field("m_CollapsingPanelFallRateModifierIncreaseEachSubscene",
               &Self::m_CollapsingPanelFallRateModifierIncreaseEachSubscene);

    type.State("m_CurrentHeight", &Self::m_CurrentHeight);
    type.State("m_MaxHeightReachedThisAttempt", &Self::m_MaxHeightReachedThisAttempt);
    type.State("m_BeatPreviousBestThisAttempt", &Self::m_BeatPreviousBestThisAttempt);
    type.State("m_CurrentCollapsingPanelFallRateModifier", &Self::m_CurrentCollapsingPanelFallRateModifier);
    type.State("m_sceneIndex", &Self::m_sceneIndex);
    type.State("m_NumSubScenesLoadedThisSession", &Self::m_NumSubScenesLoadedThisSession);
    type.State("m_InitialSubscenesLoaded", &Self::m_InitialSubscenesLoaded);
    type.State("m_isLoadingNewStage", &Self::m_isLoadingNewStage);
}

// Preparing

void EndlessModeManager::OnCreate() {
    // A second manager removes itself and leaves the first in place. OnStart tests for the same
    // case, so the duplicate does not subscribe to the events.
    if (instance) return Destroy(GetNode());

    instance = this;
    m_Player = Scenes::FindComponent<PlayerController>();
    m_CurrentCollapsingPanelFallRateModifier = m_CollapsingPanelFallRateModifierInitial;
    ReadSettings();
}

void EndlessModeManager::ReadSettings() {
    m_EndlessLevelSettings = Scenes::FindComponent<EndlessLevelSettings>();
    if (!m_EndlessLevelSettings)
        return Log::Error("No EndlessLevelSettings object exists in scene - cannot read in endless level data");

    Log::Info("Getting data from endless level settings ......");
    // The picker is given views of the settings' own sets and stages, not copies, so the settings
    // must outlive its use.
    m_Picker = {m_EndlessLevelSettings->GetEndlessLevelDifficultySets(),
                m_EndlessLevelSettings->GetEndlessLevelStages()};
    if (const Ref<Node> startPiece = m_EndlessLevelSettings->GetMountainStartPiece())
        startPiece->SetParent(m_BottomOfMountain);
}

void EndlessModeManager::OnStart() {
    if (instance != this) return;

    GlobalEvents::OnPlayerStartingLevel.Subscribe(this, &EndlessModeManager::OnPlayerStartingLevel);
    GlobalEvents::OnStartedClimbingMountain.Subscribe(this, &EndlessModeManager::HandleEventStartedClimbingMountain);
    GlobalEvents::OnEndlessSubLevelEnd.Subscribe(this, &EndlessModeManager::OnEndlessSubLevelEnd);
    GlobalEvents::OnPlayerKilled.Subscribe(this, &EndlessModeManager::OnPlayerKilled);

    m_OutOfBoundsCheckVolume = Scenes::FindComponent<OutOfBoundsCheck>();
    m_Picker.VerifySets();
    m_Cache.Open(m_MaxNumFramesToWaitForSceneToBeLoaded);
    // The level's own scene is entry 0. It gives the first sub-level its anchor and keeps
    // m_ListScene.back() valid for the code below, so it has to be added before PrepareScenes
    // starts. Being marked as spwaned, it gets no spawn event.
    m_ListScene.push_back(
        {.sceneName = Util::GetCurrentSceneNameKey(), .anchor = m_BottomOfMountainAnchor->Position(), .spwaned = true});
    StartSequence(PrepareScenes());
}

Sequence EndlessModeManager::PrepareScenes() {
    co_await Until(IsGameDataReady);
    m_CurrentLevelData = P_GameManager::GetLevelData(Util::GetCurrentSceneId());
    co_await NextFrame();

    // The level's row says which hazards are there from the start, and the level manager reads it only once its own
    // start sequence runs. Without it every hazard that the player has not met elsewhere would stay off.
    co_await Until([] { return !LevelManager::instance || LevelManager::instance->m_LevelConfig; });
    // Settles the hazard switches first, since the pools below are filled from the same config.
    CheckAllElementsUnlocked();
    if (EndlessSpawnerManager::Instance)
        co_await EndlessSpawnerManager::Instance->CR_FillPools(GetCurrentEndlessBaseConfig());
    co_await CR_PlaceFirstSubLevels();

    const std::vector<SubLevelPicker::Names> toCache = m_Picker.ApplyCacheQuota(OptimizeManager::EndlessCatchSize());
    for (const SubLevelPicker::Names& names : toCache) m_Cache.KeepWhenReleased(names);
    UpdateBounds();
    Resources::ReleaseUnused();
    // Set before the event, so that a listener who reads it sees true.
    m_InitialSubscenesLoaded = true;
    SendEventInitialSubscenesFinishedLoading();

    while (LevelManager::instance && !IsLevelIn(GameState::LevelStartSequence)) co_await NextFrame();
    co_await CR_SpawnAround();
    co_await Seconds(kSecondsBeforeCaching);
    co_await CR_CacheInBackground(toCache);
}

void EndlessModeManager::CheckAllElementsUnlocked() {
    if (!m_EndlessLevelSettings) return;
    for (const auto& [hazardSwitch, element] : kHazardSwitches) {
        // A reference into the settings themselves, so what is decided here holds for later
        // readers of the config.
        bool& isAllowed = m_EndlessLevelSettings->GetEndlessBaseConfig().*hazardSwitch;
        CheckElementIsAvailabled(element, isAllowed);
        // In the editor's test mode each hazard ends up on, even one that the settings switch off.
        isAllowed |= P_GameManager::m_RunningInEditorTestMode;
    }
}

// Can turn a switch off but not on. It stays as it is when already off, when the level's row
// unlocks the element from the start, or when the game data is not ready; otherwise the player's
// unlocks decide.
void EndlessModeManager::CheckElementIsAvailabled(LevelElementType element, bool& isAllowed) {
    const LevelConfigItem* level = LevelManager::instance ? LevelManager::instance->m_LevelConfig : nullptr;
    if (!isAllowed || (level && level->IsElementInitialUnlocked(element))) return;
    if (IsGameDataReady()) isAllowed = Global::GameData()->IsElementUnlocked(element);
}

Sequence EndlessModeManager::CR_PlaceFirstSubLevels() {
    // Both conditions must be met to stop: if the last stage is reached with the first sub-level,
    // two more are still placed. A sub-level that fails to load does not count, and another name
    // is tried.
    while (!m_Picker.HasReachedLastStage() || std::ssize(m_SubLevelInUse) < kLeastPreloaded) {
        const std::optional<std::string> sceneName = m_Picker.GetNextUniqueScene(m_SubLevelInUse);
        if (!sceneName) co_return;
        co_await LoadAndRespositionScene(*sceneName, true);
    }
}

// Takes the lists by value because it uses them up. With lists {a1, a2} and {b1} the order is b1,
// a1, a2, as each round runs from the last list to the first.
Sequence EndlessModeManager::CR_CacheInBackground(std::vector<SubLevelPicker::Names> lists) {
    // One from each list in turn, so that every difficulty soon has some ready.
    while (!lists.empty()) {
        for (SubLevelPicker::Names& names : lists | std::views::reverse) {
            // A dying player ends the caching altogether, not just for this round.
            if (IsLevelIn(GameState::DeathSequence)) co_return;
            if (names.empty()) continue;

            while (m_isLoadingNewStage) co_await NextFrame();
            co_await m_Cache.GetCacheScene(names.front(), false);
            names.erase(names.begin());
            co_await Seconds(kSecondsBetweenCachings);
        }
        // Empty lists go after the round, because erasing inside it would upset the loop.
        std::erase_if(lists, std::ranges::empty);
    }
    Log::Info("All sub level cached");
}

// Sends the same loaded, spawn and finished events as the normal start, but for a sub-level scene
// that is already open, and without loading anything. The last stage is used, or none if there are
// no stages.
Sequence EndlessModeManager::CR_EditorSingleSceneTestModeInitialise() {
    co_await EndOfFrame();
    Log::Warning(
        "Entering test mode as we are in the editor and we already have a loaded scene: not spawning first 2 endless "
        "levels");
    const std::span<const EndlessStage> stages = m_EndlessLevelSettings->GetEndlessLevelStages();
    for (const Ref<Scene>& scene : Scenes::All()) {
        if (scene->Name().starts_with("EL_")) WakeGroups(scene->Roots());
    }
    co_await EndOfFrame();
    SendEventSubSceneLoaded(kSingleSceneName);
    co_await EndOfFrame();
    SendEventSubSceneSpawn({.sceneName = kSingleSceneName, .stage = stages.empty() ? nullptr : &stages.back()});
    co_await EndOfFrame();
    SendEventInitialSubscenesFinishedLoading();
}

// Streaming

void EndlessModeManager::OnEndlessSubLevelEnd(int sceneIndex) {
    // A marker may report more than once, so an index already reached is ignored. With
    // m_sceneIndex at 2, marker 3 starts a switch; once the index is 3, further reports from it do
    // nothing.
    if (sceneIndex > m_sceneIndex) StartSequence(ManageSceneSwitch());
}

Sequence EndlessModeManager::ManageSceneSwitch() {
    // Raised before any wait, so the bounds and the steps below already work with the new index.
    ++m_sceneIndex;
    UpdateBounds();
    co_await CR_LeaveSubLevelsBehind();
    co_await CR_SpawnAround();
    // If a load is under way, a running CR_LoadAhead reads the raised m_sceneIndex in its loop
    // condition, so a second one need not be started.
    if (!m_isLoadingNewStage) co_await CR_LoadAhead();
}

Sequence EndlessModeManager::CR_LeaveSubLevelsBehind() {
    // A copy, because the next marker may release some of these while this waits.
    for (const EndlessSceneNode& node : std::vector(m_SubLevelInUse.rbegin(), m_SubLevelInUse.rend())) {
        const auto inUse = std::ranges::find(m_SubLevelInUse, node.index, &EndlessSceneNode::index);
        if (inUse == m_SubLevelInUse.end() || node.index > m_sceneIndex) continue;

        // Still in the window, so it is told to clean up but stays loaded.
        if (node.index > m_sceneIndex - kSubLevelsBehind) {
            SendEventSubSceneClean(node.sceneName);
        } else {
            // Taken from m_SubLevelInUse but not from m_ListScene, whose indices must go on
            // matching positions. The loop's node is a copy, so its name is still good after the
            // erase.
            m_SubLevelInUse.erase(inUse);
            m_Cache.Release(node.sceneName);
            co_await NextFrame();
        }
    }
}

Sequence EndlessModeManager::CR_SpawnAround() {
    for (int ahead = 0; ahead <= kSubLevelsAhead && m_sceneIndex + ahead < std::ssize(m_ListScene); ++ahead) {
        // This reference must not be used after the wait below, during which m_ListScene may grow
        // and move its entries.
        const EndlessSceneNode& node = m_ListScene[m_sceneIndex + ahead];
        if (node.spwaned) continue;
        SendEventSubSceneSpawn(node);
        co_await NextFrame();
    }
}

// A failed load leaves the last index as it was, so the loop asks for another name until the entry
// exists or the picker has none left.
Sequence EndlessModeManager::CR_LoadAhead() {
    while (m_ListScene.back().index < m_sceneIndex + kSubLevelsAhead) {
        const std::optional<std::string> sceneName = m_Picker.GetNextUniqueScene(m_SubLevelInUse);
        if (!sceneName) co_return;
        co_await LoadAndRespositionScene(*sceneName, false);
        if (!m_ListScene.back().spwaned) SendEventSubSceneSpawn(m_ListScene.back());
    }
}

// The name is taken by value, since it must last through the waits whatever becomes of the
// caller's string.
Sequence EndlessModeManager::LoadAndRespositionScene(std::string sceneName, bool instantLoad) {
    const float startTime = Clock::RealTime();
    m_isLoadingNewStage = true;
    Log::Info("Endless sub level : {}", sceneName);
    co_await m_Cache.GetCacheScene(sceneName, instantLoad);

    const Ref<Node> holder = m_Cache.Holder(sceneName);
    if (!holder || !FindMarker(*holder)) {
        // Nothing could stand on it, so the mountain goes on without it.
        Log::Error("Couldn't find a new anchor in the scene, so won't be able to position next scene");
        m_Cache.Drop(sceneName);
        m_Picker.Strike(sceneName);
        // Lowered on this way out too: left up, it would hold the background caching for ever and
        // keep ManageSceneSwitch from loading ahead.
        m_isLoadingNewStage = false;
        co_return;
    }

    // Comes before the placing, because RepositionSceneAndFlipIfNeeded reads the raised count to
    // spare the first sub-level from mirroring.
    CountLoad();
    // The entry is built before it is added, so the size is still its own index and back() is
    // still the sub-level below. The marker gets its number from the same size.
    m_ListScene.push_back({.index = static_cast<int>(m_ListScene.size()),
                           .sceneName = sceneName,
                           .anchor = RepositionSceneAndFlipIfNeeded(*holder),
                           .stage = m_Picker.LastStageUsed()});
    m_SubLevelInUse.push_back(m_ListScene.back());
    m_Cache.Place(*holder);
    co_await Seconds(kSecondsBeforeWaking);

    const std::vector<Ref<Node>> hidden = WakeGroups(holder->Children());
    // Asked before the name is inserted below, so a first placing wakes slowly and a later one
    // wakes an object a frame.
    if (!instantLoad) co_await CR_WakeOneByOne(hidden, m_UsedLevelList.contains(sceneName));
    co_await NextFrame();

    SendEventSubSceneLoaded(sceneName);
    m_UsedLevelList.insert(sceneName);
    co_await EndOfFrame();
    Log::Info("Placed {} in {:.2f} s", sceneName, Clock::RealTime() - startTime);
    m_isLoadingNewStage = false;
}

void EndlessModeManager::CountLoad() {
    // Played is the count before this load and loaded the count after it: the third load sets them
    // to 2 and 3.
    m_NumSubScenesPlayedThisSession = m_NumSubScenesLoadedThisSession++;
    // Grows by the same amount at every load: from 1 with an increase of 0.05, four loads give
    // 1.2.
    m_CurrentCollapsingPanelFallRateModifier += m_CollapsingPanelFallRateModifierIncreaseEachSubscene;
    if (m_Picker.UpdateStageProgress(m_NumSubScenesPlayedThisSession))
        SendEventMovedToNextStage(m_Picker.GetNumStagesPlayedUpTo());
}

// Puts the sub-level's roots on the last anchor and returns its own top, which becomes the next
// anchor. One draw decides for the whole sub-level, so its roots are mirrored together or not at
// all.
Vec3 EndlessModeManager::RepositionSceneAndFlipIfNeeded(Node& holder) const {
    const bool flips = m_NumSubScenesLoadedThisSession > 1 && Util::Random(0, 2) == 0;
    const Vec3 foot = m_ListScene.back().anchor - GetNode().Position();

    Vec3 top{0};
    for (Node& root : holder.EachChild()) {
        const Ref<EndlessEndMarker> marker = FindMarker(root);
        const Ref<ActionTrigger> trigger =
            marker ? marker->GetNode().GetComponentInChildren<ActionTrigger>(Search::IncludeInactive) : nullptr;

        // Off while the root is mirrored and moved, so that the trigger is not live at its old
        // place.
        if (trigger) trigger->SetEnabled(false);
        if (flips) root.SetLocalScale(root.LocalScale() * Vec3(-1, 1, 1));
        root.SetPosition(foot);
        if (trigger) trigger->SetEnabled(true);

        if (!marker) continue;
        marker->m_SceneIndex = static_cast<int>(m_ListScene.size());
        // Read after the mirroring and the move, which both shift it: a marker 3 to the right of a
        // root at x 10 lands at 7 when mirrored, not at 13.
        top = marker->GetNode().Position();
    }
    return top;
}

void EndlessModeManager::SendEventSubSceneSpawn(const EndlessSceneNode& node) const {
    OnSubSceneSpwan.Raise(node.sceneName, &GetCurrentEndlessBaseConfig(), node.stage);
}

void EndlessModeManager::UpdateBounds() const {
    const int last = m_ListScene.back().index;
    if (last == 0 || !m_OutOfBoundsCheckVolume) return;

    Node& bounds = m_OutOfBoundsCheckVolume->GetNode();
    // The volume follows the top of the sub-level being climbed, one above the last passed, and
    // keeps its own depth. The minimum holds it to the last entry when nothing higher is loaded
    // yet.
    bounds.SetPosition(WithZ(XY(m_ListScene[std::min(m_sceneIndex + 1, last)].anchor), bounds.Position().z));
}

void EndlessModeManager::OnPlayerStartingLevel() {
    if (!LevelManager::instance->m_RecoveryUsedLastTimePlayerReset || m_sceneIndex == 0) return;

    // A recovery may put the player below the sub-levels still in use. At m_sceneIndex 5 the
    // anchor of entry 3 is the limit: a player under it brings the index back to 4, so marker 5
    // can count again. Near the bottom the clamp holds the limit at entry 0.
    const int belowWindow = Clamp(m_sceneIndex - kSubLevelsBehind, 0, m_ListScene.back().index);
    if (PlayerPosition().y >= m_ListScene[belowWindow].anchor.y) return;
    --m_sceneIndex;
    UpdateBounds();
}

// Measuring

Vec2 EndlessModeManager::PlayerPosition() const {
    return m_Player->m_RigidBody->Position();
}

void EndlessModeManager::OnUpdate() {
    if (!m_Player) return;

    const float height = std::max(PlayerPosition().y - m_PlayerStartPos.y, 0.0f);
    if (height > static_cast<float>(m_MaxHeightReachedThisAttempt)) {
        // Cut to a whole number, so at 12.7 the maximum is 12 and the test above stays true;
        // CheckPreviousBest then runs again and returns early once the record is beaten.
        m_MaxHeightReachedThisAttempt = static_cast<int>(height);
        CheckPreviousBest();
    }
    m_CurrentHeight = height;
}

void EndlessModeManager::CheckPreviousBest() {
    if (!m_CurrentLevelData || m_BeatPreviousBestThisAttempt) return;

    const int best = m_CurrentLevelData->m_BestClimbMeters;
    // A best of 0 means there is no earlier record, so a first climb has nothing to beat.
    m_BeatPreviousBestThisAttempt = best > 0 && best < m_MaxHeightReachedThisAttempt;
    // With m_minBestLine at 50, passing a best of 40 sets the flag silently, while passing one of
    // 80 is announced at 81.
    if (m_BeatPreviousBestThisAttempt && static_cast<float>(best) > m_minBestLine) SendEventBeatPreviousHeight(best);
}

void EndlessModeManager::HandleEventStartedClimbingMountain() {
    ++Global::GameData()->m_NumTimesAttemptedEndlessMountain;
    // Each start is counted above, but what follows runs at the first alone: a restart must not
    // move the zero point of the height to where the player then stands.
    if (std::exchange(m_StartedClimbingMountainAtLeastOnce, true)) return;

    m_PlayerStartPos = WithZ(PlayerPosition());
    if (!m_CurrentLevelData) return;

    Vec3 line = m_BestLine->Position();
    // From a start at y 2 with a best of 85 the line stands at y 87.
    line.y = m_PlayerStartPos.y + static_cast<float>(m_CurrentLevelData->m_BestClimbMeters);
    m_BestLine->SetPosition(line);
    // Beginning the climb is enough for the level to count as completed; no height is required.
    m_CurrentLevelData->m_Status = LevelStatus::Completed;
}

// Both events need the level's id, so nothing is sent without level data. m_sceneIndex serves as
// the number of sub-levels passed.
void EndlessModeManager::OnPlayerKilled() const {
    if (!m_CurrentLevelData) return;
    P_AnalyticsManager::EndlessEventWithLastSubLevel(m_CurrentLevelData->m_LevelId, GetCurrentSubSceneName());
    P_AnalyticsManager::EndlessEventPassedSubLevels(m_CurrentLevelData->m_LevelId, m_sceneIndex);
}

void EndlessModeManager::StoreNewMaxHeightIfBeatBest() {
    // Equalling the record is not beating it. Until this runs, m_BestClimbMeters keeps the old
    // record that CheckPreviousBest compares with.
    if (!m_CurrentLevelData || m_CurrentLevelData->m_BestClimbMeters >= m_MaxHeightReachedThisAttempt) return;
    m_CurrentLevelData->m_BestClimbMeters = m_MaxHeightReachedThisAttempt;
    SendEventFinishedLevelOnBeatingPreviousHeight(m_MaxHeightReachedThisAttempt);
}

// Questions

std::string EndlessModeManager::GetCurrentSubSceneName() const {
    if (m_sceneIndex < std::ssize(m_ListScene)) return m_ListScene[m_sceneIndex].sceneName;
    // An index past the end of the list gets a name made from the level's key and the index, so
    // the caller still has something to report.
    return fmt::format("{}_{}", Util::GetCurrentSceneNameKey(), m_sceneIndex);
}

bool EndlessModeManager::ShouldThisObjectBeTidiedUp(const Node& object) const {
    // With a distance of 30 and the player at y 100, an object at 69 goes and one at 70 stays.
    return object.Position().y < PlayerPosition().y - m_DistUnderPlayerWherebyObjectIsTidiedUp;
}

bool EndlessModeManager::ShouldWeAwardBonusForReachingMinHeight() const {
    return static_cast<float>(m_MaxHeightReachedThisAttempt) > m_DistAtWhichAwardedBonusForAttemptingLevel;
}

const EndlessBaseConfig& EndlessModeManager::GetCurrentEndlessBaseConfig() const {
    // Static, because a reference to it is returned and SendEventSubSceneSpawn passes its address
    // on.
    static const EndlessBaseConfig nothingAllowed;
    return m_EndlessLevelSettings ? m_EndlessLevelSettings->GetEndlessBaseConfig() : nothingAllowed;
}

Ref<Node> EndlessModeManager::GetTemplateForItemPickup(CollectItemType type) const {
    return m_EndlessLevelSettings ? m_EndlessLevelSettings->GetTemplateForItemPickup(type) : nullptr;
}

std::shared_ptr<Material> EndlessModeManager::GetRockBackWallMaterial() {
    return LoadMaterial(m_RockBackWallMaterial, "_LayerBack_RockBackWall");
}

std::shared_ptr<Material> EndlessModeManager::GetRockBlockagesMaterial() {
    return LoadMaterial(m_RockBlockagesMaterial, "_LayerFront_RockBlockages");
}

std::shared_ptr<Material> EndlessModeManager::LoadMaterial(std::shared_ptr<Material>& kept,
                                                           std::string_view suffix) const {
    // The caller's member keeps the material, so it is loaded at the first request and shared
    // afterwards; a load that gave null is tried again. For Warm the back wall comes from
    // Materials/Warm_LayerBack_RockBackWall.
    if (!kept) kept = Resources::Load<Material>(fmt::format("Materials/{}{}", EnumName(GetEnviroType()), suffix));
    return kept;
}

}  // namespace torvane
