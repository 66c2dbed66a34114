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
    Ray DrawUnscaled(RandomStream& random);
    Vec3 PointOnMesh(RandomStream& random);
    void MeasureMesh();

    /// For each triangle, its area and that of all before it.
    std::vector<float> m_AreaSoFar;
    std::optional<uint64_t> m_MeasuredVersion;
};

}  // namespace torvane
