#include "game/presentation/camera/CameraClipObject.h"

#include "engine/render/MeshRenderer.h"

namespace torvane {

REGISTER_COMPONENT(CameraClipObject);

void CameraClipObject::Describe(Type<CameraClipObject>& type) {
    type.Field("m_meshRenderList", &CameraClipObject::m_meshRenderList);
    type.Field("m_noShadowReshRenderList", &CameraClipObject::m_noShadowReshRenderList);
}

}  // namespace torvane
