/*
 * At start, hands the body node and the grapple node to each follower in the list, which is filled
 * in from the scene.
 */
#include "game/devtools/PlayerTester.h"

#include "game/climber/model/GrappleFollower.h"

namespace torvane {

REGISTER_COMPONENT(PlayerTester);

void PlayerTester::Describe(Type<PlayerTester>& type) {
    type.Field("m_followers", &PlayerTester::m_followers);
    type.Required("m_bodyNode", &PlayerTester::m_bodyNode);
    type.Required("m_grappleNode", &PlayerTester::m_grappleNode);
}

void PlayerTester::OnStart() {
    for (const Ref<GrappleFollower>& follower : m_followers) {
        // Entries left empty in the list are skipped.
        if (follower) follower->InitialiseWithObjectsToFollow(m_bodyNode, m_grappleNode);
    }
}

}  // namespace torvane
