#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Templates.h"

namespace torvane {

/// The order of the engine's own components, so that they are ready by the time a game component wakes beside them.
inline constexpr int kEngineOrder = -100;

/// A piece of behaviour on a node. The engine calls its hooks; components of one order run oldest first.
class Component : public Object {
public:
    static void Describe(Type<Component>&) {}

    Component();
    Component(const Component&) = delete;
    ~Component() override;

    Node& GetNode() const { return *m_Node; }
    const TypeInfo& GetType() const { return *m_Type; }
    std::string DebugName() const override;

    template <class T>
    Ref<T> GetComponent() const {
        return m_Node->GetComponent<T>();
    }

    /// The component's own switch. Switching it off stops its hooks, but not its sequences.
    bool IsEnabled() const { return m_Life.enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and on an active node: true from its enable hook to its disable hook.
    bool IsLive() const { return m_Life.live; }

    // Sequences end when the node is deactivated or the component is destroyed.

    /// Runs it to its first wait. On an inactive node nothing starts.
    SequenceHandle StartSequence(Sequence sequence) { return StartSequence({}, std::move(sequence)); }
    SequenceHandle StartSequence(std::string name, Sequence sequence);
    void StopSequences(std::string_view name);
    void StopAllSequences();

    // Delayed calls count scaled time, go on while the node is inactive, and die with the component.

    void CallAfter(float seconds, std::function<void()> call) { CallAfter({}, seconds, std::move(call)); }
    void CallAfter(std::string name, float seconds, std::function<void()> call);
    void CallRepeatedly(std::string name, float firstDelay, float interval, std::function<void()> call);
    void CancelCalls(std::string_view name);
    void CancelAllCalls();

    // By name, through what Describe declared.

    /// Sets fields as content does; the key "enabled" is the component's own switch.
    void ReadFields(const Value& fields);
    /// False if there is no such field or the value does not suit it.
    bool SetField(std::string_view name, const Value& value);
    Value InspectFields() const;
    /// False if there is no such operation.
    bool CallOperation(std::string_view operation, const Value& argument = {});

    // Hooks

    /// Once, inside the call that first makes the node active, with every authored field already set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, some time after the first enable hook and before any step or update.
    virtual void OnStart() {}
    /// Before each physics step is solved.
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    /// After updates, sequences and animation.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only if the creation hook ran.
    virtual void OnDestroy() {}

    /// These two reach every created component on an active node.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    /// The node's world pose went out of date. It is not called again until that pose has been read, and it must do
    /// no more than take a note.
    virtual void OnMoved() {}
    /// The node or one of its ancestors has a new parent.
    virtual void OnReparented() {}
    /// The node has a new place among its siblings.
    virtual void OnReordered() {}
    virtual void OnLayerChanged() {}

private:
    friend class Lifecycle;

    struct Life {
        uint64_t serial = 0;
        bool enabled = true;
        bool created = false;
        bool live = false;
        bool started = false;
        bool dying = false;
    };

    struct NamedSequence {
        std::string name;
        SequenceHandle handle;
    };

    Node* m_Node = nullptr;
    const TypeInfo* m_Type = nullptr;
    Life m_Life;
    std::vector<NamedSequence> m_StartedSequences;
};

namespace detail {

/// Gives each class or interface that components are looked for as a number of its own, from 0 up.
size_t NumberSoughtClass();

template <class T>
size_t SoughtClassNumber() {
    static const size_t number = NumberSoughtClass();
    return number;
}

}  // namespace detail

// Whether a whole component is a T depends on its class alone, so its class keeps the answer, and a search passes
// over the many components that are not one without casting each.
template <class T>
T* Node::SeenAs(Component& component) {
    const TypeInfo& type = component.GetType();
    // While it is being made or torn down, a component is only the part of its class that is then running.
    if (&typeid(component) != type.cppType) return dynamic_cast<T*>(&component);

    const size_t sought = detail::SoughtClassNumber<T>();
    if (sought >= type.seenAs.size()) type.seenAs.resize(sought + 1, 0);
    int8_t& isOne = type.seenAs[sought];
    if (isOne == 0) isOne = dynamic_cast<T*>(&component) ? 1 : -1;
    return isOne > 0 ? dynamic_cast<T*>(&component) : nullptr;
}

}  // namespace torvane
