/*
 * Fits a box to the camera's view and turns its contacts into showing or hiding terrain. One class
 * serves both boxes: m_outter decides the size and whether entering or leaving counts. The box is
 * sized at the start and again when the view's aspect ratio changes.
 */
#include "game/presentation/camera/CameraClip.h"

#include "engine/physics/BoxCollider3D.h"
#include "engine/render/Camera.h"
#include "game/presentation/camera/CameraClipObject.h"

namespace torvane {

REGISTER_COMPONENT(CameraClip);

void CameraClip::Describe(Type<CameraClip>& type) {
    type.Required("m_currentCamera", &CameraClip::m_currentCamera);
    type.Required("m_collider", &CameraClip::m_collider);
    type.Field("m_distance", &CameraClip::m_distance);
    type.Field("m_outter", &CameraClip::m_outter);
}

void CameraClip::OnUpdate() {
    if (m_currentCamera->Aspect() != m_aspect) ResizeCollider();
}

// Also records the aspect ratio that the corners belong to, which stops OnUpdate from resizing
// again.
std::array<Vec3, 4> CameraClip::GetCorners(float distance) {
    m_aspect = m_currentCamera->Aspect();
    const auto corner = [&](float x, float y) { return m_currentCamera->ViewportToWorld({x, y, distance}); };
    return {corner(0, 1), corner(1, 1), corner(0, 0), corner(1, 0)};
}

void CameraClip::ResizeCollider() {
    const auto [topLeft, topRight, bottomLeft, bottomRight] = GetCorners(m_distance);
    const Vec2 view{Distance(topLeft, topRight), Distance(topLeft, bottomLeft)};
    // The outer box is twice as wide and high, but equally deep. At a distance of 100 the depth is
    // 200 around a centre at 50, so it reaches from -50 to 150.
    m_collider->SetSize(WithZ(view * (m_outter ? 2.0f : 1.0f), 2 * m_distance));
    m_collider->SetCenter({0, 0, m_distance / 2});
}

void CameraClip::OnTriggerEnter3D(Collider3D& other) {
    if (const Ref<CameraClipObject> terrain = other.GetComponent<CameraClipObject>(); terrain && !m_outter)
        terrain->OptimizeDisplay();
}

void CameraClip::OnTriggerExit3D(Collider3D& other) {
    if (const Ref<CameraClipObject> terrain = other.GetComponent<CameraClipObject>(); terrain && m_outter)
        terrain->OptimizeHide();
}

}  // namespace torvane
