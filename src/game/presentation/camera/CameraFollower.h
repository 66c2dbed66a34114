#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Camera;

/// Keeps its node at the distance from the main camera that it started at, or at one that content gives.
class CameraFollower final : public Component {
public:
    static void Describe(Type<CameraFollower>& type);

    void StartFollowing();
    void StopFollowing();
    void MoveToCameraPosition();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Ref<Camera> m_MainCamera;
    std::optional<Vec3> m_OffsetFromCamera;
    bool m_Following = false;
    bool m_FollowAtStartup = false;
};

}  // namespace torvane
