// A tap on a survivor where he is drawn brings the climber in to him, and leaves him hanging on his rope: in the yard,
// and in every level from the places where a player hangs or swings with the survivor in sight.
#include <random>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Pointers.h"
#include "game/climber/PlayerController.h"
#include "game/climber/rope/GrappleInputManager.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/core/Global.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/world/hazards/CollapsingPanel.h"
#include "game/world/pickups/InGamePickup.h"
#include "game/world/pickups/Pickup.h"
#include "game/world/pickups/PickupManager.h"
#include "game/world/zones/Waterfall.h"
#include "play/PlayTest.h"
#include "playtest/Route.h"

namespace torvane {
namespace {

/// A survivor is taken within this of the tap on him.
constexpr float kTakenWithin = 2;  // seconds
/// After so long the climber who took him still hangs on his rope, alive.
constexpr float kHangsOnAfter = 3;  // seconds
/// The hook that took him holds no farther than this from where he was.
constexpr float kWhereHeStood = 3;
/// How long a tap is watched before it counts as one that never took him.
constexpr float kWatchSeconds = 5;
/// Holds to rest from lie on a grid this fine, in bands of distance from the survivor that end at these, on every
/// side. Nearer than the nearest the climber would be taken before he came to rest.
constexpr float kGridSpacing = 2;
constexpr float kNearest = 6;
constexpr std::array kBands{12.0f, 20.0f, 30.0f};
/// Places tried on each side of a survivor, for a tap from a rest there and one from a swing that starts there.
constexpr size_t kTriesEachSide = 10;
constexpr unsigned kShuffleSeed = 7;
/// A climber at rest hangs about this far below his hold.
constexpr float kHangBelow = 6.4f;
/// The first hold, to start the climb, is looked for on a grid so fine, so far around a spot above the start.
constexpr float kFirstHoldAbove = 8;
constexpr float kFirstHoldSearch = 6;
/// A little more than the climber's body, which must fit where he is put.
constexpr float kRoomToHang = 1.4f;
/// Still: slower than this for so long.
constexpr float kStillSpeed = 0.3f;
constexpr float kStillSeconds = 0.5f;
constexpr float kSettleSeconds = 10;
/// The camera has caught up with a climber put elsewhere when it moves less than this a frame; it does within so long.
constexpr float kCameraStill = 0.005f;
constexpr float kCameraSeconds = 10;
/// A swing: to a hold at least this far to the side and no farther than this, with the survivor tapped so long
/// after, by when the climber goes at least this fast.
constexpr float kSwingSideways = 6;
constexpr float kSwingReach = 20;
constexpr float kSwingSeconds = 0.5f;
constexpr float kSwingSpeed = 5;

PlayerController& Climber() {
    return *LevelManager::instance->m_Player;
}

RigidBody2D& Body() {
    return *Climber().m_RigidBody;
}

/// Where a player sees the figure: the middle of all that is drawn of it.
Vec2 WhereDrawn(const Node& figure) {
    Bounds drawn;
    for (const Ref<Renderer>& part : const_cast<Node&>(figure).GetComponentsInChildren<Renderer>()) {
        if (part->IsEnabled()) drawn.Include(part->WorldBounds());
    }
    return XY(Camera::Main()->WorldToScreen(drawn.Center()));
}

bool IsWaiting(const Pickup& pickup) {
    return pickup.m_PickupState == PickupState::NotCollected;
}

bool IsOnScreen(Vec2 screenPoint) {
    return Rect{Vec2(0), Vec2(Screen::Size())}.Contains(screenPoint);
}

Vec2 OnScreen(Vec2 point) {
    return XY(Camera::Main()->WorldToScreen(WithZ(point)));
}

LayerMask Solids() {
    return ~LevelManager::instance->m_LayersToIgnoreFromGrappleRaycasts;
}

/// A hold at that spot of the climbing plane that the climber can rest from: snow, or a panel until it goes; not
/// rock, hard ice or a loose object.
bool IsRestingHoldAt(Vec2 spot) {
    const LevelManager& level = *LevelManager::instance;
    const std::optional<RayHit3D> hit = Physics3D::Raycast({WithZ(spot, -10), kForward}, 60, Solids());
    if (!hit) return false;
    const Node& face = *hit->node;
    const int layer = face.Layer();
    if (layer == level.m_LayerUngrappleableSurface || layer == level.m_LayerSurfaceHardIce) return false;
    const Ref<DynamicObject> object = face.Parent() && face.Parent()->GetComponent<DynamicObject>()
                                          ? face.Parent()->GetComponent<DynamicObject>()
                                          : face.GetComponent<DynamicObject>();
    return !object || object->GetComponent<CollapsingPanel>();
}

bool HasRoom(Vec2 at) {
    return Physics2D::OverlapCircle(at, kRoomToHang, Solids()).empty();
}

bool IsWater(const Collider2D& collider) {
    for (Ref<Node> node(&collider.GetNode()); node; node = node->Parent()) {
        if (node->GetComponent<Waterfall>()) return true;
    }
    return false;
}

/// Falling water knocks the rope loose, so the way to a survivor must keep out of it.
bool IsWetWay(Vec2 from, Vec2 to) {
    const auto wet = [](const Ref<Collider2D>& collider) { return IsWater(*collider); };
    if (std::ranges::any_of(Physics2D::OverlapCircle(from, kRoomToHang, LayerMask::All(), Triggers::Include), wet))
        return true;
    const Vec2 way = to - from;
    return std::ranges::any_of(
        Physics2D::RaycastAll(from, Normalized(way), Length(way), LayerMask::All(), Triggers::Include),
        [](const RayHit2D& hit) { return IsWater(*hit.collider); });
}

/// Nothing solid between the climber and the survivor, but what he clings to, and no water.
bool IsClearWayTo(const Pickup& survivor) {
    const Vec2 from = Body().Position();
    const Vec2 to = survivor.GetNode().Position2D();
    const float ring = survivor.GetComponent<CircleCollider2D>()->Radius();
    const std::optional<RayHit2D> solid = Physics2D::Linecast(from, to, Solids());
    return (!solid || Distance(solid->point, to) < ring) && !IsWetWay(from, to);
}

/// Somewhere to hang from: a hold, and the place below it where the climber comes to rest.
struct Perch {
    Vec2 hold;
    Vec2 below;
};

std::vector<float> Sorted(std::vector<float> values) {
    std::ranges::sort(values);
    return values;
}

/// A survivor in the snow, and one hanging on the bare wall, each tapped from where the climber hangs below.
class SurvivorTapTest : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(SurvivorTapTest, ATapOnASurvivorWithinTheRopesReachTakesHim) {
    EnterMap();
    LevelConfigItem& row = Global::LevelConfig().levels.front();
    row.scenePath = "RescueYard";
    Route::ToLevel(Game(), row.id);
    Game().TapWorld({8, 12});
    Game().RunSeconds(2);

