/*
 * Spawns particle systems from YAML, emits by time or by an explicit Emit, and checks counts,
 * states and places. The tests of place go through Drawn, which submits the system to a draw list
 * and measures the corners it would draw; a particle size of 0.01 makes those bounds nearly the
 * bounds of the particles' positions. Target stands on the receiving side of collisions and
 * records who hit it.
 */
#include "engine/base/Json.h"
#include "engine/particles/IParticleListener.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

namespace torvane {
namespace {

class ParticleTest : public EngineTest {
protected:
    static Ref<ParticleSystem> SpawnSystem(const std::string& yaml) {
        return Spawn(yaml)->GetComponent<ParticleSystem>();
    }

    /// Around all the corners that it would draw.
    static Bounds Drawn(const ParticleSystem& system) {
        const CameraView view = CameraView::OfScreen({540, 960});
        DrawList list(view);
        system.Submit(list);
        Bounds bounds;
        for (const DrawList::Item& item : list.Items()) {
            for (const DrawVertex& vertex : list.VerticesOf(item)) bounds.Include(vertex.position);
        }
        return bounds;
    }
};

TEST_F(ParticleTest, EmitsByRateAndBurstsForItsDuration) {
    // The counts are for 2.55 seconds, and a system without a duration emits for 1. So 10.5 a
    // second gives 10 whole particles, and a delay of 1 leaves 1.55 * 10 = 15. The looping bursts
    // come three times at 0 and twice at 0.75: 9 + 8 = 17. Prewarmed, the system starts with a
    // full lifetime's 10 * 10 = 100, and deaths then balance births.
    const std::pair<const char*, int> cases[]{
        {"{rate: 10.5}", 10},
        {"{rate: 10, duration: 5, delay: 1}", 15},
        {"{bursts: [{count: 3}, {time: 0.75, count: 4}], loop: true}", 17},
        {"{rate: 100, loop: true, limit: 30}", 30},
        {"{rate: 10, loop: true, prewarm: true}", 100},
    };
    for (const auto& [emission, count] : cases) {
        const auto system =
            SpawnSystem(fmt::format("ParticleSystem: {{emission: {}, birth: {{lifetime: 10}}}}", emission));
        RunSeconds(2.55f);
        EXPECT_EQ(system->ParticleCount(), count) << emission;
    }
}

TEST_F(ParticleTest, PausingStoppingClearingAndDeactivatingDiffer) {
    const auto parent = SpawnSystem(R"(
        ParticleSystem: {playOnEnable: false}
        children: {Child: {ParticleSystem: {playOnEnable: false, emission: {rate: 60, loop: true}}}})");
    const auto child = parent->GetNode().Child(0)->GetComponent<ParticleSystem>();
    // Play, Pause, Clear and Stop on the parent reach the child too, which is the one that emits
    // here.
    parent->Play();
    RunSeconds(0.5f);
    const int count = child->ParticleCount();

    parent->Pause();
    RunSeconds(2);
    EXPECT_EQ(child->ParticleCount(), count);
    EXPECT_TRUE(parent->IsAlive() && !child->IsPlaying());

    parent->Play();
    parent->Clear();
    EXPECT_TRUE(child->IsEmitting() && child->ParticleCount() == 0);
    RunSeconds(0.5f);
    parent->Stop();
    // Stop ends the emission only: the child counts as playing until its last particle has died.
    EXPECT_TRUE(child->IsPlaying() && !child->IsEmitting());
    RunSeconds(1.1f);
    EXPECT_FALSE(parent->IsAlive());

    child->Emit(5);
    parent->GetNode().SetActive(false);
    parent->GetNode().SetActive(true);
    EXPECT_EQ(child->ParticleCount(), 0);
}

TEST_F(ParticleTest, OnlyAnUnscaledSystemRunsInAPauseAndNoneTouchesTheGamesRandomNumbers) {
    const auto scaled = SpawnSystem("ParticleSystem: {emission: {rate: 60}}");
    const auto unscaled = SpawnSystem("ParticleSystem: {emission: {rate: 60}, unscaledTime: true}");
    // A copy, so that it stays at the present state. If the systems drew from the game's stream,
    // the next bits of the two would differ.
    RandomStream untouched = Random();
    Clock::SetTimeScale(0);
    RunFrames(10);
    EXPECT_EQ(scaled->ParticleCount(), 0);
    EXPECT_GT(unscaled->ParticleCount(), 0);
    EXPECT_EQ(Random().Bits(), untouched.Bits());
}

TEST_F(ParticleTest, AShapeIsScaledAndMirroredByItsNodeAndParticlesFollowOnlyIfAsked) {
    for (const bool follow : {false, true}) {
        const auto system = SpawnSystem(R"(
            scale: [-4, 2, 1]
            ParticleSystem: {scaleShapeOnly: true, shape: {offset: [1, 0, 0]}, birth: {size: 0.01}})");
        system->SetField("followNode", follow);
        system->SetShapeMesh(Mesh::Cube());
        system->Emit(200);
        // The node moves after the particles were emitted, so only those that follow it are found
        // at a height of 10. The offset of 1 is scaled by -4, which puts the center at x = -4.
        system->GetNode().SetPosition({0, 10, 0});
        EXPECT_LT(Distance(Drawn(*system).Size(), Vec3(4, 2, 1)), 0.05f);
        EXPECT_LT(Distance(Drawn(*system).Center(), Vec3(-4, follow ? 10 : 0, 0)), 0.05f);
    }
}

TEST_F(ParticleTest, AMeshShapeEmitsFromTheMeshAsItIsNow) {
    // A mesh of its own, because its positions are replaced below while Mesh::Cube() must keep its
    // size: each round scales the plain cube afresh.
    const auto mesh = std::make_shared<Mesh>(Mesh::Cube()->Data());
    const auto system = SpawnSystem("ParticleSystem: {birth: {size: 0.01}}");
    system->SetShapeMesh(mesh);
    for (const float size : {1.0f, 3.0f}) {
        std::vector<Vec3> positions = Mesh::Cube()->Positions();
        for (Vec3& position : positions) position *= size;
        mesh->SetPositions(std::move(positions));
        system->Clear();
        system->Emit(200);
        EXPECT_LT(Distance(Drawn(*system).Size(), Vec3(size)), 0.05f) << size;
    }
}

TEST_F(ParticleTest, ParticlesSetOffAlongTheShapesDirectionAsItIsNow) {
    const auto system = SpawnSystem("ParticleSystem: {birth: {speed: 10}}");
    for (const Vec3& direction : {kUp, kRight}) {
        // The box has no size, so the particle starts at the node's origin, and the direction to
        // it after six frames is the direction in which it set off.
        system->SetField("shape", *ParseJson(fmt::format(R"({{"kind": "Box", "size": [0, 0, 0], "spread": 1,
                                                               "direction": [{}, {}, {}]}})",
                                                         direction.x, direction.y, direction.z)));
        system->Clear();
        system->Emit(1);
        RunFrames(6);
        EXPECT_LT(Distance(Normalized(Drawn(*system).Center()), direction), 0.05f) << direction.x;
    }
}

