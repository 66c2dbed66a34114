#pragma once

#include "engine/scene/Component.h"
#include "game/core/LevelElementType.h"
#include "game/endless/SubLevelCache.h"
#include "game/endless/SubLevelPicker.h"

namespace torvane {

class LevelData;
class OutOfBoundsCheck;
class PlayerController;
struct Material;

/// Builds the endless mountain as it is climbed, two sub-levels ahead and two behind, and measures the climb.
/// Its node stays at the origin.
class EndlessModeManager final : public Component {
public:
    using EndlessModeAction = Event<>;
    using EndlessModeSubSceneAction = Event<const std::string& /*sceneName*/>;
    using EndlessModeSpawnAction =
        Event<const std::string& /*sceneName*/, const EndlessBaseConfig*, const EndlessStage*>;
    using EndlessModeScoreAction = Event<int /*heightClimbed*/>;
    using EndlessModeStageAction = Event<int /*stageNum*/>;

    /// What every sub-level is called in the single-scene test mode.
    static constexpr char kSingleSceneName[] = "SingleSceneTest";

    static void Describe(Type<EndlessModeManager>& type);

    static inline Ref<EndlessModeManager> instance;

    static inline EndlessModeAction OnInitialSubscenesFinishedLoading;
    /// It stands on the mountain, and is awake.
    static inline EndlessModeSubSceneAction OnSubSceneLoaded;
    /// It is behind the climber.
    static inline EndlessModeSubSceneAction OnSubSceneClean;
    /// It is near enough to be filled. One sub-level may be named several times.
    static inline EndlessModeSpawnAction OnSubSceneSpwan;
    static inline EndlessModeScoreAction OnFinishedLevelBeatingPreviousBestHeight;
    /// With the best that has just been passed.
    static inline EndlessModeScoreAction OnBeatPreviousHeight;
    static inline EndlessModeStageAction OnMovedToNextStage;

    // What this mountain is like

    /// Without settings, one that allows nothing.
    const EndlessBaseConfig& GetCurrentEndlessBaseConfig() const;
    EnviroType GetEnviroType() const { return GetCurrentEndlessBaseConfig().m_EnviroType; }
    bool AreAvalanchesAllowed() const { return GetCurrentEndlessBaseConfig().m_AllowAvalanches; }
    Ref<Node> GetTemplateForItemPickup(CollectItemType type) const;
    std::shared_ptr<Material> GetRockBackWallMaterial();
    std::shared_ptr<Material> GetRockBlockagesMaterial();
    bool GenerateSecondaryMeshColourForBackwall() const { return !m_SkipGeneratingSecondaryColourForOptimisation; }

    // How the climb stands

    /// The last sub-level that the climber has finished.
    int SceneIndex() const { return m_sceneIndex; }
    std::string GetCurrentSubSceneName() const;
    std::span<const EndlessSceneNode> SubLevelsInUse() const { return m_SubLevelInUse; }
    bool ShouldThisObjectBeTidiedUp(const Node& object) const;
    bool ShouldWeAwardBonusForReachingMinHeight() const;
    void StoreNewMaxHeightIfBeatBest();

    /// Wakes and fills the sub-level scenes that were loaded by hand, where they lie.
    Sequence CR_EditorSingleSceneTestModeInitialise();

    /// Divides the time that a collapsing panel holds.
    float m_CurrentCollapsingPanelFallRateModifier = 1;
    // Metres above the place of the first shot.
    int m_MaxHeightReachedThisAttempt = 0;
    float m_CurrentHeight = 0;
    float m_minBestLine = 50;  // a best no higher than this is neither shown nor announced
    Ref<Node> m_BestLine;
    bool m_EditorSingleSceneTestMode = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    // Preparing
    void ReadSettings();
    Sequence PrepareScenes();
    void CheckAllElementsUnlocked();
    static void CheckElementIsAvailabled(LevelElementType element, bool& isAllowed);
    Sequence CR_PlaceFirstSubLevels();
    Sequence CR_CacheInBackground(std::vector<SubLevelPicker::Names> lists);

    // Streaming
    void OnEndlessSubLevelEnd(int sceneIndex);
    Sequence ManageSceneSwitch();
    Sequence CR_LeaveSubLevelsBehind();
    Sequence CR_SpawnAround();
    Sequence CR_LoadAhead();
    Sequence LoadAndRespositionScene(std::string sceneName, bool instantLoad);
    void CountLoad();
    /// Gives the new top of the mountain.
    Vec3 RepositionSceneAndFlipIfNeeded(Node& holder) const;
    static void SendEventInitialSubscenesFinishedLoading() { OnInitialSubscenesFinishedLoading.Raise(); }
    static void SendEventSubSceneLoaded(const std::string& sceneName) { OnSubSceneLoaded.Raise(sceneName); }
    static void SendEventSubSceneClean(const std::string& sceneName) { OnSubSceneClean.Raise(sceneName); }
    void SendEventSubSceneSpawn(const EndlessSceneNode& node) const;
    static void SendEventFinishedLevelOnBeatingPreviousHeight(int heightClimbed) {
        OnFinishedLevelBeatingPreviousBestHeight.Raise(heightClimbed);
    }
    static void SendEventBeatPreviousHeight(int heightClimbed) { OnBeatPreviousHeight.Raise(heightClimbed); }
    static void SendEventMovedToNextStage(int stageNum) { OnMovedToNextStage.Raise(stageNum); }
    void UpdateBounds() const;
    void OnPlayerStartingLevel();

    // Measuring
    void HandleEventStartedClimbingMountain();
    void CheckPreviousBest();
    void OnPlayerKilled() const;
    Vec2 PlayerPosition() const;

    std::shared_ptr<Material> LoadMaterial(std::shared_ptr<Material>& kept, std::string_view suffix) const;

    Ref<Node> m_BottomOfMountain;
    Ref<Node> m_BottomOfMountainAnchor;  // where the first sub-level stands
    bool m_SkipGeneratingSecondaryColourForOptimisation = true;
    int m_MaxNumFramesToWaitForSceneToBeLoaded = 60;
    float m_DistUnderPlayerWherebyObjectIsTidiedUp = 15;
    float m_DistAtWhichAwardedBonusForAttemptingLevel = 100;
    float m_CollapsingPanelFallRateModifierInitial = 1;
    float m_CollapsingPanelFallRateModifierIncreaseEachSubscene = 0.15f;

    Ref<EndlessLevelSettings> m_EndlessLevelSettings;
    Ref<OutOfBoundsCheck> m_OutOfBoundsCheckVolume;
    Ref<PlayerController> m_Player;
    Ref<LevelData> m_CurrentLevelData;
    std::shared_ptr<Material> m_RockBackWallMaterial;
    std::shared_ptr<Material> m_RockBlockagesMaterial;

    SubLevelPicker m_Picker;
    SubLevelCache m_Cache;
    std::vector<EndlessSceneNode> m_ListScene;      // all that ever stood, by index
    std::vector<EndlessSceneNode> m_SubLevelInUse;  // those that stand now, without the start piece
    std::set<std::string> m_UsedLevelList;
    int m_sceneIndex = 0;
    int m_NumSubScenesLoadedThisSession = 0;
    int m_NumSubScenesPlayedThisSession = 0;
    bool m_InitialSubscenesLoaded = false;
    bool m_isLoadingNewStage = false;

    Vec3 m_PlayerStartPos{0};
    bool m_StartedClimbingMountainAtLeastOnce = false;
    bool m_BeatPreviousBestThisAttempt = false;
};

}  // namespace torvane
