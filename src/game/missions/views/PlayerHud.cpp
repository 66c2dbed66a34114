/*
 * Keeps a set of mission counters around the climber, for missions of the Time and Operation
 * catalogs. MissionHud::Init calls Init here, which attaches this node to the display, points its
 * follower at the climber and rebuilds the counters. After that each counter listens for its own
 * mission and shows itself for a moment when it moves.
 */
#include "game/missions/views/PlayerHud.h"

#include "game/climber/PlayerController.h"
#include "game/climber/rope/GrappleInputManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/util/NodeUtil.h"
#include "game/missions/MissionConfig.h"
#include "game/missions/P_MissionManager.h"
#include "game/missions/UserMissionItem.h"
#include "game/missions/views/MissionHud.h"
#include "game/missions/views/UIMissionCounter.h"
#include "game/ui/widgets/UIFollowWorldObject.h"

namespace torvane {

REGISTER_COMPONENT(PlayerHud);

void PlayerHud::Describe(Type<PlayerHud>& type) {
    type.Required("m_TemplateMissionCounter", &PlayerHud::m_TemplateMissionCounter);
    type.Required("m_TopContainer", &PlayerHud::m_TopContainer);
    type.Required("m_BottomContainer", &PlayerHud::m_BottomContainer);
    type.Required("m_LeftContainer", &PlayerHud::m_LeftContainer);
    type.Required("m_RightContainer", &PlayerHud::m_RightContainer);
}

// Safe to repeat, since the old counters are destroyed before new ones are made. missionHud must
// not be null.
void PlayerHud::Init(Ref<MissionHud> missionHud) {
    m_missionHud = missionHud;
    GetNode().SetName("PlayerHud");
    GetNode().SetParent(&missionHud->GetNode(), Keep::LocalPose);
    GetNode().SetLocalScale(Vec3(1));
    GetNode().SetLocalPosition(Vec3(0));
    const Ref<UIFollowWorldObject> follow = GetComponent<UIFollowWorldObject>();
    const Ref<GrappleInputManager> input = GrappleInputManager::Instance;
    // Without a follower, an input manager or a climber beside it, the followed object stays what
    // it was.
    if (follow && input) {
        if (const Ref<PlayerController> climber = input->GetComponent<PlayerController>())
            follow->m_WorldObjToFollow = &climber->GetNode();
    }
    DestroyCounters();
    CreateCounter();
}

void PlayerHud::CreateCounter() {
    for (const Ref<UserMissionItem>& mission : P_MissionManager::GetCurrentChallengeMissions()) {
        if (!mission->Config() || !mission->Config()->CanComplete(LevelManager::CurrentLevelId)) continue;
        Ref<Node> container;
        if (mission->Catalog() == MissionCatalog::Time) container = m_TopContainer;
        if (mission->Catalog() == MissionCatalog::Operation) container = m_RightContainer;
        // Missions of other catalogs have no place here and are skipped.
        if (!container) continue;
        const Ref<UIMissionCounter> counter = Instantiate(m_TemplateMissionCounter, container);
        counter->GetNode().SetActive(true);
        // Bound with auto-hide, so the counter starts hidden and appears only on an update of its
        // mission.
        counter->Bind(mission, true, false);
        m_MissionCounters.push_back(counter);
    }
}

void PlayerHud::Dispose() {
    DestroyCounters();
}

void PlayerHud::DestroyCounters() {
    m_MissionCounters.clear();
    // CreateCounter fills only the top and right containers, but all four are emptied, so nothing
    // permanent may be kept in them.
    for (const Ref<Node>& container : {m_TopContainer, m_BottomContainer, m_LeftContainer, m_RightContainer})
        Util::RemoveChildren(container);
}

}  // namespace torvane
