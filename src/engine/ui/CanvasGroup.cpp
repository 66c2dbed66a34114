/*
 * Folds a group's fade and pointer blocking into the placement handed down the tree, and
 * separately walks up the tree to tell whether controls may be used.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/Placement.h"

namespace torvane {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Extends<Widget>();
    type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    type.Field("interactable", &CanvasGroup::m_Interactable);
    type.Field("blocksRaycasts", &CanvasGroup::m_BlocksRaycasts);
    type.Field("ignoreParents", &CanvasGroup::m_IgnoreParents);
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
    for (const Node* at = &node; at; at = at->Holder()) {
        const Ref<CanvasGroup> group = at->GetComponent<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        // The nearest enabled group that is switched off or ignores its parents settles it; other
        // groups pass the question upward.
        if (!group->m_Interactable || group->m_IgnoreParents) return group->m_Interactable;
    }
    return true;
}

void CanvasGroup::Affect(Placement& placement) const {
    // Fades multiply: 0.5 inside 0.5 shows at 0.25, or at 0.5 if this group ignores its parents.
    placement.alpha = m_Alpha * (m_IgnoreParents ? 1 : placement.alpha);
    placement.blocksRaycasts = m_BlocksRaycasts && (m_IgnoreParents || placement.blocksRaycasts);
}

}  // namespace torvane
