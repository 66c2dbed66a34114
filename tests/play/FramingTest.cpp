// What a player sees at each rest on the way up, through the level's own camera and the HUD as it is laid out: a way
// on in the part of the screen that the HUD leaves free, and nothing that matters under a control, a counter or a
// banner.
#include "engine/physics/RigidBody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/Text.h"
#include "game/climber/PlayerController.h"
#include "game/climber/rope/GrappleHook.h"
#include "game/climber/rope/GrappleInputManager.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelEnd.h"
#include "game/core/level/LevelManager.h"
#include "game/endless/EndlessModeManager.h"
#include "game/endless/EndlessSpawnerManager.h"
#include "game/endless/Spawner.h"
#include "game/missions/views/MissionHud.h"
#include "game/services/P_AchievementManager.h"
#include "game/ui/level/Attempt.h"
#include "game/ui/level/Hud.h"
#include "game/ui/level/UIBestLineWords.h"
#include "game/world/animals/Animal.h"
#include "game/world/hazards/Collapser.h"
#include "game/world/hazards/CollapsingPanel.h"
#include "game/world/hazards/Explosive.h"
#include "game/world/pickups/HelperForHelpTip.h"
#include "game/world/pickups/Pickup.h"
#include "game/world/pickups/PickupEndless.h"
#include "game/world/zones/InstaDeathZone.h"
#include "game/world/zones/LavaPatch.h"
#include "game/world/zones/OutOfBoundsCheck.h"
#include "game/world/zones/Waterfall.h"
#include "play/EndlessFixture.h"
#include "playtest/Route.h"
#include "playtest/bot/ClimbBot.h"
#include "playtest/sight/Hanging.h"
#include "playtest/sight/Sight.h"

namespace torvane {
namespace {

/// A hook lands within this, or not at all.
constexpr float kHookSeconds = 1;
/// What a restart takes to hand the climb back to the player.
constexpr float kIntroSeconds = 2;
/// Holds closer together than this are one place to rest.
constexpr float kSamePlace = 4;
/// A way on is a hold at least this much higher than the one hung from.
constexpr float kHigher = 3;
/// The flag is its own way on.
constexpr float kNearFlag = 14;
/// On the screen, in pixels: a banner stays this far below the middle of the climber, clear of his feet.
constexpr float kBelowClimber = 40;
/// How long a banner takes to come up.
constexpr float kBannerSeconds = 0.5f;
/// Enough to earn the first achievement and the next, whose banners show where every banner does.
constexpr int kSurvivorsForAnAchievement = 10;
constexpr int kSurvivorsForTheNextAchievement = 20;
/// The notices of an endless climb, as they come up: the stage after the first, and a best beaten.
constexpr int kStageReached = 2;
constexpr int kBestBeaten = 123;
constexpr const char* kBestLineWords = "the best-height line's words";

using Cover = Sight::Cover;
using Covers = Sight::Covers;
using HudPart = Sight::HudPart;

Vec2 OnScreen(Vec2 point) {
    return XY(Camera::Main()->WorldToScreen(WithZ(point)));
}

Rect OnScreen(const RectTransform& rect) {
    return rect.ScreenRect();
}

std::string Describe(Vec2 point) {
    return fmt::format("({:.0f}, {:.0f})", point.x, point.y);
}

GameState State() {
    return LevelManager::instance->m_GameState;
}

PlayerController& Climber() {
    return *LevelManager::instance->m_Player;
}

GrappleScript& Rope() {
    return *Climber().m_Grapple;
}

RigidBody2D& Body() {
    return *Climber().m_RigidBody;
}

/// A hold that the bot's rope made fast to, and where the climber was when it did.
struct Hold {
    Vec3 anchor{0};
    Vec2 from{0};
    /// Loose rock, crust and hard ice let go: nobody rests on them.
    bool rests = true;
    /// Loose rock is no way on.
    bool lasts = true;
};

class FramingCheck {
public:
    FramingCheck(Playtest& game, std::string place) : m_Game(game), m_Place(std::move(place)) {}

