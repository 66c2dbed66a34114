/*
 * Loads sub-level scenes, moves their root nodes under a holder of their own, and unloads the
 * emptied scenes. Open has to come first, because new holders are made under its inactive
 * container. A holder in the map means that the sub-level is in memory; moving it between the two
 * containers wakes it or puts it to sleep. Loading runs as sequences over several frames, and the
 * set of names being loaded keeps two requests for one scene apart.
 */
#include "game/endless/SubLevelCache.h"

#include "engine/ui/text/Text.h"
#include "game/core/P_GameManager.h"
#include "game/core/util/Util.h"
#include "game/endless/EndlessEndMarker.h"

namespace torvane {
namespace {

/// Sets the name well below the join.
constexpr int kBlankLinesInLabel = 10;

Ref<Node> FindOrCreate(const std::string& name) {
    const Ref<Node> found = Scenes::FindNode(name);
    return found ? found : Node::Create(name);
}

/// Shows a developer which sub-level ends here.
void LabelMarker(Node& root, const std::string& sceneName) {
    const Ref<EndlessEndMarker> marker = root.GetComponentInChildren<EndlessEndMarker>(Search::IncludeInactive);
    if (!marker || !Contains(root.Name(), "Marker")) return;
    Instantiate(LoadTemplate("Endless/MarkerLabel"), marker->GetNode())
        ->GetComponentInChildren<Text>(Search::IncludeInactive)
        ->SetText(std::string(kBlankLinesInLabel, '\n') + sceneName);
}

}  // namespace

void SubLevelCache::Open(int maxFramesToWaitForScene) {
    m_MaxFramesToWait = maxFramesToWaitForScene;
    m_TransPoolContainer = FindOrCreate("EndlessPrefab");
    // Whatever hangs from here sleeps without a change to its own active flag.
    m_TransPoolContainer->SetActive(false);
    m_TransSubLevelContainer = FindOrCreate("EndlessSubLevels");
}

Ref<Node> SubLevelCache::Holder(const std::string& sceneName) const {
    const auto found = m_SubLevelCache.find(sceneName);
    return found == m_SubLevelCache.end() ? nullptr : found->second;
}

// A second request for a scene waits out the first, then finds its holder and ends. If the first
// one failed there is no holder, so the second tries again.
Sequence SubLevelCache::GetCacheScene(std::string sceneName, bool instantLoad) {
    while (m_Loading.contains(sceneName)) co_await NextFrame();
    if (Holder(sceneName)) co_return;

    m_Loading.insert(sceneName);
    co_await CR_Load(sceneName, instantLoad);
    m_Loading.erase(sceneName);
}

Sequence SubLevelCache::CR_Load(std::string sceneName, bool instantLoad) {
    const std::optional<SceneLoad> load = Util::LoadNewScene(sceneName, true, !instantLoad);
    if (load) co_await *load;
    // Without a load to wait on, being loadable at all is the test.
    if (load ? !load->GetScene() : !Scenes::CanLoad(sceneName))
        co_return Log::Error("Scene load failed. Does scene exist? SceneName: {}", sceneName);

    int frames = 0;
    while (!Scenes::FindScene(sceneName)) {
        co_await EndOfFrame();
        if (++frames > m_MaxFramesToWait)
            co_return Log::Error("Waited: {} frames, yet scene still not loaded. Aborting...", m_MaxFramesToWait);
    }
    Log::Info("Waited: {} frames for scene to load", frames);

    co_await CR_TakeRoots(Scenes::FindScene(sceneName), instantLoad);
    // The roots have left the scene by now; any still in it would be unloaded too.
    Util::UnloadSceneAsync(sceneName);
}

Sequence SubLevelCache::CR_TakeRoots(Ref<Scene> scene, bool instantLoad) {
    const std::string sceneName = scene->Name();
    // Holder finds the sub-level from here on, while its roots are still arriving.
    const Ref<Node> holder = m_SubLevelCache[sceneName] = Node::Create(sceneName, m_TransPoolContainer);
    for (const Ref<Node>& root : scene->Roots()) {
        root->SetParent(holder, Keep::LocalPose);
        // The root already sleeps under the pool container, so the search has to include inactive
        // objects.
        for (const Ref<SceneObject>& object : root->GetComponentsInChildren<SceneObject>(Search::IncludeInactive))
            object->SetTargetScene(sceneName);
        if (!P_GameManager::IsFullReleaseBuild()) LabelMarker(*root, sceneName);
        // Spreads the work over one frame per root, unless the caller wants it at once.
        if (!instantLoad) co_await NextFrame();
    }
}

void SubLevelCache::Release(const std::string& sceneName) {
    const Ref<Node> holder = Holder(sceneName);
    if (!holder || !m_CachableLevelList.contains(sceneName)) return Drop(sceneName);
    holder->SetParent(m_TransPoolContainer, Keep::LocalPose);
}

void SubLevelCache::Drop(const std::string& sceneName) {
    Destroy(Holder(sceneName));
    m_SubLevelCache.erase(sceneName);
}

void SubLevelCache::KeepWhenReleased(std::span<const std::string> sceneNames) {
    m_CachableLevelList.insert(sceneNames.begin(), sceneNames.end());
}

}  // namespace torvane
