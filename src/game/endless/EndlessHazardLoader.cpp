/*
 * Collects the hazards of each group below its node and hides them, then wakes them over several
 * frames once it starts, to spread the cost.
 */
#include "game/endless/EndlessHazardLoader.h"

namespace torvane {

REGISTER_COMPONENT(EndlessHazardLoader);

void EndlessHazardLoader::OnCreate() {
    for (const Ref<Node>& group : GetNode().Children()) {
        if (group->ChildCount() == 0) continue;
        std::vector<Ref<Node>>& hazards = m_childList.emplace_back(group->Children());
        // Must come before the hiding: a hazard already inactive is dropped here and stays hidden,
        // while after the hiding every hazard would be dropped.
        std::erase_if(hazards, [](const Ref<Node>& hazard) { return !hazard->IsActiveSelf(); });
        HideAllChildNodes(*group);
    }
}

Sequence EndlessHazardLoader::OnHazardLoading() const {
    for (const std::vector<Ref<Node>>& hazards : m_childList) co_await WakeupChildrenByList(hazards);
}

Sequence EndlessHazardLoader::WakeupChildrenByList(std::vector<Ref<Node>> objects) const {
    for (int numWoken = 0; const Ref<Node>& object : objects) {
        if (object) object->SetActive(true);
        // With m_batchCount at 10 a frame ends after the 11th and the 22nd, so 25 hazards are
        // woken as 11, 11 and 3.
        if (FillsBatch(++numWoken)) co_await NextFrame();
    }
    co_await NextFrame();
}

// Asks for the child count anew at each step, since children may come or go during the waits. A
// null parent ends it at once.
Sequence EndlessHazardLoader::WakeUpChildrenNode(Ref<Node> parent) const {
    for (int numWoken = 0; parent && numWoken < parent->ChildCount();) {
        SetChildActive(*parent, numWoken, true);
        if (!FillsBatch(++numWoken)) continue;
        Log::Info("<color=cyan>==> Waken break[{0}] {1}/{2}</color>", parent->Name(), numWoken, parent->ChildCount());
        co_await NextFrame();
    }
}

void EndlessHazardLoader::HideAllChildNodes(Node& parent) {
    for (int index = 0; index < parent.ChildCount(); ++index) SetChildActive(parent, index, false);
}

}  // namespace torvane
