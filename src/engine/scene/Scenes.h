// Loading, unloading and searching the scenes. A scene is named by its file's name, without the folder.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sequence.h"

namespace torvane {

enum class LoadMode {
    /// Replaces every loaded scene.
    Single,
    Additive,
};

/// A scene on its way in. A sequence waits for it with `co_await load`.
class SceneLoad {
public:
    struct State;

    SceneLoad() = default;
    explicit SceneLoad(std::shared_ptr<State> state) : m_State(std::move(state)) {}

    /// Also true when there was no such scene.
    bool IsDone() const;
    /// Reaches kBuiltProgress when only the waking is left, and 1 when done.
    float Progress() const;
    /// While this is off, a scene that has been built waits.
    void AllowActivation(bool allow) const;
    Ref<Scene> GetScene() const;

    Wait operator co_await() const;

    static constexpr float kBuiltProgress = 0.9f;

private:
    std::shared_ptr<State> m_State;
};

namespace Scenes {

/// After the new scene's creation hooks and before its start hooks.
inline Event<Scene&, LoadMode> OnLoaded;

bool CanLoad(std::string_view name);
/// Loads at the start of the next frame.
SceneLoad Load(std::string_view name, LoadMode mode = LoadMode::Single);
/// Spreads the reading, the building and the waking over the next three frames.
SceneLoad LoadInBackground(std::string_view name, LoadMode mode = LoadMode::Single);
/// Loads before returning.
Ref<Scene> LoadNow(std::string_view name, LoadMode mode = LoadMode::Single);
/// Destroys what is still in an additive scene.
void Unload(Ref<Scene> scene);

/// The scene that was last loaded singly. New roots go here.
Scene& Current();
Scene& Persistent();
/// Where templates sleep.
Scene& Templates();
/// The scene of that name that was loaded last.
Ref<Scene> FindScene(std::string_view name);
/// In the order they were loaded, with the persistent one last.
std::vector<Ref<Scene>> All();

/// Visits every node in a stable order until the visitor returns true.
void Visit(Search search, const std::function<bool(Node&)>& visitor);
/// The first active node with this name, or whose path ends like this.
Ref<Node> FindNode(std::string_view path);
/// Each as FindNode finds it, by one walk over the scenes for all those not found since they last changed shape; and
/// FindNode then finds each without a walk of its own.
std::vector<Ref<Node>> FindNodes(std::span<const std::string_view> paths);
Ref<Node> FindWithTag(std::string_view tag);

namespace detail {

/// Components of each kind, scene by scene and each in the order of its tree, found by one walk over the scenes for all
/// the kinds. What the walk found is kept until the scenes change shape, so that asking again meanwhile costs nothing.
template <class... Kinds>
const std::tuple<std::vector<Ref<Kinds>>...>& KeptComponents(Search search) {
    struct Found {
        std::optional<uint64_t> at;  // Node::ReshapesSoFar() when found
        std::tuple<std::vector<Ref<Kinds>>...> matches;
    };
    static std::array<Found, 2> kept;  // by search
    Found& found = kept[static_cast<size_t>(search)];
    if (found.at != Node::ReshapesSoFar()) {
        found.matches = {};
        const auto collect = [&](Node& node) {
            const auto add = [&]<class T>(std::vector<Ref<T>>& matches) {
                std::ranges::copy(node.GetComponents<T>(), std::back_inserter(matches));
            };
            std::apply([&](auto&... lists) { (add(lists), ...); }, found.matches);
            return false;
        };
        for (const Ref<Scene>& scene : All()) scene->Holder().Visit(search, collect);
        found.at = Node::ReshapesSoFar();
    }
    return found.matches;
}

}  // namespace detail

/// The first that FindComponents finds.
template <class T>
Ref<T> FindComponent(Search search = Search::ActiveOnly) {
    const std::vector<Ref<T>>& found = std::get<0>(detail::KeptComponents<T>(search));
    return found.empty() ? nullptr : found.front();
}

/// Scene by scene, each in the order of its tree; kept until the scenes change shape.
template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) {
    return std::get<0>(detail::KeptComponents<T>(search));
}

/// Several kinds at once, each as its own search would find it, by one walk over the scenes.
template <class... Kinds>
    requires(sizeof...(Kinds) > 1)
std::tuple<std::vector<Ref<Kinds>>...> FindComponents(Search search = Search::ActiveOnly) {
    return detail::KeptComponents<Kinds...>(search);
}

// For the frame alone.

void AdvanceLoads();
/// Destroys every scene, the persistent nodes and the templates.
void Reset();

}  // namespace Scenes
}  // namespace torvane
