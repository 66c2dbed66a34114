#pragma once

#include <memory>

#include "engine/base/Object.h"
#include "game/missions/MissionStatus.h"

namespace torvane {

struct MissionConfigItem;

/// One mission that the player holds.
// TODO: only carries its saved text so far.
class UserMissionItem final : public Object {
public:
    /// Null if the text names no mission.
    static std::unique_ptr<UserMissionItem> FromString(std::string_view text) {
        auto item = std::make_unique<UserMissionItem>();
        item->m_Saved = text;
        return item;
    }
    std::string ToString() const { return m_Saved; }

    const MissionConfigItem* Config() const { return nullptr; }
    MissionStatus Status() const { return MissionStatus::Default; }
    void BalanceValue() {}
    void CleanUncompletedValue(bool /*discard*/) {}

    int rewardCoins = 0;

    std::string id;

private:
    std::string m_Saved;
};

}  // namespace torvane
