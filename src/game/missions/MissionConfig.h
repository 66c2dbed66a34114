#pragma once

#include <span>

#include "engine/scene/Type.h"
#include "game/core/LevelElementType.h"
#include "game/missions/ActionType.h"
#include "game/missions/MissionCatalog.h"
#include "game/missions/MissionDifficultyLevel.h"

namespace torvane {

enum class MissionType { Default, Story, Challenge, Tutorial };
ENUM_NAMES(MissionType, Default, Story, Challenge, Tutorial)

enum class MissionPoolType { Default, Common, Element, Special };
ENUM_NAMES(MissionPoolType, Default, Common, Element, Special)

namespace MissionConsts {

// The mesh settings that make a collapsing block a rock or an icicle.
inline constexpr std::string_view K_COLLAPSER_ROCK = "CollapsingGrappleableBlock";
inline constexpr std::string_view K_COLLAPSER_ICE_SPIKE = "CollapsingStalactite";
/// Seconds between two reports of the time climbed.
inline constexpr float F_TIME_UPDATE_INTERVAL = 0.1f;

}  // namespace MissionConsts

/// One mission: the action that it counts, with a target and a reward for each difficulty.
struct MissionConfigItem {
    static void Describe(Type<MissionConfigItem>& type);

    /// Also works out the hazards that the action needs.
    void SetActionType(ActionType action);
    void UpdateRequiredElement();
    bool IsElementsUnlocked(std::span<const LevelElementType> elements) const;
    bool IsRequireEndless() const;
    /// Whether it can make progress in that level, or without an id in the one being played. True on the map.
    bool CanComplete(std::string_view levelId = {}) const;

    std::string id;
    MissionType type = MissionType::Default;
    MissionCatalog catalog = MissionCatalog::Default;
    MissionPoolType poolType = MissionPoolType::Default;
    /// Reaching the target fails the mission.
    bool limit_value = false;
    std::string descKey;
    std::string matchZoneId;
    float easyValue = 0;
    float mediumValue = 0;
    float hardValue = 0;
    int easyReward = 0;
    int mediumReward = 0;
    int hardReward = 0;
    ActionType actionType = ActionType::None;
    std::vector<LevelElementType> requiredElements;
};

/// The weights by which challenges are picked at one stage of the campaign.
struct MissionSelectionRuleConfig {
    static void Describe(Type<MissionSelectionRuleConfig>& type);

    MissionPoolType GetPoolTypeByWeight() const;
    MissionDifficultyLevel GetDifficultyLevelByWeight() const;

    std::string id;
    int finishedZoneCount = 1;
    int easyNumber = 0;
    int mediumNumber = 0;
    int hardNumber = 0;
    int commonNumber = 0;
    int elementNumber = 0;
    int specialNumber = 0;
};

/// The table of missions.
struct MissionConfig {
    using Missions = std::vector<const MissionConfigItem*>;

    static void Describe(Type<MissionConfig>& type);

    const Missions& StoryMissions() const { return OfType(MissionType::Story, m_storyMissions); }
    const Missions& ChallengeMissions() const { return OfType(MissionType::Challenge, m_challengeMissions); }
    const Missions& TutorialMissions() const { return OfType(MissionType::Tutorial, m_tutorialMissions); }
    const MissionConfigItem* FindItemById(std::string_view id) const;
    /// For tools: rows that were looked up before may move.
    void AddNewMission(std::string_view id);

    int activeChallengeCount = 0;
    int activeStoryCount = 0;
    std::vector<MissionSelectionRuleConfig> selectionRules;
    std::vector<MissionConfigItem> missions;

private:
    const Missions& OfType(MissionType type, Missions& cache) const;

    mutable Missions m_storyMissions;
    mutable Missions m_challengeMissions;
    mutable Missions m_tutorialMissions;
};

}  // namespace torvane
