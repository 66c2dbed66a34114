// How near the climber must come to take a pickup: as near as its ring is drawn, for every kind of pickup there is.
#include "engine/base/Strings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scenes.h"
#include "game/climber/PlayerController.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/core/Global.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/endless/EndlessModeManager.h"
#include "game/world/pickups/Pickup.h"
#include "game/world/pickups/PickupEndless.h"
#include "game/world/pickups/PickupManager.h"
#include "play/PlayTest.h"
#include "playtest/Route.h"
#include "playtest/bot/ClimbBot.h"

namespace torvane {
namespace {

/// A change in any colour channel of at least this much, out of 255, is a ring that a player plainly sees.
constexpr int kPlainlySeen = 40;
/// The glow's rings are born and die within this; sampled this often.
constexpr float kRingWatchSeconds = 2;
constexpr int kFramesBetweenLooks = 5;
/// A swing past a pickup, and how far to either side of it the pass runs.
constexpr float kSwingSpeed = 15;
constexpr float kPassHalfLength = 12;
/// Where the climber waits while the ring is measured: below it, as far as the camera likes.
constexpr Vec2 kWatchingFrom{0, -10};
/// Metres of endless climb before the items are looked at.
constexpr float kEndlessWarmUp = 10;

/// A straight pass at a distance from the pickup's centre, in units of the climber's body radius beyond the ring.
struct Pass {
    std::string_view side;
    Vec2 across;  // from the centre to the closest point of the pass
    float beyondRing;
    bool takes;
};

// A body whose edge comes a quarter of its radius inside the ring touches it; one a whole radius clear of the ring
// plainly misses.
constexpr std::array kPasses{
    Pass{"below, touching", {0, -1}, 0.75f, true},
    Pass{"beside, touching", {1, 0}, 0.75f, true},
    Pass{"below, clear", {0, -1}, 2, false},
    Pass{"beside, clear", {-1, 0}, 2, false},
};

PlayerController& Climber() {
    return *LevelManager::instance->m_Player;
}

enum class Kind { Survivor, Item, EndlessItem };

std::string NameOf(Kind kind) {
    constexpr std::array kNames{"Survivor", "Item", "EndlessItem"};
    return kNames.at(static_cast<size_t>(kind));
}

class PickupReachTest : public PlayTest, public testing::WithParamInterface<Kind> {
protected:
    static float BodyRadius() { return Climber().m_ColliderMain.As<CircleCollider2D>()->Radius(); }
    static bool IsWaiting(const Pickup& pickup) { return pickup.m_PickupState == PickupState::NotCollected; }

    /// Into a climb with that kind of pickup waiting, and the rope fired once, as the climber's body only counts
    /// once it climbs.
    void EnterWith(Kind kind) {
        EnterMap();
        if (kind == Kind::EndlessItem) {
            Route::ToLevel(Game(), "100209");
            ClimbBot(Game()).ClimbToHeight(kEndlessWarmUp);
        } else {
            LevelConfigItem& row = Global::LevelConfig().levels.front();
            row.scenePath = "RescueYard";
            if (kind == Kind::Item) row.pickupIds = {"500009", "500010", "500013"};
            Route::ToLevel(Game(), row.id);
            Game().TapWorld({8, 12});
        }
        Game().RunSeconds(1);
    }

    /// A waiting pickup of the kind, a fresh one each time it is asked after the last was taken.
    static Pickup& Next(Kind kind) {
        if (kind != Kind::EndlessItem) return *PickupManager::instance->m_LevelPickups.at(0);
        Pickup* nearest = nullptr;
        const Vec2 climber = Climber().m_RigidBody->Position();
        for (const Ref<PickupEndless>& pickup : Scenes::FindComponents<PickupEndless>()) {
            if (!IsWaiting(*pickup)) continue;
            const float distance = Distance(pickup->GetNode().Position2D(), climber);
            if (!nearest || distance < Distance(nearest->GetNode().Position2D(), climber)) nearest = pickup.Get();
        }
        if (!nearest) throw PlaytestError("no endless item is waiting");
        return *nearest;
    }

    /// Holds the climber still there, free of the rope and of everything solid.
    void Park(Vec2 at) {
        Climber().DisconnectFromGrapple();
        RigidBody2D& body = *Climber().m_RigidBody;
        body.SetKinematic(true);
        body.SetVelocity(Vec2(0));
        body.SetPosition(at);
        Game().RunFrames(2);
    }

