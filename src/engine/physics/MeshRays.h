#pragma once

#include "engine/render/Mesh.h"

namespace torvane {

/// The triangles of a mesh in boxes within boxes down to a few triangles each, so that a ray meets only the triangles
/// whose boxes it passes through. It keeps the triangles as the mesh was when it was made: once the mesh changes, make
/// another.
class MeshRays {
public:
    explicit MeshRays(const Mesh& mesh);

    struct Hit {
        float along = 0;  // in lengths of the direction
        Vec3 normal{0};
    };

    /// Where a line meets the front of one of the mesh's triangles first, or either face where both are drawn. Of two
    /// met as far along, the one that comes first in the mesh wins.
    std::optional<Hit> Nearest(const Vec3& origin, const Vec3& direction, bool bothFaces = false) const;

private:
    struct Box {
        Bounds bounds;
        uint32_t first = 0;  // of its triangles in `m_Triangles`, or of its first child in `m_Boxes`
        uint32_t count = 0;  // triangles; none in a box that has two children
    };
    /// A triangle as a ray meets it: its first corner, its edges from there to the other two, and the normal that they
    /// make, with its place in the mesh.
    struct Triangle {
        Vec3 corner{0}, toB{0}, toC{0}, normal{0};
        uint32_t index = 0;
    };

    void Split(size_t at, uint32_t first, uint32_t count, std::vector<uint32_t>& order,
               const std::vector<Bounds>& around, const std::vector<Vec3>& middles);

    std::vector<Box> m_Boxes;
    /// Box by box, as the leaves of the tree take them.
    std::vector<Triangle> m_Triangles;
};

}  // namespace torvane
