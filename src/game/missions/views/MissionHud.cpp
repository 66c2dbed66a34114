/*
 * Shows mission progress during a climb and turns the pickups of an endless one into rewards. Init
 * builds hidden rows and counters for the current missions that this level can complete; mission
 * events then queue counters, which CRCounterShow presents one after another, and start rows
 * independently of that queue. Floating labels take another path: they are made over a world
 * object, faded by CR_FloatingTail and then destroyed. m_readyForAnim gates the mission side: it
 * is false from Init or the start of a life until OnStartedClimbingMountain, and mission events
 * that arrive before that show nothing here.
 */
#include "game/missions/views/MissionHud.h"

#include "engine/base/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/climber/rope/GrappleHook.h"
#include "game/climber/rope/GrappleInputManager.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/core/util/NodeUtil.h"
#include "game/liveops/chests/ChestRewardManager.h"
#include "game/liveops/events/EventConfig.h"
#include "game/missions/MissionConfig.h"
#include "game/missions/P_MissionManager.h"
#include "game/missions/UserMissionItem.h"
#include "game/missions/views/PlayerHud.h"
#include "game/missions/views/UIMissionCounter.h"
#include "game/missions/views/UIMissionListViewItem.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/framework/UISceneMenu.h"
#include "game/ui/widgets/UIFollowWorldObject.h"
#include "game/world/pickups/InGamePickup.h"
#include "game/world/pickups/PickupManager.h"

