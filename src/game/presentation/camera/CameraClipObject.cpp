#include "game/presentation/camera/CameraClipObject.h"

#include "engine/physics/Collider3D.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GlobalEvents.h"
#include "game/core/level/LevelManager.h"

namespace torvane {

REGISTER_COMPONENT(CameraClipObject);

void CameraClipObject::Describe(Type<CameraClipObject>& type) {
    type.Field("m_meshRenderList", &CameraClipObject::m_meshRenderList);
    type.Field("m_noShadowReshRenderList", &CameraClipObject::m_noShadowReshRenderList);
}

void CameraClipObject::OnStart() {
    if (!LevelManager::instance) {
        OptimizeSetActive(true);  // nothing else would ever show them
        return Destroy(GetNode());
    }
    GetNode().SetLayer(LevelManager::instance->m_LayerIgnoredFromGrappleRaycasts);
    GlobalEvents::OnPlayerStartingLevel.Subscribe(this, &CameraClipObject::HandleEventPlayerStartingLevel);
}

void CameraClipObject::HandleEventPlayerStartingLevel() {
    const Ref<Collider3D> box = GetComponent<Collider3D>();
    if (!box) return;

    // Switching the box off and on makes it enter the camera's afresh, if it is in view.
    box->SetEnabled(false);
    box->SetEnabled(true);
    StartSequence(CR_HideUnlessInView());
}

Sequence CameraClipObject::CR_HideUnlessInView() {
    // The boxes say nothing until the next physics step, and the frames before it must not show bare sky.
    OptimizeSetActive(!m_dontShow);
    m_HasComeIntoView = false;
    co_await NextPhysicsStep();
    if (!m_HasComeIntoView) OptimizeSetActive(false);
}

void CameraClipObject::OptimizeSetActive(bool visible) {
    for (auto renderer = m_meshRenderList.rbegin(); renderer != m_meshRenderList.rend(); ++renderer) {
        if (*renderer) (*renderer)->GetNode().SetActive(visible);
    }
}

void CameraClipObject::OptimizeDisplay() {
    m_HasComeIntoView = true;
    if (!m_dontShow) OptimizeSetActive(true);
}

void CameraClipObject::OptimizeHide() {
    if (!m_dontHide) OptimizeSetActive(false);
}

}  // namespace torvane
