/*
 * Keeps the loaded scenes, carries load requests through their stages and searches for nodes
 * across scenes. Load and LoadInBackground queue a state that AdvanceLoads moves on with TakeStep,
 * while LoadNow runs the same steps at once; both end in Activate. Searches visit the current
 * scene first and the persistent one last. Path lookups are cached until the count of reshapes
 * changes, so code here that adds or removes a scene must call Node::NoteReshaped.
 */
#include "engine/scene/Scenes.h"

#include <map>

#include "engine/scene/Component.h"

namespace torvane {

// What a load owns changes with its stage: `description` is filled when it is Read, `built`
// replaces it when it is Built, and Activate moves the scene into the world and leaves `scene`
// referring to it.
struct SceneLoad::State {
    enum class Stage { Requested, Read, Built, Done };

    std::string name;
    LoadMode mode = LoadMode::Single;
    bool inBackground = false;
    bool mayActivate = true;
    Stage stage = Stage::Requested;
    std::optional<Value> description;
    std::unique_ptr<Scene> built;
    Ref<Scene> scene;
};

namespace {

using Stage = SceneLoad::State::Stage;

constexpr std::string_view kKind = "scenes";

std::unique_ptr<Scene> MakeAwakeScene(std::string name) {
    auto scene = std::make_unique<Scene>(std::move(name));
    scene->Wake();
    return scene;
}

struct World {
    // The empty first scene gives Current something to return before a real scene is loaded.
    World() { loaded.push_back(MakeAwakeScene("")); }

