#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class MeshRenderer;

/// Spreads its node's particles over a mesh whose shape is not known until the bake, equally thickly whatever its size.
class SurfaceEmitter final : public Component {
public:
    static void Describe(Type<SurfaceEmitter>& type);

private:
    void OnCreate() override;

    Ref<MeshRenderer> m_Surface;
    float m_RatePerArea = 0.1f;  // particles a second
};

}  // namespace torvane
