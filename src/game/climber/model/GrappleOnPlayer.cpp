/*
 * Switches the usual hook off while this one is on, and back again, and hands this one's mesh to
 * the follower.
 */
#include "game/climber/model/GrappleOnPlayer.h"

#include "engine/render/Renderer.h"
#include "game/climber/gadgets/GadgetInPlayer.h"
#include "game/climber/model/GrappleFollower.h"

namespace torvane {

REGISTER_COMPONENT(GrappleOnPlayer);

void GrappleOnPlayer::Describe(Type<GrappleOnPlayer>& type) {
    type.Field("m_defaultGraple", &GrappleOnPlayer::m_defaultGraple);
    type.Required("m_hookMesh", &GrappleOnPlayer::m_hookMesh);
}

void GrappleOnPlayer::Init(Ref<GadgetInPlayer> gp) {
    m_gadgetInPlayer = gp;
    // From here on the follower hides this mesh, not the usual one, when the hook flies out.
    if (gp) gp->m_grappleFollower->SetHookMesh(m_hookMesh);
    SetActive(true);
}

void GrappleOnPlayer::SetActive(bool value) {
    GetNode().SetActive(value);
    if (m_defaultGraple) m_defaultGraple->SetActive(!value);
}

}  // namespace torvane
