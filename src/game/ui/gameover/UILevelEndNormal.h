#pragma once

#include "game/ui/gameover/UILevelEndBase.h"
#include "game/world/pickups/InGamePickupVO.h"

namespace torvane {

class Pickup;
class Text;
class UICollectionListView;
class UIGroup;
class UITextField;

/// The end of a level with a flag: who was rescued, and the coins for those who are new.
class UILevelEndNormal final : public UILevelEndBase {
public:
    static void Describe(Type<UILevelEndNormal>& type);

    void Init() override;
    void BeforeReturnToStartScene() override;

private:
    void OnCreate() override { CreateMissionList({}); }
    Sequence CR_OnBalanceFlow() override;

    void ListPickup(const Pickup& pickup);
    void ThankForRescues();

    Ref<Text> m_Text_LevelName;
    Ref<Node> m_collections;
    Ref<UICollectionListView> m_collectionList;
    Ref<RectTransform> m_RectCollectionStart;
    Ref<RectTransform> m_RectCollectionEnd;
    Ref<UIGroup> m_collectionResult;
    Ref<UITextField> m_collectionRewardsText;

    std::vector<InGamePickupVO> m_itemDatas;
};

}  // namespace torvane