    Pickup& survivor = *PickupManager::instance->m_LevelPickups.at(GetParam());
    const Ref<Node> figure = survivor.GetNode().FindDescendant("Figure");
    ASSERT_TRUE(figure);
    Game().Tap(WhereDrawn(*figure));
    const bool taken = Game().RunUntil([&] { return survivor.m_PickupState != PickupState::NotCollected; }, 3);
    Game().Shot(ShotFile(fmt::format("survivor-tapped-{}", GetParam())));
    EXPECT_TRUE(taken) << "the climber hangs "
                       << Distance(Climber().m_RigidBody->Position(), survivor.GetNode().Position2D()) << " from him";
    // Snow behind him holds the hook, and on the bare wall so does the piton that he hung from.
    Game().RunSeconds(kHangsOnAfter);
    Game().Shot(ShotFile(fmt::format("survivor-taken-{}", GetParam())));
    EXPECT_EQ(LevelManager::instance->m_GameState, GameState::Normal);
    EXPECT_TRUE(Climber().m_Grapple->m_GrappleAttached);
    ASSERT_FALSE(Climber().m_Grapple->m_PivotList().empty());
    EXPECT_LT(Distance(Climber().m_Grapple->m_PivotList().front(), survivor.GetNode().Position2D()), kWhereHeStood)
        << "the hook holds elsewhere";
}

INSTANTIATE_TEST_SUITE_P(InSnowAndOnTheWall, SurvivorTapTest, testing::Values(0, 1));

enum class Outcome { Tapped, NoRest, NoSwing, OutOfSight };

/// After a survivor is taken, the climber hangs on his rope from where the survivor was, or the rope lets him go,
/// which it never should: he hit a wall so hard that it dazed him, it left him with nothing to hold, or it holds
/// somewhere else. Or an animal, a fall of rock or a blast of
/// the level came for him as he hung there, as it would for anyone who stays.
/// A swing can also carry him into the survivor in the very moment of the tap, before the shot, which then finds
/// only what the survivor stood on.
enum class After { HangsOn, LetGo, Hazard, TakenBeforeTheShot };

/// A place tried, and what came of it.
struct Try {
    Outcome outcome;
    float seconds = 0;
    After after = After::HangsOn;
};

/// Which way the climber starts from, seen from the survivor.
enum class Side { Below, Left, Right, Above };

std::string_view Words(Side side) {
    switch (side) {
        case Side::Below: return "below";
        case Side::Left: return "to the left of";
        case Side::Right: return "to the right of";
        case Side::Above: return "above";
    }
    return "";
}

Side SideOf(Vec2 away) {
    if (-away.y > std::abs(away.x)) return Side::Below;
    if (away.y > std::abs(away.x)) return Side::Above;
    return away.x < 0 ? Side::Left : Side::Right;
}

/// One tap on a survivor, how long it took to take him, and how the climber fared after.
struct Tap {
    std::string survivor;
    std::string from;
    Side side;
    bool swinging;
    float seconds;
    After after;
};

/// Every survivor of the levels of a zone, tapped as he is drawn from rests on every side of him and at every
/// distance that keeps him on the screen, and from swings that start at some of those rests.
class SlowSurvivorTapTest : public PlayTest, public testing::WithParamInterface<std::string> {
protected:
    static Pickup& Slot(int index) { return *PickupManager::instance->m_LevelPickups.at(index); }
    static bool IsClimbing() { return LevelManager::instance->m_GameState == GameState::Normal; }
    static std::string Describe(Vec2 point) { return fmt::format("({:.1f}, {:.1f})", point.x, point.y); }

