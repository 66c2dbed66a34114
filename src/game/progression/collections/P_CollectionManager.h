#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Keeps count of the survivors who have been rescued, and of the groups that they complete.
// TODO: only the interface so far.
class P_CollectionManager final : public Component {
public:
    static Ref<P_CollectionManager> Instance() { return {}; }

    std::vector<std::string> m_lastLevelCompleteGroups;
};

}  // namespace torvane
