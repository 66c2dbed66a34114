/*
 * Moves its node along with the main camera by setting its position again on every update while
 * following is on. OnStart has to settle the camera first, then the offset, and only then start
 * following, because each move reads both.
 */
#include "game/presentation/camera/CameraFollower.h"

#include "engine/render/Camera.h"
#include "game/presentation/camera/CameraManager.h"

namespace torvane {

REGISTER_COMPONENT(CameraFollower);

void CameraFollower::Describe(Type<CameraFollower>& type) {
    type.Field("m_OffsetFromCamera", &CameraFollower::m_OffsetFromCamera);
    type.Field("m_FollowAtStartup", &CameraFollower::m_FollowAtStartup);
}

void CameraFollower::OnCreate() {
    m_MainCamera = Camera::Main();
}

void CameraFollower::OnStart() {
    // The level's camera is switched off during the intro, and may not have woken before this node did.
    if (CameraManager::Instance) m_MainCamera = CameraManager::Instance->MainCamera();
    // An offset from content wins; without one, the gap between node and camera at this moment is
    // kept.
    if (!m_OffsetFromCamera) m_OffsetFromCamera = GetNode().Position() - m_MainCamera->GetNode().Position();
    if (m_FollowAtStartup) StartFollowing();
}

void CameraFollower::OnUpdate() {
    if (m_Following) MoveToCameraPosition();
}

void CameraFollower::StartFollowing() {
    // The exchange sets the flag and gives its old value, so a repeated call only logs.
    if (std::exchange(m_Following, true))
        return Log::Info("Already following camera, yet being told to follow again. Doing nothing.");
    MoveToCameraPosition();
}

void CameraFollower::StopFollowing() {
    if (!std::exchange(m_Following, false))
        Log::Info("Not following camera, yet being told to stop following. Doing nothing.");
}

void CameraFollower::MoveToCameraPosition() {
    GetNode().SetPosition(m_MainCamera->GetNode().Position() + m_OffsetFromCamera.value_or(Vec3(0)));
}

}  // namespace torvane