    /// Into the level, with the climb under way.
    void EnterClimb(const std::string& levelId) {
        Route::ToLevel(Game(), levelId);
        const Vec2 above = Body().Position() + Vec2(0, kFirstHoldAbove);
        std::optional<Vec2> nearest;
        for (float x = -kFirstHoldSearch; x <= kFirstHoldSearch; x += 1) {
            for (float y = -kFirstHoldSearch; y <= kFirstHoldSearch; y += 1) {
                const Vec2 at = above + Vec2(x, y);
                if ((!nearest || Distance(at, above) < Distance(*nearest, above)) && IsRestingHoldAt(at) &&
                    IsOnScreen(OnScreen(at)))
                    nearest = at;
            }
        }
        ASSERT_TRUE(nearest) << "no hold above the start";
        m_FirstHold = *nearest;
        StartClimb();
    }

    void StartClimb() {
        Game().TapWorld(m_FirstHold);
        Game().RunSeconds(1);
    }

    /// The level again, as a fresh attempt, with the climb under way.
    void StartAgain() {
        if (IsClimbing()) {
            LevelManager::instance->ReStartLevel();
        } else {
            Game().ClickWhenReady("FailButtons/Retry");
        }
        Route::ToFirstShot(Game());
        StartClimb();
    }

    void WaitForTheCamera() {
        const Node& camera = Camera::Main()->GetNode();
        Vec3 was = camera.Position();
        float stillFor = 0;
        std::ignore = Game().RunUntil(
            [&] {
                stillFor = Distance(camera.Position(), was) < kCameraStill ? stillFor + Playtest::kFrameTime : 0;
                was = camera.Position();
                return stillFor >= kStillSeconds;
            },
            kCameraSeconds);
    }

