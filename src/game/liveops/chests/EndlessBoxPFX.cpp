/*
 * Ties effects to moments of an animator's clips: on creation it hides the effects and adds one
 * animation event for each configured entry. When an event fires, PlayPfx looks its effect up by
 * node name, turns it on and starts its particles.
 */
#include "game/liveops/chests/EndlessBoxPFX.h"

#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"

namespace torvane {

void PFXEvent::Describe(Type<PFXEvent>& type) {
    type.Required("clipName", &PFXEvent::clipName);
    type.Field("time", &PFXEvent::time);
    type.Required("param", &PFXEvent::param);
}

REGISTER_COMPONENT(EndlessBoxPFX);

void EndlessBoxPFX::Describe(Type<EndlessBoxPFX>& type) {
    type.Required("VFXList", &EndlessBoxPFX::VFXList);
    type.Field("PFXEvents", &EndlessBoxPFX::PFXEvents);
    type.Required("animator", &EndlessBoxPFX::animator);
    type.State("allVFX", &EndlessBoxPFX::allVFX);
    type.Operation("PlayPfx", &EndlessBoxPFX::PlayPfx);
    type.Operation("HidePFX", &EndlessBoxPFX::HidePFX);
}

void EndlessBoxPFX::OnCreate() {
    allVFX = VFXList->Children();
    // The children must be listed first, since HidePFX walks allVFX.
    HidePFX();
    for (const PFXEvent& event : PFXEvents) {
        // A clip that the animator lacks takes no event.
        animator->AddEvent(event.clipName, event.time,
                           WhileAlive(this, [this, param = event.param] { PlayPfx(param); }));
    }
}

void EndlessBoxPFX::PlayPfx(const std::string& param) {
    const auto effect = std::ranges::find(allVFX, param, [](const Ref<Node>& node) { return node->Name(); });
    // A name that matches no child is ignored. If two children share a name, the first one plays.
    if (effect == allVFX.end()) return;
    (*effect)->SetActive(true);
    // An effect without a ParticleSystem on its own node is still shown.
    if (const Ref<ParticleSystem> particles = (*effect)->GetComponent<ParticleSystem>()) particles->Play();
    Log::Info("Find");
}

void EndlessBoxPFX::HidePFX() {
    for (const Ref<Node>& effect : allVFX) effect->SetActive(false);
}

}  // namespace torvane
