#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Shows and hides the meshes beside it as the camera comes and goes.
// TODO: only the interface so far.
class CameraClipObject final : public Component {
public:
    bool m_dontHide = false;
    bool m_dontShow = false;
};

}  // namespace torvane
