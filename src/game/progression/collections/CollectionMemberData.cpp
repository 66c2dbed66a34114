/*
 * Tells whether a survivor has been rescued by looking up its level and pickup in the saved game.
 * The list holds one state for each row of the member table, but the answer itself is worked out
 * on each call, so it follows the save without a refresh.
 */
#include "game/progression/collections/CollectionMemberData.h"

#include "game/core/Global.h"
#include "game/core/save/GameData.h"
#include "game/core/save/LevelData.h"
#include "game/progression/collections/MemberConfig.h"

namespace torvane {

// Members are initialised in the order of their declaration, so m_id must stay declared before
// m_config, which is looked up by it.
MemberCollectState::MemberCollectState(std::string id, Ref<GameData> gameData)
    : m_id(std::move(id)), m_config(Global::GetMemberInfo(m_id)), m_gameData(gameData) {}

bool MemberCollectState::IsCollected() const {
    if (!m_config || !m_gameData) return false;
    const Ref<LevelData> level = m_gameData->GetLevelData(m_config->m_level_id);
    // Positions count from 1 and pickups from 0: position 3 asks for pickup 2, and a position left
    // at 0 asks for pickup 0, not -1.
    return level && level->IsPickupCollected(std::max(m_config->m_level_pos - 1, 0));
}

CollectionMemberData::CollectionMemberData(Ref<GameData> gameData) : m_gameData(gameData) {
    for (const MemberConfigItem& member : Global::MemberConfig().members)
        m_allStates.emplace_back(member.m_id, gameData);
}

// Gives null for an unknown id. The pointer leads into this object's own list and must not outlive
// it.
const MemberCollectState* CollectionMemberData::GetMemberState(std::string_view id) const {
    const auto found = std::ranges::find(m_allStates, id, &MemberCollectState::m_id);
    return found == m_allStates.end() ? nullptr : &*found;
}

bool CollectionMemberData::IsMemberCollected(std::string_view id) const {
    const MemberCollectState* state = GetMemberState(id);
    return state && state->IsCollected();
}

}  // namespace torvane
