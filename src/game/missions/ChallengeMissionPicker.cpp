/*
 * Fills free mission slots, first from the tutorial table and then by random draws from filtered
 * pools of challenge rows. UpdateAvailablePools sorts the rows that pass its filters into pools,
 * PickupMission draws from them, and HasMissionToPick runs the same filters just to see whether
 * anything is left. A pick writes to the saved MissionData: it advances the tutorial index and
 * uses up recently finished kinds. The new missions are only returned, not added to the held ones,
 * so putting them into slots is up to the caller.
 */
#include "game/missions/ChallengeMissionPicker.h"

#include "game/core/Global.h"
#include "game/core/save/GameData.h"
#include "game/missions/MissionData.h"
#include "game/missions/P_MissionManager.h"
#include "game/missions/UserMissionItem.h"
#include "game/progression/zones/ZoneData.h"

namespace torvane {
namespace {

// The catalogs that may occur once among the held missions. UpdateAvailablePools applies this
// against missions already held, PickupMission against those chosen in the same call.
bool IsOneOfAKind(MissionCatalog catalog) {
    return catalog == MissionCatalog::Time || catalog == MissionCatalog::Operation;
}

// A zone id for which no zone is found counts as not closed, so such a row stays available.
bool IsZoneClosed(const GameData& game, std::string_view zoneId) {
    const Ref<ZoneData> zone = game.GetZoneData(zoneId);
    return zone && !zone->IsUnlock();
}

/// The drawn pool, or the highest-numbered one that still has rows. Empty pools met on the way leave the map.
ChallengeMissionPicker::PoolMap::iterator TakePool(ChallengeMissionPicker::PoolMap& pools, MissionPoolType drawn) {
    auto found = std::ranges::find(pools, drawn, &ChallengeMissionPicker::PoolMap::value_type::first);
    if (found != pools.end() && !found->second.empty()) return found;
    if (found != pools.end()) pools.erase(found);
    // Empty pools must go before the search for the highest number, or one of them could win it.
    // If Common is drawn but used up while Element and Special still have rows, the result is
    // Special, 3 against 2. With no pool left the result is end(), which the caller takes as run
    // dry.
    std::erase_if(pools, [](const auto& pool) { return pool.second.empty(); });
    return std::ranges::max_element(pools, {}, [](const auto& pool) { return static_cast<int>(pool.first); });
}

}  // namespace

ChallengeMissionPicker& ChallengeMissionPicker::Instance() {
    if (!_instance) _instance = std::make_unique<ChallengeMissionPicker>();
    // Read again on each call, because the picker lives on while the rule that applies can change.
    _instance->m_selectRule = P_MissionManager::GetSelectionRule();
    return *_instance;
}

ChallengeMissionPicker::Missions ChallengeMissionPicker::PickupMission(int fillCount) {
    Missions picked;
    const Ref<GameData> game = Global::GameData();
    if (!game || !game->m_MissionData) return picked;
    MissionData& data = *game->m_MissionData;

    const MissionConfig::Missions& tutorials = Global::MissionConfig().TutorialMissions();
    // The index moves on when a tutorial is handed out, not when it is finished. With index 3,
    // five tutorials and fillCount 4, rows 3 and 4 are taken, the index becomes 5 and two places
    // are left for challenges.
    while (data.m_TutorialMissionIndex < std::ssize(tutorials) && std::ssize(picked) < fillCount) {
        auto& mission = picked.emplace_back(std::make_unique<UserMissionItem>(tutorials[data.m_TutorialMissionIndex]));
        mission->SetDifficultyLevel(MissionDifficultyLevel::Easy);
        ++data.m_TutorialMissionIndex;
    }
    // Leaving here keeps m_LastCompleteActionTypes untouched, so a pick filled by tutorials uses
    // up none of the recent kinds.
    if (std::ssize(picked) >= fillCount) return picked;

    // One recently finished kind is kept out for each place to fill.
    std::vector<ActionType> ignore;
    for (auto place = std::ssize(picked); place < fillCount && !data.m_LastCompleteActionTypes.empty(); ++place) {
        const ActionType last = data.m_LastCompleteActionTypes.back();
        ignore.push_back(last);
        // The kind leaves the saved list, so it is held back for this pick only. The search cannot
        // miss, as the value was just read from the same list.
        data.m_LastCompleteActionTypes.erase(std::ranges::find(data.m_LastCompleteActionTypes, last));
    }

    PoolMap pools = UpdateAvailablePools(data.m_ChallengeMission, game->m_UnlockedLevelElements, ignore);
    while (std::ssize(picked) < fillCount) {
        MissionPoolType poolType = MissionPoolType::Common;
        MissionDifficultyLevel difficulty = MissionDifficultyLevel::Easy;
        if (m_selectRule) {
            poolType = m_selectRule->GetPoolTypeByWeight();
            difficulty = m_selectRule->GetDifficultyLevelByWeight();
        }
        const auto pool = TakePool(pools, poolType);
        if (pool == pools.end()) break;
        // Tests the pool really taken, not the one drawn, since TakePool may have fallen back to
        // Special. The difficulty drawn by weight is then replaced.
        if (pool->first == MissionPoolType::Special)
            difficulty = Random().Range(0, 2) == 0 ? MissionDifficultyLevel::Medium : MissionDifficultyLevel::Hard;

        std::vector<const MissionConfigItem*>& rows = pool->second;
        const auto chosen = rows.begin() + Random().Range(0, static_cast<int>(rows.size()));
        // The pointer is copied out because erasing from rows below invalidates the iterator.
        // TakePool returned a pool with rows, so there is at least one to choose.
        const MissionConfigItem* row = *chosen;
        Log::Info("<color=yellow>---- Make Pool[{1}] couny: {0}</color>", pools.size(), EnumName(row->poolType));
        picked.emplace_back(std::make_unique<UserMissionItem>(row))->SetDifficultyLevel(difficulty);
        rows.erase(chosen);
        // The pools were filtered against the held missions before this loop began, so a Time or
        // Operation row chosen here has to remove its rivals itself. Pools emptied this way stay
        // in the map until TakePool drops them.
        if (IsOneOfAKind(row->catalog)) {
            for (auto& [type, others] : pools)
                std::erase_if(others, [&](const MissionConfigItem* other) { return other->catalog == row->catalog; });
        }
    }
    if (std::ssize(picked) < fillCount) Log::Warning("Fill Mission error {}<{}", picked.size(), fillCount);
    return picked;
}

bool ChallengeMissionPicker::HasMissionToPick(const MissionData& data,
                                              std::span<const LevelElementType> unlockedElements) {
    if (data.m_TutorialMissionIndex < std::ssize(Global::MissionConfig().TutorialMissions())) return true;
    // A pool is created only when a row is about to go into it, so a map that is not empty means
    // at least one row.
    return !UpdateAvailablePools(data.m_ChallengeMission, unlockedElements, {}).empty();
}

ChallengeMissionPicker::PoolMap ChallengeMissionPicker::UpdateAvailablePools(
    const Missions& held, std::span<const LevelElementType> unlockedElements, std::span<const ActionType> ignore) {
    std::vector<MissionCatalog> catalogs;
    std::vector<ActionType> actions;
    for (const auto& mission : held) {
        if (!mission) continue;
        if (IsOneOfAKind(mission->Catalog())) catalogs.push_back(mission->Catalog());
        actions.push_back(mission->GetActionType());
    }
    // Held kinds and ignored kinds exclude rows in the same way from here on.
    actions.insert(actions.end(), ignore.begin(), ignore.end());

    const Ref<GameData> game = Global::GameData();
    PoolMap pools;
    for (const MissionConfigItem* row : Global::MissionConfig().ChallengeMissions()) {
        if (std::ranges::count(catalogs, row->catalog) > 0 || std::ranges::count(actions, row->actionType) > 0)
            continue;
        if (!row->IsElementsUnlocked(unlockedElements)) continue;
        // Without game data the endless and zone filters are passed over, while the hazard filter
        // above still applies.
        if (game && !game->IsEndlessUnlocked() && row->IsRequireEndless()) continue;
        if (game && IsZoneClosed(*game, row->matchZoneId)) continue;

        auto pool = std::ranges::find(pools, row->poolType, &PoolMap::value_type::first);
        // The insertion may move the vector's storage, so the iterator is taken from its result.
        if (pool == pools.end()) pool = pools.insert(pools.end(), {row->poolType, {}});
        pool->second.push_back(row);
    }
    return pools;
}

}  // namespace torvane
