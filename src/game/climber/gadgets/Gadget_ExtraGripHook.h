#pragma once

#include "game/climber/gadgets/GadgetBase.h"

namespace torvane {

class GrappleScript;
class Mesh;

/// Makes the extra grip hook seen and heard. That it never slips is the climber's own rule.
class Gadget_ExtraGripHook final : public SingleGadget<Gadget_ExtraGripHook> {
public:
    static void Describe(Type<Gadget_ExtraGripHook>& type);
    static bool IsActived() { return bool(Instance()); }
    static void TriggerHookSound(float delay) {
        if (Instance()) Instance()->SetHookSound(delay);
    }

    void Init(Ref<PlayerController> pc) override;

private:
    void Dispose() override;

    void ChangeGrappleStyle();
    /// All but the hook's meshes.
    void RestoreGrappleStyle() const;
    void SetHookSound(float delay);
    void SetSound() const;

    Color m_OriginalLineColourStart;
    Color m_OriginalLineColourEnd;
    float m_OriginalLineWidth = 1;
    std::shared_ptr<const Mesh> m_hookMeshTravelling;
    std::shared_ptr<const Mesh> m_hookMeshConnected;
    Ref<GrappleScript> m_grapple;
};

}  // namespace torvane