    /// What was found, and where: the place with the height and the screen position at which it was met.
    struct Finding {
        std::string what;
        std::string where;
    };
    std::vector<Finding> findings;
    int rests = 0;

    /// Looks from where the climber rests now, hanging from `hold`; `next` is the hold that the climb went on to.
    void LookFrom(const Hold& hold, const Hold* next) {
        ++rests;
        const Sight sight;
        const Covers& cover = sight.HudCover();
        const Vec2 climber = Body().Position();
        const std::string where = fmt::format("{} at {:.0f} m, climber at {} on screen and {} in the level", m_Place,
                                              Height(), Describe(OnScreen(climber)), Describe(climber));

        m_Rests.push_back({where, OnScreen(climber)});
        if (!HasWayOn(hold, next, sight)) Add(where, "no higher hold in the free part of the screen");
        if (next) {
            const Vec2 point = OnScreen(XY(next->anchor));
            if (const Cover* part = Sight::Hiding(point, cover); part && Sight::ScreenRect().Contains(point))
                Add(where + fmt::format(", the hold at {}", Describe(point)), "the next hold is under " + part->name);
        }
        // What is still mostly off the screen is not under the HUD but above it.
        for (const Sight::Hidden& hidden : sight.UnderHud())
            Add(where + fmt::format(", the thing at {}", Describe(OnScreen(hidden.at))),
                hidden.kind + " is under " + hidden.part);
        // The best-height line crosses the world at the best so far, with its words at one end, and the best may be
        // any height: nothing that matters is hidden under those words at whatever height it lies.
        // The words place themselves as the line moves; they are put level with each thing in turn, as a best at
        // that height would put them, and the line is put back.
        if (const Ref<UIBestLineWords> words = BestLineWords()) {
            RectTransform& line = RectTransform::Of(*words->GetNode().Parent());
            const Vec2 was = line.AnchoredPosition();
            const float pixelsPerUnit = line.LocalToScreen(Vec2(0, 1)).y - line.LocalToScreen(Vec2(0)).y;
            for (const auto& [what, rect] : Sight::ThingsThatMatter()) {
                if (!Sight::ScreenRect().Contains(rect.Center())) continue;
                const float off = rect.Center().y - WordsOnScreen(*words).Center().y;
                line.SetAnchoredPosition(line.AnchoredPosition() + Vec2(0, off / pixelsPerUnit));
                words->Place();
                const bool hides = Sight::Hiding(rect, {{kBestLineWords, WordsOnScreen(*words)}});
                if (hides)
                    Add(where + fmt::format(", the thing at {}", Describe(rect.Center())),
                        what + " would be under " + kBestLineWords);
                // 3 pictures the line where its words hide something or have moved out of the way.
                if (PlayTest::Setting("TORVANE_FRAMING_SHOTS", 0) == 3 && (hides || words->IsAtLeft())) {
                    const bool wasShown = line.GetNode().IsActiveSelf();
                    line.GetNode().SetActive(true);
                    const std::string name =
                        fmt::format("framing-{}-{:.0f}m-best-line-at-{:.0f}", m_Place, Height(), rect.Center().y);
                    m_Game.Shot(PlayTest::ShotFile(name + "-placed"));
                    words->PutAt(false);
                    m_Game.Shot(PlayTest::ShotFile(name + "-right"));
                    words->Place();
                    line.GetNode().SetActive(wasShown);
                }
            }
            line.SetAnchoredPosition(was);
            words->Place();
        }
    }

