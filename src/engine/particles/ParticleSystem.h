#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Mesh;

/// Whether a call also goes to the particle systems below this one's node.
enum class Reach { WithChildren, ThisOnly };

/// Emits particles and keeps them until they die. Deactivating its node stops and clears it.
class ParticleSystem final : public Component {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// Resumes after a pause. Otherwise it starts emitting from the beginning, unless it is emitting already.
    void Play(Reach = Reach::WithChildren) {}
    /// Ends the emission: the particles live out their lives.
    void Stop(Reach = Reach::WithChildren) {}
    /// Removes the particles: the emission goes on.
    void Clear(Reach = Reach::WithChildren) {}
    void Pause(Reach = Reach::WithChildren) {}
    /// So many at once, playing or not.
    void Emit(int) {}

    /// Emitting or with particles alive, and not paused.
    bool IsPlaying() const { return false; }
    bool IsEmitting() const { return false; }
    bool IsPaused() const { return false; }
    /// Emitting or with particles alive, paused or not.
    bool IsAlive(Reach = Reach::WithChildren) const { return false; }
    int ParticleCount() const { return 0; }

    /// Seconds of emission, or of one loop.
    float Duration() const { return 0; }
    void SetDuration(float) {}
    bool IsLooping() const { return false; }
    void SetLooping(bool) {}
    /// Particles a second.
    float EmissionRate() const { return 0; }
    void SetEmissionRate(float) {}
    /// The largest size at birth. Setting it scales the whole range.
    float StartSize() const { return 0; }
    void SetStartSize(float) {}
    void SetStartColor(const Color&) {}
    Vec3 ShapeScale() const { return Vec3(1); }
    void SetShapeScale(const Vec3&) {}
    /// Emits from this mesh's surface from now on.
    void SetShapeMesh(std::shared_ptr<const Mesh>) {}
};

}  // namespace torvane