    /// Puts the climber below a hold, lets the camera catch up, and hangs him from it by a tap. False if he does not
    /// come to rest there.
    bool HangFrom(const Perch& perch) {
        Climber().DisconnectFromGrapple();
        Body().SetKinematic(true);
        Body().SetVelocity(Vec2(0));
        Body().SetPosition(perch.below);
        WaitForTheCamera();
        // Where the tap would find no hold, he would only fall.
        if (!IsOnScreen(OnScreen(perch.hold)) || !GrappleInputManager::Instance->FindHold(WithZ(perch.hold)))
            return false;
        Body().SetKinematic(false);
        Game().TapWorld(perch.hold);
        float stillFor = 0;
        const bool still = Game().RunUntil(
            [&] {
                stillFor = Body().Speed() < kStillSpeed ? stillFor + Playtest::kFrameTime : 0;
                return stillFor >= kStillSeconds;
            },
            kSettleSeconds);
        return still && IsClimbing() && Climber().m_Grapple->m_GrappleAttached;
    }

    /// Sets the climber swinging from his rest by a tap on the hold that lies farthest to the side within reach.
    bool Swing(const std::vector<Perch>& perches) {
        const Vec2 climber = Body().Position();
        std::optional<Vec2> farthest;
        for (const Perch& perch : perches) {
            const float sideways = std::abs(perch.hold.x - climber.x);
            if (sideways < kSwingSideways || Distance(perch.hold, climber) > kSwingReach) continue;
            if (farthest && sideways <= std::abs(farthest->x - climber.x)) continue;
            if (IsOnScreen(OnScreen(perch.hold)) && GrappleInputManager::Instance->FindHold(WithZ(perch.hold)))
                farthest = perch.hold;
        }
        if (!farthest) return false;
        Game().TapWorld(*farthest);
        Game().RunSeconds(kSwingSeconds);
        return IsClimbing() && Body().Speed() >= kSwingSpeed;
    }

    /// Where to tap the survivor, if a player could from here: drawn on the screen and clear of the HUD, in the rope's
    /// range, with a clear way to him.
    static std::optional<Vec2> TapOn(const Pickup& survivor) {
        const Ref<Node> figure = survivor.GetNode().FindDescendant("Figure");
        if (!figure) return std::nullopt;
        const Vec2 drawn = WhereDrawn(*figure);
        if (!IsOnScreen(drawn) || Pointers::IsOverControl(drawn)) return std::nullopt;
        const float reach = Distance(Body().Position(), survivor.GetNode().Position2D());
        if (reach > Climber().m_Grapple->GetGrapplingHookRange() || !IsClearWayTo(survivor)) return std::nullopt;
        return drawn;
    }

    /// The seconds from the tap until he is taken, or the whole watch if he is not, and whether the climber then
    /// hangs on his rope, alive, a while later.
    Try Take(const Pickup& survivor, Vec2 drawn) {
        Game().Tap(drawn);
        float seconds = 0;
        std::ignore = Game().RunUntil(
            [&] {
                seconds += Playtest::kFrameTime;
                return !IsWaiting(survivor);
            },
            kWatchSeconds);
        if (IsWaiting(survivor)) return {Outcome::Tapped, kWatchSeconds};
        if (seconds <= Playtest::kFrameTime) return {Outcome::Tapped, seconds, After::TakenBeforeTheShot};
        return {Outcome::Tapped, seconds, WhatCameAfter(survivor.GetNode().Position2D())};
    }

