/*
 * Walks an endless level's stages in order, and within a stage its entries, each of which names a
 * set and how many sub-levels to take from it. GetNextUniqueScene draws a name that is not in use,
 * counts it against the current entry and moves on when the entry is used up. After the last stage
 * that stage repeats without end. The sets belong to the level and are shuffled, shortened and
 * struck from in place, so any preparation shows in all later draws. UpdateStageProgress
 * separately counts the stage reached in play.
 */
#include "game/endless/SubLevelPicker.h"

#include "game/core/util/Util.h"

namespace torvane {
namespace {

// A set may hold nothing but names in use, so the draws need a limit to end.
constexpr int kMaxDraws = 10;

bool IsInUse(const std::string& sceneName, std::span<const EndlessSceneNode> inUse) {
    return std::ranges::count(inUse, sceneName, &EndlessSceneNode::sceneName) > 0;
}

}  // namespace

void SubLevelPicker::VerifySets() {
    for (int setIndex = 0; EndlessLevelSet & set : m_EndlessLevelDifficultySets) {
        Names kept;
        for (int index = 0; const std::string& name : set.m_LevelNames) {
            if (Scenes::CanLoad(name)) {
                kept.push_back(name);
            } else {
                Log::Error("Verifying endless scenes. Scene does not exist: {}, index: {}, from difficulty set {}",
                           name, index, setIndex);
            }
            // Counts the dropped names too, so that a logged index is the position in the list as
            // it was given.
            ++index;
        }
        Util::Shuffle(kept);
        set.m_LevelNames = std::move(kept);
        ++setIndex;
    }
}

// Shares the cache out by how much each entry of the last stage asks for. With a cache of 10 and
// entries asking for 3 and 1, the shares are 10 * 3 / 4 = 7 and 10 * 1 / 4 = 2. An entry gets at
// least one name, and a set that is already shorter stays whole.
std::vector<SubLevelPicker::Names> SubLevelPicker::ApplyCacheQuota(int cacheSize) {
    if (m_EndlessLevelStages.empty()) return {};
    const EndlessStage& stage = m_EndlessLevelStages.back();
    // At least 1, as it is divided by below.
    const int total = std::max(GetNumLevelsForStage(stage), 1);

    std::vector<Names> kept;
    for (const EndlessLevelConfig& config : stage.m_EndlessLevelConfigs) {
        EndlessLevelSet* set = SetOf(config);
        if (!set) continue;
        // A reference, so the cut is made in the level's own set and later draws stay within the
        // names returned here.
        Names& names = set->m_LevelNames;
        Util::Shuffle(names);
        const int share = std::max(cacheSize * config.m_NumLevelsToSpawn / total, 1);
        if (share < std::ssize(names)) names.resize(share);
        kept.push_back(names);
    }
    return kept;
}

// This may empty a set. Draws from it then give nothing, and DrawFreeName turns to the other sets.
void SubLevelPicker::Strike(const std::string& sceneName) {
    for (EndlessLevelSet& set : m_EndlessLevelDifficultySets) std::erase(set.m_LevelNames, sceneName);
}

// Null past the stage's last entry is how MoveToNextConfig notices that the stage is finished.
const EndlessLevelConfig* SubLevelPicker::GetCurrentLevelConfig() const {
    if (m_EndlessLevelStages.empty()) return nullptr;
    const auto& configs = m_EndlessLevelStages[m_StageIndexCurrent].m_EndlessLevelConfigs;
    return m_LevelConfigIndexCurrent < std::ssize(configs) ? &configs[m_LevelConfigIndexCurrent] : nullptr;
}

int SubLevelPicker::NumLevelsInCurrentConfig() const {
    const EndlessLevelConfig* config = GetCurrentLevelConfig();
    return config ? config->m_NumLevelsToSpawn : 0;
}

// The span is const here but its elements are not, so callers can change the set through this
// pointer.
EndlessLevelSet* SubLevelPicker::SetOf(const EndlessLevelConfig& config) const {
    const int index = config.m_SetToSpawnFromIndex;
    return index >= 0 && index < std::ssize(m_EndlessLevelDifficultySets) ? &m_EndlessLevelDifficultySets[index]
                                                                          : nullptr;
}

std::optional<std::string> SubLevelPicker::GetNextExactScene() {
    const EndlessLevelConfig* config = GetCurrentLevelConfig();
    EndlessLevelSet* set = config ? SetOf(*config) : nullptr;
    if (!set || set->m_LevelNames.empty()) return std::nullopt;

    Names& names = set->m_LevelNames;
    int& position = set->m_CurrentLevelIndex;
    if (position < 0 || position >= std::ssize(names)) position = 0;  // the set has been shortened since its last draw
    // Copied, because the shuffle below may put another name in this place.
    std::string name = names[position];
    if (++position == std::ssize(names)) {
        Log::Info(
            "Reached end of levels for this level sets, returning to scene index 0 and reshuffling. "
            "setToSpawnFromIndex: {}, m_CurrentLevelIndex: {}",
            config->m_SetToSpawnFromIndex, position);
        position = 0;
        Util::Shuffle(names);
    }
    return name;
}

// A draw that is refused still moves the set's position on, so the name comes round again only
// after a reshuffle.
std::optional<std::string> SubLevelPicker::DrawFreeName(std::span<const EndlessSceneNode> inUse) {
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const std::optional<std::string> name = GetNextExactScene();
        if (name && !IsInUse(*name, inUse)) return name;
    }
    Log::Error("Entry {} of endless stage {} has no free sub-level to give", m_LevelConfigIndexCurrent,
               m_StageIndexCurrent);
    // Leaves the stage's plan and takes a name from whichever set has one; the caller still counts
    // it against the current entry.
    return FindAnyFreeName(inUse);
}

