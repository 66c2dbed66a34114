#pragma once

#include "game/ui/gameover/UILevelEndBase.h"

namespace torvane {

class Text;
class UICollectionListView;
class UIGroup;
class UITextField;

struct EventConfigItem;

/// The end of an endless climb: its height, its missions and its coins.
class UILevelEndEndless final : public UILevelEndBase {
public:
    static void Describe(Type<UILevelEndEndless>& type);

    void Init() override;
    void BeforeReturnToStartScene() override;

    bool isNewRecord = false;

private:
    void OnCreate() override { CreateMissionList({}); }
    Sequence CR_OnBalanceFlow() override;

    void RecordHeight();
    void PayEventRewards();
    Sequence CR_ShowMissions();

    Ref<Text> m_Text_Name;
    Ref<Text> m_Text_HeightClimbed;
    Ref<Text> m_Text_HeightClimbedBest;
    Ref<Node> m_newRecordNode;
    Ref<UIGroup> m_totalNum;
    Ref<Text> m_Text_totalNum;
    Ref<UIGroup> m_collectionEventResult;
    Ref<UITextField> m_collectionEventRewards1;  // coins
    Ref<UITextField> m_collectionEventRewards2;  // the event's items
    Ref<RectTransform> m_RectMissionStart;
    Ref<RectTransform> m_RectMissionEnd;
    // A layout may have these, but they are only ever hidden.
    Ref<UIGroup> m_collectionResult;
    Ref<UIGroup> m_missionResult;
    Ref<UICollectionListView> m_collectionList;

    EventConfigItem* m_eventConfig = nullptr;
    int m_totalCollectionCount = 0;  // the coins picked up on the climb
};

}  // namespace torvane
