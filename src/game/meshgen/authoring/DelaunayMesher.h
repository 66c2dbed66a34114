#pragma once

#include <memory>
#include <span>

#include "engine/render/Mesh.h"

namespace torvane {

/// Fills a simple outline with well-shaped triangles, adding points inside it and along its edges.
class DelaunayMesher {
public:
    explicit DelaunayMesher(std::span<const Vec3> outline);
    ~DelaunayMesher();

    /// Splits triangles until none has a sharper angle (but where the outline does) or a larger area.
    void Refine(double minAngle, double maxArea);

    double LargestArea() const;
    size_t VertexCount() const;
    /// Replaces the positions and the triangles, which face the camera.
    void WriteTo(MeshData& mesh) const;

private:
    struct Triangulation;
    std::unique_ptr<Triangulation> m_Triangulation;
};

}  // namespace torvane
