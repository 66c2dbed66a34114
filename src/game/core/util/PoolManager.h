#pragma once

#include <deque>

#include "engine/scene/Component.h"

namespace torvane {

/// Keeps copies of templates for reuse, so that effects and spawns are not built in the middle of a climb.
class PoolManager final : public Component {
public:
    static constexpr int kDefaultPoolSize = 5;

    /// The copies of one template.
    struct PoolInfo {
        std::string id;
        Ref<Component> templateObject;
        std::deque<Ref<Component>> pool;      // idle
        std::vector<Ref<Component>> refList;  // handed out
        int baseSize = 0;                     // how many survive a clearing
        int max = kDefaultPoolSize;
        int create = 0;
        bool inited = false;
    };

    /// Created on first use.
    static PoolManager& Instance();

    /// Builds copies ahead of time, until there are maxSize.
    template <class T>
    static Ref<T> InitPool(const Ref<T>& templateObject, int maxSize, int baseSize) {
        Instance().Fill(*templateObject, maxSize, baseSize);
        return templateObject;
    }

    /// An active copy at the parent's origin.
    template <class T>
    static Ref<T> GetPoolObject(const Ref<T>& templateObject, Ref<Node> parent) {
        PoolManager& manager = Instance();
        return manager.Take(manager.PoolOf(*templateObject), parent).template As<T>();
    }

    /// Takes the copy back and empties the caller's reference. The template may be left empty.
    template <class T>
    static void RepoolObject(const std::type_identity_t<Ref<T>>& templateObject, Ref<T>& instance) {
        if (instance && Instance().Return(templateObject.Get(), *instance)) instance = nullptr;
    }

    /// Takes every copy back and trims each pool to its base size.
    void ClearPool();
    const std::deque<PoolInfo>& Pools() const { return m_pools; }

    void OnCreate() override;

private:
    PoolInfo& PoolOf(Component& templateObject);
    PoolInfo* PoolHolding(const Component& copy);
    void Fill(Component& templateObject, int maxSize, int baseSize);
    Ref<Component> Take(PoolInfo& info, Ref<Node> parent);
    bool Return(Component* templateObject, Component& copy);
    void Shelve(PoolInfo& info, Component& copy);
    void Clear(PoolInfo& info);

    static inline Ref<PoolManager> instance;
    // A copy's hooks may open another pool while one is in use, which must not move it.
    std::deque<PoolInfo> m_pools;
};

}  // namespace torvane
