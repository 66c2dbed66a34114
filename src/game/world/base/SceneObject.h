#pragma once

#include "engine/scene/Component.h"
#include "game/world/base/ISpawnable.h"

namespace torvane {

class CameraClipObject;
struct EndlessBaseConfig;

/// The base of everything placed in a level: it is reset for each life, and comes and goes with its endless sub-level.
/// An override of any hook here calls the base first.
class SceneObject : public Component, public ISpawnable {
public:
    static void Describe(Type<SceneObject>& type);

    void ISpawnable_Activate() override { SetupFromSpawned(); }
    /// Puts the object back as it was, for a new life.
    virtual void Reset();

    /// The endless sub-level that the object belongs to, or else its own scene.
    const std::string& TargetScene() const;
    void SetTargetScene(std::string sceneName) { m_targetScene = std::move(sceneName); }

    /// For an object whose mesh is generated from an outline above it.
    void SetVisibleParts(Ref<Node> objectRoot, Ref<CameraClipObject> clipObject) {
        m_ObjectRoot = objectRoot;
        m_CameraClipObject = clipObject;
    }

protected:
    void OnCreate() override;
    void OnStart() override;

    virtual void OnPlayerBeginClimb() {}
    virtual void SetupFromSpawned() { Reset(); }
    virtual void ResetFromSubsceneLoad() { Reset(); }
    virtual void TidyUpOnSubSceneRemoved() {}
    /// True if this endless level forbids the object's kind. The override switches off what it must.
    virtual bool DisableInEndlessModeIfNotAllowed(const EndlessBaseConfig& /*endlessBaseConfig*/) { return false; }

    /// Once the climber is far enough above, returns the object to its pool, or hides it if it has none.
    bool PutAwayIfLeftBehind();

    int m_NumTimesReset = 0;
    bool m_ActiveInEndlessMode = true;
    Ref<CameraClipObject> m_CameraClipObject;
    Ref<Node> m_ObjectRoot;  // holds the visible parts
    bool m_IsTidyUp = false;

private:
    void HandleEventSubSceneLoaded(const std::string& sceneName);
    void HandleEventSubSceneClean(const std::string& sceneName);

    std::string m_targetScene;
    bool m_EditorWatching = false;  // a mark for authors; play never reads it
};

}  // namespace torvane
