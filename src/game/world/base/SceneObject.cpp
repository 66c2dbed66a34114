/*
 * Connects an object to the events that start, load and remove its surroundings, and passes each
 * on to a virtual hook. Sub-level events carry a scene name, which is compared with TargetScene to
 * find the objects concerned. m_IsTidyUp holds off a repeated tidy-up until Reset clears it;
 * setting it is left to derived classes.
 */
#include "game/world/base/SceneObject.h"

#include "engine/scene/Scene.h"
#include "game/core/GlobalEvents.h"
#include "game/core/level/LevelManager.h"
#include "game/core/util/PoolManager.h"
#include "game/endless/EndlessModeManager.h"
#include "game/meshgen/PolyMesh.h"
#include "game/presentation/camera/CameraClipObject.h"

namespace torvane {

REGISTER_COMPONENT(SceneObject);

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Field("m_CameraClipObject", &SceneObject::m_CameraClipObject);
    type.Field("m_ObjectRoot", &SceneObject::m_ObjectRoot);
    type.Field("m_EditorWatching", &SceneObject::m_EditorWatching);
    type.State("m_NumTimesReset", &SceneObject::m_NumTimesReset);
    type.State("m_ActiveInEndlessMode", &SceneObject::m_ActiveInEndlessMode);
    type.State("m_targetScene", &SceneObject::m_targetScene);
    type.State("m_IsTidyUp", &SceneObject::m_IsTidyUp);
}

const std::string& SceneObject::TargetScene() const {
    return m_targetScene.empty() ? GetNode().GetScene().Name() : m_targetScene;
}

void SceneObject::OnCreate() {
    GlobalEvents::OnPlayerStartingLevel.Subscribe(this, &SceneObject::Reset);
    EndlessModeManager::OnSubSceneLoaded.Subscribe(this, &SceneObject::HandleEventSubSceneLoaded);
    EndlessModeManager::OnSubSceneClean.Subscribe(this, &SceneObject::HandleEventSubSceneClean);
    GlobalEvents::OnStartedClimbingMountain.Subscribe(this, &SceneObject::OnPlayerBeginClimb);
}

void SceneObject::OnStart() {
    if (!LevelManager::instance || LevelManager::instance->m_GameMode != GameMode::Endless) return;
    if (!EndlessModeManager::instance) {
        return Log::Error(
            "Checking if object allowed in endless mode when the EndlessModeManager does not exist. Object being "
            "checked: {}",
            GetNode().Name());
    }

    // The hook answers true for a refusal, hence the negation. A class that does not override it
    // is allowed everywhere.
    m_ActiveInEndlessMode =
        !DisableInEndlessModeIfNotAllowed(EndlessModeManager::instance->GetCurrentEndlessBaseConfig());
    // A refused object takes the outline it was generated from with it. For an allowed one the
    // pointer is null and no search is made.
    if (const Ref<PolyMesh> outline = m_ActiveInEndlessMode ? nullptr : GetNode().GetComponentInParents<PolyMesh>())
        Destroy(outline->GetNode());
}

void SceneObject::Reset() {
    ++m_NumTimesReset;
    if (m_ObjectRoot) m_ObjectRoot->SetActive(true);
    if (m_CameraClipObject) m_CameraClipObject->m_dontHide = m_CameraClipObject->m_dontShow = false;
    m_IsTidyUp = false;
}

bool SceneObject::PutAwayIfLeftBehind() {
    // Needs a live EndlessModeManager, so call it in endless mode only. False means that nothing
    // was touched.
    if (!EndlessModeManager::instance->ShouldThisObjectBeTidiedUp(GetNode())) return false;
    // This separate reference shows the outcome: if it is still set after the call, no pool took
    // the object and its visible parts are hidden instead.
    Ref<SceneObject> unpooled = this;
    PoolManager::RepoolObject({}, unpooled);
    if (unpooled && m_ObjectRoot) m_ObjectRoot->SetActive(false);
    return true;
}

void SceneObject::HandleEventSubSceneLoaded(const std::string& sceneName) {
    const Ref<EndlessModeManager> endless = EndlessModeManager::instance;
    // In the single-scene test mode any loaded scene resets the object, whatever its name.
    if (endless && (endless->m_EditorSingleSceneTestMode || TargetScene() == sceneName)) ResetFromSubsceneLoad();
}

void SceneObject::HandleEventSubSceneClean(const std::string& sceneName) {
    if (!m_IsTidyUp && TargetScene() == sceneName) TidyUpOnSubSceneRemoved();
}

}  // namespace torvane
