#pragma once

#include <deque>

#include "engine/scene/Component.h"

namespace torvane {

class ShatterableFregment;

/// The level's stock of fragments. When it runs out, it takes back the one that has been in flight longest.
class ShatterableFregmentFactory final : public Component {
public:
    static void Describe(Type<ShatterableFregmentFactory>& type);

    /// Made on first use, and gone with the scene.
    static Ref<ShatterableFregmentFactory> Instance();
    /// An active fragment, or nothing if the pool has none at all.
    static Ref<ShatterableFregment> Get();
    /// The index of the next fragment to be handed out.
    static int BuildIndex() { return Instance()->m_buildIndex; }
    static void SetBuildIndex(int index) { Instance()->m_buildIndex = index; }

    void Recycle(ShatterableFregment& fragment);

private:
    void Init();
    Ref<ShatterableFregment> GetShatterableFregment();

    static inline Ref<ShatterableFregmentFactory> s_Instance;

    Ref<ShatterableFregment> m_shatterableFregmentPrefab;
    Ref<Node> m_cacheNode;  // inactive, and the parent of the free fragments
    std::deque<Ref<ShatterableFregment>> m_pool;
    std::vector<Ref<ShatterableFregment>> m_refList;  // free or not
    int m_buildIndex = 0;
    // A level sets these.
    int m_childCount = 30;
    float m_recycleTimeMin = 2;  // seconds
    float m_recycleTimeMax = 2;
};

}  // namespace torvane
