#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class MeshRenderer;

/// Shows and hides the meshes beside it as the camera comes and goes.
// TODO: only the interface so far.
class CameraClipObject final : public Component {
public:
    static void Describe(Type<CameraClipObject>& type);

    bool m_dontHide = false;
    bool m_dontShow = false;

private:
    // The bake fills these in, and sizes the trigger box beside this component.
    std::vector<Ref<MeshRenderer>> m_meshRenderList;
    std::vector<Ref<MeshRenderer>> m_noShadowReshRenderList;
};

}  // namespace torvane