    /// Brings every banner up at once, as they may come: none comes up over a control or a counter, whether that
    /// is shown now or not, nor over another banner, nor over the climber or above him at any rest that was looked
    /// from. Any of them may come at the height where a stage or the best is passed. What the world carries under
    /// them, the best-height line's words among it, is looked at from each rest.
    void CheckBanners() {
        const Covers banners = Banners();
        for (const auto& [banner, area] : banners) {
            for (const HudPart& part : Sight::kHudParts) {
                const std::optional<Rect> rect = Sight::PartRect(part);
                const bool isInTheHud = part.kind != HudPart::Kind::Banner && part.kind != HudPart::Kind::InTheWorld;
                if (isInTheHud && rect && rect->Overlaps(area))
                    Add(m_Place, fmt::format("{} comes up over {}", banner, part.path));
            }
            for (const auto& [where, climber] : m_Rests) {
                if (area.max.y > climber.y - kBelowClimber)
                    Add(where, fmt::format("{} would come up over the climber or above", banner));
            }
        }
        for (auto a = banners.begin(); a != banners.end(); ++a) {
            for (auto b = std::next(a); b != banners.end(); ++b) {
                if (a->rect.Overlaps(b->rect)) Add(m_Place, fmt::format("{} comes up over {}", b->name, a->name));
            }
        }
    }

    const std::string& Place() const { return m_Place; }

    /// Fails at each finding, naming the place, the rest and what was found there.
    void Report() const {
        for (const Finding& finding : findings) ADD_FAILURE() << finding.where << ": " << finding.what;
    }

    static float Height() {
        if (const Ref<EndlessModeManager> endless = EndlessModeManager::instance) return endless->m_CurrentHeight;
        return Body().Position().y;
    }

private:
    void Add(std::string where, std::string what) { findings.push_back({std::move(what), std::move(where)}); }

    /// The words of the best-height line, shown or not.
    static Ref<UIBestLineWords> BestLineWords() {
        const Ref<Hud> hud = Scenes::FindComponent<Hud>();
        const Ref<Node> label = hud ? hud->GetNode().FindChild("BestLine/Label") : nullptr;
        if (!label || LevelManager::instance->m_GameMode != GameMode::Endless) return nullptr;
        const Ref<UIBestLineWords> words = label->GetComponent<UIBestLineWords>();
        if (!words) throw PlaytestError("the best-height line's words do not place themselves");
        return words;
    }

    /// What they draw, where they are now.
    static Rect WordsOnScreen(UIBestLineWords& words) {
        return RectTransform::Of(words.GetNode()).ScreenRect(words.GetComponent<Text>()->LinesRect());
    }

    /// Where the banners come up, once they are up: the achievement's, which is the publisher's and over everything,
    /// and the HUD's own. The notices of an endless climb come up as the game brings them up.
    Covers Banners() {
        P_AchievementManager::CollectMemberUnLockAchievement(kSurvivorsForTheNextAchievement);
        if (LevelManager::instance->m_GameMode == GameMode::Endless) {
            EndlessModeManager::OnMovedToNextStage.Raise(kStageReached);
            EndlessModeManager::OnBeatPreviousHeight.Raise(kBestBeaten);
        }
        m_Game.RunSeconds(kBannerSeconds);

        const Ref<Node> pill = Scenes::FindNode("PublisherToast/Pill");
        if (!pill) throw PlaytestError("no banner came up for an achievement");
        Covers banners{{"the achievement banner", OnScreen(RectTransform::Of(*pill))}};
        for (const HudPart& part : Sight::kHudParts) {
            if (part.kind != HudPart::Kind::Banner) continue;
            const std::optional<Rect> rect = Sight::PartRect(part);
            if (!rect) continue;
            if (rect->Width() <= 0 || rect->Height() <= 0) throw PlaytestError("{} did not come up", part.path);
            banners.push_back({part.path, *rect});
        }
        return banners;
    }

    /// A hold higher than the one hung from, or the one that the climb took next, in reach, seen in the free part of
    /// the screen and not behind anything.
    static bool HasWayOn(const Hold& hold, const Hold* next, const Sight& sight) {
        if (const Ref<LevelEnd> flag = Scenes::FindComponent<LevelEnd>();
            flag && Distance(Body().Position(), XY(flag->m_AutoSuckLocationPos)) < kNearFlag)
            return true;

        const float range = Rope().GetGrapplingHookRange();
        // The way may go across or even down: round an overhang, or to a pickup.
        if (next && next->lasts && Distance(XY(next->anchor), Body().Position()) <= range &&
            sight.IsFree(XY(Camera::Main()->WorldToScreen(next->anchor))))
            return true;
        return std::ranges::any_of(sight.Holds(Sight::Spacing::Finest), [&](const Sight::Hold& found) {
            return found.isFree && found.lasts && found.point.y >= hold.anchor.y + kHigher;
        });
    }

