/*
 * Keeps a fixed set of fragments and lends them out in turn. The first call to Instance builds the
 * factory from its template, and Init fills the pool under an inactive node. Get takes from the
 * front of the pool, and Recycle returns to the back.
 */
#include "game/world/hazards/shattering/ShatterableFregmentFactory.h"

#include "engine/base/Random.h"
#include "game/core/level/LevelManager.h"
#include "game/world/hazards/shattering/ShatterableFregment.h"

namespace torvane {

constexpr Vec3 kOutOfSight{-10000};

REGISTER_COMPONENT(ShatterableFregmentFactory);

void ShatterableFregmentFactory::Describe(Type<ShatterableFregmentFactory>& type) {
    type.Field("m_shatterableFregmentPrefab", &ShatterableFregmentFactory::m_shatterableFregmentPrefab);
    type.Required("m_cacheNode", &ShatterableFregmentFactory::m_cacheNode);
    type.State("m_buildIndex", &ShatterableFregmentFactory::m_buildIndex);
}

Ref<ShatterableFregmentFactory> ShatterableFregmentFactory::Instance() {
    if (!s_Instance)
        Instantiate(LoadTemplate<ShatterableFregmentFactory>("ShatterableFregmentFactory"), kOutOfSight, kNoRotation)
            ->Init();
    return s_Instance;
}

void ShatterableFregmentFactory::Init() {
    s_Instance = this;
    if (const Ref<LevelManager> level = LevelManager::instance) {
        m_childCount = level->m_ShatterableFragmentChildCount;
        m_recycleTimeMin = level->m_ShatterableFragmentRecycleTimeMin;
        m_recycleTimeMax = level->m_ShatterableFragmentRecycleTimeMax;
    }
    // Switched off before the pool is filled, so that new fragments do not wake under it.
    m_cacheNode->SetActive(false);
    while (m_shatterableFregmentPrefab && std::ssize(m_refList) < m_childCount)
        m_pool.push_back(m_refList.emplace_back(Instantiate(m_shatterableFregmentPrefab, m_cacheNode)));
}

Ref<ShatterableFregment> ShatterableFregmentFactory::Get() {
    return Instance()->GetShatterableFregment();
}

Ref<ShatterableFregment> ShatterableFregmentFactory::GetShatterableFregment() {
    if (m_refList.empty()) return nullptr;
    // The lowest index was handed out first. With fragments 5 to 34 all in flight, number 5 is
    // recycled, which puts it into the empty pool, and goes out again as 35.
    if (m_pool.empty()) std::ranges::min(m_refList, {}, &ShatterableFregment::Index)->OnRecycled();

    const Ref<ShatterableFregment> fragment = m_pool.front();
    m_pool.pop_front();
    // Must come before the parent is cleared: leaving the inactive node wakes the fragment, and
    // its OnEnable reads this time.
    fragment->Init(*this, Random().Range(m_recycleTimeMin, m_recycleTimeMax));
    fragment->SetIndex(m_buildIndex++);
    fragment->SetParent(nullptr);
    return fragment;
}

void ShatterableFregmentFactory::Recycle(ShatterableFregment& fragment) {
    fragment.SetParent(m_cacheNode);
    Node& node = fragment.GetNode();
    node.SetLocalPosition(Vec3(0));
    node.SetLocalRotation(kNoRotation);
    // A used fragment leaves the pool at scale zero, so whoever takes it must set its scale, as
    // Shatterable does.
    node.SetLocalScale(Vec3(0));
    m_pool.emplace_back(fragment);
}

}  // namespace torvane
