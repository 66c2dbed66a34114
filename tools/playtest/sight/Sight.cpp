#include "playtest/sight/Sight.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/Picker.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/Text.h"
#include "game/climber/PlayerController.h"
#include "game/climber/rope/GrappleInputManager.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/core/level/LevelEnd.h"
#include "game/core/level/LevelManager.h"
#include "game/meshgen/PolyMesh.h"
#include "game/ui/level/UISeeThrough.h"
#include "game/world/animals/Animal.h"
#include "game/world/effects/ParticlePulse.h"
#include "game/world/hazards/Collapser.h"
#include "game/world/hazards/CollapsingPanel.h"
#include "game/world/hazards/Explosive.h"
#include "game/world/pickups/HelperForHelpTip.h"
#include "game/world/pickups/Pickup.h"
#include "game/world/zones/InstaDeathZone.h"
#include "game/world/zones/LavaPatch.h"
#include "game/world/zones/Waterfall.h"

namespace torvane {
namespace {

/// Taps tried across the screen, in pixels apart where a patch that a fingertip covers is looked for; elsewhere only
/// every so many of them each way, about half a fingertip apart.
constexpr float kTapSpacing = 12;
constexpr int kCoarseTaps = 2;
/// Of the screen's width: a hold nearer the edge than this is a sliver, not something seen.
constexpr float kEdgeShare = 0.04f;
/// Of a thing's drawn extent on the screen, what may lie under the HUD before it counts as hidden there.
constexpr float kHiddenShare = 0.5f;
/// How far the grit below a loose hazard falls before it fades.
constexpr float kGritFall = 2;
/// A part of the HUD drawn so faintly shows what lies under it.
constexpr float kSeenThrough = 0.35f;
/// Of a waterfall, the stretch below where it starts that shows where it comes from.
constexpr float kWaterfallTop = 6;
/// On a screen of the size that the game is laid out for, a fingertip covers a patch so many pixels across, and a
/// tap so near the screen's edge is hard to make.
constexpr float kFingertip = 44;
constexpr float kFingerFromEdge = 22;

constexpr Sight::HudPart kParts[]{
    {"HUD/Pause", {}},
    {"HUD/Pickups/Stars", GameMode::Normal},
    {"HUD/Pickups/Stars", GameMode::Limit},
    {"HUD/Countdown", GameMode::Limit},
    {"HUD/Pickups/Haul", GameMode::Endless},
    // Its figure and "m" sit at the middle of a box that is wide enough for the largest heights, and the figure
    // shrinks to keep within its part of it.
    {"HUD/Height", GameMode::Endless, Sight::HudPart::Kind::Always, true},
    {"HUD/SOS/CallForHelp", GameMode::Endless, Sight::HudPart::Kind::WhenStill},
    {"HUD/Gadgets", {}, Sight::HudPart::Kind::WhenShown},
    {"MissionHud/Rows", GameMode::Endless, Sight::HudPart::Kind::Banner},
    {"MissionHud/TopLeft", GameMode::Endless, Sight::HudPart::Kind::Banner},
    // The notices come up in pills that fill their boxes when the climb passes a stage or the best height.
    {"HUD/NewStage/Notice", GameMode::Endless, Sight::HudPart::Kind::Banner},
    {"HUD/NewBest/Notice", GameMode::Endless, Sight::HudPart::Kind::Banner},
    // The words at an end of the line across the mountain at the best height so far, shown where a best is saved.
    {"HUD/BestLine/Label", GameMode::Endless, Sight::HudPart::Kind::InTheWorld, true},
};

Rect Intersection(const Rect& a, const Rect& b) {
    const Rect overlap{glm::max(a.min, b.min), glm::min(a.max, b.max)};
    return overlap.Width() > 0 && overlap.Height() > 0 ? overlap : Rect{};
}

float Area(const Rect& rect) {
    return std::max(0.0f, rect.Width()) * std::max(0.0f, rect.Height());
}

float Distance(Vec2 point, const Rect& rect) {
    return Length(point - glm::clamp(point, rect.min, rect.max));
}

/// How much larger than the screen that the game is laid out for this one is.
float ScreenScale() {
    const Vec2 size = Vec2(Screen::Size()) / Vec2(Screen::kDefaultSize);
    return std::min(size.x, size.y);
}

/// A box of the world as the main camera draws it.
Rect OnScreen(const Bounds& box) {
    return Camera::Main()->BoxToScreen(box);
}

Vec2 OnScreen(const Vec3& point) {
    return XY(Camera::Main()->WorldToScreen(point));
}

/// Scenery stands on its origin with its model as its only child, and nothing else on it. The survey looks several
/// times from each place, and the scenes change shape only as it puts the hazards back, so what one walk found is kept
/// until they do.
const std::vector<Ref<Node>>& Props() {
    [[clang::no_destroy]] static std::vector<Ref<Node>> props;
    static std::optional<uint64_t> foundAt;
    if (std::exchange(foundAt, Node::ReshapesSoFar()) == Node::ReshapesSoFar()) return props;
    props.clear();
    Scenes::Visit(Search::ActiveOnly, [&](Node& node) {
        // Most nodes have components or other children than one, and are passed by before a child is sought by name.
        if (node.ChildCount() != 1 || node.EachComponent().begin() != node.EachComponent().end()) return false;
        const Ref<Node> model = node.FindChild("Model");
        if (model && model->GetComponent<MeshRenderer>()) props.emplace_back(&node);
        return false;
    });
    return props;
}

/// Whatever matters on the screen, by one search of the scenes for all of its kinds.
auto KindsThatMatter() {
    return Scenes::FindComponents<Pickup, Collapser, CollapsingPanel, Explosive, Waterfall, LavaPatch, InstaDeathZone,
                                  Animal, ParticlePulse>();
}

/// Where the calls of a survivor stand, in front of him, and drawn larger for that.
void AddCalls(Pickup& pickup, std::vector<Sight::Thing>& things) {
    for (const Ref<HelperForHelpTip>& call : pickup.GetNode().GetComponentsInChildren<HelperForHelpTip>()) {
        for (const Ref<RectTransform>& bubble : call->GetNode().GetComponentsInChildren<RectTransform>()) {
            if (bubble->GetNode().Name() != "Dialog") continue;
            Rect area{Vec2(kInfinity), Vec2(-kInfinity)};
            for (const Vec3& corner : bubble->WorldCorners()) {
                area.min = glm::min(area.min, OnScreen(corner));
                area.max = glm::max(area.max, OnScreen(corner));
            }
            things.push_back({"a pickup's call", area});
        }
    }
}

/// Crust holds for some seconds and hard ice for a moment, either long enough to swing on; loose rock falls at once.
bool Lasts(const GrappleInputManager::Hold& hold) {
    return !hold.object || hold.object->GetComponent<CollapsingPanel>();
}

/// A notice of the HUD, which is put away between its moments.
Ref<Node> FindBanner(std::string_view path) {
    if (const Ref<Node> shown = Scenes::FindNode(path)) return shown;
    const size_t slash = path.find('/');
    const Ref<Node> root = slash == std::string_view::npos ? nullptr : Scenes::FindNode(path.substr(0, slash));
    return root ? root->FindChild(path.substr(slash + 1)) : nullptr;
}

PlayerController& TheClimber() {
    return *LevelManager::instance->m_Player;
}

}  // namespace

const std::span<const Sight::HudPart> Sight::kHudParts = kParts;

Sight::Sight(Moment moment) : m_Climber(TheClimber().GetNode().Position2D()) {
    // The parts of the HUD in this mode, and the roots that a notice put away hangs below, are found by one walk over
    // the scenes rather than by one each.
    std::vector<std::string_view> paths;
    for (const HudPart& part : kHudParts) {
        if (part.mode && *part.mode != LevelManager::instance->m_GameMode) continue;
        const std::string_view path = part.path;
        paths.push_back(path);
        if (part.kind == HudPart::Kind::Banner) paths.push_back(path.substr(0, path.find('/')));
    }
    Scenes::FindNodes(paths);
    for (const HudPart& part : kHudParts) {
        const std::optional<Rect> rect = PartRect(part);
        if (!rect) continue;
        Node& node = part.kind == HudPart::Kind::Banner ? *FindBanner(part.path) : *Scenes::FindNode(part.path);
        // A banner's box is there all the while, and it is up while it draws something in it.
        const bool isShown =
            IsShown(node) && (part.kind != HudPart::Kind::Banner || Area(Graphic::DrawnOnScreen(node)) > 0);
        const bool comesAtARest = part.kind == HudPart::Kind::WhenStill || part.kind == HudPart::Kind::Banner;
        const bool isThere =
            part.kind == HudPart::Kind::Always || isShown || (comesAtARest && moment == Moment::Resting);
        // Up, a banner covers only what it draws: the counters stack up in their box one at a time, and one that
        // comes up over something gives way to it.
        const Rect cover = part.kind == HudPart::Kind::Banner && isShown ? Graphic::DrawnOnScreen(node) : *rect;
        if (isThere && !GivesWay(node, isShown)) m_Cover.push_back({part.path, cover});
    }
    // Each part of a waterfall by itself, the sheet of water and its broader mouth, since a box about both would hide
    // the holds beside the water below the mouth, in plain view.
    const auto kinds = KindsThatMatter();
    for (const Ref<Waterfall>& water : std::get<std::vector<Ref<Waterfall>>>(kinds)) {
        for (const Ref<MeshRenderer>& part : water->GetNode().GetComponentsInChildren<MeshRenderer>()) {
            if (part->IsEnabled()) m_Screens.push_back(OnScreen(part->WorldBounds()));
        }
    }
    for (const Ref<Node>& prop : Props()) m_Screens.push_back(OnScreen(MeshRenderer::DrawnBounds(*prop)));
    const Rect screen = ScreenRect();
    const float edge = screen.Width() * kEdgeShare;
    m_Seen = {screen.min + edge, screen.max - edge};

    // The grid starts at the top left corner of the free part, and goes on beyond it to the screen's edges.
    m_Grid.coarseRow = static_cast<int>(std::floor((screen.max.y - m_Seen.max.y) / kTapSpacing));
    m_Grid.coarseColumn = static_cast<int>(std::floor((m_Seen.min.x - screen.min.x) / kTapSpacing));
    m_Grid.topLeft = {m_Seen.min.x - kTapSpacing * static_cast<float>(m_Grid.coarseColumn),
                      m_Seen.max.y + kTapSpacing * static_cast<float>(m_Grid.coarseRow)};
    while (TapPoint(m_Grid.rows, 0).y > screen.min.y) ++m_Grid.rows;
    while (TapPoint(0, m_Grid.columns).x < screen.max.x) ++m_Grid.columns;
    m_Grid.coarseRow %= kCoarseTaps;
    m_Grid.coarseColumn %= kCoarseTaps;
    const size_t cells = static_cast<size_t>(m_Grid.rows) * static_cast<size_t>(m_Grid.columns);
    m_Grid.tried.assign(cells, false);
    m_Grid.found.resize(cells);
    const Camera& camera = *Camera::Main();
    m_Grid.depth = TheClimber().GetNode().Position().z - camera.GetNode().Position().z;
    m_Grid.range = TheClimber().m_Grapple->GetGrapplingHookRange();
}

Rect Sight::ScreenRect() {
    return {.max = Vec2(Screen::Size())};
}

bool Sight::IsFree(Vec2 screenPoint) const {
    return m_Seen.Contains(screenPoint) && !Hiding(screenPoint, m_Cover) &&
           std::ranges::none_of(m_Screens, [&](const Rect& screen) { return screen.Contains(screenPoint); });
}

/// Every tap is tried by a line from the climber's hand and a ray from the camera through the screen, with nothing
/// moving meanwhile. A tap is tried only within the rope's range of the climber, so no line from the hand is longer
/// than that and the hand's offset from him, and a unit to spare.
struct Sight::Fans {
    Fans(const Vec2& hand, float reach) : fromHand(hand, reach) {}