    Playtest& m_Game;
    std::string m_Place;
    /// Where the climber was on the screen at each rest, and where that was.
    std::vector<std::pair<std::string, Vec2>> m_Rests;
};

class SlowFramingTest : public EndlessFixture {
protected:
    /// The bot's climb, hold by hold.
    std::vector<Hold> Climb(const std::function<ClimbBot::Result()>& climb) {
        std::vector<Hold> holds;
        const Subscription watch = GrappleHook::OnGrappleConnectedToTarget.Subscribe(&Game(), [&](Vec2 point) {
            const std::optional<GrappleInputManager::Hold> found =
                GrappleInputManager::Instance->FindHold(WithZ(point, Rope().m_LastFirePosition.z));
            holds.push_back({.anchor = Rope().m_LastFirePosition,
                             .from = Body().Position(),
                             .rests = !found || !(found->object || found->isHardIce),
                             .lasts = !found || !found->object || found->object->GetComponent<CollapsingPanel>()});
        });
        const ClimbBot::Result result = climb();
        GrappleHook::OnGrappleConnectedToTarget.Unsubscribe(watch);
        EXPECT_TRUE(result.finished) << result.cause;
        return holds;
    }

    /// Hangs the climber from each hold that lasts, in turn, and looks once it has come to rest. A climb that ends
    /// on the way starts again, if `restart` can. `arrange` goes before each.
    void RestAtEach(const std::vector<Hold>& holds, FramingCheck& check, const std::function<bool()>& restart,
                    const std::function<void()>& arrange = {}) {
        const Hold* last = nullptr;
        for (size_t i = 0; i < holds.size(); ++i) {
            const Hold& hold = holds[i];
            if (!hold.rests || (last && Distance(XY(last->anchor), XY(hold.anchor)) < kSamePlace)) continue;
            if (State() != GameState::Normal && !restart()) return;
            last = &hold;
            if (arrange) arrange();
            if (!HangFrom(hold)) continue;
            const Hold* next = i + 1 < holds.size() ? &holds[i + 1] : nullptr;
            const size_t before = check.findings.size();
            check.LookFrom(hold, next);
            // 1 pictures each place where something is found, 2 every rest.
            if ((AreShotsWanted() && check.findings.size() > before) || Setting("TORVANE_FRAMING_SHOTS", 0) > 1)
                Game().Shot(ShotFile(fmt::format("framing-{}-{:.0f}m", check.Place(), FramingCheck::Height())));
        }
    }

    /// The first achievement's banner is up over the first rests, as one may be in play.
    void EarnAnAchievement() {
        P_AchievementManager::CollectMemberUnLockAchievement(kSurvivorsForAnAchievement);
        Game().RunFrames();
    }

    /// For looking at what was found.
    static bool AreShotsWanted() { return Setting("TORVANE_FRAMING_SHOTS", 0) != 0; }

    /// The banners, all up at once over the HUD of the climb entered again by `enter`, which takes away whatever
    /// the rests left on the screen.
    void CheckBanners(FramingCheck& check, const std::function<void()>& enter) {
        enter();
        check.CheckBanners();
        if (!AreShotsWanted()) return;
        Game().Shot(ShotFile(fmt::format("framing-{}-banner", check.Place())));
    }