    /// The farthest from the pickup's centre that its glow plainly shows, in world units, over the life of its rings.
    /// Each look draws the same moment twice, with and without the glow, and compares.
    float DrawnRingRadius(Pickup& pickup) {
        const Vec2 centre = pickup.GetNode().Position2D();
        Park(centre + kWatchingFrom);
        Game().RunSeconds(2);  // for the camera to settle

        std::vector<Ref<ParticleSystem>> glow;
        for (const Ref<ParticleSystem>& system : pickup.GetNode().GetComponentsInChildren<ParticleSystem>()) {
            if (system->IsPlaying()) glow.push_back(system);
        }
        EXPECT_FALSE(glow.empty()) << "a waiting pickup glows";

        float farthest = 0;
        for (int frame = 0; frame < RoundToInt(kRingWatchSeconds / Playtest::kFrameTime);
             frame += kFramesBetweenLooks) {
            Game().RunFrames(kFramesBetweenLooks);
            const Pixels with = RenderSystem::Current()->CaptureScreen();
            for (const Ref<ParticleSystem>& system : glow) system->SetEnabled(false);
            const Pixels without = RenderSystem::Current()->CaptureScreen();
            for (const Ref<ParticleSystem>& system : glow) system->SetEnabled(true);
            farthest = std::max(farthest, FarthestChange(with, without, centre));
        }
        return farthest;
    }

    /// In world units on the climbing plane, from the centre.
    static float FarthestChange(const Pixels& with, const Pixels& without, Vec2 centre) {
        const Camera& camera = *Camera::Main();
        const Vec2 middle = XY(camera.WorldToScreen(WithZ(centre)));
        const float pixelsPerUnit = Distance(XY(camera.WorldToScreen(WithZ(centre + Vec2(1, 0)))), middle);
        float farthest = 0;
        for (int y = 0; y < with.size.y; ++y) {
            for (int x = 0; x < with.size.x; ++x) {
                const Color32 a = with.At(x, y);
                const Color32 b = without.At(x, y);
                const int change = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                if (change < kPlainlySeen) continue;
                // Pictures count rows from the top, the screen from the bottom.
                const Vec2 pixel{x + 0.5f, with.size.y - y - 0.5f};
                farthest = std::max(farthest, Distance(pixel, middle) / pixelsPerUnit);
            }
        }
        return farthest;
    }

    /// Swings the body straight past and tells whether the pickup was taken.
    bool SwingPast(Pickup& pickup, Vec2 across, float distance) {
        const Vec2 centre = pickup.GetNode().Position2D();
        const Vec2 along{-across.y, across.x};
        Park(centre + across * distance - along * kPassHalfLength);
        Climber().m_RigidBody->SetVelocity(along * kSwingSpeed);
        Game().RunSeconds(2 * kPassHalfLength / kSwingSpeed);
        Park(centre + kWatchingFrom * 3.0f);
        return !IsWaiting(pickup);
    }

    /// Puts a taken level pickup back, as a new attempt does.
    void StartAgain(Kind kind) {
        if (kind == Kind::EndlessItem) return;  // the next one is another item
        Do("call LevelManager ReStartLevel");
        Route::ToFirstShot(Game());
        Game().TapWorld({8, 12});
        Game().RunSeconds(1);
    }
};

TEST_P(PickupReachTest, ABodyThatPassesThroughTheDrawnRingTakesThePickupAndOneClearOfItDoesNot) {
    const Kind kind = GetParam();
    EnterWith(kind);
    const float ring = DrawnRingRadius(Next(kind));
    Game().Shot(ShotFile(fmt::format("pickup-ring-{}", NameOf(kind))));
    RecordProperty("ring", FloatToText(ring));
    ASSERT_GT(ring, 1) << "the ring is seen";
    EXPECT_LT(ring, 6) << "nothing else changed with the glow";
    const float body = BodyRadius();

    for (const Pass& pass : kPasses) {
        Pickup& pickup = Next(kind);
        const float distance = ring + pass.beyondRing * body;
        EXPECT_EQ(SwingPast(pickup, pass.across, distance), pass.takes)
            << pass.side << ": " << distance << " from the centre, the ring drawn to " << ring;
        if (!IsWaiting(pickup)) StartAgain(kind);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PickupReachTest, testing::Values(Kind::Survivor, Kind::Item, Kind::EndlessItem),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace torvane
