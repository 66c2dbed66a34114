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

namespace torvane {
namespace {

/// A hook lands within this, or not at all.
constexpr float kHookSeconds = 1;
/// What a restart takes to hand the climb back to the player.
constexpr float kIntroSeconds = 2;
/// A swing dies away in this, if it ever does.
constexpr float kSettleSeconds = 30;
/// The camera has stopped when it moves less than this in so long.
constexpr float kStill = 0.02f;
constexpr float kStillSeconds = 0.25f;
/// Holds closer together than this are one place to rest.
constexpr float kSamePlace = 4;
/// A way on is a hold at least this much higher than the one hung from.
constexpr float kHigher = 3;
/// Taps tried across the screen, in pixels apart.
constexpr float kTapSpacing = 12;
/// Of the screen's width: a hold nearer the edge than this is a sliver, not something seen.
constexpr float kEdgeShare = 0.04f;
/// Of a thing's drawn extent on the screen, what may lie under the HUD before it counts as hidden there.
constexpr float kHiddenShare = 0.5f;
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

using Rects = std::vector<Rect>;

/// A part of the HUD as it is on the screen.
struct Cover {
    std::string name;
    Rect rect;
};
using Covers = std::vector<Cover>;

Rect ScreenRect() {
    return {.max = Vec2(Screen::Size())};
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Rect overlap{glm::max(a.min, b.min), glm::min(a.max, b.max)};
    return overlap.Width() > 0 && overlap.Height() > 0 ? overlap : Rect{};
}

float Area(const Rect& rect) {
    return std::max(0.0f, rect.Width()) * std::max(0.0f, rect.Height());
}

/// A rectangle of the interface, in screen pixels.
Rect OnScreen(const RectTransform& rect) {
    return rect.ScreenRect();
}

/// A box of the world as the main camera draws it.
Rect OnScreen(const Bounds& box) {
    return Camera::Main()->BoxToScreen(box);
}

Vec2 OnScreen(Vec2 point) {
    return XY(Camera::Main()->WorldToScreen(WithZ(point)));
}

/// What a part of the interface draws, on the screen: its pictures, and the lines that its words take in their
/// rectangles. Empty when it draws nothing.
Rect DrawnOnScreen(Node& node) {
    Rect drawn{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Ref<Graphic>& graphic : node.GetComponentsInChildren<Graphic>()) {
        if (!graphic->IsEnabled() || graphic->GetColor().a <= 0) continue;
        RectTransform& rect = graphic->GetRect();
        const Ref<Text> text = graphic.As<Text>();
        const Rect local = text ? text->LinesRect() : rect.LocalRect();
        if (local.Width() <= 0 || local.Height() <= 0) continue;
        const Rect area = rect.ScreenRect(local);
        drawn = {glm::min(drawn.min, area.min), glm::max(drawn.max, area.max)};
    }
    return drawn.Width() > 0 ? drawn : Rect{};
}

/// What a node and everything below it draws in the world.
Bounds DrawnBounds(Node& node) {
    Bounds bounds;
    for (const Ref<MeshRenderer>& renderer : node.GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->IsEnabled()) bounds.Include(renderer->WorldBounds());
    }
    return bounds;
}

/// The part of the HUD that hides most of a thing, when more than a share of it is hidden.
const Cover* Hiding(const Rect& thing, const Covers& covers) {
    const Rect seen = Intersection(thing, ScreenRect());
    if (Area(seen) <= 0) return nullptr;
    // Banners may come up over one another, but over nothing else, so the shares of the parts nearly add up.
    float covered = 0;
    const Cover* most = nullptr;
    for (const Cover& cover : covers) {
        const float area = Area(Intersection(seen, cover.rect));
        covered += area;
        if (area > 0 && (!most || area > Area(Intersection(seen, most->rect)))) most = &cover;
    }
    return covered / Area(seen) > kHiddenShare ? most : nullptr;
}

const Cover* Hiding(Vec2 point, const Covers& covers) {
    const auto found = std::ranges::find_if(covers, [&](const Cover& cover) { return cover.rect.Contains(point); });
    return found != covers.end() ? &*found : nullptr;
}

bool IsUnder(Vec2 point, const Rects& screens) {
    return std::ranges::any_of(screens, [&](const Rect& screen) { return screen.Contains(point); });
}

/// Drawn, and not faded out.
bool IsShown(Node& node) {
    if (!node.IsActive()) return false;
    for (Ref<Node> at(&node); at; at = at->Parent()) {
        if (const Ref<CanvasGroup> group = at->GetComponent<CanvasGroup>(); group && group->Alpha() <= 0) return false;
    }
    return true;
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

/// Crust holds for some seconds and hard ice for a moment, either long enough to swing on; loose rock falls at once.
bool Lasts(const GrappleInputManager::Hold& hold) {
    return !hold.object || hold.object->GetComponent<CollapsingPanel>();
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

/// What the HUD covers, part by part, by the names of the parts in the level's interface.
struct HudPart {
    enum class Kind {
        /// Always there in its mode, or coming back so often that it may as well be, as the counter of a haul.
        Always,
        /// There when it is called for: the SOS button when the climber is stuck, the gadgets when there are some.
        WhenShown,
        /// Comes up for a moment, whenever something happens: it must come up over no other part of the HUD, and
        /// over the way already climbed, below the climber, where nothing ahead can be under it.
        Banner,
    };

    const char* path;
    std::optional<GameMode> mode;  // only in that mode
    Kind kind = Kind::Always;
    /// Measured by what it draws, its words' lines and its pictures, where its rectangle is far larger than that.
    bool byWhatItDraws = false;
};

constexpr std::array kHudParts{
    HudPart{"HUD/Pause", {}},
    HudPart{"HUD/Pickups/Stars", GameMode::Normal},
    HudPart{"HUD/Pickups/Stars", GameMode::Limit},
    HudPart{"HUD/Countdown", GameMode::Limit},
    HudPart{"HUD/Pickups/Haul", GameMode::Endless},
    HudPart{"HUD/Height", GameMode::Endless},
    HudPart{"HUD/SOS/CallForHelp", GameMode::Endless, HudPart::Kind::WhenShown},
    HudPart{"HUD/Gadgets", {}, HudPart::Kind::WhenShown},
    HudPart{"MissionHud/Rows", GameMode::Endless, HudPart::Kind::Banner},
    HudPart{"MissionHud/TopLeft", GameMode::Endless, HudPart::Kind::Banner},
    // Their words lie in a strip across the whole screen, and the notices come up when the climb passes a stage or
    // the best height; shown as they are then.
    HudPart{"HUD/NewStage", GameMode::Endless, HudPart::Kind::Banner, true},
    HudPart{"HUD/NewBest", GameMode::Endless, HudPart::Kind::Banner, true},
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
        const Covers cover = HudCover();
        const Vec2 climber = Body().Position();
        const std::string where = fmt::format("{} at {:.0f} m, climber at {} on screen and {} in the level", m_Place,
                                              Height(), Describe(OnScreen(climber)), Describe(climber));

        m_Rests.push_back({where, OnScreen(climber)});
        if (!HasWayOn(hold, next, cover)) Add(where, "no higher hold in the free part of the screen");
        if (next) {
            const Vec2 point = OnScreen(XY(next->anchor));
            if (const Cover* part = Hiding(point, cover); part && ScreenRect().Contains(point))
                Add(where + fmt::format(", the hold at {}", Describe(point)), "the next hold is under " + part->name);
        }
        // What is still mostly off the screen is not under the HUD but above it.
        for (const auto& [what, rect] : ThingsThatMatter()) {
            if (const Cover* part = Hiding(rect, cover); part && ScreenRect().Contains(rect.Center()))
                Add(where + fmt::format(", the thing at {}", Describe(rect.Center())),
                    what + " is under " + part->name);
        }
        // The best-height line crosses the world at the best so far, with its words at one end, and the best may be
        // any height: nothing that matters is hidden under those words at whatever height it lies.
        // The words place themselves as the line moves; they are put level with each thing in turn, as a best at
        // that height would put them, and the line is put back.
        if (const Ref<UIBestLineWords> words = BestLineWords()) {
            RectTransform& line = RectTransform::Of(*words->GetNode().Parent());
            const Vec2 was = line.AnchoredPosition();
            const float pixelsPerUnit = line.LocalToScreen(Vec2(0, 1)).y - line.LocalToScreen(Vec2(0)).y;
            for (const auto& [what, rect] : ThingsThatMatter()) {
                if (!ScreenRect().Contains(rect.Center())) continue;
                const float off = rect.Center().y - WordsOnScreen(*words).Center().y;
                line.SetAnchoredPosition(line.AnchoredPosition() + Vec2(0, off / pixelsPerUnit));
                words->Place();
                const bool hides = Hiding(rect, {{kBestLineWords, WordsOnScreen(*words)}});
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
    /// from. Any of them may come at the height where a stage or the best is passed.
    void CheckBanners() {
        const Covers banners = Banners();
        for (const auto& [banner, area] : banners) {
            for (const HudPart& part : kHudParts) {
                const std::optional<Rect> rect = PartRect(part);
                if (part.kind != HudPart::Kind::Banner && rect && Intersection(*rect, area).Width() > 0)
                    Add(m_Place, fmt::format("{} comes up over {}", banner, part.path));
            }
            for (const auto& [where, climber] : m_Rests) {
                if (area.max.y > climber.y - kBelowClimber)
                    Add(where, fmt::format("{} would come up over the climber or above", banner));
            }
        }
        for (auto a = banners.begin(); a != banners.end(); ++a) {
            for (auto b = std::next(a); b != banners.end(); ++b) {
                if (Intersection(a->rect, b->rect).Width() > 0)
                    Add(m_Place, fmt::format("{} comes up over {}", b->name, a->name));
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

    static std::optional<Rect> PartRect(const HudPart& part) {
        if (part.mode && *part.mode != LevelManager::instance->m_GameMode) return std::nullopt;
        const Ref<Node> node = Scenes::FindNode(part.path);
        if (!node) return std::nullopt;
        if (part.byWhatItDraws) return DrawnOnScreen(*node);
        return OnScreen(RectTransform::Of(*node));
    }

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

    /// The controls and counters over the mountain now.
    static Covers HudCover() {
        Covers cover;
        for (const HudPart& part : kHudParts) {
            const std::optional<Rect> rect = PartRect(part);
            if (!rect || part.kind == HudPart::Kind::Banner) continue;
            if (part.kind == HudPart::Kind::Always || IsShown(*Scenes::FindNode(part.path)))
                cover.push_back({part.path, *rect});
        }
        return cover;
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
        for (const HudPart& part : kHudParts) {
            if (part.kind != HudPart::Kind::Banner) continue;
            const std::optional<Rect> rect = PartRect(part);
            if (!rect) continue;
            if (Area(*rect) <= 0) throw PlaytestError("{} did not come up", part.path);
            banners.push_back({part.path, *rect});
        }
        return banners;
    }

    /// Waterfalls and props are drawn over the holds behind them.
    static Rects Screens() {
        Rects screens;
        for (const Ref<Waterfall>& water : Scenes::FindComponents<Waterfall>())
            screens.push_back(OnScreen(DrawnBounds(water->GetNode())));
        for (const Ref<Node>& prop : Props()) screens.push_back(OnScreen(DrawnBounds(*prop)));
        return screens;
    }

    /// Scenery stands on its origin with its model as its only child, and nothing else on it.
    static std::vector<Ref<Node>> Props() {
        std::vector<Ref<Node>> props;
        Scenes::Visit(Search::ActiveOnly, [&](Node& node) {
            const Ref<Node> model = node.FindChild("Model");
            if (model && node.ChildCount() == 1 && node.GetComponents<Component>().empty() &&
                model->GetComponent<MeshRenderer>())
                props.emplace_back(&node);
            return false;
        });
        return props;
    }

    /// Pickups and their calls, and hazards, by what they draw.
    static std::vector<std::pair<std::string, Rect>> ThingsThatMatter() {
        std::vector<std::pair<std::string, Rect>> things;
        const auto add = [&](std::string what, Node& node) {
            const Bounds bounds = DrawnBounds(node);
            if (!bounds.IsEmpty()) things.emplace_back(std::move(what), OnScreen(bounds));
        };
        for (const Ref<Pickup>& pickup : Scenes::FindComponents<Pickup>()) {
            if (pickup->m_PickupState != PickupState::NotCollected) continue;
            add("a pickup", pickup->GetNode());
            for (const Ref<HelperForHelpTip>& call : pickup->GetNode().GetComponentsInChildren<HelperForHelpTip>()) {
                for (const Ref<RectTransform>& bubble : call->GetNode().GetComponentsInChildren<RectTransform>()) {
                    if (bubble->GetNode().Name() != "Dialog") continue;
                    // It stands in front of its survivor, and is drawn larger for that.
                    Rect area{Vec2(kInfinity), Vec2(-kInfinity)};
                    for (const Vec3& corner : bubble->WorldCorners()) {
                        area.min = glm::min(area.min, XY(Camera::Main()->WorldToScreen(corner)));
                        area.max = glm::max(area.max, XY(Camera::Main()->WorldToScreen(corner)));
                    }
                    things.emplace_back("a pickup's call", area);
                }
            }
        }
        for (const Ref<Collapser>& hazard : Scenes::FindComponents<Collapser>())
            add("a loose hazard", hazard->GetNode());
        for (const Ref<CollapsingPanel>& panel : Scenes::FindComponents<CollapsingPanel>())
            add("a crust", panel->GetNode());
        for (const Ref<Explosive>& dynamite : Scenes::FindComponents<Explosive>()) add("dynamite", dynamite->GetNode());
        for (const Ref<Waterfall>& water : Scenes::FindComponents<Waterfall>()) add("a waterfall", water->GetNode());
        for (const Ref<LavaPatch>& lava : Scenes::FindComponents<LavaPatch>()) add("lava", lava->GetNode());
        for (const Ref<InstaDeathZone>& spikes : Scenes::FindComponents<InstaDeathZone>())
            add("spikes", spikes->GetNode());
        for (const Ref<Animal>& animal : Scenes::FindComponents<Animal>()) add("an animal", animal->GetNode());
        return things;
    }

    /// A hold higher than the one hung from, or the one that the climb took next, in reach, seen in the free part of
    /// the screen and not behind anything.
    static bool HasWayOn(const Hold& hold, const Hold* next, const Covers& cover) {
        const Rect screen = ScreenRect();
        const float edge = screen.Width() * kEdgeShare;
        const Rect seen{screen.min + edge, screen.max - edge};
        const Rects screens = Screens();
        const auto isInView = [&](Vec2 point) {
            return seen.Contains(point) && !Hiding(point, cover) && !IsUnder(point, screens);
        };

        if (const Ref<LevelEnd> flag = Scenes::FindComponent<LevelEnd>();
            flag && Distance(Body().Position(), XY(flag->m_AutoSuckLocationPos)) < kNearFlag)
            return true;

        const Camera& camera = *Camera::Main();
        const GrappleInputManager& input = *GrappleInputManager::Instance;
        const float range = Rope().GetGrapplingHookRange();
        const auto isInReach = [&](const Vec3& point) { return Distance(XY(point), Body().Position()) <= range; };
        // The way may go across or even down: round an overhang, or to a pickup.
        if (next && next->lasts && isInReach(next->anchor) && isInView(XY(camera.WorldToScreen(next->anchor))))
            return true;

        const float depth = Climber().GetNode().Position().z - camera.GetNode().Position().z;
        for (float y = seen.max.y; y > seen.min.y; y -= kTapSpacing) {
            for (float x = seen.min.x; x < seen.max.x; x += kTapSpacing) {
                if (!isInView({x, y})) continue;
                const Vec3 tapped = camera.ScreenToWorld({x, y, depth});
                if (!isInReach(tapped)) continue;
                const std::optional<GrappleInputManager::Hold> found = input.FindHold(tapped);
                if (!found || !Lasts(*found) || found->point.y < hold.anchor.y + kHigher) continue;
                if (isInView(XY(camera.WorldToScreen(found->point)))) return true;
            }
        }
        return false;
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
                             .lasts = !found || Lasts(*found)});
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
        const auto hangs = [] { return State() == GameState::Normal && Rope().m_GrappleAttached; };
        if (!Game().RunUntil(hangs, kHookSeconds)) return false;
        if (!Game().RunUntil([&] { return !hangs() || !Climber().IsCurrentlyInMotion(); }, kSettleSeconds) || !hangs())
            return false;

        const Node& camera = Camera::Main()->GetNode();
        for (float waited = 0; waited < kSettleSeconds; waited += kStillSeconds) {
            const Vec3 was = camera.Position();
            Game().RunSeconds(kStillSeconds);
            if (!hangs()) return false;
            if (Distance(was, camera.Position()) < kStill) return true;
        }
        return false;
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

class SlowEndlessFramingTest : public SlowFramingTest, public testing::WithParamInterface<FramedSubLevel> {
protected:
    /// Fills every spawn point of the sub-levels in use, as one climb or another fills each: the mountain places a few
    /// hazards in each sub-level, and a pickup every so many points. Gives how many were filled.
    int FillEverySpawnPoint(bool withPickups = true) {
        const EndlessSpawnerManager& spawning = *EndlessSpawnerManager::Instance;
        int filled = 0;
        for (const Ref<Spawner>& spawner : Scenes::FindComponents<Spawner>()) {
            const SpawnerType type = spawner->GetSpawnerType();
            if (type == SpawnerType::Pickup && !withPickups) continue;
            const Ref<SceneObject> objectTemplate = spawning.GetTemplate(type);
            if (!objectTemplate) throw PlaytestError("nothing to place for a {}", EnumName(type));
            const Ref<SceneObject> object =
                spawner->Initialise(objectTemplate, spawner->TargetScene(), type != SpawnerType::Pickup);
            if (!object) throw PlaytestError("{} placed nothing", spawner->GetNode().Name());
            if (const Ref<PickupEndless> pickup = object.As<PickupEndless>())
                pickup->InitialiseItemType(CollectItemType::Low);
            ++filled;
        }
        if (withPickups) Game().RunFrames(2);
        return filled;
    }
};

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
