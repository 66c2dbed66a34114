/*
 * Moves the children by the wind on each late update, then wraps them into a rectangle of m_Size
 * centred on the camera.
 */
#include "game/presentation/scenery/CloudBank.h"

#include "engine/render/Camera.h"

namespace torvane {

REGISTER_COMPONENT(CloudBank);

void CloudBank::Describe(Type<CloudBank>& type) {
    type.Field("m_Wind", &CloudBank::m_Wind);
    type.Required("m_Size", &CloudBank::m_Size);
}

void CloudBank::OnLateUpdate() {
    const Ref<Camera> camera = Camera::MainOrFirst();
    if (!camera) return;

    const Vec2 corner = camera->GetNode().Position2D() - m_Size / 2.0f;
    for (Node& cloud : GetNode().EachChild()) {
        const Vec2 drifted = cloud.Position2D() + m_Wind * Clock::DeltaTime();
        // glm::mod takes the sign of the size, so with a width of 100 a cloud 3 units left of the
        // corner comes back 97 units to the right of it.
        cloud.SetPosition(WithZ(corner + glm::mod(drifted - corner, m_Size), cloud.Position().z));
    }
}

}  // namespace torvane
