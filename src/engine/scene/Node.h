#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Type.h"

namespace torvane {

class Scene;

/// Which pose a node keeps when it changes parent.
enum class Keep { WorldPose, LocalPose };
enum class Space { Local, World };
enum class Search { ActiveOnly, IncludeInactive };

/// Walks a list of owned objects as plain references.
template <class T>
class OwnedRange {
public:
    using List = std::vector<std::unique_ptr<T>>;

    struct Iterator {
        T& operator*() const { return **at; }
        void operator++() { ++at; }
        bool operator==(const Iterator&) const = default;

        List::const_iterator at;
    };

    explicit OwnedRange(const List& list) : m_List(list) {}
    Iterator begin() const { return {m_List.begin()}; }
    Iterator end() const { return {m_List.end()}; }

private:
    const List& m_List;
};

/// A named place in a scene, with a pose, children and the components that give it behaviour.
class Node final : public Object {
public:
    /// An empty, active node. Without a parent it becomes a root of the current scene.
    static Ref<Node> Create(std::string name, Ref<Node> parent = {});
    ~Node() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name);
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);
    /// "Root/Child/This"
    std::string Path() const;
    /// Whether Path() ends so, from a "/" or from its start. An ending that starts with "/" must be the whole path.
    bool PathEndsWith(std::string_view ending) const;
    std::string DebugName() const override { return Path(); }

    // Activity

    /// The node's own switch.
    bool IsActiveSelf() const { return m_ActiveSelf; }
    /// Whether it and all its ancestors are switched on.
    bool IsActive() const { return m_Active; }
    /// Runs the creation, enable and disable hooks that follow, for descendants too, before it returns.
    void SetActive(bool active);

    // The tree

    /// Empty for a root.
    Ref<Node> Parent() const { return m_Holder && m_Holder->m_Holder ? m_Holder : nullptr; }
    Ref<Node> Root();
    /// With no parent the node becomes a root of the scene it is in.
    void SetParent(Ref<Node> parent, Keep keep = Keep::WorldPose);
    /// Makes the node a root of another scene.
    void MoveToScene(Scene& scene);
    /// Makes the node a root that no scene load destroys.
    void KeepAcrossScenes();
    Scene& GetScene() const;
    bool IsTemplate() const;
    /// True for the node itself too.
    bool IsInside(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    /// Empty when out of range.
    Ref<Node> Child(int index) const;
    /// A copy of the list, so the tree may change while it is walked.
    std::vector<Ref<Node>> Children() const;
    /// Without the copy, for walks that change nothing.
    OwnedRange<Node> EachChild() const { return OwnedRange(m_Children); }
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// Follows a path of names, "." and "..". These two find inactive nodes as well.
    Ref<Node> FindChild(std::string_view path);
    Ref<Node> FindDescendant(std::string_view name) const;

    /// Visits this node and its descendants, parents first, until the visitor returns true.
    /// An ActiveOnly search passes over the descendants that are switched off.
    bool Visit(Search search, const std::function<bool(Node&)>& visitor);

    // Pose

    const Vec3& LocalPosition() const { return m_LocalPosition; }
    const Quat& LocalRotation() const { return m_LocalRotation; }
    const Vec3& LocalScale() const { return m_LocalScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(m_LocalRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Euler(degrees)); }

    Vec3 Position() const { return World().matrix[3]; }
    Vec2 Position2D() const { return World().matrix[3]; }
    Quat Rotation() const { return World().rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales from the root down; negative along a mirrored axis.
    Vec3 WorldScale() const { return World().scale; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(Euler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    void Translate(const Vec3& offset, Space space);
    void Rotate(const Quat& turn, Space space);
    void LookAt(const Vec3& target, const Vec3& up = kUp);

    const Mat4& LocalToWorld() const { return World().matrix; }
    Vec3 PointToWorld(const Vec3& local) const { return LocalToWorld() * Vec4(local, 1); }
    Vec3 PointToLocal(const Vec3& world) const;
    /// Differs from its last reading whenever the world pose may have changed.
    uint32_t PoseVersion() const { return World().version; }
    /// Grows whenever any node is moved, turned, scaled or given another parent.
    static uint64_t MovesSoFar() { return s_Moves; }
    /// Grows whenever what a search of the scenes finds may have changed: a node or a component comes or goes, a node
    /// takes another place among the nodes, is switched on or off or renamed, or a scene comes or goes.
    static uint64_t ReshapesSoFar() { return s_Reshapes; }
    /// For the engine, where it changes the scenes' shape outside a node.
    static void NoteReshaped() { ++s_Reshapes; }

    // Components

    /// On an active node, the creation hook has run when this returns.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T&>(Wake(Attach(std::make_unique<T>(), TypeOf<T>())));
    }
    /// The same, with fields set as content would set them.
    template <class T>
    Ref<T> AddComponent(const Value& fields) {
        return static_cast<T&>(AddComponent(TypeOf<T>(), fields));
    }
    Component& AddComponent(const TypeInfo& type, const Value& fields = Value::Map{});

    OwnedRange<Component> EachComponent() const { return OwnedRange(m_Components); }

    /// Searches match derived classes and interfaces, and begin with this node.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : m_Components) {
            if (T* match = SeenAs<T>(*component)) return match;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> matches;
        Collect(matches);
        return matches;
    }

    /// A component as found by an interface that it implements.
    template <class T>
    struct Implementer {
        Ref<Component> component;
        T* as = nullptr;  // the same component, seen through T
    };
    template <class T>
    using Implementers = std::shared_ptr<const std::vector<Implementer<T>>>;

    /// The components that GetComponents<T>() would find, for the engine's hot paths: listed once, and kept until a
    /// component is added to the node or removed from it. Whoever holds the list has it as it was, whatever happens.
    template <class T>
    Implementers<T> GetImplementers() const {
        for (const auto& [key, list] : m_Implementers) {
            if (key == &kImplementersKey<T>) return std::static_pointer_cast<const std::vector<Implementer<T>>>(list);
        }
        auto list = std::make_shared<std::vector<Implementer<T>>>();
        for (const auto& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get())) list->push_back({component.get(), match});
        }
        m_Implementers.emplace_back(&kImplementersKey<T>, list);
        return list;
    }

    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) {
        Ref<T> match;
        Visit(search, [&](Node& node) { return bool(match = node.GetComponent<T>()); });
        return match;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> matches;
        Visit(search, [&](Node& node) {
            node.Collect(matches);
            return false;
        });
        return matches;
    }

    /// What GetComponentsInChildren<T>() would find, for the engine's hot paths: listed once, and kept until the
    /// scenes change shape. Whoever holds the list has it as it was, whatever happens.
    template <class T>
    std::shared_ptr<const std::vector<Ref<T>>> GetKeptComponentsInChildren() {
        struct Kept {
            uint64_t at;  // ReshapesSoFar() when listed
            std::vector<Ref<T>> matches;
        };
        auto entry = std::ranges::find(m_Implementers, &kKeptKey<T>, [](const auto& list) { return list.first; });
        if (entry == m_Implementers.end()) entry = m_Implementers.emplace(entry, &kKeptKey<T>, nullptr);
        auto kept = std::static_pointer_cast<const Kept>(entry->second);
        if (!kept || kept->at != s_Reshapes) {
            kept = std::make_shared<const Kept>(s_Reshapes, GetComponentsInChildren<T>());
            entry->second = kept;
        }
        return {kept, &kept->matches};
    }

    /// The nearest, on inactive ancestors too.
    template <class T>
    Ref<T> GetComponentInParents() const {
        Ref<T> match;
        for (const Node* node = this; node && !match; node = node->m_Holder) match = node->GetComponent<T>();
        return match;
    }

    /// Calls the named operation on each of this node's components that has it. False if none has.
    bool Send(std::string_view operation, const Value& argument = {});

    /// The parent, or for a root the nameless node that holds its scene's roots. For the engine's own walks.
    Node* Holder() const { return m_Holder; }

