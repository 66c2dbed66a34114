#pragma once

#include <span>

#include "engine/particles/Particle.h"
#include "engine/scene/Type.h"

namespace torvane {

class DrawList;
class Mesh;
class Texture;
struct CameraView;
struct Material;

enum class ParticleForm {
    /// A picture that faces the camera.
    Billboard,
    /// The same, turning over as a leaf does.
    Flake,
    /// A picture whose top leads, drawn out by its speed.
    Streak,
    /// A small model that tumbles.
    Mesh,
};
ENUM_NAMES(ParticleForm, Billboard, Flake, Streak, Mesh)

/// How particles appear over their lives. Curves run from 0 at birth to 1 at death.
class ParticleLook {
public:
    /// Particles at one moment, and how their space lies in the world.
    struct Snapshot {
        std::span<const Particle> particles;
        double now = 0;
        Mat4 toWorld{1};
        /// World units to a unit of size.
        float scale = 1;
    };

    static void Describe(Type<ParticleLook>& type);

    void Submit(const Snapshot& snapshot, const Material& material, DrawList& list) const;
    /// The farthest that anything drawn for a particle lies from its flight, in units of size.
    float Reach(float size, float speed) const;

private:
    struct Appearance;

    Appearance AppearanceOf(const Particle& particle, const Snapshot& snapshot) const;
    Color TintAt(float progress) const;
    /// From the middle of its picture to the right edge and to the top.
    std::pair<Vec3, Vec3> HalfAxes(const Appearance& appearance, const CameraView& view) const;

    ParticleForm m_Form = ParticleForm::Billboard;
    std::shared_ptr<const Texture> m_Picture;
    std::shared_ptr<const Mesh> m_Mesh;
    /// Width over height.
    float m_Aspect = 1;
    /// A streak is longer by the way it goes in this many seconds.
    float m_Stretch = 0.05f;
    /// How far it wanders from its flight, and about how many times a second it turns.
    float m_Noise = 0;
    float m_NoiseRate = 0.5f;
    Curve m_Size = Curve::Constant(1);
    Curve m_Alpha = Curve::Constant(1);
    /// Spread evenly over its life, and multiplied with its own colour.
    std::vector<Color> m_Tints;
};

}  // namespace torvane
