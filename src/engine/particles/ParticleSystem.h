#pragma once

#include "engine/particles/EmitterShape.h"
#include "engine/particles/ParticleBirth.h"
#include "engine/particles/ParticleCollision.h"
#include "engine/particles/ParticleEmission.h"
#include "engine/particles/ParticleLook.h"
#include "engine/render/Renderer.h"

namespace torvane {

/// Whether a call also goes to the particle systems below this one's node.
enum class Reach { WithChildren, ThisOnly };

/// Emits particles and draws them until they die. Deactivating its node stops and clears it; switching the component
/// off only hides it. An idle one costs nothing.
class ParticleSystem final : public Renderer {
public:
    static void Describe(Type<ParticleSystem>& type);
    /// Once a frame, when the nodes have their final poses.
    static void AdvanceAll();

    ParticleSystem() : Renderer(Material::Flat()) {}

    /// Resumes after a pause. Otherwise it starts emitting from the beginning, unless a steady stream is under way.
    void Play(Reach reach = Reach::WithChildren);
    /// Ends the emission: the particles live out their lives.
    void Stop(Reach reach = Reach::WithChildren);
    /// Removes the particles: the emission goes on.
    void Clear(Reach reach = Reach::WithChildren);
    void Pause(Reach reach = Reach::WithChildren);
    /// So many at once, playing or not.
    void Emit(int count);

    /// Emitting or with particles alive, and not paused.
    bool IsPlaying() const { return !m_Paused && HasWork(); }
    bool IsEmitting() const { return !m_Paused && m_Emission.IsRunning(); }
    bool IsPaused() const { return m_Paused; }
    /// Emitting or with particles alive, paused or not.
    bool IsAlive(Reach reach = Reach::WithChildren) const;
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }

    /// Seconds of emission, or of one loop.
    float Duration() const { return m_Emission.duration; }
    void SetDuration(float seconds) { m_Emission.duration = seconds; }
    /// Particles a second.
    float EmissionRate() const { return m_Emission.rate; }
    void SetEmissionRate(float rate) { m_Emission.rate = rate; }
    /// The largest size at birth. Setting it scales the whole range.
    float StartSize() const { return m_Birth.size.high * m_SizeFactor; }
    void SetStartSize(float size) { m_SizeFactor = m_Birth.size.high > 0 ? size / m_Birth.size.high : 0; }
    Vec3 ShapeScale() const { return m_Shape.scale; }
    void SetShapeScale(const Vec3& scale) { m_Shape.scale = scale; }
    /// Emits from this mesh's surface from now on.
    void SetShapeMesh(std::shared_ptr<const Mesh> mesh);

    Bounds WorldBounds() const override;
    /// While there are no particles they are empty wherever it is.
    bool BoundsStandStill() const override { return m_Particles.empty(); }
    void Submit(DrawList& list) const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The node's pose with an even scale, and what is left of its scale to stretch the shape by.
    struct Pose {
        Mat4 toWorld;
        float scale;
        Vec3 stretch;
    };

    bool HasWork() const { return m_Emission.IsRunning() || !m_Particles.empty(); }
    std::vector<Ref<ParticleSystem>> Family(Reach reach) const;
    Pose GetPose() const;

    void Start();
    void PlayFamily() { Play(); }
    void StopFamily() { Stop(); }
    void Reset();
    void JoinTheBusy();
    void Advance();
    void Spawn(const Pose& pose, float age);
    void IncludeInBounds(const Particle& particle);
    void Collide(double since);

    [[clang::no_destroy]] static inline std::vector<Ref<ParticleSystem>> s_Busy;

    ParticleEmission m_Emission;
    EmitterShape m_Shape;
    ParticleBirth m_Birth;
    ParticleLook m_Look;
    std::optional<ParticleCollision> m_Collision;
    /// Whether particles move with the node. Left out, they do so on a canvas only.
    std::optional<bool> m_FollowNode;
    /// The node's scale then leaves sizes and speeds alone.
    bool m_ScaleShapeOnly = false;
    bool m_PlayOnEnable = true;
    bool m_UnscaledTime = false;

    std::vector<Particle> m_Particles;
    /// Around the whole flight of every particle since there were last none, in their space.
    Bounds m_FlightBounds;
    float m_Reach = 0;
    RandomStream m_Random{GetObjectId().slot + (uint64_t{GetObjectId().generation} << 32)};
    double m_Now = 0;
    float m_HeadStart = 0;  // seconds
    float m_SizeFactor = 1;
    bool m_InNodeSpace = false;
    bool m_Paused = false;
    bool m_Busy = false;
    bool m_Woken = false;
};

}  // namespace torvane
