/*
 * Restyles the rope while the extra grip hook is in use and puts the line and hook size back
 * afterwards. Init takes the rope from the climber, saves the line's look and then overwrites it;
 * Dispose restores from those saved values. The activation sound is separate and runs on a delayed
 * call.
 */
#include "game/climber/gadgets/Gadget_ExtraGripHook.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "game/climber/PlayerController.h"
#include "game/climber/gadgets/GadgetInPlayer.h"
#include "game/climber/rope/GrappleHook.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/presentation/audio/SoundManager.h"

namespace torvane {
namespace {

constexpr Color kLineColor{1, 0.243f, 0.478f, 1};
constexpr float kLineWidth = 1.6f;
constexpr float kHookScale = 1.5f;

}  // namespace

REGISTER_COMPONENT(Gadget_ExtraGripHook);

void Gadget_ExtraGripHook::Describe(Type<Gadget_ExtraGripHook>& type) {
    type.Required("m_hookMeshTravelling", &Gadget_ExtraGripHook::m_hookMeshTravelling);
    type.Required("m_hookMeshConnected", &Gadget_ExtraGripHook::m_hookMeshConnected);
}

void Gadget_ExtraGripHook::Init(Ref<PlayerController> pc) {
    GadgetBase::Init(pc);
    m_grapple = pc->m_Grapple;
    // The model reference is empty until the climber's first frame, so Init must not run before
    // then.
    pc->m_GadgetInPlayer->ShowGadgetEXHook(true);
    ChangeGrappleStyle();
}

void Gadget_ExtraGripHook::Dispose() {
    GadgetBase::Dispose();
    // Restoring reads m_grapple, so the reference may be cleared only afterwards.
    RestoreGrappleStyle();
    m_grapple = nullptr;
}

void Gadget_ExtraGripHook::ChangeGrappleStyle() {
    m_grapple->m_GrappleHookEnd->SetHookMesh(m_hookMeshTravelling, m_hookMeshConnected);
    const Ref<LineRenderer> line = m_grapple->GetComponent<LineRenderer>();
    // The meshes are already changed at this point, but without a line the hook keeps its size.
    // RestoreGrappleStyle stops at the same test, so the two stay matched.
    if (!line) return;

    // These must be read before the setters below, or the restore would bring back the gadget's
    // own pink.
    m_OriginalLineColourStart = line->StartColor();
    m_OriginalLineColourEnd = line->EndColor();
    m_OriginalLineWidth = line->WidthMultiplier();
    line->SetWidthMultiplier(kLineWidth);
    line->SetColors(kLineColor, kLineColor);
    m_grapple->m_GrappleHookEnd->HookScaleSet(kHookScale);
}

void Gadget_ExtraGripHook::RestoreGrappleStyle() const {
    const Ref<LineRenderer> line = m_grapple ? m_grapple->GetComponent<LineRenderer>() : nullptr;
    if (!line) return;

    line->SetWidthMultiplier(m_OriginalLineWidth);
    line->SetColors(m_OriginalLineColourStart, m_OriginalLineColourEnd);
    // The hook's earlier size is not saved; it goes back to 1 whatever it was.
    if (m_grapple->m_GrappleHookEnd) m_grapple->m_GrappleHookEnd->HookScaleSet(1);
}

void Gadget_ExtraGripHook::SetHookSound(float delay) {
    // Dispose cancels waiting calls, so a sound still due when the gadget goes is not played.
    CallAfter(delay, [this] { SetSound(); });
}

void Gadget_ExtraGripHook::SetSound() const {
    SoundManager::Instance().PlayOneShotSound(SFXLib::FX::Gadgets_ExtraGripHookActivate, m_player->GetNode());
}

}  // namespace torvane
