#pragma once

#include "bake/models/Shapes.h"
#include "engine/render/Mesh.h"

namespace torvane {

/// A model in the making: loose triangles that can be bent, painted and joined.
class Solid {
public:
    Solid() = default;
    /// White, and flat shaded.
    explicit Solid(std::span<const Facet> facets);

    Bounds GetBounds() const;
    void Add(const Solid& other);
    void Transform(const Mat4& matrix);
    /// Moves each point, which leaves the facets flat shaded.
    void Deform(const std::function<Vec3(const Vec3&)>& move);
    /// Rounds the shading over every edge that bends by less than this.
    void Smooth(float creaseDegrees);

    struct Corner {
        Vec3 position;
        Vec3 normal;
        Color color;
    };
    using Triangle = std::array<Corner, 3>;

    std::span<Triangle> Triangles() { return m_Triangles; }
    static Vec3 NormalOf(const Triangle& triangle);

    /// Its UVs spread a texture once over the whole, as seen from the front.
    Mesh ToMesh() const;

private:
    std::vector<Triangle> m_Triangles;
};

}  // namespace torvane
