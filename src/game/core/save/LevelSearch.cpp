/*
 * Picks a level in one pass over the candidates, keeping the best so far and asking Replaces
 * whether the next one beats it. Levels with no table row, of priority 0, or locked behind an
 * unfinished level are dropped first. If nothing is left, FindSideLevel looks through the whole
 * list again.
 */
#include "game/core/save/LevelSearch.h"

#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/save/GameData.h"

namespace torvane {
namespace {

bool WaitsForAnotherLevel(const LevelData& level) {
    if (level.m_Status != LevelStatus::Locked) return false;
    const Ref<LevelData> required = P_GameManager::GetLevelData(level.Config()->requireLevelId);
    return required && !required->IsCompleted();
}

// A level that requires the last one played wins outright. Otherwise the higher sortIndex wins,
// and on a tie the lower index: with both at 5, index 10 beats 12.
bool LiesFurtherOn(const LevelConfigItem& row, const LevelConfigItem& best) {
    if (row.requireLevelId == Global::GameData()->m_LastPlayedLevelId) return true;
    return row.sortIndex == best.sortIndex ? row.index < best.index : row.sortIndex > best.sortIndex;
}

bool Replaces(const LevelData& level, const Ref<LevelData>& best, const StatusPriorities& priorities) {
    // A side level is never the first pick, and an endless one gives way to any level that is not
    // a side level, whatever their priorities.
    if (!best || best->IsOfType(LevelType::Endless)) return !level.IsSideLevel();
    if (level.m_Status != best->m_Status) return priorities.Of(level.m_Status) > priorities.Of(best->m_Status);
    return !level.IsOfType(LevelType::Limit) && LiesFurtherOn(*level.Config(), *best->Config());
}

Ref<LevelData> FindSideLevel(std::span<const Ref<LevelData>> levels) {
    const bool allCollected = std::ranges::all_of(
        levels, [](const Ref<LevelData>& level) { return level->IsSideLevel() || level->IsAllCollectComp(); });
    const auto found = std::ranges::find_if(levels, [&](const Ref<LevelData>& level) {
        if (allCollected) return level->IsOfType(LevelType::Endless);
        return level->IsOfType(LevelType::Limit) && level->m_Status == LevelStatus::Playable;
    });
    return found == levels.end() ? nullptr : *found;
}

}  // namespace

int StatusPriorities::Of(LevelStatus status) const {
    switch (status) {
        case LevelStatus::Locked: return locked;
        case LevelStatus::Playable: return playable;
        case LevelStatus::Completed: return completed;
        default: return 0;
    }
}

Ref<LevelData> SearchLevelDataByDict(const StatusPriorities& compairDict, std::span<const Ref<LevelData>> levels) {
    Ref<LevelData> best;
    for (const Ref<LevelData>& level : levels) {
        // The row is checked first because WaitsForAnotherLevel and Replaces use it unchecked.
        if (!level->Config() || compairDict.Of(level->m_Status) == 0 || WaitsForAnotherLevel(*level)) continue;
        if (Replaces(*level, best, compairDict)) best = level;
    }
    return best ? best : FindSideLevel(levels);
}

}  // namespace torvane
