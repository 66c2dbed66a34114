// What a hold looks like on the screen is what the hook does there.
#include <ranges>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Pointers.h"
#include "game/climber/PlayerController.h"
#include "game/climber/rope/GrappleHook.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/core/Global.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/config/TipsConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/world/hazards/Avalanche.h"
#include "game/world/hazards/IceCollapser.h"
#include "game/world/triggers/ActionTrigger.h"
#include "game/world/triggers/TriggerSequencer.h"
#include "play/PlayTest.h"

namespace torvane {
namespace {

constexpr float kTowardsCorner = 0.85f;

/// Points spread over the facets of a mesh that face the camera: where it is drawn, unless something hides it.
std::vector<Vec3> PointsDrawnOn(const MeshRenderer& renderer, const Camera& camera, int count) {
    const Mesh& mesh = *renderer.GetMesh();
    const Node& node = renderer.GetNode();
    std::vector<Vec3> facing;
    for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
        const auto corner = [&](size_t k) { return node.PointToWorld(mesh.Positions()[mesh.Indices()[i + k]]); };
        const Vec3 a = corner(0), b = corner(1), c = corner(2);
        const Vec3 middle = (a + b + c) / 3.0f;
        // Towards one of its corners in turn, so that the rim is tried as well as the middle.
        const Vec3 towardsCorner = Lerp(middle, std::array{a, b, c}[facing.size() % 3], kTowardsCorner);
        if (Dot(FaceNormal(a, b, c), camera.GetNode().Position() - middle) > 0) facing.push_back(towardsCorner);
    }
    std::vector<Vec3> points;
    const size_t step = std::max<size_t>(1, facing.size() / count);
    for (size_t i = 0; i < facing.size(); i += step) points.push_back(facing[i]);
    return points;
}

class HoldsLookTest : public PlayTest {
protected:
    static constexpr int kPlacesAround = 12;
    static constexpr float kSightDistance = 11;
    static constexpr float kClimberClearance = 2;
    static constexpr float kCameraAtRest = 0.001f;  // units a frame
    static constexpr float kCameraReach = 12;       // from the climber that it follows
    static constexpr int kTapsPerPlace = 20;
    static constexpr Vec2 kOnFirstIce{12, 80};                // of 100601
    static constexpr Rect kFirstIceLedge{{8, 44}, {30, 48}};  // the top of the ledge below the first sheet of 100601

    static PlayerController& Climber() { return *LevelManager::instance->m_Player; }
    static GrappleScript& Rope() { return *Climber().m_Grapple; }

    /// Holds the climber there, and waits for the camera to come to rest on it.
    void HoldClimberAt(Vec2 position) {
        Rope().ResetGrappleLineBackToPlayerImmediately();
        RigidBody2D& body = *Climber().m_RigidBody;
        body.SetPosition(position);
        body.SetVelocity(Vec2(0));
        body.SetSimulated(false);
        Game().RunSeconds(0.5f);
        const Node& camera = Camera::Main()->GetNode();
        Vec3 last = camera.Position();
        RunUntil([&] {
            const bool isStill = Distance(std::exchange(last, camera.Position()), camera.Position()) < kCameraAtRest;
            return isStill && Distance(camera.Position2D(), position) < kCameraReach;
        });
    }

    /// Loose rock, or icicles: both fall when hooked, and both are drawn bulging towards the camera.
    enum class Loose { Rock, Icicle };

    static std::vector<std::string> LevelsWith(Loose kind) {
        std::vector<std::string> levels;
        for (const LevelConfigItem& level : Global::LevelConfig().levels) {
            const int count = kind == Loose::Rock ? level.elements.countOfRock : level.elements.countOfStalactite;
            if (level.leveltype != LevelType::Endless && count > 0) levels.push_back(level.id);
        }
        return levels;
    }

    /// Up to three places around the rock, below it first, where the climber hangs free and sees the rock.
    static std::vector<Vec2> PlacesInSightOf(const Collapser& rock, Vec2 center) {
        const LayerMask solids = ~LevelManager::instance->m_LayersToIgnoreFromGrappleRaycasts;
        std::vector<Vec2> places;
        for (int step = 0; step < kPlacesAround && places.size() < 3; ++step) {
            const float angle = glm::radians(-100.0f + 360.0f * static_cast<float>(step) / kPlacesAround);
            const Vec2 place = center + kSightDistance * Vec2(std::cos(angle), std::sin(angle));
            const std::optional<RayHit2D> sight = Physics2D::Linecast(place, center, solids);
            if (!sight || !Physics2D::OverlapCircle(place, kClimberClearance, solids).empty()) continue;
            if (sight->collider->GetNode().GetComponentInParents<Collapser>() == &rock) places.push_back(place);
        }
        return places;
    }

    /// Where a tap on the rock sent the hook. Now and then a tap fires no shot at all; that says nothing of where it
    /// was, and is left out.
    enum class Answer { Rock, Elsewhere, NoShot };

    Answer TapOn(const Collapser& rock, Vec2 tap) {
        int shots = 0;
        const Subscription counting = GrappleHook::OnGrappleLaunchedOut.Subscribe(&Game(), [&] { ++shots; });
        Game().Tap(tap);
        std::ignore = Game().RunUntil([&] { return rock.m_IsGrappleAttachedToMe; }, 0.5f);
        GrappleHook::OnGrappleLaunchedOut.Unsubscribe(counting);
        if (rock.m_IsGrappleAttachedToMe) return Answer::Rock;
        return shots > 0 ? Answer::Elsewhere : Answer::NoShot;
    }