    /// True once the climber is still there, as the game itself judges, and the camera has stopped.
    bool HangFrom(const Hold& hold) {
        Rope().ResetGrappleToPlayer();
        Body().SetPosition(hold.from);
        Body().SetVelocity(Vec2(0));
        Rope().FireGrappleAtValidPosition(hold.anchor);
        if (!Game().RunUntil(Hanging::Hangs, kHookSeconds)) return false;
        return Hanging(Game()).WaitUntilStill();
    }
};

class SlowLevelFramingTest : public SlowFramingTest, public testing::WithParamInterface<std::string> {};

TEST_P(SlowLevelFramingTest, FromEveryRestTheWayOnIsInViewAndNothingThatMattersIsUnderTheHud) {
    const std::string& levelId = GetParam();
    EnterLevel(levelId);
    const std::vector<Hold> holds = Climb([&] { return ClimbBot(Game()).ClimbToFlag(ClimbBot::Pickups::Collect); });

    FramingCheck check(Game(), levelId);
    const auto restart = [&] {
        // From the map again, which takes away whatever screen a fall brought up.
        Route::ToLevel(Game(), levelId);
        Game().TapWorld(XY(holds.front().anchor));
        if (Attempt::Mode() == GameMode::Limit) Do("set UIGroup_LimitTimer LimitLevelTime 100000");
        // The intro hands the camera over and the HUD comes in.
        Game().RunSeconds(kIntroSeconds);
        return State() == GameState::Normal;
    };
    EarnAnAchievement();
    RestAtEach(holds, check, restart);
    EXPECT_GT(check.rests, 0) << "the climber never came to rest";
    CheckBanners(check, [&] { EXPECT_TRUE(restart()); });
    check.Report();
}

// Every level with a flag has a route for the bot.
INSTANTIATE_TEST_SUITE_P(Levels, SlowLevelFramingTest, testing::ValuesIn(ClimbRoute::Levels()),
                         [](const auto& level) { return level.param; });

/// A sub-level, whether it is mirrored, and whether the one above it is.
using FramedSubLevel = std::tuple<const char*, bool, bool>;

class SlowEndlessFramingTest : public SlowFramingTest, public testing::WithParamInterface<FramedSubLevel> {};

TEST_P(SlowEndlessFramingTest, FromEveryRestTheWayOnIsInViewAndNothingThatMattersIsUnderTheHud) {
    const auto [sceneName, mirrored, aboveMirrored] = GetParam();
    EnterSubLevel(sceneName, mirrored, aboveMirrored);
    ASSERT_GT(FillEverySpawnPoint(), 0) << "no spawn point in " << sceneName << " or above it";
    const float height = HeightPastFirstSubLevel();
    const std::vector<Hold> holds = Climb([&] { return ClimbBot(Game()).ClimbToHeight(height); });

    FramingCheck check(
        Game(), fmt::format("{}{}{}", sceneName, mirrored ? "-mirrored" : "", aboveMirrored ? "-above-mirrored" : ""));
    // The endless mountain's bounds rise with the climber, and the holds left below are outside them now.
    for (const Ref<OutOfBoundsCheck>& bounds : Scenes::FindComponents<OutOfBoundsCheck>())
        bounds->GetNode().SetActive(false);
    EarnAnAchievement();
    // A fall ends an endless climb. The hazards are put back where they are placed before each rest, since what the
    // climb or a blast knocked down, or what walked off, is at its place again when a player meets it.
    RestAtEach(holds, check, [] { return false; }, [&] { FillEverySpawnPoint(false); });
    EXPECT_GT(check.rests, 0) << "the climber never came to rest";
    CheckBanners(check, [&] {
        EnterSubLevel(sceneName, mirrored, aboveMirrored);
        Game().TapWorld(XY(holds.front().anchor));
        Game().RunSeconds(kIntroSeconds);
    });
    check.Report();
}

std::string FramedSubLevelName(const testing::TestParamInfo<FramedSubLevel>& info) {
    const auto [sceneName, mirrored, aboveMirrored] = info.param;
    return fmt::format("{}{}{}", sceneName, mirrored ? "_Mirrored" : "", aboveMirrored ? "_AboveMirrored" : "");
}

// Each way round, under the one above each way round: what lies near the top of one and the foot of the other is seen
// from both.
INSTANTIATE_TEST_SUITE_P(EverySubLevel, SlowEndlessFramingTest,
                         testing::Combine(testing::ValuesIn(kSubLevels), testing::Bool(), testing::Bool()),
                         FramedSubLevelName);

}  // namespace
}  // namespace torvane
