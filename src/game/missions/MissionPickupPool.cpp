/*
 * Keeps the rows of one catalog twice: m_configLib finds them by id, while m_idList holds the
 * order of the pile. Popping shortens only the list, so RefillConfigs can rebuild it from the map.
 * The rows are borrowed from the mission table and must stay where they are while the pool is
 * used.
 */
#include "game/missions/MissionPickupPool.h"

#include "game/missions/ChallengeMissionPicker.h"

namespace torvane {

MissionPickupPool MissionPickupPool::CreatePool(MissionCatalog catalog) {
    MissionPickupPool pool;
    pool.Init(catalog, false);
    return pool;
}

void MissionPickupPool::Init(MissionCatalog catalog, bool pickedUp) {
    m_catalog = catalog;
    m_pickedUp = pickedUp;
    m_configLib.clear();
    m_idList.clear();
}

std::vector<const MissionConfigItem*> MissionPickupPool::Configs() const {
    std::vector<const MissionConfigItem*> rows;
    rows.reserve(m_configLib.size());
    for (const auto& [id, row] : m_configLib) rows.push_back(row);
    return rows;
}

void MissionPickupPool::AddConfig(const MissionConfigItem& row) {
    if (row.catalog != m_catalog) return;
    m_configLib[row.id] = &row;
    // Adding a known id replaces its row without a second place in the pile; an id popped earlier
    // goes back in.
    if (std::ranges::count(m_idList, row.id) == 0) m_idList.push_back(row.id);
}

void MissionPickupPool::Shuffle() {
    if (!m_idList.empty()) ChallengeMissionPicker::ShuffleList(m_idList);
}

const MissionConfigItem* MissionPickupPool::GetConfig(int index) const {
    if (m_idList.size() <= 1 || index < 0 || index >= static_cast<int>(m_idList.size())) return nullptr;
    return GetConfig(m_idList[index]);
}

const MissionConfigItem* MissionPickupPool::GetConfig(std::string_view id) const {
    const auto found = m_configLib.find(id);
    return found == m_configLib.end() ? nullptr : found->second;
}

const MissionConfigItem* MissionPickupPool::PopConfig(int index) {
    const MissionConfigItem* row = GetConfig(index);
    // GetConfig has already checked the index.
    if (row) m_idList.erase(m_idList.begin() + index);
    return row;
}

void MissionPickupPool::RefillConfigs() {
    m_idList.clear();
    // The map yields ids in sorted order, hence the shuffle afterwards.
    for (const auto& [id, row] : m_configLib) m_idList.push_back(id);
    Shuffle();
}

void MissionPickupPool::MoveToBottom(int index) {
    // Index 0 turns a, b, c into b, c, a.
    if (const MissionConfigItem* row = PopConfig(index)) m_idList.push_back(row->id);
}

}  // namespace torvane
