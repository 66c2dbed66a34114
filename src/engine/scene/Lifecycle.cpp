/*
 * Takes components through creation, enabling, start, per-frame hooks and destruction, using the
 * flags in m_Life to tell what has already been done. A change of a node's activity first spreads
 * down the tree and then reaches Refresh for each affected component, which lists it for its frame
 * hooks or queues it for RunStartHooks. Destruction goes the same way: a dying component is
 * refreshed into its disabled state, told OnDestroy, expired, and kept in remains until
 * FinishDestruction frees it.
 */
#include "engine/scene/Lifecycle.h"

#include <map>

namespace torvane {
namespace {

/// The live, started components that override one per-frame hook, in running order.
struct HookList {
    const char* name;
    void (Component::*hook)();
    bool HookSet::* overridden;
    // Keyed by the type's order and then the serial, so equal orders run oldest first: (0, 7)
    // comes before (0, 9), and both before (10, 3).
    std::map<std::pair<int, uint64_t>, Ref<Component>> members;
    /// The members in running order, listed again only once one has come or gone since.
    std::vector<Ref<Component>> ordered;
    bool changed = false;
};

// Indexed by FrameHook, so the entries must stay in the order of that enum.
std::array<HookList, 3> hookLists{{
    {"OnPhysicsStep", &Component::OnPhysicsStep, &HookSet::physicsStep},
    {"OnUpdate", &Component::OnUpdate, &HookSet::update},
    {"OnLateUpdate", &Component::OnLateUpdate, &HookSet::lateUpdate},
}};

uint64_t lastSerial = 0;
// May hold a component twice, if it was disabled and enabled again before its start; the started
// flag lets only the first entry through.
std::vector<Ref<Component>> awaitingStart;
std::vector<Ref<Object>> doomed;
/// Destroyed, but kept in memory until no code can still be running inside them.
std::vector<std::unique_ptr<Object>> remains;

void RunHook(Component& component, const char* name, void (Component::*hook)()) {
    RunGuarded(component, name, [&] { (component.*hook)(); });
}

// Empty references must go first, as the sort looks into each component. The sort is stable, so
// components of equal order keep the order in which they were collected.
void SortByOrder(std::vector<Ref<Component>>& components) {
    std::erase(components, nullptr);
    std::ranges::stable_sort(components, {},
                             [](const Ref<Component>& component) { return component->GetType().order; });
}

}  // namespace

void Lifecycle::Introduce(Component& component, Node& node, const TypeInfo& type) {
    component.m_Node = &node;
    component.m_Type = &type;
    component.m_Life.serial = ++lastSerial;
    // A type without a start hook counts as started from the beginning, so Refresh lists it at
    // once instead of queueing it.
    component.m_Life.started = !type.hooks.start;
}

void Lifecycle::Refresh(Component& component) {
    Component::Life& life = component.m_Life;
    // Asked again after OnCreate, which may itself have switched the node off or begun the
    // component's destruction.
    const auto isPresent = [&] { return component.m_Node->m_Active && !life.dying; };

    if (isPresent() && !std::exchange(life.created, true)) RunHook(component, "OnCreate", &Component::OnCreate);

    const bool live = isPresent() && life.enabled;
    // The flag changes before any hook runs, so a Refresh called from inside OnEnable or OnDisable
    // compares against the new state and does not repeat the hook.
    if (std::exchange(life.live, live) == live) return;
    if (life.started) {
        SetListed(component, live);
    } else if (live) {
        awaitingStart.emplace_back(component);
    }
    live ? RunHook(component, "OnEnable", &Component::OnEnable)
         : RunHook(component, "OnDisable", &Component::OnDisable);
}

// Works in two passes: the whole subtree gets its new activity before the first hook runs, so no
// hook sees a half-switched tree, and the hooks then follow the types' order rather than the
// tree's.
void Lifecycle::RefreshActivity(Node& node) {
    std::vector<Ref<Component>> affected;
    SpreadActivity(node, affected);
    SortByOrder(affected);
    for (const Ref<Component>& component : affected) {
        if (component) Refresh(*component);
    }
}

void Lifecycle::SpreadActivity(Node& node, std::vector<Ref<Component>>& affected) {
    const bool active = node.m_ActiveSelf && !node.m_Dying && (!node.m_Holder || node.m_Holder->m_Active);
    // An unchanged node ends the descent, since its descendants depend on it only through this
    // flag.
    if (std::exchange(node.m_Active, active) == active) return;

    for (Component& component : node.EachComponent()) {
        if (!active) component.StopAllSequences();
        affected.emplace_back(component);
    }
    for (Node& child : node.EachChild()) SpreadActivity(child, affected);
}

void Lifecycle::SetListed(Component& component, bool listed) {
    const std::pair key(component.m_Type->order, component.m_Life.serial);
    for (HookList& list : hookLists) {
        if (!(component.m_Type->hooks.*list.overridden)) continue;
        if (listed) {
            list.members.emplace(key, component);
        } else {
            list.members.erase(key);
        }
        list.changed = true;
    }
}

void Lifecycle::RunStartHooks() {
    // OnStart may bring in further components, so this repeats until none is waiting, and those
    // start in the same call.
    while (!awaitingStart.empty()) {
        std::vector<Ref<Component>> due = std::exchange(awaitingStart, {});
        SortByOrder(due);
        for (const Ref<Component>& component : due) {
            // Started is set only once the component is known to be live. One that was switched
            // off while waiting stays unstarted, and Refresh queues it again when it comes back.
            if (!component || !component->IsLive() || std::exchange(component->m_Life.started, true)) continue;
            // Listed before OnStart runs, so that if the hook disables the component, Refresh
            // finds it started and takes it off the lists again.
            SetListed(*component, true);
            RunHook(*component, "OnStart", &Component::OnStart);
        }
    }
}

void Lifecycle::RunFrameHooks(FrameHook hook) {
    HookList& list = hookLists[static_cast<size_t>(hook)];
    if (std::exchange(list.changed, false)) {
        list.ordered.clear();
        for (const auto& [key, component] : list.members) list.ordered.push_back(component);
    }
    // A hook may bring others or end them.
    static std::vector<Ref<Component>> snapshot;
    snapshot = list.ordered;

    for (const Ref<Component>& component : snapshot) {
        if (component && component->IsLive()) RunHook(*component, list.name, list.hook);
    }
}

void Lifecycle::DestroyAtFrameEnd(Ref<Object> nodeOrComponent) {
    doomed.push_back(nodeOrComponent);
}

void Lifecycle::SayFarewell(Component& component) {
    // Setting dying first makes Refresh treat the component as absent, so it runs OnDisable if the
    // component was live and can no longer run OnCreate. One that was never created gets no
    // OnDestroy either.
    if (std::exchange(component.m_Life.dying, true)) return;
    component.StopAllSequences();
    Refresh(component);
    if (component.m_Life.created) RunHook(component, "OnDestroy", &Component::OnDestroy);
}

void Lifecycle::Destroy(Component& component) {
    if (component.m_Life.dying) return;
    SayFarewell(component);
    component.Expire();

    auto& owned = component.m_Node->m_Components;
    // Looked up only now, because the farewell hooks may have added or removed other components of
    // the node.
    const auto place = std::ranges::find(owned, &component, &std::unique_ptr<Component>::get);
    remains.push_back(std::move(*place));
    owned.erase(place);
    component.m_Node->NoteComponentsChanged();
}

void Lifecycle::Destroy(Node& node) {
    if (node.m_Dying) return;
    const auto forEachNode = [&](auto work) {
        node.Visit(Search::IncludeInactive, [&](Node& inside) {
            work(inside);
            return false;
        });
    };

    // All of the tree is disabled before any of it is destroyed, and all of it can be reached until the last hook is
    // over.
    forEachNode([](Node& inside) { inside.m_Dying = true; });
    // With every node marked as dying, this switches the whole tree off. The marks also make a
    // hook's attempt to destroy or move a node inside it return without effect.
    RefreshActivity(node);
    for (const Ref<Component>& component : node.GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        if (component) SayFarewell(*component);
    }
    forEachNode([](Node& inside) {
        for (Component& component : inside.EachComponent()) component.Expire();
        inside.Expire();
    });
    // A node without a holder is in no list of children, so there is nothing to detach it from and
    // its owner keeps it.
    if (node.m_Holder) remains.push_back(node.Detach());
}

void Lifecycle::FinishDestruction() {
    // OnDisable and OnDestroy may doom more objects. Each round takes the current list away and
    // leaves an empty one to fill, until a round adds nothing.
    while (!doomed.empty()) {
        for (const Ref<Object>& object : std::exchange(doomed, {})) {
            // An object is either a node or a component, so at least one of these two gets an
            // empty reference and does nothing.
            DestroyNow(object.As<Node>());
            DestroyNow(object.As<Component>());
        }
    }
    remains.clear();
}

}  // namespace torvane