    std::vector<std::unique_ptr<Scene>> loaded;  // the current scene is the first
    std::unique_ptr<Scene> persistent = MakeAwakeScene("Persistent");
    // Unlike the scenes from MakeAwakeScene, this one is not woken, so the templates in it stay
    // asleep.
    Scene templates{"Templates"};
    std::vector<std::shared_ptr<SceneLoad::State>> loads;
    /// What FindNode found for each path since the scenes last changed shape, misses too.
    std::map<std::string, Ref<Node>, std::less<>> foundByPath;
    uint64_t foundByPathAt = 0;
};

World& TheWorld() {
    // The frame takes the nodes down in good order at exit; a static destructor would come after the systems they use.
    [[clang::no_destroy]] static World world;
    return world;
}

void DestroyLoadedRoots() {
    // Backwards, because whatever a farewell creates lands in the current scene.
    const std::vector<Ref<Scene>> scenes = Scenes::All();
    // All puts the persistent scene last, and the + 1 skips it. With A and B loaded, B's roots go
    // first and then A's.
    for (auto scene = scenes.rbegin() + 1; scene != scenes.rend(); ++scene) {
        if (*scene) (*scene)->DestroyRoots();
    }
}

void Activate(SceneLoad::State& load) {
    if (load.mode == LoadMode::Single) {
        // The roots go while their scenes are still listed, since farewells may use Current.
        // Clearing the list afterwards makes the new scene its first entry, and so the current
        // one. An additive load skips this and lands at the end.
        DestroyLoadedRoots();
        TheWorld().loaded.clear();
        Clock::MarkSceneLoad();
    }
    load.scene = TheWorld().loaded.emplace_back(std::move(load.built)).get();
    // This comes before Wake, so that creation hooks which search by path do not get answers from
    // before the scene was added.
    Node::NoteReshaped();
    load.scene->Wake();
    load.stage = Stage::Done;
    // A hook run by Wake may have unloaded the scene again, so the reference is checked. The stage
    // is already Done, so handlers see a finished load.
    if (load.scene) Scenes::OnLoaded.Raise(*load.scene, load.mode);
}

/// False if the load can go no further for now.
bool TakeStep(SceneLoad::State& load) {
    switch (load.stage) {
        case Stage::Requested:
            load.description = Resources::ReadValue(kKind, load.name);
            if (!load.description) Log::Error("There is no scene \"{}\"", load.name);
            // A missing scene goes straight to Done, so whoever waits for the load is released,
            // with a null scene.
            load.stage = load.description ? Stage::Read : Stage::Done;
            return true;
        case Stage::Read:
            // For a single load the old scenes are still in place here, so resources they hold
            // stay cached and the new scene can share them.
            if (load.mode == LoadMode::Single) Resources::ReleaseUnused();
            load.built = std::make_unique<Scene>(load.name);
            // The description leaves the state but lives until Build returns, as it must: the
            // builder keeps pointers into it until the fields are read.
            load.built->Build(*std::exchange(load.description, std::nullopt));
            load.stage = Stage::Built;
            return true;
        case Stage::Built:
            // Without permission the load stays Built, and each later call asks again.
            if (load.mayActivate) Activate(load);
            return false;
        case Stage::Done: return false;
    }
    return false;
}

SceneLoad Request(std::string_view name, LoadMode mode, bool inBackground) {
    SceneLoad::State load{std::string(LastPathPiece(name)), mode, inBackground};
    return SceneLoad(TheWorld().loads.emplace_back(std::make_shared<SceneLoad::State>(std::move(load))));
}

/// What FindNode has found since the scenes last changed shape.
std::map<std::string, Ref<Node>, std::less<>>& FoundByPath() {
    World& world = TheWorld();
    // The exchange stores the new count and yields the old one. If 7 was stored and the count is
    // now 9, the cache is cleared and 9 is stored.
    if (std::exchange(world.foundByPathAt, Node::ReshapesSoFar()) != Node::ReshapesSoFar()) world.foundByPath.clear();
    return world.foundByPath;
}

Ref<Node> FindFirst(const std::function<bool(const Node&)>& matches) {
    Ref<Node> found;
    // The assignment doubles as the result: once `found` refers to a node it is true, which ends
    // the visit.
    Scenes::Visit(Search::ActiveOnly, [&](Node& node) { return matches(node) && (found = node); });
    return found;
}

}  // namespace

bool SceneLoad::IsDone() const {
    // An empty handle counts as done, so waiting on it does not hang.
    return !m_State || m_State->stage == Stage::Done;
}

float SceneLoad::Progress() const {
    // Indexed by Stage, so the order and number of entries must match that enum.
    constexpr std::array kProgressByStage{0.0f, 0.4f, kBuiltProgress, 1.0f};
    return m_State ? kProgressByStage[static_cast<size_t>(m_State->stage)] : 1;
}

void SceneLoad::AllowActivation(bool allow) const {
    if (m_State) m_State->mayActivate = allow;
}

Ref<Scene> SceneLoad::GetScene() const {
    return m_State ? m_State->scene : nullptr;
}

Wait SceneLoad::operator co_await() const {
    return Until([load = *this] { return load.IsDone(); });
}

bool Scenes::CanLoad(std::string_view name) {
    return Resources::Exists(kKind, LastPathPiece(name));
}
SceneLoad Scenes::Load(std::string_view name, LoadMode mode) {
    return Request(name, mode, false);
}
SceneLoad Scenes::LoadInBackground(std::string_view name, LoadMode mode) {
    return Request(name, mode, true);
}

// The state is local and may activate by default, so the loop passes through reading, building and
// activation in one call. The result is null if there is no such scene.
Ref<Scene> Scenes::LoadNow(std::string_view name, LoadMode mode) {
    SceneLoad::State load{std::string(LastPathPiece(name)), mode};
    while (TakeStep(load)) {
    }
    return load.scene;
}

void Scenes::AdvanceLoads() {
    // Walks a copy, because hooks run by an activation may request more loads and so change the
    // list. Those wait for the next call.
    for (const auto& load : std::vector(TheWorld().loads)) {
        // A foreground load takes as many steps as it can, while a background one takes a single
        // step per call: read, then build, then activate.
        while (TakeStep(*load) && !load->inBackground) {
        }
    }
    std::erase_if(TheWorld().loads, [](const auto& load) { return load->stage == Stage::Done; });
}

void Scenes::Unload(Ref<Scene> scene) {
    // The current and persistent scenes cannot be unloaded; such a request does nothing.
    if (!scene || scene == &Current() || scene == &Persistent()) return;
    scene->DestroyRoots();
    std::erase_if(TheWorld().loaded, [&](const auto& loaded) { return scene == loaded.get(); });
    Node::NoteReshaped();
}

Scene& Scenes::Current() {
    return *TheWorld().loaded.front();
}
Scene& Scenes::Persistent() {
    return *TheWorld().persistent;
}
Scene& Scenes::Templates() {
    return TheWorld().templates;
}

Ref<Scene> Scenes::FindScene(std::string_view name) {
    Ref<Scene> last;
    for (const auto& scene : TheWorld().loaded) {
        // The search does not stop at a match, so of several scenes with one name the last loaded
        // wins.
        if (scene->Name() == LastPathPiece(name)) last = scene.get();
    }
    return last;
}

std::vector<Ref<Scene>> Scenes::All() {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : TheWorld().loaded) scenes.emplace_back(*scene);
    scenes.emplace_back(Persistent());
    return scenes;
}

