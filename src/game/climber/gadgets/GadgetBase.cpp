/*
 * Ties a gadget's working life to the climber's: Init stores him and subscribes to the rope and
 * death events, and destruction runs Dispose, which undoes both the subscriptions and the pending
 * work.
 */
#include "game/climber/gadgets/GadgetBase.h"

#include "game/climber/PlayerController.h"
#include "game/climber/rope/GrappleHook.h"
#include "game/core/GlobalEvents.h"

namespace torvane {

void GadgetBase::Init(Ref<PlayerController> pc) {
    m_player = pc;
    AddListener();
}

void GadgetBase::AddListener() {
    // The handlers are virtual, so a gadget reacts by overriding them and needs no subscription of
    // its own.
    GrappleHook::OnGrappleLaunchedOut.Subscribe(this, &GadgetBase::OnGrappleLaunchedOut);
    GlobalEvents::OnPlayerKilled.Subscribe(this, &GadgetBase::OnPlayerKilled);
}

void GadgetBase::RemoveListener() {
    GrappleHook::OnGrappleLaunchedOut.UnsubscribeAll(this);
    GlobalEvents::OnPlayerKilled.UnsubscribeAll(this);
}

void GadgetBase::SetParent(const Component& c) {
    Node& node = GetNode();
    node.SetParent(c.GetNode(), Keep::LocalPose);
    node.SetLocalScale(Vec3(1));
    node.SetLocalPosition(Vec3(0));
    node.SetLocalRotation(kNoRotation);
}

void GadgetBase::Dispose() {
    StopAllSequences();
    CancelAllCalls();
    RemoveListener();
}

Vec3 GadgetBase::PlayerPos() const {
    // With no climber left, this gives the world origin.
    return m_player ? m_player->GetNode().Position() : Vec3(0);
}

}  // namespace torvane
