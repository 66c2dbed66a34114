#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Frame.h"

namespace torvane {

class MeshRenderer;
class Node;
struct Ray;

/// Passes presses of the pointer on to the pick listeners of the colliders under it, for as long as it lives.
class Picker {
public:
    /// The nodes of the nearest 3D collider and the nearest 2D collider that the main camera shows at that pixel.
    static std::vector<Ref<Node>> NodesAt(const Vec2& screenPoint);

    struct Drawn {
        Ref<MeshRenderer> renderer;
        Vec3 point{0};
        float distance = 0;
    };
    /// The nearest of the meshes drawn in the world, of those that `which` lets through, that the ray meets, by their
    /// triangles as they are drawn: the fronts, and the backs too where the material draws both.
    static std::optional<Drawn> FirstDrawn(const Ray& ray, const std::function<bool(const MeshRenderer&)>& which = {});

    /// While it lasts, FirstDrawn tries, for a ray along a line from this point, as a perspective camera's rays are
    /// from its eye, only the meshes that lie that way, listed once by where they lie as seen from there. Once any node
    /// moves, a renderer is switched on or off or given another mesh, or a mesh changes, rays try every mesh as ever.
    /// Given a view, the slopes of the rays that will be cast (as Physics3D::RayFan takes them), it lists only the
    /// meshes that such rays can meet, and a ray ahead that lies outside it tries every mesh too. Fans do not nest.
    class DrawnFan {
    public:
        explicit DrawnFan(const Vec3& eye, const std::optional<Rect>& view = std::nullopt);
        ~DrawnFan();
        DrawnFan(const DrawnFan&) = delete;
        DrawnFan& operator=(const DrawnFan&) = delete;
    };

private:
    void FollowPointer();

    std::vector<Ref<Node>> m_Pressed;
    FrameSystem m_Follow{FramePhase::Input, [this] { FollowPointer(); }};
};

}  // namespace torvane
