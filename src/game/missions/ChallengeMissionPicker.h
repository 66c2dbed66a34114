#pragma once

#include <map>
#include <memory>
#include <span>

#include "engine/base/Random.h"
#include "game/core/LevelElementType.h"
#include "game/missions/MissionConfig.h"

namespace torvane {

class MissionData;
class UserMissionItem;

/// Chooses the missions for empty slots: the tutorial missions first, in table order, then challenges drawn from
/// weighted pools. It keeps the held missions varied: one of each kind of action, one timed and one measured at most,
/// only hazards that the player has met, only zones that are open, and not the kinds finished or swapped lately.
class ChallengeMissionPicker {
public:
    /// Rows by pool, in the order in which each pool was first met.
    using PoolMap = std::vector<std::pair<MissionPoolType, std::vector<const MissionConfigItem*>>>;
    using Missions = std::vector<std::unique_ptr<UserMissionItem>>;

    /// Takes the selection rule that applies now.
    static ChallengeMissionPicker& Instance();

    /// New missions, already listening; fewer than asked when the pools run dry.
    Missions PickupMission(int fillCount);
    /// Whether a pick now would find a mission for a free slot. It changes nothing.
    static bool HasMissionToPick(const MissionData& data, std::span<const LevelElementType> unlockedElements);
    static PoolMap UpdateAvailablePools(const Missions& held, std::span<const LevelElementType> unlockedElements,
                                        std::span<const ActionType> ignore);

    template <class List>
    static void ShuffleList(List& list);

    /// Null when the table has no rule: then every pick is a common one at Easy.
    const MissionSelectionRuleConfig* m_selectRule = nullptr;

private:
    static inline std::unique_ptr<ChallengeMissionPicker> _instance;
};

template <class List>
void ChallengeMissionPicker::ShuffleList(List& list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count; ++i) std::swap(list[i], list[Random().Range(0, count)]);
}

}  // namespace torvane