    Physics2D::RayFan fromHand;
    Physics3D::RayFan fromEye{Camera::Main()->GetNode().Position(), Camera::Main()->SlopesOfView()};
};

Sight::~Sight() = default;
Sight::Sight(Sight&&) noexcept = default;

size_t Sight::Cell(int row, int column) const {
    return static_cast<size_t>(row) * static_cast<size_t>(m_Grid.columns) + static_cast<size_t>(column);
}

Vec2 Sight::TapPoint(int row, int column) const {
    return {m_Grid.topLeft.x + static_cast<float>(column) * kTapSpacing,
            m_Grid.topLeft.y - static_cast<float>(row) * kTapSpacing};
}

const std::optional<Sight::Hold>* Sight::Tried(int row, int column) const {
    static const std::optional<Hold> kNone;
    if (row < 0 || row >= m_Grid.rows || column < 0 || column >= m_Grid.columns) return &kNone;
    const size_t cell = Cell(row, column);
    return m_Grid.tried[cell] ? &m_Grid.found[cell] : nullptr;
}

const std::optional<Sight::Hold>& Sight::TapAt(int row, int column) const {
    if (const std::optional<Hold>* tried = Tried(row, column)) return *tried;
    const size_t cell = Cell(row, column);
    m_Grid.tried[cell] = true;
    std::optional<Hold>& found = m_Grid.found[cell];
    if (!m_Fans) {
        const Vec2 hand = GrappleInputManager::Instance->GetNode().Position2D();
        m_Fans = std::make_unique<Fans>(hand, m_Grid.range + Distance(hand, m_Climber) + 1);
    }
    const Vec2 tap = TapPoint(row, column);
    const Vec3 tapped = Camera::Main()->ScreenToWorld(WithZ(tap, m_Grid.depth));
    if (Distance(XY(tapped), m_Climber) > m_Grid.range) return found;
    // A survivor alone on the bare wall, with nothing behind him to bite, is no hold to swing from.
    const std::optional<GrappleInputManager::Hold> face = GrappleInputManager::Instance->FindFace(tapped);
    if (!face) return found;
    found = Hold{.point = face->point,
                 .surface = SurfaceOf(*face->face),
                 .lasts = Lasts(*face),
                 .isFree = IsFree(tap) && IsFree(OnScreen(face->point)),
                 .tap = tap};
    return found;
}

std::vector<Sight::Hold> Sight::Holds(Spacing spacing) const {
    std::vector<Hold> holds;
    const int step = spacing == Spacing::HalfAFingertip ? kCoarseTaps : 1;
    for (int row = step == 1 ? 0 : m_Grid.coarseRow; row < m_Grid.rows; row += step) {
        for (int column = step == 1 ? 0 : m_Grid.coarseColumn; column < m_Grid.columns; column += step) {
            if (const std::optional<Hold>& hold = TapAt(row, column)) holds.push_back(*hold);
        }
    }
    return holds;
}

std::optional<Vec2> Sight::FingerTapOn(const Node& surface, std::span<const Hold> holds,
                                       const std::function<bool(const Hold&)>& which) const {
    const std::optional<Hold> hold = FingerHoldOn(surface, holds, which);
    return hold ? std::optional(hold->tap) : std::nullopt;
}

std::optional<Sight::Hold> Sight::FingerHoldOn(const Node& surface, std::span<const Hold> holds,
                                               const std::function<bool(const Hold&)>& which) const {
    // A patch is a tap of the finer grid whose eight neighbours take the same surface too; one of those nine taps is
    // on the coarser grid, so the patches lie about the holds that take it.
    std::vector<bool> isAround(m_Grid.found.size(), false);
    for (const Hold& hold : holds) {
        if (hold.surface.Get() != &surface) continue;
        const int row = static_cast<int>(std::lround((m_Grid.topLeft.y - hold.tap.y) / kTapSpacing));
        const int column = static_cast<int>(std::lround((hold.tap.x - m_Grid.topLeft.x) / kTapSpacing));
        for (int up = std::max(0, row - 1); up <= std::min(m_Grid.rows - 1, row + 1); ++up) {
            for (int across = std::max(0, column - 1); across <= std::min(m_Grid.columns - 1, column + 1); ++across)
                isAround[static_cast<size_t>(up * m_Grid.columns + across)] = true;
        }
    }
    // Nearest the middle of the screen first, where a person taps a patch rather than at the edge of what shows; a
    // patch is mostly found among the first few, so they are taken off a heap one by one.
    const Vec2 middle = m_Seen.Center();
    std::vector<std::pair<float, int>> around;
    for (int cell = 0; cell < std::ssize(isAround); ++cell) {
        if (isAround[static_cast<size_t>(cell)])
            around.emplace_back(Distance(TapPoint(cell / m_Grid.columns, cell % m_Grid.columns), middle), cell);
    }
    std::ranges::make_heap(around, std::greater());
    const auto takesIt = [&](int row, int column) {
        const std::optional<Hold>& hold = TapAt(row, column);
        return hold && hold->surface.Get() == &surface;
    };
    // Of the nine taps, one already tried that takes something else rules the patch out without trying the others.
    const auto isRuledOut = [&](int row, int column) {
        for (int up = -1; up <= 1; ++up) {
            for (int across = -1; across <= 1; ++across) {
                const std::optional<Hold>* tried = Tried(row + up, column + across);
                if (tried && (!*tried || (*tried)->surface.Get() != &surface)) return true;
            }
        }
        return false;
    };
    const float radius = kFingertip / 2 * ScreenScale();
    constexpr int kAround = 8;
    // The next patch tried mostly lies beside the last, so the way that the last ran off what is drawn is tried first.
    int missed = 0;
    while (!around.empty()) {
        std::ranges::pop_heap(around, std::greater());
        const int row = around.back().second / m_Grid.columns, column = around.back().second % m_Grid.columns;
        around.pop_back();
        const Vec2 tap = TapPoint(row, column);
        if (!IsClearForAFinger(tap) || isRuledOut(row, column) || !takesIt(row, column)) continue;
        const Hold& hold = *TapAt(row, column);
        if (!hold.lasts || (which && !which(hold))) continue;
        bool isAmidIt = true;
        for (int up = -1; up <= 1 && isAmidIt; ++up) {
            for (int across = -1; across <= 1 && isAmidIt; ++across) isAmidIt = takesIt(row + up, column + across);
        }
        if (!isAmidIt) continue;
        // All of it is drawn as that surface: its middle, and rings about it, the outer first, since a patch runs off
        // what is drawn there first.
        bool isDrawnAsIt = DrawnAt(tap).Get() == &surface;
        for (int turn = 0; turn < 2 * kAround && isDrawnAsIt; ++turn) {
            const bool isInner = turn >= kAround;
            const int step = (missed / 2 * 2 + 2 * turn + (isInner ? 1 : 0)) % (2 * kAround);
            const float angle = kPi * static_cast<float>(step) / kAround;
            const float out = step % 2 == 0 ? radius : radius / 2;
            isDrawnAsIt = DrawnAt(tap + out * Vec2(std::cos(angle), std::sin(angle))).Get() == &surface;
            if (!isDrawnAsIt) missed = step;
        }
        if (isDrawnAsIt) return hold;
    }
    return std::nullopt;
}

bool Sight::IsClearForAFinger(Vec2 screenPoint) const {
    const float scale = ScreenScale();
    const float radius = kFingertip / 2 * scale;
    const Rect screen = ScreenRect();
    const float inset = radius + kFingerFromEdge * scale;
    if (!Rect{screen.min + inset, screen.max - inset}.Contains(screenPoint)) return false;
    const auto overlaps = [&](const Rect& rect) { return Distance(screenPoint, rect) < radius; };
    return std::ranges::none_of(m_Cover, overlaps, &Cover::rect) && std::ranges::none_of(m_Screens, overlaps);
}

Ref<Node> Sight::DrawnAt(Vec2 screenPoint) {
    // By the terrain's meshes as the camera draws them, deeper than the climbing plane and with their sides where the
    // view shows them, and not by the colliders, whose sides stand out beyond what is drawn of a piece's edge.
    const auto isTerrain = [](const MeshRenderer& mesh) {
        return bool(mesh.GetNode().GetComponentInParents<PolyMesh>());
    };
    const std::optional<Picker::Drawn> drawn = Picker::FirstDrawn(Camera::Main()->ScreenToRay(screenPoint), isTerrain);
    return drawn ? SurfaceOf(drawn->renderer->GetNode()) : nullptr;
}

Vec3 Sight::ToWorld(Vec2 screenPoint) {
    const Camera& camera = *Camera::Main();
    const float depth = TheClimber().GetNode().Position().z - camera.GetNode().Position().z;
    return camera.ScreenToWorld(WithZ(screenPoint, depth));
}

std::optional<Vec2> Sight::FingerTapOnFlag() const {
    const Ref<LevelEnd> flag = Scenes::FindComponent<LevelEnd>();
    const Ref<Collider2D> box = flag ? flag->GetComponent<Collider2D>() : nullptr;
    if (!box) return std::nullopt;
    // A tap anywhere on its box takes the flag, at any distance, so any patch of it that a fingertip covers will do.
    const Rect area = box->WorldBounds();
    const Vec2 corner = OnScreen(WithZ(area.min)), opposite = OnScreen(WithZ(area.max));
    const float radius = kFingertip / 2 * ScreenScale();
    const Rect middles{glm::min(corner, opposite) + radius, glm::max(corner, opposite) - radius};
    std::vector<Vec2> taps;
    for (float x = middles.min.x; x <= middles.max.x; x += kTapSpacing) {
        for (float y = middles.min.y; y <= middles.max.y; y += kTapSpacing) taps.emplace_back(x, y);
    }
    const Vec2 middle = m_Seen.Center();
    std::ranges::sort(taps, {}, [&](Vec2 tap) { return Distance(tap, middle); });
    const auto clear = std::ranges::find_if(taps, [&](Vec2 tap) { return IsClearForAFinger(tap); });
    return clear != taps.end() ? std::optional(*clear) : std::nullopt;
}

bool Sight::SeesFlag() const {
    const std::optional<Vec2> flag = Flag();
    return flag && IsFree(OnScreen(WithZ(*flag)));
}

std::vector<Sight::Hidden> Sight::UnderHud() const {
    std::vector<Hidden> hidden;
    for (const auto& [kind, rect] : ThingsThatMatter()) {
        const Cover* part = Hiding(rect, m_Cover);
        if (!part || !ScreenRect().Contains(rect.Center())) continue;
        const Vec3 middle = Camera::Main()->ScreenToWorld(
            {rect.Center(), TheClimber().GetNode().Position().z - Camera::Main()->GetNode().Position().z});
        hidden.push_back({kind, part->name, XY(middle)});
    }
    return hidden;
}

const Sight::Cover* Sight::Hiding(const Rect& thing, const Covers& covers) {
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

const Sight::Cover* Sight::Hiding(Vec2 point, const Covers& covers) {
    const auto found = std::ranges::find_if(covers, [&](const Cover& cover) { return cover.rect.Contains(point); });
    return found != covers.end() ? &*found : nullptr;
}

std::vector<Sight::Thing> Sight::ThingsThatMatter() {
    std::vector<Thing> things;
    const auto add = [&](std::string kind, Node& node) {
        const Bounds bounds = MeshRenderer::DrawnBounds(node);
        if (!bounds.IsEmpty()) things.push_back({std::move(kind), OnScreen(bounds)});
    };
    const auto [pickups, hazards, panels, charges, waterfalls, lava, spikes, animals, grit] = KindsThatMatter();
    for (const Ref<Pickup>& pickup : pickups) {
        if (pickup->m_PickupState != PickupState::NotCollected) continue;
        add("a pickup", pickup->GetNode());
        AddCalls(*pickup, things);
    }
    for (const Ref<Collapser>& hazard : hazards) add("a loose hazard", hazard->GetNode());
    for (const Ref<CollapsingPanel>& panel : panels) add("a crust", panel->GetNode());
    for (const Ref<Explosive>& dynamite : charges) add("dynamite", dynamite->GetNode());
    for (const Ref<Waterfall>& water : waterfalls) add("a waterfall", water->GetNode());
    for (const Ref<LavaPatch>& patch : lava) add("lava", patch->GetNode());
    for (const Ref<InstaDeathZone>& zone : spikes) add("spikes", zone->GetNode());
    for (const Ref<Animal>& animal : animals) add("an animal", animal->GetNode());

    // The grit that trickles below a loose hazard is its warning, drawn as particles without a mesh: a strip as wide
    // as it sweeps, below where it starts.
    for (const Ref<ParticlePulse>& stream : grit) {
        const Node& node = stream->GetNode();
        const Vec3 start = node.Parent() ? node.Parent()->Position() : node.Position();
        const Vec3 end = node.Parent() ? node.Parent()->PointToWorld(Vec3(stream->SwingsTo(), 0, 0)) : start;
        Bounds sweep{glm::min(start, end), glm::max(start, end)};
        sweep.min.y -= kGritFall;
        things.push_back({"a hazard's warning", OnScreen(sweep)});
    }
    for (const Ref<Waterfall>& water : waterfalls) {
        Bounds top = MeshRenderer::DrawnBounds(water->GetNode());
        if (top.IsEmpty()) continue;
        top.min.y = std::max(top.min.y, top.max.y - kWaterfallTop);
        things.push_back({"a waterfall's top", OnScreen(top)});
    }
    if (const Ref<LevelEnd> flag = Scenes::FindComponent<LevelEnd>()) add("the flag", flag->GetNode());
    return things;
}

std::optional<Rect> Sight::PartRect(const HudPart& part) {
    if (part.mode && *part.mode != LevelManager::instance->m_GameMode) return std::nullopt;
    // A notice is measured where it comes up, whether it is up now or not; anything else only while it is there.
    const Ref<Node> node = part.kind == HudPart::Kind::Banner ? FindBanner(part.path) : Scenes::FindNode(part.path);
    if (!node) return std::nullopt;
    if (part.byWhatItDraws) return Graphic::DrawnOnScreen(*node);
    return RectTransform::Of(*node).ScreenRect();
}

bool Sight::IsShown(Node& node) {
    return ShownAlpha(node) > 0;
}

float Sight::ShownAlpha(Node& node) {
    if (!node.IsActive()) return 0;
    float alpha = 1;
    for (Ref<Node> at(&node); at; at = at->Parent()) {
        if (const Ref<CanvasGroup> group = at->GetComponent<CanvasGroup>()) alpha *= group->Alpha();
    }
    return alpha;
}

bool Sight::GivesWay(Node& part, bool isShown) {
    const Ref<UISeeThrough> seeThrough = part.GetComponentInParents<UISeeThrough>();
    if (!seeThrough) return false;
    // One that is still to come up gives way as soon as it does, if something lies under it then.
    return isShown ? ShownAlpha(part) <= kSeenThrough : seeThrough->LiesOverSomething();
}

Ref<Node> Sight::SurfaceOf(Node& face) {
    for (Ref<Node> at(&face); at; at = at->Parent()) {
        if (at->GetComponent<PolyMesh>()) return at->Parent() ? at->Parent() : at;
    }
    return Ref<Node>(&face);
}

std::optional<Vec2> Sight::Flag() {
    const Ref<LevelEnd> flag = Scenes::FindComponent<LevelEnd>();
    if (!flag) return std::nullopt;
    const Ref<Collider2D> box = flag->GetComponent<Collider2D>();
    return box ? box->WorldBounds().Center() : flag->GetNode().Position2D();
}

}  // namespace torvane