TEST_F(ParticleTest, ItsBoundsHoldEverythingThatItDraws) {
    const auto system = SpawnSystem(R"(
        scale: 3
        ParticleSystem:
          emission: {bursts: {count: 50}}
          birth: {lifetime: 2, speed: [5, 20], gravity: 20, drag: 1, wind: [3, 0, 0]}
          look: {form: Streak, noise: 1, size: [[0, 1], [1, 3]]})");
    // 19 times 6 frames are 1.9 seconds, just short of the lifetime of 2, so there are particles
    // to compare in each round.
    for (int i = 0; i < 19; ++i) {
        RunFrames(6);
        EXPECT_TRUE(system->WorldBounds().Contains(Drawn(*system).min) &&
                    system->WorldBounds().Contains(Drawn(*system).max));
    }
}

struct Target final : Component, IParticleListener {
    void OnParticleCollision(Node& emitter) override { emitters.emplace_back(emitter); }

    std::vector<Ref<Node>> emitters;
};

TEST_F(ParticleTest, ParticlesStayAboveAFloorAndTellItsBodyOnceAFrame) {
    const Ref<Target> floor = Spawn(R"(
        RigidBody2D: {kinematic: true}
        children: {Slab: {BoxCollider2D: {size: [40, 1]}}})")
                                  ->AddComponent<Target>();
    const auto system = SpawnSystem(R"(
        position: [0, 5]
        ParticleSystem: {emission: {bursts: {count: 20}}, birth: {lifetime: 9, size: 0.01, gravity: 30}, collision: {}})");
    // The slab's top is at 0.5. A fall of 4.5 from rest under gravity 30 takes sqrt(2 * 4.5 / 30)
    // = 0.55 seconds, so 0.6 is just after the first contact: twenty particles have landed, and
    // the body has been told once.
    RunSeconds(0.6f);
    EXPECT_THAT(floor->emitters, testing::ElementsAre(&system->GetNode()));
    RunSeconds(3);
    EXPECT_NEAR(Drawn(*system).min.y, 0.5f, 0.1f);
}

}  // namespace
}  // namespace torvane
