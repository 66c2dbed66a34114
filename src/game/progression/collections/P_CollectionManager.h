#pragma once

#include "engine/scene/Component.h"
#include "game/progression/collections/CollectionMemberData.h"

namespace torvane {

class InGamePickup;

/// Knows which survivors have been rescued, and which groups of them the last level completed.
class P_CollectionManager final : public Component {
public:
    static void Describe(Type<P_CollectionManager>& type);

    static inline Ref<P_CollectionManager> Instance;

    // Both are false until the saved game is ready.
    static bool IsMemberCollected(std::string_view memberId);
    /// The level stores its rescues only at its end, so the survivors rescued on this climb count too, and so does
    /// one being rescued just now.
    static bool IsMemberGroupCollected(std::string_view groupId, std::string_view justRescued = {});
    /// For developers: counts all this level's survivors as just rescued.
    static void CollectedAllMemeber();

    const std::vector<std::string>& LastLevelCompleteGroups() const { return m_lastLevelCompleteGroups; }

private:
    void OnCreate() override;
    void OnPlayerStartingLevel();
    void OnPickupCollected(Ref<InGamePickup> pickup);
    void OnEventReachingEndMarker();
    void BalanceGroups();
    static const CollectionMemberData* MemberData();

    bool m_fullLogging = false;
    std::optional<CollectionMemberData> m_memberData;
    std::vector<std::string> m_lastLevelCollectedPickups;
    std::vector<std::string> m_lastLevelCompleteGroups;
};

}  // namespace torvane
