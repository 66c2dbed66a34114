#pragma once

#include "game/endless/EndlessLevelSettings.h"
#include "game/endless/EndlessSceneNode.h"

namespace torvane {

/// Chooses each next sub-level by walking an endless level's stages, and keeps count of the stage reached.
class SubLevelPicker {
public:
    using Names = std::vector<std::string>;

    SubLevelPicker() = default;
    /// Both must outlive it.
    SubLevelPicker(std::span<EndlessLevelSet> sets, std::span<const EndlessStage> stages)
        : m_EndlessLevelDifficultySets(sets), m_EndlessLevelStages(stages) {}

    /// Drops the names that have no scene, and shuffles the rest.
    void VerifySets();
    /// Cuts the last stage's sets down to share a cache of this size. Gives the names left for each of its entries.
    std::vector<Names> ApplyCacheQuota(int cacheSize);
    /// It is never drawn again.
    void Strike(const std::string& sceneName);

    /// Nothing once every name of every set is in use.
    std::optional<std::string> GetNextUniqueScene(std::span<const EndlessSceneNode> inUse);
    const EndlessStage* LastStageUsed() const { return m_LastStageUsedToSpawnFrom; }
    bool HasReachedLastStage() const { return m_StageIndexCurrent + 1 >= std::ssize(m_EndlessLevelStages); }

    /// To be called for each sub-level loaded. True if that begins a new stage.
    bool UpdateStageProgress(int numSubScenesPlayed);
    int GetNumStagesPlayedUpTo() const { return m_StagesPlayed; }
    static int GetNumLevelsForStage(const EndlessStage& stage);

private:
    /// These two give null where the level's data has none.
    const EndlessLevelConfig* GetCurrentLevelConfig() const;
    EndlessLevelSet* SetOf(const EndlessLevelConfig& config) const;

    std::optional<std::string> GetNextExactScene();
    std::optional<std::string> DrawFreeName(std::span<const EndlessSceneNode> inUse);
    std::optional<std::string> FindAnyFreeName(std::span<const EndlessSceneNode> inUse) const;
    void MoveToNextConfig();
    int GetCurrentStageNumber(int numSubScenesPlayed) const;
    int NumLevelsInCurrentConfig() const;

    std::span<EndlessLevelSet> m_EndlessLevelDifficultySets;
    std::span<const EndlessStage> m_EndlessLevelStages;
    const EndlessStage* m_LastStageUsedToSpawnFrom = nullptr;

    int m_StageIndexCurrent = 0;
    int m_LevelConfigIndexCurrent = 0;
    int m_NumLevelsSpawnedThisConfig = 0;
    bool m_SpawnedAllPreDefinedStages = false;

    int m_StagesPlayed = 0;
    int m_LevelsPlayedThisStageAfterFinishedAllPredefinedStages = 0;
};

}  // namespace torvane
