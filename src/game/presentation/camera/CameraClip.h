#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"

namespace torvane {

class BoxCollider3D;
class Camera;

/// One of two boxes that travel with the level's camera. Terrain is shown as it enters the inner box, and hidden only
/// when it leaves the outer, so that nothing flickers at the edge.
class CameraClip final : public Component, public ITriggerListener3D {
public:
    static void Describe(Type<CameraClip>& type);

    /// Of the view at that distance: top left, top right, bottom left, bottom right.
    std::array<Vec3, 4> GetCorners(float distance);
    void ResizeCollider();

private:
    void OnStart() override { ResizeCollider(); }
    void OnUpdate() override;
    void OnTriggerEnter3D(Collider3D& other) override;
    void OnTriggerExit3D(Collider3D& other) override;

    Ref<Camera> m_currentCamera;
    Ref<BoxCollider3D> m_collider;
    float m_distance = 100;
    bool m_outter = false;
    float m_aspect = 0;
};

}  // namespace torvane
