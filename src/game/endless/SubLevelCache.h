#pragma once

#include <map>
#include <set>

#include "engine/scene/Node.h"
#include "engine/scene/Sequence.h"

namespace torvane {

/// The sub-levels that are in memory. Each hangs from a holder named after its scene, which is either on the mountain
/// or asleep until it is wanted again.
class SubLevelCache {
public:
    /// Finds or makes the two nodes that the holders hang from.
    void Open(int maxFramesToWaitForScene);

    /// Loads the sub-level unless it is here already. If that fails, it has no holder afterwards.
    Sequence GetCacheScene(std::string sceneName, bool instantLoad);
    Ref<Node> Holder(const std::string& sceneName) const;
    void Place(Node& holder) const { holder.SetParent(m_TransSubLevelContainer, Keep::LocalPose); }
    /// Takes it off the mountain, and out of memory unless it is one of those to keep.
    void Release(const std::string& sceneName);
    void Drop(const std::string& sceneName);
    void KeepWhenReleased(std::span<const std::string> sceneNames);

private:
    Sequence CR_Load(std::string sceneName, bool instantLoad);
    Sequence CR_TakeRoots(Ref<Scene> scene, bool instantLoad);

    std::map<std::string, Ref<Node>> m_SubLevelCache;
    std::set<std::string> m_Loading;
    std::set<std::string> m_CachableLevelList;
    Ref<Node> m_TransSubLevelContainer;
    Ref<Node> m_TransPoolContainer;  // inactive
    int m_MaxFramesToWait = 0;
};

}  // namespace torvane
