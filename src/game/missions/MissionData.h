#pragma once

#include <vector>

#include "game/missions/ActionType.h"
#include "game/missions/UserMissionItem.h"

namespace torvane {

/// The missions' part of the saved game: the missions held, the kinds lately finished and how far the player has
/// got through the tutorial missions. A saved game without it reads as GetDefaultValue.
class MissionData {
public:
    using MissionList = std::vector<std::unique_ptr<UserMissionItem>>;

    static MissionData GetDefaultValue() { return {}; }

    static std::string MissionItemListToString(const MissionList& missions);
    static MissionList MissionItemListFromString(std::string_view text);
    std::string LastCompleteMissionActionTypesToString() const;
    static std::vector<ActionType> LastCompleteMissionActionTypesFromString(std::string_view text);

    bool HasActiveChallengeMission() const { return !m_ChallengeMission.empty(); }
    bool IsChallengeExisted(std::string_view id) const { return GetChallengeIndex(id) >= 0; }
    /// -1 if no held mission has that id.
    int GetChallengeIndex(std::string_view id) const;
    /// Swaps two held missions. It always answers false, as callers have come to expect.
    bool ExchangeMissionsOrder(int a, int b);

    /// The held missions, in the order of their slots.
    MissionList m_ChallengeMission;
    /// The kinds of mission lately finished or replaced, which the next pick avoids.
    std::vector<ActionType> m_LastCompleteActionTypes;
    int m_TutorialMissionIndex = 0;
};

}  // namespace torvane