std::optional<std::string> SubLevelPicker::FindAnyFreeName(std::span<const EndlessSceneNode> inUse) const {
    for (const EndlessLevelSet& set : m_EndlessLevelDifficultySets) {
        for (const std::string& name : set.m_LevelNames) {
            if (!IsInUse(name, inUse)) return name;
        }
    }
    return std::nullopt;
}

// When no name is found the counters stay as they are, so the next call tries the same entry
// again.
std::optional<std::string> SubLevelPicker::GetNextUniqueScene(std::span<const EndlessSceneNode> inUse) {
    std::optional<std::string> name = DrawFreeName(inUse);
    if (!name || m_EndlessLevelStages.empty()) return std::nullopt;

    Log::Info(
        "Got new scene: {}, m_StageIndexCurrent: {}, m_NumLevelsSpawnedThisConfig: {}, m_LevelConfigIndexCurrent: {}",
        *name, m_StageIndexCurrent, m_NumLevelsSpawnedThisConfig, m_LevelConfigIndexCurrent);
    // Must be noted before the move below, which may already step to the next stage.
    m_LastStageUsedToSpawnFrom = &m_EndlessLevelStages[m_StageIndexCurrent];
    if (++m_NumLevelsSpawnedThisConfig >= NumLevelsInCurrentConfig()) MoveToNextConfig();
    return name;
}

// Steps to the next entry that asks for sub-levels. Each continue goes to the loop's condition,
// which sends entries asking for none, and stages without entries, round again. From the second of
// two entries the index becomes 2, finds nothing, and returns to 0 in the next stage.
void SubLevelPicker::MoveToNextConfig() {
    m_NumLevelsSpawnedThisConfig = 0;
    do {
        ++m_LevelConfigIndexCurrent;
        if (GetCurrentLevelConfig()) continue;

        m_LevelConfigIndexCurrent = 0;
        if (++m_StageIndexCurrent < std::ssize(m_EndlessLevelStages)) continue;

        Log::Info(
            "No more stages left, re-using the last one to spawn levels from. m_levelConfigIndexCurrent: {}, "
            "m_StageIndexCurrent: {}",
            m_LevelConfigIndexCurrent, m_StageIndexCurrent);
        m_SpawnedAllPreDefinedStages = true;
        // Steps back onto the last stage. If its entries ask for nothing in total, the loop would
        // never end.
        if (GetNumLevelsForStage(m_EndlessLevelStages[--m_StageIndexCurrent]) <= 0)
            return Log::Error("The last endless stage asks for no sub-levels");
    } while (NumLevelsInCurrentConfig() <= 0);
}

int SubLevelPicker::GetNumLevelsForStage(const EndlessStage& stage) {
    int total = 0;
    for (const EndlessLevelConfig& config : stage.m_EndlessLevelConfigs) total += config.m_NumLevelsToSpawn;
    return total;
}

// With stages of 3 and 4 sub-levels, 3 played is still stage 0 and 4 played is stage 1, as the
// running total goes from 3 to 7.
int SubLevelPicker::GetCurrentStageNumber(int numSubScenesPlayed) const {
    int total = 0;
    for (int stage = 0; stage < std::ssize(m_EndlessLevelStages); ++stage) {
        total += GetNumLevelsForStage(m_EndlessLevelStages[stage]);
        if (total >= numSubScenesPlayed) return stage;
    }
    Log::Error("Could not find stage number that we're up to even though looped through the stage array");
    return 0;
}

bool SubLevelPicker::UpdateStageProgress(int numSubScenesPlayed) {
    const int before = m_StagesPlayed;
    if (!m_SpawnedAllPreDefinedStages) {
        // The maximum keeps the count from falling when the lookup fails and gives 0.
        m_StagesPlayed = std::max(m_StagesPlayed, GetCurrentStageNumber(numSubScenesPlayed));
    } else if (++m_LevelsPlayedThisStageAfterFinishedAllPredefinedStages > NumLevelsInCurrentConfig()) {
        m_LevelsPlayedThisStageAfterFinishedAllPredefinedStages = 0;
        ++m_StagesPlayed;
    }
    return m_StagesPlayed > before;
}

}  // namespace torvane
