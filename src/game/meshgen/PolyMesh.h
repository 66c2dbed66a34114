#pragma once

#include "engine/scene/Component.h"
#include "game/meshgen/common/PolyMeshFields.h"

namespace torvane {

class CameraClipObject;
class MeshCollider;
class PolygonCollider2D;

/// The outline of one piece of terrain. Its mesh and colliders are built by the bake (see PolyMeshDraft) and hang below
/// it; in play it says what kind of terrain they are.
class PolyMesh final : public Component, public PolyMeshFields {
public:
    static void Describe(Type<PolyMesh>& type);

    void OnCreate() override;
    void OnStart() override;

    Ref<MeshCollider> m_MeshCollider;
    Ref<PolygonCollider2D> m_PolyCollider2D;

private:
    void TakeEndlessMaterial();

    Ref<CameraClipObject> m_CameraClipObject;
};

}  // namespace torvane