private:
    friend class Lifecycle;
    friend class NodeBuilder;
    friend class Scene;

    struct WorldPose {
        Mat4 matrix{1};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
        uint32_t version = 0;
    };

    explicit Node(std::string name);

    /// These two add without running any hook.
    Node& AddChild(std::string name);
    Component& Attach(std::unique_ptr<Component> component, const TypeInfo& type);

    Component& Wake(Component& component);
    std::unique_ptr<Node> Detach();
    void MoveUnder(Node& holder, Keep keep);
    void NotifyComponents(const char* where, void (Component::*hook)());

    const WorldPose& World() const {
        if (m_WorldIsStale) UpdateWorld();
        return m_World;
    }
    void UpdateWorld() const;
    void MarkMoved();

    /// Name the lists of GetImplementers and GetKeptComponentsInChildren, one for each T.
    template <class T>
    static constexpr char kImplementersKey = 0;
    template <class T>
    static constexpr char kKeptKey = 0;
    /// Forgets every list of GetImplementers, as the components have changed.
    void NoteComponentsChanged() {
        m_Implementers.clear();
        NoteReshaped();
    }

    template <class T>
    void Collect(std::vector<Ref<T>>& matches) const {
        for (const auto& component : m_Components) {
            if (T* match = SeenAs<T>(*component)) matches.emplace_back(match);
        }
    }
    /// The component as a T, or null, as dynamic_cast gives it; defined beside Component.
    template <class T>
    static T* SeenAs(Component& component);

    std::string m_Name;
    std::string m_Tag;
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_Active = false;
    bool m_Dying = false;
    mutable bool m_WorldIsStale = true;
    static inline uint64_t s_Moves = 0;
    static inline uint64_t s_Reshapes = 0;

    Vec3 m_LocalPosition{0};
    Quat m_LocalRotation = kNoRotation;
    Vec3 m_LocalScale{1};
    mutable WorldPose m_World;

    Node* m_Holder = nullptr;
    Scene* m_Scene = nullptr;  // set on a scene's holder only
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    mutable std::vector<std::pair<const char*, std::shared_ptr<const void>>> m_Implementers;
};

/// Destroys a node with everything below it, or one component, at the end of the frame. An empty reference is fine.
void Destroy(Ref<Node> node);
void Destroy(Ref<Component> component);
/// After a delay in scaled time.
void Destroy(Ref<Node> node, float seconds);
/// References to it are empty when this returns. Code that is running inside it may safely finish.
void DestroyNow(Ref<Node> node);
void DestroyNow(Ref<Component> component);

}  // namespace torvane
