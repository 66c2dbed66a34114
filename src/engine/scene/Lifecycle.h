#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// The engine's bookkeeping of which hooks each component is owed, from its creation to its destruction.
///
/// Hooks may do anything to the tree, so no step here assumes that the previous one left things as it found them:
/// each compares a component's state with what it should be now, and runs only the hook that closes the gap.
class Lifecycle {
public:
    enum class FrameHook { PhysicsStep, Update, LateUpdate };

    static void Introduce(Component& component, Node& node, const TypeInfo& type);
    static void Refresh(Component& component);
    /// Brings a node and its descendants into line after its switch or its parent changed.
    static void RefreshActivity(Node& node);

    static void RunStartHooks();
    static void RunFrameHooks(FrameHook hook);
    static bool IsCreated(const Component& component) { return component.m_Life.created; }

    static void DestroyAtFrameEnd(Ref<Object> nodeOrComponent);
    static void Destroy(Node& node);
    static void Destroy(Component& component);
    /// Carries out the frame's destructions and frees their memory. No game code may be running.
    static void FinishDestruction();

private:
    static void SpreadActivity(Node& node, std::vector<Ref<Component>>& affected);
    static void SetListed(Component& component, bool listed);
    static void SayFarewell(Component& component);
};

}  // namespace torvane
