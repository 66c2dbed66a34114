#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "game/liveops/chests/ChestConfig.h"
#include "game/world/pickups/CollectItemType.h"

namespace torvane {

class InGamePickup;
class PlayerHud;
class Texture;
class UIMissionCounter;
class UIMissionListViewItem;
class UserMissionItem;
enum class ActionType;
enum class MissionStatus;

struct EventConfigItem;

/// A share of the event coins that a pickup can give: between min and max, with that weight in a hundred.
struct EventCoinRatio {
    int min = 0;
    int max = 0;
    float ratio = 0;  // percent
};

/// How the held missions are doing, during an endless climb: counters at the top left for missions that add up and
/// for those of one climb, counters beside the climber for timed and measured ones, a "+1" where a counted thing
/// happened, and a row when a mission is done or failed. It also decides what each pickup of the climb is worth and
/// shows a "+n" over it.
class MissionHud final : public Component {
public:
    static void Describe(Type<MissionHud>& type);

    /// Finds the level's display or makes it under "HUD", and readies it for a new life.
    static Ref<MissionHud> Setup();

    void Init();
    Ref<UIMissionCounter> CreateMissionCounter();
    /// The counter of the next update of that action goes to this object.
    void PushActionObject(ActionType type, Ref<Node> target);
    void Dispose();

    const std::vector<Ref<UIMissionCounter>>& Counters() const { return m_counterList; }
    const std::vector<Ref<UIMissionListViewItem>>& Items() const { return m_itemList; }
    const std::vector<Ref<UIMissionCounter>>& FloatingCounters() const { return m_deltaCounterList; }
    bool IsReadyForAnim() const { return m_readyForAnim; }

    /// Of one event pickup's coins, by a roll from 1 to 101; 0 when the roll reaches no share.
    static int DrawEventCoins(std::span<const EventCoinRatio> shares, float roll);
    /// What an ordinary pickup gives, by its kind; none for a kind without a chest.
    static std::optional<ChestRewardConfig> DrawPickupReward(CollectItemType itemType);

private:
    void OnCreate() override;
    void Listen();
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnMissionUpdate(const std::string& missionId, float value);
    void OnMissionStatusChange(const std::string& missionId, MissionStatus status);
    void OnPlayerStartingLevel();
    void OnPickupCollected(Ref<InGamePickup> pickup);
    void SetupEvent();
    void ClearFloatingCounters();
    void HideCountersAndRows();
    /// Forgets every counter and row, and destroys what was made for them.
    void RemoveCountersAndRows();

    Sequence CRCounterShow();
    Sequence CRItemShow(Ref<UIMissionListViewItem> row);
    Sequence CR_CheckObjectCounter(ActionType type);
    Sequence CR_CollectCounter(Ref<InGamePickup> pickup);
    Sequence CR_CollectCounter_Event(Ref<InGamePickup> pickup);
    Ref<UIMissionCounter> CreateFloatingCounter(Ref<Node> follow, const Vec3& offset = Vec3(0));
    Sequence CR_FloatingTail(Ref<UIMissionCounter> counter);

    Ref<Node> m_sceneObjectsNode;
    Ref<Node> m_topLeftNode;
    Ref<Node> m_failOrCompleteMissionContainer;
    Ref<UIMissionListViewItem> m_templateListItem;
    Ref<PlayerHud> m_playerHud;
    std::vector<Ref<UIMissionCounter>> m_counterList;
    std::vector<Ref<UIMissionCounter>> m_showCounterList;
    std::vector<Ref<UIMissionCounter>> m_deltaCounterList;
    std::vector<Ref<UIMissionListViewItem>> m_itemList;
    SequenceHandle m_CRCounterShow;
    bool m_readyForAnim = false;
    bool m_listening = false;
    std::map<ActionType, Ref<Node>> m_actionObject;
    EventConfigItem* m_EventConfig = nullptr;
    int m_EventItemMin = 0;
    int m_EventItemMax = 0;
    std::vector<EventCoinRatio> m_EventCoins;
};

}  // namespace torvane