namespace torvane {
namespace {

/// Whether the node hangs anywhere below that one: a hook that bites hangs from a pivot under its target.
bool IsHeldBy(const Node& node, const Ref<Node>& holder) {
    // The walk begins at the parent, so a node does not count as held by itself, and it ends with
    // false once the root has been passed.
    for (Ref<Node> parent = node.Parent(); parent; parent = parent->Parent())
        if (parent == holder) return true;
    return false;
}

constexpr auto kHudNode = "HUD";
constexpr auto kCoinPicture = "Textures/Coin/UI_Icon_Coin";
/// Missions with smaller targets sound each step, since each one matters.
constexpr float kSoundedTargetBelow = 20;

// Chests of an ordinary pickup's coins, and of the boxes of the best one.
constexpr auto kHighItemChest = "10001";
constexpr auto kLowItemChest = "10002";
constexpr auto kMediumItemChest = "10003";
constexpr int kFewestBoxes = 2;
constexpr int kMostBoxes = 5;

constexpr float kCounterShownSeconds = 1.5f;
// Counted from the start of the fade, which is not waited for: with 1.5 seconds shown and 0.5 of
// gap, the next queued counter appears 2 seconds after this one did.
constexpr float kCounterGapSeconds = 0.5f;
constexpr float kRowShownSeconds = 1.5f;
constexpr float kRowFadeSeconds = 1;
constexpr float kRowGapSeconds = 2;

// The floating "+n".
constexpr float kFloatingDelaySeconds = 0.3f;
constexpr float kFloatingFadeInSeconds = 0.3f;
constexpr float kFloatingShownSeconds = 1;
constexpr float kFloatingFadeOutSeconds = 1;
// Also counted from the start of its fade, so it has to stay longer than kFloatingFadeOutSeconds,
// or the label would be destroyed while still visible.
constexpr float kFloatingLingerSeconds = 2.5f;
// How far above an item its coins float, in units, so that they stay clear of it as it grows, sprays or takes off.
constexpr float kItemLabelRise = 5.5f;

// An event pickup's roll, from 1 to 101 as the shares are written.
constexpr float kLowestRoll = 1;
constexpr float kHighestRoll = 101;

bool IsEndlessMode() {
    return LevelManager::instance && LevelManager::instance->m_GameMode == GameMode::Endless;
}

// A mission without a config counts as one that cannot be completed here, so callers need no check
// of their own.
bool CanCompleteHere(const UserMissionItem& mission) {
    return mission.Config() && mission.Config()->CanComplete(LevelManager::CurrentLevelId);
}

}  // namespace

REGISTER_COMPONENT(MissionHud);

void MissionHud::Describe(Type<MissionHud>& type) {
    type.Required("m_sceneObjectsNode", &MissionHud::m_sceneObjectsNode);
    type.Required("m_topLeftNode", &MissionHud::m_topLeftNode);
    type.Required("m_failOrCompleteMissionContainer", &MissionHud::m_failOrCompleteMissionContainer);
    type.Required("m_templateListItem", &MissionHud::m_templateListItem);
    // Registered as a plain field where the nodes above are required, and so checked for null
    // before each use.
    type.Field("m_playerHud", &MissionHud::m_playerHud);
    type.State("m_readyForAnim", &MissionHud::m_readyForAnim);
}

// Reuses a display already under the UI root and makes one only when there is none. The result is
// null when there is no "HUD" node, no current scene menu or no instance, so callers have to check
// it. Found or made, the display goes through Init, which rebuilds its counters and rows.
Ref<MissionHud> MissionHud::Setup() {
    Ref<MissionHud> hud = UIRoot::FindInChild<MissionHud>();
    // Left null when a display was found, which skips the whole creation branch.
    const Ref<Node> parent = hud ? nullptr : UIRoot::FindNode(kHudNode);
    if (parent) {
        const Ref<UISceneMenu> host = UIRoot::CurrentSceneMenu();
        hud = host ? host->CreateInstance<MissionHud>(parent) : nullptr;
        if (hud) {
            hud->GetNode().SetParent(parent, Keep::LocalPose);
            hud->GetNode().SetName("MissionHud");
            hud->GetNode().SetActive(true);
            // The level's display stays hidden, and so does this one with its hooks, until the climb starts: it has
            // to hear of that, and it was made in the middle of a life's start, which it would otherwise miss.
            hud->Listen();
            hud->OnPlayerStartingLevel();
        } else {
            Log::Error("----- SetupHud failed, can't find instance... -----");
        }
    }
    if (hud) hud->Init();
    return hud;
}

void MissionHud::OnCreate() {
    Listen();
    // The floating coins lie on a layer of their own, in front of the rows and notices here and of what the
    // publisher pops up over the climb; they come and go with this display.
    m_sceneObjectsNode->SetParent(nullptr, Keep::LocalPose);
}

void MissionHud::OnEnable() {
    if (m_sceneObjectsNode) m_sceneObjectsNode->SetActive(true);
}

void MissionHud::OnLateUpdate() {
    // OnCreate detached this layer from the display, so it no longer inherits the display's
    // fading. The alpha is copied over each frame, after the updates, to keep the floating labels
    // in step with the rest.
    const Ref<CanvasGroup> group = m_sceneObjectsNode ? m_sceneObjectsNode->GetComponent<CanvasGroup>() : nullptr;
    if (group) group->SetAlpha(Canvas::PlacementOf(GetNode()).alpha);
}

void MissionHud::OnDestroy() {
    // The detached layer is no longer a child of this node and would outlive it if it were not
    // destroyed here.
    if (m_sceneObjectsNode) Destroy(*m_sceneObjectsNode);
}

void MissionHud::Listen() {
    // Both OnCreate and Setup call this, in whichever order creation brings about. The flag lets
    // the first call subscribe and turns later ones into no-ops, so that no event is handled
    // twice.
    if (std::exchange(m_listening, true)) return;
    using Self = MissionHud;
    GlobalEvents::OnMissionListUpdate.Subscribe(this, &Self::Init);
    GlobalEvents::OnMissionUpdate.Subscribe(this, &Self::OnMissionUpdate);
    GlobalEvents::OnMissionStatusChange.Subscribe(this, &Self::OnMissionStatusChange);
    GlobalEvents::OnPlayerStartingLevel.Subscribe(this, &Self::OnPlayerStartingLevel);
    GlobalEvents::OnStartedClimbingMountain.Subscribe(this, [this] { m_readyForAnim = true; });
    GlobalEvents::OnPickupCollected.Subscribe(this, &Self::OnPickupCollected);
}

void MissionHud::OnStart() {
    SetupEvent();
}

void MissionHud::SetupEvent() {
    const Ref<LevelManager> level = LevelManager::instance;
    if (!level || !level->m_LevelConfig || !level->m_LevelConfig->isEvent) return;
    // Stored before the type is checked, and OnPickupCollected looks only at this pointer and at
    // type None. An event of another type therefore still takes the event branch, with no coin
    // shares and an item range of 0 to 0.
    m_EventConfig = Global::EventConfig().GetCurrentEvent();
    using enum EventConfig::EventType;
    if (!m_EventConfig) return;
    const EventConfig::EventType type = m_EventConfig->m_type;
    if (type != SprintFestival && type != SpringEvent && type != SummerEvent) return;

    const std::vector<int> coins = m_EventConfig->GetConfigValues<int>("coin");
    m_EventCoins.clear();
    // The values come in threes of min, max and share. For example 1, 3, 50, 4, 6, 30 gives two
    // entries: 1 to 3 coins with share 50, and 4 to 6 with share 30. An incomplete group at the
    // end is left out.
    for (size_t i = 0; i + 2 < coins.size(); i += 3)
        m_EventCoins.push_back({.min = coins[i], .max = coins[i + 1], .ratio = static_cast<float>(coins[i + 2])});
    const std::vector<int> items = m_EventConfig->GetConfigValues<int>("item", 2);
    m_EventItemMin = items[0];
    m_EventItemMax = items[1];
}

// Rebuilds everything from the current missions, and runs again on every OnMissionListUpdate. The
// old counters and rows have to go first, or each run would add a second set.
void MissionHud::Init() {
    if (m_playerHud) m_playerHud->Init(this);
    RemoveCountersAndRows();

    for (const Ref<UserMissionItem>& mission : P_MissionManager::GetCurrentChallengeMissions()) {
        if (!CanCompleteHere(*mission)) continue;
        const MissionCatalog catalog = mission->Catalog();
        // Only these two catalogs get a counter at the top left; PlayerHud makes those for Time
        // and Operation. The row below is made for whichever catalog the mission has, since any of
        // them can end in success or failure.
        if (catalog == MissionCatalog::Accumulative || catalog == MissionCatalog::SingleLevel) {
            if (const Ref<UIMissionCounter> counter = CreateMissionCounter()) {
                counter->Bind(mission, false, true);
                counter->GetNode().SetParent(m_topLeftNode, Keep::LocalPose);
                counter->SetActiveState(false);
            }
        }
        const Ref<UIMissionListViewItem> row = Instantiate(m_templateListItem, m_failOrCompleteMissionContainer);
        row->GetNode().SetActive(true);
        row->SetActiveState(false);
        row->SetParent(m_failOrCompleteMissionContainer);
        row->Init(mission, false);
        m_itemList.push_back(row);
    }
    m_readyForAnim = false;
}

// Adds the new counter to m_counterList, which is where OnMissionUpdate looks for it. The caller
// still has to bind it to a mission; until then updates pass it over.
Ref<UIMissionCounter> MissionHud::CreateMissionCounter() {
    const Ref<UISceneMenu> host = UIRoot::CurrentSceneMenu();
    const Ref<UIMissionCounter> counter = host ? host->CreateInstance<UIMissionCounter>(m_topLeftNode) : nullptr;
    if (!counter) return {};
    counter->GetNode().SetActive(true);
    m_counterList.push_back(counter);
    return counter;
}

void MissionHud::PushActionObject(ActionType type, Ref<Node> target) {
    // One target is kept per action, so a second push before the next update replaces the first.
    // CR_CheckObjectCounter takes the entry out when it uses it.
    m_actionObject[type] = target;
}

void MissionHud::Dispose() {
    if (m_playerHud) m_playerHud->Dispose();
    RemoveCountersAndRows();
}

void MissionHud::RemoveCountersAndRows() {
    // The lists are emptied along with the nodes, so that none of them still refers to a destroyed
    // counter or row. Every child of the three containers goes, which means nothing permanent may
    // be placed inside them.
    m_counterList.clear();
    m_showCounterList.clear();
    m_deltaCounterList.clear();
    m_itemList.clear();
    for (const Ref<Node>& parent : {m_sceneObjectsNode, m_topLeftNode, m_failOrCompleteMissionContainer})
        Util::RemoveChildren(parent);
}

void MissionHud::ClearFloatingCounters() {
    m_deltaCounterList.clear();
    Util::RemoveChildren(m_sceneObjectsNode);
}

void MissionHud::HideCountersAndRows() {
    for (const Ref<UIMissionCounter>& counter : m_counterList)
        if (counter) counter->SetActiveState(false);
    for (const Ref<UIMissionListViewItem>& row : m_itemList)
        if (row) row->SetActiveState(false);
}

void MissionHud::OnPlayerStartingLevel() {
    // Sequences stop first: CR_FloatingTail holds its counter and would go on fading it after
    // ClearFloatingCounters had destroyed it. Mission counters and rows are only hidden, and serve
    // the next life as they are.
    StopAllSequences();
    m_CRCounterShow = {};
    m_readyForAnim = false;
    m_showCounterList.clear();
    HideCountersAndRows();
    ClearFloatingCounters();
}

// m_showCounterList is left as it is, unlike at the start of a life: counters still waiting are
// taken up again by OnUpdate once the display is back.
void MissionHud::OnDisable() {
    m_CRCounterShow = {};
    ClearFloatingCounters();
    HideCountersAndRows();
    if (m_sceneObjectsNode) m_sceneObjectsNode->SetActive(false);
}

void MissionHud::OnUpdate() {
    // Picks up counters that were queued while the display was inactive, when OnMissionUpdate
    // could not start the sequence itself.
    if (m_readyForAnim && !m_CRCounterShow.IsRunning() && !m_showCounterList.empty())
        m_CRCounterShow = StartSequence(CRCounterShow());
}

// Missions moving

void MissionHud::OnMissionUpdate(const std::string& missionId, float) {
    if (!m_readyForAnim) return;
    const bool active = GetNode().IsActive();
    for (const Ref<UIMissionCounter>& counter : m_counterList) {
        if (!counter || !counter->MissionItem || counter->MissionItem->id != missionId) continue;
        const UserMissionItem& mission = *counter->MissionItem;
        // With the limit at 20, a mission to do something 5 times sounds at each update, while one
        // with a target of 20 or more stays silent.
        if (mission.targetValue < kSoundedTargetBelow)
            SoundManager::Instance().PlayEvent(SFXLib::FX::MissionStatusUpdate, &counter->GetNode());
        if (active) StartSequence(CR_CheckObjectCounter(mission.GetActionType()));
        // A counter already waiting keeps its place and is not queued twice. A new one is hidden
        // until its turn comes.
        if (std::ranges::count(m_showCounterList, counter) == 0) {
            counter->SetActiveState(false);
            m_showCounterList.push_back(counter);
        }
    }
    if (!active) return;
    // Starting over gives the front counter its full time again. It leaves the queue only after
    // its gap, so an update one second into its display keeps it up for another 1.5 seconds.
    m_CRCounterShow.Stop();
    m_CRCounterShow = StartSequence(CRCounterShow());
}

Sequence MissionHud::CRCounterShow() {
    while (!m_showCounterList.empty()) {
        const Ref<UIMissionCounter> counter = m_showCounterList.front();
        if (!counter) {
            m_showCounterList.erase(m_showCounterList.begin());
            continue;
        }
        counter->SetActiveState(true);
        co_await Seconds(kCounterShownSeconds);
        counter->SetActiveStateWithDefaultFade(false);
        co_await Seconds(kCounterGapSeconds);
        // Erased by value and not by position, because the queue may have been emptied or refilled
        // during the waits.
        std::erase(m_showCounterList, counter);
    }
    m_CRCounterShow = {};
}

void MissionHud::OnMissionStatusChange(const std::string& missionId, MissionStatus status) {
    if ((status != MissionStatus::Completed && status != MissionStatus::Failed) || !m_readyForAnim) return;
    const auto row = std::ranges::find_if(m_itemList, [&](const Ref<UIMissionListViewItem>& item) {
        return item && item->Data() && item->Data()->id == missionId;
    });
    // Rows are not queued: two missions that end together show their rows at the same time, each
    // with its own sequence.
    if (row != m_itemList.end() && GetNode().IsActive()) StartSequence(CRItemShow(*row));
}

Sequence MissionHud::CRItemShow(Ref<UIMissionListViewItem> row) {
    row->SetActiveState(true);
    row->Play();
    co_await Seconds(kRowShownSeconds);
    row->SetActiveStateWithFade(false, kRowFadeSeconds);
    co_await Seconds(kRowGapSeconds);
}

// Floating counters

Ref<UIMissionCounter> MissionHud::CreateFloatingCounter(Ref<Node> follow, const Vec3& offset) {
    const Ref<UISceneMenu> host = UIRoot::CurrentSceneMenu();
    const Ref<UIMissionCounter> counter = host ? host->CreateInstance<UIMissionCounter>(m_sceneObjectsNode) : nullptr;
    if (!counter) return {};
    counter->GetNode().SetActive(true);
    m_deltaCounterList.push_back(counter);
    if (follow) {
        Ref<UIFollowWorldObject> follower = counter->GetComponent<UIFollowWorldObject>();
        if (!follower) follower = counter->GetNode().AddComponent<UIFollowWorldObject>();
        follower->m_WorldObjToFollow = follow;
        follower->m_Offset = offset;
    }
    // Binding to no mission hides the icon and keeps UpdateView from writing over the text.
    // Callers have to set the value and the picture after this call, since Bind would switch the
    // icon off again.
    counter->Bind(nullptr, false, false);
    return counter;
}

Sequence MissionHud::CR_CheckObjectCounter(ActionType type) {
    const auto found = m_actionObject.find(type);
    if (found == m_actionObject.end() || !found->second) co_return;
    const Ref<Node> target = found->second;
    // Taken out before the wait below, so that a further update of the same action does not show a
    // second "+1" for this target, while a target pushed in the meantime keeps its own entry.
    m_actionObject.erase(found);

    // The "+1" goes where the hook bit, once it has.
    Vec3 offset(0);
    const Ref<GrappleInputManager> input = GrappleInputManager::Instance;
    if (const Ref<GrappleScript> grapple = input ? input->GetComponent<GrappleScript>() : nullptr) {
        co_await Until([=] {
            // The wait also ends when the target or the hook is gone, as the hook could then never
            // come to hang from it. A lost target shows nothing; a lost hook still leaves the last
            // fire position to go by.
            return !target || !grapple->m_GrappleHookEnd || IsHeldBy(grapple->m_GrappleHookEnd->GetNode(), target);
        });
        if (!target) co_return;
        // Multiplying by the scale turns the local point back into world units along the target's
        // axes: a hit 3 units from the origin of a target scaled by 2 is 1.5 locally, and 3 again
        // here.
        offset = target->PointToLocal(grapple->m_LastFirePosition) * target->WorldScale();
    }
    const Ref<UIMissionCounter> counter = CreateFloatingCounter(target, offset);
    if (!counter) co_return;
    counter->SetValue("+1");
    counter->GetNode().SetParent(m_sceneObjectsNode, Keep::LocalPose);
    counter->SetActiveState(false);
    co_await CR_FloatingTail(counter);
}

Sequence MissionHud::CR_FloatingTail(Ref<UIMissionCounter> counter) {
    // The label lives 3.8 seconds: 0.3 of delay, 1 that includes the fade in, and 2.5 that include
    // the fade out.
    co_await Seconds(kFloatingDelaySeconds);
    counter->SetActiveStateWithFade(true, kFloatingFadeInSeconds);
    co_await Seconds(kFloatingShownSeconds);
    counter->SetActiveStateWithFade(false, kFloatingFadeOutSeconds);
    co_await Seconds(kFloatingLingerSeconds);
    std::erase(m_deltaCounterList, counter);
    Destroy(counter->GetNode());
}

// Pickups

std::optional<ChestRewardConfig> MissionHud::DrawPickupReward(CollectItemType itemType) {
    std::string_view chest;
    if (itemType == CollectItemType::Low) chest = kLowItemChest;
    if (itemType == CollectItemType::Medium) chest = kMediumItemChest;
    if (chest.empty()) return std::nullopt;
    ChestRewardManager::Rewards rewards = ChestRewardManager::GetChestReward(chest, 1);
    if (rewards.empty()) return std::nullopt;
    return rewards.front();
}

// Adds up the shares and takes the first whose running sum is above the roll. With shares 50 and
// 30, a roll of 49 takes the first, 50 takes the second as 50 is not above 50, and 80 or more
// gives 0. No shares give 0 as well.
int MissionHud::DrawEventCoins(std::span<const EventCoinRatio> shares, float roll) {
    float sum = 0;
    for (const EventCoinRatio& share : shares) {
        sum += share.ratio;
        // The bound is max + 1 so that max itself can be drawn.
        if (sum > roll) return Random().Range(share.min, share.max + 1);
    }
    return 0;
}

void MissionHud::OnPickupCollected(Ref<InGamePickup> pickup) {
    if (!pickup || !IsEndlessMode() || !GetNode().IsActive()) return;
    // Event rewards replace the ordinary ones: once an event is set, neither coins nor boxes from
    // the chests are given.
    if (m_EventConfig) {
        if (m_EventConfig->m_type != EventConfig::EventType::None) StartSequence(CR_CollectCounter_Event(pickup));
        return;
    }
    // Only the High kind goes on to the boxes, which are handed to PickupManager without a
    // floating label.
    if (pickup->vo.itemType != CollectItemType::High) return void(StartSequence(CR_CollectCounter(pickup)));

    const ChestRewardManager::Rewards boxes =
        ChestRewardManager::GetChestRewardRange(kHighItemChest, kFewestBoxes, kMostBoxes);
    for (const ChestRewardConfig& box : boxes) {
        Log::Info("<color=red>Get Reward : </color>{}  Amount:{}", box.m_id, box.m_amount);
        if (PickupManager::instance) PickupManager::instance->m_NumBoxList.push_back(box);
    }
}

Sequence MissionHud::CR_CollectCounter(Ref<InGamePickup> pickup) {
    // Survivors, clues and chests that the table lacks are worth no coins here, and show nothing.
    const std::optional<ChestRewardConfig> reward = DrawPickupReward(pickup->vo.itemType);
    if (!reward) co_return;
    const Ref<UIMissionCounter> counter = CreateFloatingCounter(&pickup->GetNode(), Vec3(0, kItemLabelRise, 0));
    if (!counter) co_return;
    counter->SetValue("+" + std::to_string(reward->m_amount));
    counter->SetIcon(Resources::Load<Texture>(kCoinPicture));
    // Counted before the first wait, so a label cut short by a new life does not take its coins
    // back.
    if (PickupManager::instance) PickupManager::instance->m_NumCoin += reward->m_amount;
    counter->GetNode().SetParent(m_sceneObjectsNode, Keep::LocalPose);
    counter->SetActiveState(false);
    co_await CR_FloatingTail(counter);
}

Sequence MissionHud::CR_CollectCounter_Event(Ref<InGamePickup> pickup) {
    const Ref<UIMissionCounter> counter = CreateFloatingCounter(&pickup->GetNode());
    if (!counter) co_return;
    const std::vector<std::shared_ptr<Texture>>& icons = m_EventConfig->m_icons;
    // A missing picture gives null, which SetIcon shows as no icon. Index 0 is used for coins and
    // 1 for items.
    const auto icon = [&](size_t index) { return index < icons.size() ? icons[index] : nullptr; };
    // On an event level the kinds of pickup read as event coins, a chance of them, and event items.
    switch (pickup->vo.itemType) {
        case CollectItemType::High: {
            const int items = Random().Range(m_EventItemMin, m_EventItemMax + 1);
            if (PickupManager::instance) PickupManager::instance->m_NumEventItem += items;
            counter->SetValue("+" + std::to_string(items));
            counter->SetIcon(icon(1));
            break;
        }
        case CollectItemType::Low:
        case CollectItemType::Medium: {
            const float roll = Random().Range(kLowestRoll, kHighestRoll);
            if (const int coins = DrawEventCoins(m_EventCoins, roll); coins > 0) {
                if (PickupManager::instance) PickupManager::instance->m_NumEventCoin += coins;
                counter->SetValue("+" + std::to_string(coins));
                counter->SetIcon(icon(0));
            }
            break;
        }
        default: break;
    }
    counter->GetNode().SetParent(m_sceneObjectsNode, Keep::LocalPose);
    counter->SetActiveState(false);
    co_await CR_FloatingTail(counter);
}

}  // namespace torvane