void Scenes::Visit(Search search, const std::function<bool(Node&)>& visitor) {
    for (const Ref<Scene>& scene : All()) {
        // The nameless holder has no holder of its own, which keeps it from the visitor. A visitor
        // that returns true also ends the walk over the remaining scenes.
        if (scene->Holder().Visit(search, [&](Node& node) { return node.Holder() && visitor(node); })) return;
    }
}

Ref<Node> Scenes::FindNode(std::string_view path) {
    const std::map<std::string, Ref<Node>, std::less<>>& known = FoundByPath();
    // The remembered result may be null, which saves another walk for a path that was not found.
    if (const auto found = known.find(path); found != known.end()) return found->second;
    return FindNodes({&path, 1}).front();
}

std::vector<Ref<Node>> Scenes::FindNodes(std::span<const std::string_view> paths) {
    std::map<std::string, Ref<Node>, std::less<>>& known = FoundByPath();
    std::vector<std::string_view> sought;
    for (const std::string_view path : paths) {
        // Paths already cached, or repeated in the request, are not sought again.
        if (!known.contains(path) && std::ranges::find(sought, path) == sought.end()) sought.push_back(path);
    }
    // Each is the first that the walk meets, as if it walked for that one alone. A node whose path ends so has a name
    // that ends as the path does, so most nodes are passed by on their last letter before their path is compared.
    const auto mayEndSo = [](const std::string& name, std::string_view path) {
        // For "Body/Rotor" a node called "Motor" gets past this test, as both end in "r", and
        // PathEndsWith then rejects it.
        return name.empty() || path.empty() || name.back() == path.back();
    };
    std::vector<Ref<Node>> found(sought.size());
    size_t left = sought.size();
    if (left > 0) {
        Visit(Search::ActiveOnly, [&](Node& node) {
            for (size_t path = 0; path < sought.size(); ++path) {
                // One node can answer several paths, such as "Rotor" and "Body/Rotor", so the loop
                // goes on after a match.
                if (!found[path] && mayEndSo(node.Name(), sought[path]) && node.PathEndsWith(sought[path])) {
                    found[path] = node;
                    --left;
                }
            }
            return left == 0;
        });
    }
    // Paths still without a node are stored as null. After this each requested path is in the map,
    // so the lookups below cannot miss.
    for (size_t path = 0; path < sought.size(); ++path) known.emplace(sought[path], found[path]);
    std::vector<Ref<Node>> nodes;
    for (const std::string_view path : paths) nodes.push_back(known.find(path)->second);
    return nodes;
}

Ref<Node> Scenes::FindWithTag(std::string_view tag) {
    return FindFirst([&](const Node& node) { return node.Tag() == tag; });
}

void Scenes::Reset() {
    World& world = TheWorld();
    DestroyLoadedRoots();
    world.persistent->DestroyRoots();
    // Farewells in the persistent scene may have made new roots in the current one, so the loaded
    // scenes are emptied again.
    DestroyLoadedRoots();
    world.templates.DestroyRoots();
    world.loads.clear();
    world.loaded.clear();
    world.loaded.push_back(MakeAwakeScene(""));
    Node::NoteReshaped();
}

}  // namespace torvane