    /// How the climber who has just taken a survivor fares for a while: on his rope, or without it by the rope's own
    /// doing, or by something of the level that came for him.
    After WhatCameAfter(Vec2 whereHeWas) {
        const float taken = Clock::Time();
        std::optional<After> after;
        std::ignore = Game().RunUntil(
            [&] {
                if (!IsClimbing()) after = After::Hazard;  // killed on his rope: nothing that the rope did
                if (IsClimbing() && !Climber().m_Grapple->IsOut()) {
                    const bool knocked = Climber().m_LastTimeDisconnectedFromGrapple >= taken;
                    const bool dazed = Climber().Behaviour() == BehaviourState::Dazed;
                    after = knocked && !dazed ? After::Hazard : After::LetGo;
                }
                return after.has_value();
            },
            kHangsOnAfter);
        if (after) return *after;
        // And from the spot where the survivor was, not swinging on from some hold of the way to him.
        const std::vector<Vec2>& pivots = Climber().m_Grapple->m_PivotList();
        return !pivots.empty() && Distance(pivots.front(), whereHeWas) < kWhereHeStood ? After::HangsOn : After::LetGo;
    }

    /// Tries the survivor from a perch, and from a swing that starts there when asked.
    Try TryFrom(const Pickup& survivor, const Perch& perch, bool swing, const std::vector<Perch>& perches) {
        StartAgain();
        if (!HangFrom(perch)) return {Outcome::NoRest};
        if (swing && !Swing(perches)) return {Outcome::NoSwing};
        const std::optional<Vec2> drawn = TapOn(survivor);
        if (!drawn) return {Outcome::OutOfSight};
        return Take(survivor, *drawn);
    }

    /// Every hold from which the climber would hang near enough to tap the survivor, by the side of him that it lies
    /// on, each in an order that spreads the first few over the distances.
    static std::map<Side, std::vector<Perch>> PerchesAround(Vec2 survivor) {
        std::map<Side, std::array<std::vector<Perch>, kBands.size()>> groups;
        const float farthest = kBands.back();
        for (float x = -farthest; x <= farthest; x += kGridSpacing) {
            for (float y = -farthest; y <= farthest + kHangBelow; y += kGridSpacing) {
                const Perch perch{.hold = survivor + Vec2(x, y), .below = survivor + Vec2(x, y - kHangBelow)};
                const Vec2 away = perch.below - survivor;
                const auto band = std::ranges::find_if(kBands, [&](float edge) { return Length(away) < edge; });
                if (Length(away) < kNearest || band == kBands.end()) continue;
                if (!IsRestingHoldAt(perch.hold) || !HasRoom(perch.below)) continue;
                if (Physics2D::Linecast(perch.below, perch.hold, Solids())) continue;
                groups[SideOf(away)].at(band - kBands.begin()).push_back(perch);
            }
        }
        std::mt19937 shuffle(kShuffleSeed);
        std::map<Side, std::vector<Perch>> perches;
        for (auto& [side, bands] : groups) {
            for (std::vector<Perch>& band : bands) std::ranges::shuffle(band, shuffle);
            std::vector<Perch>& spread = perches[side];
            for (size_t index = 0; spread.size() < kTriesEachSide; ++index) {
                const size_t before = spread.size();
                for (const std::vector<Perch>& band : bands) {
                    if (index < band.size() && spread.size() < kTriesEachSide) spread.push_back(band[index]);
                }
                if (spread.size() == before) break;
            }
        }
        return perches;
    }

