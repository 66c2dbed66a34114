#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Hides the hazards grouped below it as it is created, then wakes them a batch a frame.
class EndlessHazardLoader final : public Component {
public:
    Sequence WakeUpChildrenNode(Ref<Node> parent) const;
    static void HideAllChildNodes(Node& parent);
    static void SetChildActive(Node& parent, int index, bool active) { parent.Child(index)->SetActive(active); }

private:
    void OnCreate() override;
    void OnStart() override { StartSequence(OnHazardLoading()); }

    Sequence OnHazardLoading() const;
    Sequence WakeupChildrenByList(std::vector<Ref<Node>> objects) const;
    bool FillsBatch(int numWoken) const { return numWoken % (m_batchCount + 1) == 0; }

    std::vector<std::vector<Ref<Node>>> m_childList;  // one list for each group
    int m_batchCount = 10;                            // a frame ends with the first that is too many
};

}  // namespace torvane
