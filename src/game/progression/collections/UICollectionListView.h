#pragma once

#include "engine/scene/Component.h"
#include "game/progression/collections/MemberAnimatorStates.h"
#include "game/world/pickups/InGamePickupVO.h"

namespace torvane {

class UICollectionListItem;

/// The row of a level's three pickups, on the pause and level-end screens.
class UICollectionListView final : public Component {
public:
    static constexpr int NORMAL_LEVEL_PICKUPS_COUNT = 3;

    static void Describe(Type<UICollectionListView>& type);

    bool Active() const { return GetNode().IsActiveSelf(); }
    void SetActive(bool active) { GetNode().SetActive(active); }
    const std::vector<Ref<UICollectionListItem>>& ItemList() const { return m_itemList; }

    /// A view that is showing fills one slot a frame.
    void Setup(std::vector<InGamePickupVO> pickups);
    void InitFromLevelPickups();
    /// Makes that many empty slots.
    const std::vector<Ref<UICollectionListItem>>& SetupWithCount(int count);
    /// Gives the real seconds for which the slots are worth watching.
    float ShowCurrentCollectedItems(bool showRewards, bool animate);
    /// Sends the coins of what was just collected to the game-over screen's counter.
    void FlyCoins();

private:
    void OnEnable() override;
    Sequence CR_Setup();
    Sequence CR_PopIn(Ref<UICollectionListItem> slot, float delay, bool showRewards);
    void ShowItem(UICollectionListItem& slot, bool showRewards) const;

    Ref<UICollectionListItem> m_itemTemplate;
    Ref<Node> m_gridNode;
    std::vector<MemberAnimatorStates> m_actionPool{MemberAnimatorStates::Celebration_01,
                                                   MemberAnimatorStates::Celebration_02,
                                                   MemberAnimatorStates::Celebration_03};

    int m_itemCount = NORMAL_LEVEL_PICKUPS_COUNT;
    std::vector<Ref<UICollectionListItem>> m_itemList;
    std::optional<std::vector<InGamePickupVO>> m_Pending;  // until the slots have been filled from it
    SequenceHandle m_CRSetup;
};

}  // namespace torvane
