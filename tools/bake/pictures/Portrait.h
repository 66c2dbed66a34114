#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace torvane {

/// Draws meshes into a picture with a clear background, under the studio light and without a GPU.
class Portrait {
public:
    struct Framing {
        Vec2i size{0};
        /// Degrees round to the right of the front, and above the level.
        Vec2 view{0};
        /// At 1 the whole subject just fits.
        float zoom = 1;
        /// The point of the subject's outline box that goes in the middle, from (0, 0) at its bottom left to (1, 1).
        Vec2 focus{0.5f};
    };

    /// Of the material, only the colour, the emission and whether it is lit count.
    void Add(const Mesh& mesh, const Mat4& toWorld, const Material& material);
    bool IsEmpty() const { return m_Corners.empty(); }
    Pixels Draw(const Framing& framing) const;

private:
    struct Corner {
        Vec3 position;
        /// Zero if it is not lit.
        Vec3 normal;
        Color color;
        Color emission;
    };

    std::vector<Corner> m_Corners;  // three to a triangle
};

}  // namespace torvane
