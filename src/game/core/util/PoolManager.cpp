/*
 * Lends copies of template components and takes them back. A copy sits in its pool's list while
 * idle and in refList while lent: Take moves it out, building one if none is idle, and Return and
 * Clear bring it back through Shelve, which hides it under the manager's own node. The single
 * manager outlives changes of scene and clears its pools on the two menu events. Since a copy can
 * be destroyed while it is listed, its reference may be empty, and Fill and Clear drop such
 * entries before they count.
 */
#include "game/core/util/PoolManager.h"

#include "engine/particles/ParticleSystem.h"
#include "game/core/GlobalEvents.h"

namespace torvane {
namespace {

bool IsGone(const Ref<Component>& copy) {
    return !copy;
}

void ForgetDestroyed(PoolManager::PoolInfo& info) {
    std::erase_if(info.pool, IsGone);
    std::erase_if(info.refList, IsGone);
    // The count covers both lists: with 5 idle and 2 lent, one of them destroyed, it becomes 6.
    info.create = static_cast<int>(info.pool.size() + info.refList.size());
}

Ref<Component> TakeIdle(PoolManager::PoolInfo& info) {
    while (!info.pool.empty()) {
        const Ref<Component> copy = info.pool.front();
        info.pool.pop_front();
        if (copy) return copy;
        --info.create;
    }
    return nullptr;
}

Ref<Component> MakeCopy(PoolManager::PoolInfo& info) {
    const Ref<Node> node = Instantiate(info.templateObject->GetNode());
    // The maximum is no ceiling on lending. If 5 copies exist with a max of 5 and a sixth is
    // needed, both become 6.
    info.max = std::max(info.max, ++info.create);
    for (Component& component : node->EachComponent()) {
        if (&component.GetType() == &info.templateObject->GetType()) return component;
    }
    return nullptr;
}

}  // namespace

REGISTER_COMPONENT(PoolManager);

PoolManager& PoolManager::Instance() {
    // Adding the component has to run OnCreate, which sets the instance that is dereferenced next.
    if (!instance) Node::Create("PoolManager")->AddComponent<PoolManager>();
    return *instance;
}

void PoolManager::OnCreate() {
    // A second manager removes itself before it subscribes, so the first keeps its pools.
    if (instance) return Destroy(GetNode());

    instance = this;
    GetNode().KeepAcrossScenes();
    GlobalEvents::OnAboutToReturnToMenu.Subscribe(this, &PoolManager::ClearPool);
    GlobalEvents::OnLeavingMainMenu.Subscribe(this, &PoolManager::ClearPool);
}

PoolManager::PoolInfo& PoolManager::PoolOf(Component& templateObject) {
    // Pools are told apart by the template itself, not by its name, so two templates of the same
    // name don't share copies.
    for (PoolInfo& info : m_pools) {
        if (info.templateObject == &templateObject) return info;
    }
    return m_pools.emplace_back(PoolInfo{.id = templateObject.GetNode().Name(), .templateObject = templateObject});
}

PoolManager::PoolInfo* PoolManager::PoolHolding(const Component& copy) {
    const auto isCopy = [&](const Ref<Component>& held) { return held == &copy; };
    for (PoolInfo& info : m_pools) {
        if (std::ranges::any_of(info.refList, isCopy) || std::ranges::any_of(info.pool, isCopy)) return &info;
    }
    return nullptr;
}

// Lent copies count towards maxSize: with 2 lent and 1 idle, a maxSize of 5 builds 2 more. A
// smaller maxSize destroys nothing.
void PoolManager::Fill(Component& templateObject, int maxSize, int baseSize) {
    PoolInfo& info = PoolOf(templateObject);
    info.max = maxSize;
    info.baseSize = baseSize;
    ForgetDestroyed(info);
    while (info.create < maxSize) Shelve(info, *MakeCopy(info));
    info.inited = true;
}

Ref<Component> PoolManager::Take(PoolInfo& info, Ref<Node> parent) {
    Ref<Component> copy = TakeIdle(info);
    if (!copy) copy = MakeCopy(info);
    info.refList.push_back(copy);

    Node& node = copy->GetNode();
    // A reused copy still has the pose of its last loan, so that is reset, and it is activated
    // only once it is in place.
    node.SetParent(parent, Keep::LocalPose);
    node.SetLocalPosition(Vec3(0));
    node.SetLocalRotation(kNoRotation);
    node.SetLocalScale(Vec3(1));
    node.SetActive(true);
    return copy;
}

bool PoolManager::Return(Component* templateObject, Component& copy) {
    // Without a template, the pool is searched for, and an unknown copy gives false. With one,
    // nothing is searched, so the copy must have been made from that template.
    PoolInfo* info = templateObject ? &PoolOf(*templateObject) : PoolHolding(copy);
    if (!info) return false;
    std::erase(info->refList, &copy);
    Shelve(*info, copy);
    return true;
}

void PoolManager::Shelve(PoolInfo& info, Component& copy) {
    // A borrower may give back a copy that a clearing has already taken. Listed twice, it would be lent twice.
    if (std::ranges::count(info.pool, Ref<Component>(copy)) > 0) return;

    if (auto* particles = dynamic_cast<ParticleSystem*>(&copy)) {
        // Otherwise particles left from this loan could show up in the next.
        particles->Stop();
        particles->Clear();
    }
    info.pool.emplace_back(copy);
    Node& node = copy.GetNode();
    node.SetParent(GetNode(), Keep::LocalPose);
    node.SetName(info.id);
    node.SetActive(false);
}

void PoolManager::ClearPool() {
    try {
        // By index, because a copy that is put away may open another pool.
        for (size_t i = 0; i < m_pools.size(); ++i) Clear(m_pools[i]);
    } catch (const std::exception& error) {
        Log::Warning("ClearPool error {}", error.what());
    }
}

void PoolManager::Clear(PoolInfo& info) {
    // The list is emptied before the loop, so a hook that runs as a copy is put away can't change
    // the list being walked.
    for (const Ref<Component>& copy : std::exchange(info.refList, {})) {
        if (copy) Shelve(info, *copy);
    }
    ForgetDestroyed(info);
    // With 8 idle copies and a base size of 3, five are destroyed. ForgetDestroyed must have run
    // first, as each copy removed here is dereferenced. A negative base size counts as 0.
    for (; std::ssize(info.pool) > std::max(info.baseSize, 0); --info.create) {
        Destroy(info.pool.back()->GetNode());
        info.pool.pop_back();
    }
    info.inited = !info.pool.empty();
}

}  // namespace torvane
