/*
 * Turns the held missions and the recently finished kinds into text and back, and finds or swaps
 * held missions by position. Missions are separated by '|' and kinds by ','.
 */
#include "game/missions/MissionData.h"

#include "engine/base/Strings.h"

namespace torvane {

std::string MissionData::MissionItemListToString(const MissionList& missions) {
    std::vector<std::string> entries;
    // Entries must not be null, and a mission's own text must not contain '|', or it would be
    // split on reading.
    for (const auto& mission : missions) entries.push_back(mission->ToString());
    return Join(entries, "|");
}

MissionData::MissionList MissionData::MissionItemListFromString(std::string_view text) {
    MissionList missions;
    for (const std::string& entry : Split(text, '|', EmptyPieces::Skip)) {
        // An entry that gives no mission is dropped, and those after it move up one slot.
        if (auto mission = UserMissionItem::FromString(entry)) missions.push_back(std::move(mission));
    }
    return missions;
}

int MissionData::GetChallengeIndex(std::string_view id) const {
    const auto found = std::ranges::find_if(m_ChallengeMission, [&](const auto& mission) { return mission->id == id; });
    return found == m_ChallengeMission.end() ? -1 : static_cast<int>(found - m_ChallengeMission.begin());
}

bool MissionData::ExchangeMissionsOrder(int a, int b) {
    const int count = static_cast<int>(m_ChallengeMission.size());
    // An index out of range leaves the order as it is.
    if (a >= 0 && b >= 0 && a < count && b < count) std::swap(m_ChallengeMission[a], m_ChallengeMission[b]);
    return false;
}

std::string MissionData::LastCompleteMissionActionTypesToString() const {
    std::vector<std::string> entries;
    entries.reserve(m_LastCompleteActionTypes.size());
    for (const ActionType action : m_LastCompleteActionTypes)
        entries.push_back(std::to_string(static_cast<int>(action)));
    return Join(entries, ",");
}

std::vector<ActionType> MissionData::LastCompleteMissionActionTypesFromString(std::string_view text) {
    std::vector<ActionType> actions;
    for (const std::string& entry : Split(text, ',')) {
        // Pieces that are not numbers are skipped and the order is kept, which matters because the
        // picker takes kinds from the back.
        if (const std::optional<int> number = ParseInt(entry)) actions.push_back(static_cast<ActionType>(*number));
    }
    return actions;
}

}  // namespace torvane
