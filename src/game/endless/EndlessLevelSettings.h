#pragma once

#include "engine/scene/Component.h"
#include "game/endless/EndlessBaseConfig.h"
#include "game/world/pickups/CollectItemType.h"

namespace torvane {

/// Sub-levels of about the same difficulty, dealt like a pack of cards.
struct EndlessLevelSet {
    static void Describe(Type<EndlessLevelSet>& type);

    int m_CurrentLevelIndex = 0;  // the next to be dealt
    std::vector<std::string> m_LevelNames;
};

/// So many sub-levels in a row from one set.
struct EndlessLevelConfig {
    static void Describe(Type<EndlessLevelConfig>& type);

    int m_SetToSpawnFromIndex = 0;
    int m_NumLevelsToSpawn = 0;
};

/// A stretch of the mountain: which sub-levels it is made of, and how they are filled.
struct EndlessStage {
    static void Describe(Type<EndlessStage>& type);

    int m_NumHazardsToSpawnPerSubsceneMin = 0;
    int m_NumHazardsToSpawnPerSubsceneMax = 0;
    // Weights, which need not add up to 1.
    float m_ChanceOfPickupSpawnedValueLow = 0;
    float m_ChanceOfPickupSpawnedValueMedium = 0;
    float m_ChanceOfPickupSpawnedValueHigh = 0;
    std::vector<EndlessLevelConfig> m_EndlessLevelConfigs;
};

/// What an endless level is made from. The climb works on these very records: it shuffles and shortens the sets, and
/// switches off the hazards that the player has not met.
class EndlessLevelSettings final : public Component {
public:
    static void Describe(Type<EndlessLevelSettings>& type);

    Ref<Node> GetMountainStartPiece() const { return m_MountainStartPieceRootObject; }
    EndlessBaseConfig& GetEndlessBaseConfig() { return m_EndlessBaseConfig; }
    std::span<EndlessLevelSet> GetEndlessLevelDifficultySets() { return m_EndlessLevelDifficultySets; }
    /// The last is played for ever.
    std::span<const EndlessStage> GetEndlessLevelStages() const { return m_EndlessLevelStages; }
    /// Deals the templates of a value in turn. Empty if it has none.
    Ref<Node> GetTemplateForItemPickup(CollectItemType type);

private:
    void OnStart() override;
    static Ref<Node> GetNextTemplateListIndex(int& index, std::vector<Ref<Node>>& templates);

    int m_CurrentItemIndexValueLow = 0;
    int m_CurrentItemIndexValueMedium = 0;
    int m_CurrentItemIndexValueHigh = 0;
    Ref<Node> m_MountainStartPieceRootObject;
    EndlessBaseConfig m_EndlessBaseConfig;
    std::vector<EndlessLevelSet> m_EndlessLevelDifficultySets;
    std::vector<EndlessStage> m_EndlessLevelStages;
};

}  // namespace torvane
