/*
 * Runs one emitter: it births particles, bounces them, drops the dead and hands the living to the
 * look. Starting or emitting puts a system on the shared busy list, and AdvanceAll moves just the
 * systems on it. Within Advance the clock moves first, then come births, collisions and removal.
 * Particles lie either in the node's space or in the world's, chosen at a birth into an empty
 * system, and the bounds, the scaling of speeds and the drawing matrix all follow that choice.
 */
#include "engine/particles/ParticleSystem.h"

#include <utility>

#include "engine/particles/IParticleListener.h"
#include "engine/physics/Listeners.h"

namespace torvane {
namespace {

constexpr int kBoundsSamples = 4;
// Keeps GetPose from dividing by 0 when a node is scaled to nothing.
constexpr float kSmallestScale = 1e-6f;

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Extends<Renderer>();
    type.Field("emission", &ParticleSystem::m_Emission);
    type.Field("shape", &ParticleSystem::m_Shape);
    type.Field("birth", &ParticleSystem::m_Birth);
    type.Field("look", &ParticleSystem::m_Look);
    type.Field("collision", &ParticleSystem::m_Collision);
    type.Field("followNode", &ParticleSystem::m_FollowNode);
    type.Field("scaleShapeOnly", &ParticleSystem::m_ScaleShapeOnly);
    type.Field("playOnEnable", &ParticleSystem::m_PlayOnEnable);
    type.Field("unscaledTime", &ParticleSystem::m_UnscaledTime);
    type.Operation("Play", &ParticleSystem::PlayFamily);
    type.Operation("Stop", &ParticleSystem::StopFamily);
    type.Operation("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::AdvanceAll() {
    for (size_t i = 0; i < s_Busy.size(); ++i) {  // by index: a collision's listener may start another
        if (ParticleSystem* system = s_Busy[i].Get()) system->Advance();
    }
    // Systems leave only after the walk, so the indices above stay valid. The flag must match the
    // list, or JoinTheBusy would add a system twice or not at all.
    std::erase_if(s_Busy, [](const Ref<ParticleSystem>& system) {
        if (system) system->m_Busy = system->HasWork();
        return !system || !system->m_Busy;
    });
}

void ParticleSystem::Play(Reach reach) {
    for (const Ref<ParticleSystem>& system : Family(reach)) system->Start();
}

void ParticleSystem::Stop(Reach reach) {
    for (const Ref<ParticleSystem>& system : Family(reach)) {
        system->m_Emission.Stop();
        // Those already born must live out their lives, which a paused system would not let them
        // do.
        system->m_Paused = false;
    }
}

void ParticleSystem::Clear(Reach reach) {
    for (const Ref<ParticleSystem>& system : Family(reach)) system->m_Particles.clear();
}

void ParticleSystem::Pause(Reach reach) {
    for (const Ref<ParticleSystem>& system : Family(reach)) system->m_Paused = true;
}

void ParticleSystem::Emit(int count) {
    const Pose pose = GetPose();
    // These births need no running emission, but the limit still applies to them.
    for (int i = 0; i < count; ++i) Spawn(pose, 0);
    JoinTheBusy();
}

bool ParticleSystem::IsAlive(Reach reach) const {
    return std::ranges::any_of(Family(reach), [](const Ref<ParticleSystem>& system) { return system->HasWork(); });
}

void ParticleSystem::SetShapeMesh(std::shared_ptr<const Mesh> mesh) {
    m_Shape.kind = ShapeKind::Mesh;
    m_Shape.mesh = std::move(mesh);
}

Bounds ParticleSystem::WorldBounds() const {
    if (m_Particles.empty()) return {};

    const Pose pose = GetPose();
    const Bounds flights = m_InNodeSpace ? m_FlightBounds.Transformed(pose.toWorld) : m_FlightBounds;
    // The reach is in units of size, so the scale brings it to world units; it is added on both
    // sides.
    return Bounds::Around(flights.Center(), flights.Size() + 2 * m_Reach * pose.scale);
}

void ParticleSystem::Submit(DrawList& list) const {
    const Pose pose = GetPose();
    m_Look.Submit({m_Particles, m_Now, m_InNodeSpace ? pose.toWorld : Mat4(1), pose.scale}, *GetMaterial(), list);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Plays at the first enabling only. Reset clears the flag, so a node that was inactive plays
    // again, while switching just this component off and on does not restart it.
    if (!std::exchange(m_Woken, true) && m_PlayOnEnable) Start();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    if (!GetNode().IsActive()) Reset();
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family(Reach reach) const {
    if (reach == Reach::ThisOnly) return {const_cast<ParticleSystem*>(this)};
    return GetNode().GetComponentsInChildren<ParticleSystem>();
}

ParticleSystem::Pose ParticleSystem::GetPose() const {
    Mat4 toWorld = GetNode().LocalToWorld();
    const Vec3 lengths = glm::max(glm::abs(GetNode().WorldScale()), kSmallestScale);
    // The one scale that sizes and speeds share. A node scaled by (4, 1, 1) gives 2, and a stretch
    // of (2, 0.5, 0.5) that Spawn applies to starting points alone, so particles are not
    // distorted.
    const float scale = m_ScaleShapeOnly ? 1 : std::sqrt(lengths.x * lengths.y);
    for (int axis = 0; axis < 3; ++axis) toWorld[axis] *= scale / lengths[axis];
    return {toWorld, scale, lengths / scale};
}

void ParticleSystem::Start() {
    // A paused system that still has work goes on from where it was. One with a steady stream is
    // left running, while one with bursts alone starts over, to fire them again.
    const bool resuming = std::exchange(m_Paused, false) && HasWork();
    if (resuming || (m_Emission.IsRunning() && m_Emission.rate > 0)) return;

    m_Emission.Start();
    // The longest lifetime, so that the first frame fills in every birth that could still be
    // alive.
    m_HeadStart = m_Emission.prewarm ? m_Birth.lifetime.high : 0;
    JoinTheBusy();
}

void ParticleSystem::Reset() {
    m_Emission.Stop();
    m_Particles.clear();
    m_Paused = m_Woken = false;
}

void ParticleSystem::JoinTheBusy() {
    if (!std::exchange(m_Busy, true)) s_Busy.emplace_back(this);
}

void ParticleSystem::Advance() {
    if (!GetNode().IsActive()) return Reset();
    const float seconds = m_UnscaledTime ? Clock::RealDeltaTime() : Clock::DeltaTime();
    if (m_Paused || seconds <= 0) return;

    const double before = std::exchange(m_Now, m_Now + seconds);
    if (m_Emission.IsRunning()) {
        const Pose pose = GetPose();
        // The head start is used up by the first call. Births in it that have already outlived
        // their lifetime are turned away by Spawn.
        m_Emission.Advance(seconds + std::exchange(m_HeadStart, 0), [&](float age) { Spawn(pose, age); });
    }
    if (m_Collision) Collide(before);
    // After the collisions, since a hit can age a particle to its death.
    std::erase_if(m_Particles, [this](const Particle& particle) { return particle.Age(m_Now) >= particle.lifetime; });
}

void ParticleSystem::Spawn(const Pose& pose, float age) {
    if (ParticleCount() >= m_Emission.limit) return;
    if (m_Particles.empty()) {
        // Chosen only while there are none, as all living particles share one space. Colliders are
        // in the world, so collision rules out the node's space.
        m_InNodeSpace = !m_Collision && m_FollowNode.value_or(IsOnCanvas());
        m_FlightBounds = {};
        m_Reach = 0;
    }

    Ray start = m_Shape.Draw(m_Random);
    start.origin *= pose.stretch;
    if (!m_InNodeSpace)
        start = {pose.toWorld * Vec4(start.origin, 1), pose.toWorld * Vec4(start.direction, 0) / pose.scale};

    Particle particle = m_Birth.Draw(start, m_Random);
    if (age >= particle.lifetime) return;
    particle.birthTime = particle.launchTime = m_Now - age;
    particle.size *= m_SizeFactor;
    // Measured before the speed is scaled below, because WorldBounds multiplies the reach by the
    // scale itself.
    m_Reach = std::max(m_Reach, m_Look.Reach(particle.size, Length(particle.flight.velocity)));
    // In the node's space the drawing matrix scales the flight instead.
    if (!m_InNodeSpace) {
        particle.flight.velocity *= pose.scale;
        particle.flight.acceleration *= pose.scale;
    }
    if (m_Particles.empty()) NoteBoundsChanged();
    IncludeInBounds(m_Particles.emplace_back(particle));
}

void ParticleSystem::IncludeInBounds(const Particle& particle) {
    // From the latest launch to death, so after a bounce just the new flight is added. The bounds
    // only grow until the system is empty and a new particle is born.
    const auto flightTime = static_cast<float>(particle.birthTime + particle.lifetime - particle.launchTime);
    for (int i = 0; i <= kBoundsSamples; ++i)
        m_FlightBounds.Include(particle.flight.PositionAfter(flightTime * static_cast<float>(i) / kBoundsSamples));
}

void ParticleSystem::Collide(double since) {
    std::vector<Ref<Node>> struck;
    for (Particle& particle : m_Particles) {
        const Ref<Node> node = m_Collision->Resolve(particle, since, m_Now);
        if (!node) continue;
        IncludeInBounds(particle);
        if (std::ranges::find(struck, node) == struck.end()) struck.push_back(node);
    }

    // Only now, because a listener may do anything, to these particles too.
    for (const Ref<Node>& node : struck) {
        // A listener called earlier in this loop may have destroyed the node.
        if (node) TellListeners(*node, &IParticleListener::OnParticleCollision, GetNode());
    }
}

}  // namespace torvane
