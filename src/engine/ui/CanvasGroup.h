#pragma once

#include "engine/ui/Widget.h"

namespace torvane {

/// Fades everything on and below its node, and decides whether it takes the pointer. Fading out alone does not stop it
/// from taking presses.
class CanvasGroup final : public Widget {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = Clamp01(alpha); }
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }

    /// Whether no group on or above the node switches its controls off.
    static bool AllowsInteraction(const Node& node);

    void Affect(Placement& placement) const override;

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParents = false;
};

}  // namespace torvane