    /// From each side of the survivor, a tap while the climber hangs at rest and one while he swings.
    std::vector<Tap> TapSurvivor(int slot) {
        const Pickup& survivor = Slot(slot);
        const Vec2 where = survivor.GetNode().Position2D();
        const std::string name =
            fmt::format("survivor {} at {}", survivor.GetComponent<InGamePickup>()->m_id, Describe(where));
        std::vector<Tap> taps;
        std::map<Outcome, int> missed;
        std::vector<Perch> everywhere;
        const std::map<Side, std::vector<Perch>> perches = PerchesAround(where);
        for (const auto& [side, some] : perches) std::ranges::copy(some, std::back_inserter(everywhere));
        for (const auto& [side, some] : perches) {
            bool rested = false;
            bool swung = false;
            for (const Perch& perch : some) {
                if (rested && swung) break;
                const bool swing = rested;
                const Try tried = TryFrom(survivor, perch, swing, everywhere);
                if (tried.outcome != Outcome::Tapped) {
                    ++missed[tried.outcome];
                    continue;
                }
                const std::string from = fmt::format("{} {}, {} him", swing ? "swinging from" : "hanging at",
                                                     Describe(perch.below), Words(side));
                taps.push_back({name, from, side, swing, tried.seconds, tried.after});
                (swing ? swung : rested) = true;
            }
        }
        const auto count = [&](bool swinging) { return std::ranges::count(taps, swinging, &Tap::swinging); };
        EXPECT_GE(count(false), 1) << name << " could be tapped from no rest: of " << everywhere.size()
                                   << " holds around him, " << missed[Outcome::NoRest] << " gave none, and from "
                                   << missed[Outcome::OutOfSight] << " he was out of sight";
        EXPECT_GE(count(true), 1) << name << " could be tapped from no swing: " << missed[Outcome::NoSwing]
                                  << " swings did not start";
        return taps;
    }

    Vec2 m_FirstHold{0};
};

TEST_P(SlowSurvivorTapTest, ATapOnASurvivorTakesHimWithinTwoSecondsFromWhereverHeIsInSight) {
    EnterMap();
    for (const LevelConfigItem& row : Global::LevelConfig().levels) {
        if (row.zoneId != GetParam() || row.leveltype == LevelType::Endless || row.isEvent) continue;
        SCOPED_TRACE(row.id);
        EnterClimb(row.id);
        std::vector<Tap> taps;
        int survivors = 0;
        for (int slot = 0; slot < static_cast<int>(PickupManager::instance->m_LevelPickups.size()); ++slot) {
            const Ref<InGamePickup> who = Slot(slot).GetComponent<InGamePickup>();
            if (!who || !who->IsMember()) continue;
            ++survivors;
            std::ranges::move(TapSurvivor(slot), std::back_inserter(taps));
        }
        std::vector<float> seconds;
        for (const Tap& tap : taps) {
            seconds.push_back(tap.seconds);
            EXPECT_LE(tap.seconds, kTakenWithin) << tap.survivor << ", " << tap.from;
            EXPECT_NE(tap.after, After::LetGo) << tap.survivor << ", " << tap.from << ": within " << kHangsOnAfter
                                               << " s of taking him, the climber lost his rope";
        }
        if (seconds.empty()) continue;
        const std::vector<float> sorted = Sorted(seconds);
        const auto over = std::ranges::count_if(sorted, [](float s) { return s > kTakenWithin; });
        const auto swinging = std::ranges::count_if(taps, &Tap::swinging);
        const auto from = [&](Side side) { return std::ranges::count(taps, side, &Tap::side); };
        const auto hazards = std::ranges::count(taps, After::Hazard, &Tap::after);
        RecordProperty(row.id, fmt::format("{} survivors, {} taps ({} swinging; {} below, {} left, {} right, {} "
                                           "above), {} over {} s, median {:.2f} s, worst {:.2f} s; {} met a hazard "
                                           "after",
                                           survivors, sorted.size(), swinging, from(Side::Below), from(Side::Left),
                                           from(Side::Right), from(Side::Above), over, kTakenWithin,
                                           sorted[sorted.size() / 2], sorted.back(), hazards));
    }
}

std::string ZoneName(const testing::TestParamInfo<std::string>& zone) {
    return zone.param;
}

INSTANTIATE_TEST_SUITE_P(Zones, SlowSurvivorTapTest,
                         testing::Values("1001", "1002", "1003", "1004", "1005", "1006", "1007"), ZoneName);

}  // namespace
}  // namespace torvane
