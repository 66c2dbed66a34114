#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class MeshRenderer;

/// A box around a piece of terrain, which shows and hides its meshes as the camera's own boxes reach and leave it.
/// The bake sizes the box and lists the meshes.
class CameraClipObject final : public Component {
public:
    static void Describe(Type<CameraClipObject>& type);

    void OptimizeSetActive(bool visible);
    void OptimizeDisplay();
    void OptimizeHide();

    bool m_dontHide = false;  // set by whatever has come loose and left its box behind
    bool m_dontShow = false;

private:
    void OnCreate() override { OptimizeSetActive(false); }
    void OnStart() override;
    void HandleEventPlayerStartingLevel();
    Sequence CR_HideUnlessInView();

    std::vector<Ref<MeshRenderer>> m_meshRenderList;
    std::vector<Ref<MeshRenderer>> m_noShadowReshRenderList;
    bool m_HasComeIntoView = false;
};

}  // namespace torvane
