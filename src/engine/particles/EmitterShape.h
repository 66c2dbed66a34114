#pragma once

#include "engine/base/Random.h"
#include "engine/scene/Type.h"

namespace torvane {

class Mesh;

enum class ShapeKind {
    /// These two send particles outwards. The circle faces the camera.
    Sphere,
    Circle,
    /// The others send them along the shape's direction. A cone starts from a disc across it.
    Cone,
    Box,
    Mesh,
};
ENUM_NAMES(ShapeKind, Sphere, Circle, Cone, Box, Mesh)

/// Where particles are born and which way they set off, in the node's own space.
class EmitterShape {
public:
    static void Describe(Type<EmitterShape>& type);

    Ray Draw(RandomStream& random);

    ShapeKind kind = ShapeKind::Sphere;
    float radius = 0;
    /// Only from the rim of a sphere, circle or cone.
    bool hollow = false;
    Vec3 size{1};
    std::shared_ptr<const Mesh> mesh;
    Vec3 direction = kUp;
    /// The most that a particle strays from its direction, in degrees.
    float spread = 0;
    Vec3 offset{0};
    Vec3 scale{1};

private:
    /// The shape's direction made of length 1, and the turn from ahead to it.
    struct Aim {
        Vec3 ahead;
        Quat turn;
    };

    /// Worked out again only once `direction` has changed.
    const Aim& GetAim();
    Ray DrawUnscaled(RandomStream& random);
    Vec3 PointOnMesh(RandomStream& random);
    void MeasureMesh();

    /// A triangle kept with its corners, so that a draw reads one place rather than the mesh's indices and positions.
    struct Triangle {
        /// Its area and that of all before it.
        float areaSoFar;
        std::array<Vec3, 3> corners;
    };

    std::vector<Triangle> m_Triangles;
    /// For each of a power of two of even steps of a draw's fraction, the first triangle that a fraction in it can
    /// choose, the next step's first being the last, so that a draw searches only between the two. Empty where the
    /// area is not a finite number: a draw then searches them all.
    std::vector<uint32_t> m_FirstOfStep;
    std::optional<uint64_t> m_MeasuredVersion;
    Aim m_Aim;
    std::optional<Vec3> m_AimedAlong;
};

}  // namespace torvane
