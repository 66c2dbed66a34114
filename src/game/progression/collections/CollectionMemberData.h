#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace torvane {

class GameData;
struct MemberConfigItem;

/// Whether one survivor has been rescued, as the saved game has it at this moment.
class MemberCollectState {
public:
    MemberCollectState(std::string id, Ref<GameData> gameData);

    bool IsCollected() const;

    std::string m_id;

private:
    const MemberConfigItem* m_config;
    Ref<GameData> m_gameData;
};

/// The same for every survivor in the table.
class CollectionMemberData {
public:
    explicit CollectionMemberData(Ref<GameData> gameData);

    const MemberCollectState* GetMemberState(std::string_view id) const;
    bool IsMemberCollected(std::string_view id) const;
    /// False once that saved game has been replaced.
    bool IsCurrent() const { return bool(m_gameData); }

private:
    std::vector<MemberCollectState> m_allStates;
    Ref<GameData> m_gameData;
};

}  // namespace torvane