    /// Nothing but the taps may set a rock off.
    static void KeepStill() {
        for (const Ref<ActionTrigger>& tripwire : Scenes::FindComponents<ActionTrigger>()) tripwire->SetEnabled(false);
        for (const Ref<TriggerSequencer>& timer : Scenes::FindComponents<TriggerSequencer>()) timer->SetEnabled(false);
        for (const Ref<Avalanche>& avalanche : Scenes::FindComponents<Avalanche>())
            avalanche->GetNode().SetActive(false);
    }

    static std::vector<Ref<Collapser>> AllLoose(Loose kind) {
        std::vector<Ref<Collapser>> found;
        for (const Ref<Collapser>& rock : Scenes::FindNode("/Hazards")->GetComponentsInChildren<Collapser>()) {
            if ((dynamic_cast<IceCollapser*>(rock.Get()) != nullptr) == (kind == Loose::Icicle)) found.push_back(rock);
        }
        return found;
    }

    /// From below, beside and above, a tap anywhere that a resting one of `kind` is drawn ties the rope to it, never
    /// to the wall or the snow that it hides.
    void ExpectTapsWhereDrawnToHook(Loose kind) {
        EnterMap();
        for (const std::string& level : LevelsWith(kind)) {
            EnterLevel(level);
            Do("climb 5");
            KeepStill();
            for (const Ref<Collapser>& rock : AllLoose(kind)) {
                Do(fmt::format("set {} m_TriggerOnGrappleConnect false", rock->GetNode().Path()));
                const MeshRenderer& drawn =
                    *rock->GetNode().GetComponentInChildren<MeshRenderer>(Search::IncludeInactive);
                const Vec2 center = XY(drawn.WorldBounds().Center());
                const std::vector<Vec2> places = PlacesInSightOf(*rock, center);
                EXPECT_FALSE(places.empty()) << level << " " << rock->GetNode().Path() << " is in sight of nowhere";
                for (const Vec2 from : places) {
                    HoldClimberAt(from);
                    ASSERT_TRUE(drawn.GetNode().IsActive());
                    int missed = 0, tried = 0;
                    const std::vector<Vec3> points = PointsDrawnOn(drawn, *Camera::Main(), kTapsPerPlace);
                    for (const Vec3& point : points) {
                        Rope().ResetGrappleLineBackToPlayerImmediately();
                        Game().RunSeconds(0.3f);
                        const Vec2 tap = XY(Camera::Main()->WorldToScreen(point));
                        if (!Rect{Vec2(0), Screen::Size()}.Contains(tap) || Pointers::IsOverControl(tap)) continue;
                        const Answer answer = TapOn(*rock, tap);
                        tried += answer != Answer::NoShot;
                        missed += answer == Answer::Elsewhere;
                    }
                    ASSERT_FALSE(rock->IsInPhysicsMotion());
                    EXPECT_GT(tried, kTapsPerPlace / 2)
                        << level << " " << rock->GetNode().Path() << " was hardly tried";
                    EXPECT_EQ(missed, 0) << fmt::format("{} {} from ({:.0f}, {:.0f}): {} of {} taps held elsewhere",
                                                        level, rock->GetNode().Path(), from.x, from.y, missed, tried);
                }
            }
        }
    }
};

TEST_F(HoldsLookTest, SlowATapWhereALooseRockIsDrawnHooksThatRock) {
    ExpectTapsWhereDrawnToHook(Loose::Rock);
}

TEST_F(HoldsLookTest, SlowATapWhereAnIcicleIsDrawnHooksThatIcicle) {
    ExpectTapsWhereDrawnToHook(Loose::Icicle);
}

// Hard ice first comes in a level whose loading screen tells of nothing else, and whose first sheet hangs over a
// ledge: a hook there slips off in a moment, and drops a climber who tries it from the first snow onto the ledge,
// unhurt.
TEST_F(HoldsLookTest, SlowTheFirstLevelWithHardIceShowsWhatItDoes) {
    EnterMap();
    const std::vector<LevelConfigItem>& levels = Global::LevelConfig().levels;
    const auto first = std::ranges::find_if(levels, [](const LevelConfigItem& level) {
        return level.leveltype != LevelType::Endless && level.elements.countOfHardIce > 0;
    });
    ASSERT_NE(first, levels.end());
    ASSERT_EQ(first->id, "100601");
    for (const TipsConfigItem* tip : Global::TipsConfig().GetLevelTips(first->id)) EXPECT_EQ(tip->picture, "HardIce");

    EnterLevel(first->id);
    std::optional<CauseOfDeath> death;
    PlayerController::OnPlayerKilled.Subscribe(&Game(), [&](CauseOfDeath cause, float) { death = cause; });
    // Up the first snow, as a player would, to its top.
    for (const Vec2 hold : {Vec2(0, 30), Vec2(-2, 48)}) {
        Game().TapWorld(hold);
        Game().RunSeconds(2);
    }

    Game().TapWorld(kOnFirstIce);
    RunUntil([] { return Rope().m_GrappleAttached; }, 0.5f);
    RunUntil([] { return !Rope().IsOut(); }, 1.2f);
    Game().RunSeconds(3);
    EXPECT_FALSE(death.has_value());
    const Vec2 landed = Climber().GetNode().Position2D();
    EXPECT_TRUE(kFirstIceLedge.Contains(landed)) << landed.x << ", " << landed.y;
}

}  // namespace
}  // namespace torvane
