#include "game/presentation/scenery/Backdrop.h"

#include "engine/render/Camera.h"

namespace torvane {
namespace {

/// The distance itself while it is small, and never more than the slack.
float Lag(float distance, float slack) {
    return slack > 0 ? slack * distance / (slack + std::abs(distance)) : 0;
}

}  // namespace

REGISTER_COMPONENT(Backdrop);

void Backdrop::Describe(Type<Backdrop>& type) {
    type.Field("m_Slack", &Backdrop::m_Slack);
}

void Backdrop::OnLateUpdate() {
    const Ref<Camera> camera = Camera::MainOrFirst();
    if (!camera) return;
    const Vec2 eye = camera->GetNode().Position2D();
    GetNode().SetPosition(WithZ(eye - Vec2(Lag(eye.x, m_Slack.x), Lag(eye.y, m_Slack.y)), GetNode().Position().z));
}

}  // namespace torvane
