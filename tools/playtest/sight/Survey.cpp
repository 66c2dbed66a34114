#include "playtest/sight/Survey.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/Picker.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/climber/PlayerController.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/climber/gadgets/UserGadget.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/core/level/LevelEnd.h"
#include "game/core/level/LevelManager.h"
#include "game/meshgen/PolyMesh.h"
#include "game/ui/level/UIGroup_LimitTimer.h"
#include "game/world/hazards/Avalanche.h"
#include "game/world/hazards/Collapser.h"
#include "game/world/hazards/CollapsingPanel.h"
#include "game/world/hazards/Explosive.h"
#include "game/world/pickups/Pickup.h"
#include "game/world/pickups/PickupManager.h"
#include "game/world/rescue/Rescue.h"
#include "game/world/triggers/ActionTrigger.h"
#include "game/world/zones/OutOfBoundsCheck.h"
#include "playtest/Controls.h"
#include "playtest/Route.h"
#include "playtest/sight/Hanging.h"

namespace torvane {
namespace {

constexpr std::pair<std::string_view, Survey::Kind> kKinds[]{
    {"LayerMid_SnowSurface", Survey::Kind::Snow},
    {"LayerMid_SnowSurfaceHardIce", Survey::Kind::HardIce},
    {"CollapsingGrappleablePanel", Survey::Kind::Crust},
};

constexpr std::pair<Survey::Rule, std::string_view> kRuleNames[]{
    {Survey::Rule::NoWayOn, "noWayOn"},
    {Survey::Rule::UnderHud, "underHud"},
    {Survey::Rule::DeadEnd, "deadEnd"},
};

/// How far the crags that the bake adds may stand out of an outline.
constexpr float kCrags = 1.5f;
/// How finely the edge of a piece is looked for across its outline.
constexpr float kEdgeStep = 0.25f;
/// A hold higher up the piece hung from is a way on once it is this much higher, and leads on where the climber, hung
/// from the piece no further above the highest of its holds in view than this, has a way on: one in view there, or
/// the piece higher up again.
constexpr float kHigher = 3;
constexpr float kInView = 1;
/// Crust and hard ice are looked from this often while they hold, for as long as the largest crust holds.
constexpr float kFleetingLookSeconds = 0.25f;
constexpr float kFleetingSeconds = 5;
/// A climber knocked off falls so far, and is carried so far aside, before he hooks something on the way down.
constexpr float kFallDepth = 50;
constexpr float kFallAside = 12;
/// How far the climber may have gone from the blasts when the avalanche that they bring down strikes.
constexpr float kAvalancheReach = 30;
/// Whatever falls has come to rest, or gone, by then.
constexpr float kFallSeconds = 8;
/// What a falling thing strikes, about the middle of the climber.
constexpr float kClimberBody = 1;
/// A time limit that no survey reaches.
constexpr int kUnlimitedSeconds = 1'000'000;

GameState State() {
    return LevelManager::instance->m_GameState;
}

/// Whatever a hazard, an animal or a fall may have changed, as a new life puts it back. The climber, his rope, the
/// flag and what places or bounds things are left alone.
bool IsPutBack(const SceneObject& object) {
    static constexpr std::string_view kLeftAlone[]{"PlayerController", "GrappleHook",      "LevelEnd", "Spawner",
                                                   "EndlessEndMarker", "OutOfBoundsCheck", "Pickup",   "ActionTrigger",
                                                   "Waterfall",        "LavaPatch"};
    return std::ranges::none_of(kLeftAlone, [&](std::string_view name) { return object.GetType().IsA(name); });
}

std::string Where(Vec2 point) {
    return fmt::format("({:.1f}, {:.1f})", point.x, point.y);
}

}  // namespace

Survey::Survey(Playtest& game, Options options) : m_Game(game), m_Options(std::move(options)) {}

bool Survey::Restart(Playtest& game) {
    // As a player does after a fall: no recovery, no gadget offered for the next try, and the retry button, which a
    // climb against the clock shows with its results; then the same gadgets packed again, which a restart unpacks.
    static constexpr const char* kOnward[]{"Decline", "UIMessageBox/Dialog/Close", "FailButtons/Retry",
                                           "NormalButtons/Retry"};
    std::vector<GadgetType> packed;
    for (const Ref<UserGadget>& gadget : P_GadgetManager::GetEquipedGadgetList()) packed.push_back(gadget->Type());
    const bool isBack = game.RunUntil([&] {
        for (const char* onward : kOnward) {
            if (Controls::CanPress(onward)) game.Click(onward);
        }
        return State() < GameState::Normal;
    });
    if (!isBack) return false;
    if (!packed.empty()) Route::PackGadgets(game, packed);
    Route::ToFirstShot(game);
    return State() == GameState::ReadyToStart;
}

std::string_view Survey::RuleName(Rule rule) {
    return std::ranges::find(kRuleNames, rule, &std::pair<Rule, std::string_view>::first)->second;
}

void Survey::Run() {
    FindPieces();
    // It plays for minutes, hangs the climber from place after place and brings down whatever he hooks.
    Take(m_Game.InCopy([this] {
        Explore();
        return Found();
    }));
}

void Survey::RunHere() {
    FindPieces();
    Explore();
}

void Survey::Explore() {
    for (const Ref<Pickup>& pickup : Scenes::FindComponents<Pickup>()) {
        if (pickup->m_PickupState == PickupState::NotCollected) m_Waiting.push_back(pickup);
    }
    // Traps that the climber would walk into as he is put from place to place, and the bounds that an endless climb
    // keeps below him, stay off meanwhile.
    std::vector<Ref<Node>> switchedOff;
    const auto switchOff = [&](Node& node) {
        if (!node.IsActiveSelf()) return;
        node.SetActive(false);
        switchedOff.emplace_back(&node);
    };
    for (const Ref<ActionTrigger>& trigger : Scenes::FindComponents<ActionTrigger>()) switchOff(trigger->GetNode());
    for (const Ref<OutOfBoundsCheck>& bounds : Scenes::FindComponents<OutOfBoundsCheck>()) switchOff(bounds->GetNode());

    LookFromStart();
    TraceFalls();
    StartClimbing();
    for (int piece = 0; piece < std::ssize(m_Pieces); ++piece) Sample(piece);

    for (const Ref<Node>& node : switchedOff) {
        if (node) node->SetActive(true);
    }
    PutBack();
    Judge();
}

namespace {

Value ToValue(Vec2 point) {
    return Value::List{point.x, point.y};
}

Vec2 ToVec2(const Value& value) {
    return {value.AsList()[0].AsFloat(), value.AsList()[1].AsFloat()};
}

Value ToValue(const std::optional<Vec2>& point) {
    return point ? ToValue(*point) : Value();
}

std::optional<Vec2> ToOptionalVec2(const Value& value) {
    return value.IsNull() ? std::nullopt : std::optional(ToVec2(value));
}

/// A piece's number and a point: a rest sees hundreds of holds, and thousands of rests come back from the copy of the
/// game, so these go packed.
struct PointOnPiece {
    int32_t piece;
    Vec2 point;
};

template <class Container>
Value ToValue(const Container& pointsByPiece) {
    std::vector<PointOnPiece> items;
    items.reserve(pointsByPiece.size());
    for (const auto& [piece, point] : pointsByPiece) items.push_back({piece, point});
    return Value::Pack(items);
}

std::vector<std::pair<int, Vec2>> ToPointsByPiece(const Value& value) {
    const std::vector<PointOnPiece> items = value.Unpack<PointOnPiece>();
    std::vector<std::pair<int, Vec2>> points;
    points.reserve(items.size());
    for (const auto& [piece, point] : items) points.emplace_back(piece, point);
    return points;
}

}  // namespace

Value Survey::Found() const {
    // The holds in view from each rest, hundreds of them, are in the graph by now, and stay behind.
    Value::List rests;
    for (const Rest& rest : m_Rests) {
        Value::List hidden;
        for (const Sight::Hidden& thing : rest.hidden)
            hidden.emplace_back(Value::List{thing.kind, thing.part, ToValue(thing.at)});
        rests.emplace_back(Value::Map{{"piece", rest.piece},
                                      {"place", rest.place},
                                      {"anchor", ToValue(rest.anchor)},
                                      {"climber", ToValue(rest.climber)},
                                      {"died", rest.died},
                                      {"knockedOff", rest.knockedOff},
                                      {"stillAt", rest.stillAt},
                                      {"sees", ToValue(rest.sees)},
                                      {"seesUnderHud", ToValue(rest.seesUnderHud)},
                                      {"goal", ToValue(rest.goal)},
                                      {"goalPiece", rest.goalPiece},
                                      {"ownHighest", ToValue(rest.ownHighest)},
                                      {"goalTap", ToValue(rest.goalTap)},
                                      {"tapOn", ToValue(rest.tapOn)},
                                      {"ownHigherTap", ToValue(rest.ownHigherTap)},
                                      {"hidden", std::move(hidden)}});
    }
    Value::List pieces;
    for (const Piece& piece : m_Pieces) pieces.push_back(Value::Pack(piece.rests));
    Value::List findings;
    for (const Finding& finding : m_Findings) {
        findings.emplace_back(Value::List{static_cast<int>(finding.rule), finding.surface, ToValue(finding.anchor),
                                          ToValue(finding.climber), finding.what});
    }
    // Set one by one, since a map made from a list would copy them all.
    Value found;
    found.Set("rests", std::move(rests));
    found.Set("pieces", std::move(pieces));
    found.Set("graph", m_Graph.ToValue());
    found.Set("seenFromStart", ToValue(m_SeenFromStart));
    found.Set("findings", std::move(findings));
    return found;
}

void Survey::Take(const Value& found) {
    for (const Value& item : found["rests"].AsList()) {
        const auto toMap = [](const Value& points) {
            const std::vector<std::pair<int, Vec2>> list = ToPointsByPiece(points);
            return std::map<int, Vec2>(list.begin(), list.end());
        };
        Rest& rest = m_Rests.emplace_back(Rest{.piece = item["piece"].AsInt(),
                                               .place = item["place"].AsInt(),
                                               .anchor = ToVec2(item["anchor"]),
                                               .climber = ToVec2(item["climber"]),
                                               .died = item["died"].AsBool(),
                                               .knockedOff = item["knockedOff"].AsBool(),
                                               .stillAt = item["stillAt"].AsInt(),
                                               .sees = toMap(item["sees"]),
                                               .seesUnderHud = toMap(item["seesUnderHud"]),
                                               .goal = ToOptionalVec2(item["goal"]),
                                               .goalPiece = item["goalPiece"].AsText(),
                                               .ownHighest = ToOptionalVec2(item["ownHighest"]),
                                               .goalTap = ToOptionalVec2(item["goalTap"]),
                                               .tapOn = toMap(item["tapOn"]),
                                               .ownHigherTap = ToOptionalVec2(item["ownHigherTap"])});
        for (const Value& thing : item["hidden"].AsList()) {
            const Value::List& parts = thing.AsList();
            rest.hidden.push_back({parts[0].AsText(), parts[1].AsText(), ToVec2(parts[2])});
        }
    }
    const Value::List& pieces = found["pieces"].AsList();
    if (pieces.size() != m_Pieces.size())
        throw PlaytestError("the copy of the game surveyed {} pieces where there are {}", pieces.size(),
                            m_Pieces.size());
    for (size_t piece = 0; piece < m_Pieces.size(); ++piece) m_Pieces[piece].rests = pieces[piece].Unpack<int>();
    m_Graph = ClimbGraph::FromValue(found["graph"]);
    m_SeenFromStart = ToPointsByPiece(found["seenFromStart"]);
    for (const Value& item : found["findings"].AsList()) {
        const Value::List& parts = item.AsList();
        m_Findings.push_back({static_cast<Rule>(parts[0].AsInt()), parts[1].AsText(), ToVec2(parts[2]),
                              ToVec2(parts[3]), parts[4].AsText()});
    }
}

void Survey::FindPieces() {
    for (const Ref<PolyMesh>& mesh : Scenes::FindComponents<PolyMesh>()) {
        const auto kind = std::ranges::find(kKinds, mesh->m_MeshConfigName, &std::pair<std::string_view, Kind>::first);
        if (kind == std::end(kKinds) || mesh->m_KeyPoints.empty()) continue;
        // By its outline, since the game hides what is far from its camera.
        std::vector<Vec2> corners;
        Rect outline{Vec2(kInfinity), Vec2(-kInfinity)};
        for (const Vec3& point : mesh->m_KeyPoints) {
            const Vec2 world = XY(mesh->GetNode().PointToWorld(point));
            corners.push_back(world);
            outline = {glm::min(outline.min, world), glm::max(outline.max, world)};
        }
        if (m_Options.area && !m_Options.area->Contains(outline.Center())) continue;
        const Ref<Node> node = Sight::SurfaceOf(mesh->GetNode());
        m_Pieces.push_back({.node = node,
                            .name = node->Path(),
                            .kind = kind->second,
                            .bounds = {outline.min - kCrags, outline.max + kCrags},
                            .outline = std::move(corners)});
    }
}

void Survey::LookFromStart() {
    // From the middle of a climb there is no telling where it began: every place counts as reached.
    if (State() != GameState::ReadyToStart) return;
    const Rest start = Look(std::nullopt, Vec2(0), Sight());
    m_SeenFromStart = start.holds;
}

void Survey::TraceFalls() {
    std::vector<Ref<Collapser>> loose;
    for (const Ref<Collapser>& collapser : Scenes::FindComponents<Collapser>()) {
        if (collapser->GetNode().IsActive()) loose.push_back(collapser);
    }
    if (loose.empty()) return;
    // All at once, as one may set off another, with the climber out of the world meanwhile.
    RigidBody2D& climber = *LevelManager::instance->m_Player->m_RigidBody;
    const bool simulated = climber.IsSimulated();
    climber.SetSimulated(false);
    for (const Ref<Collapser>& collapser : loose) collapser->PerformTriggeredAction();
    for (int frame = 0; frame < RoundToInt(kFallSeconds / Playtest::kFrameTime); ++frame) {
        m_Game.RunFrames(1);
        bool falling = false;
        for (const Ref<Collapser>& collapser : loose) {
            if (!collapser || !collapser->GetNode().IsActive() || !collapser->m_ColliderMain->IsEnabled()) continue;
            // Until it breaks free, it trembles in its place.
            if (!collapser->IsInPhysicsMotion()) {
                falling = true;
                continue;
            }
            const RigidBody2D& body = *collapser->m_RigidBody;
            if (!body.IsAwake()) continue;
            falling = true;
            if (body.Speed() <= collapser->StrikeSpeed()) continue;
            const Rect bounds = collapser->m_ColliderMain->WorldBounds();
            m_Strikes.push_back({bounds.min - kClimberBody, bounds.max + kClimberBody});
        }
        if (!falling) break;
    }
    climber.SetSimulated(simulated);
    for (const Ref<Collapser>& collapser : loose) {
        if (collapser) collapser->Reset();
    }
    m_Disturbed = true;
}

void Survey::StartClimbing() {
    Hanging(m_Game).StartClimbing();
    // A level against the clock would end the survey long before it is through.
    for (const Ref<UIGroup_LimitTimer>& timer : Scenes::FindComponents<UIGroup_LimitTimer>())
        timer->SetField("LimitLevelTime", kUnlimitedSeconds);
}

void Survey::Sample(int piece) {
    const Rect& drawn = m_Pieces[piece].bounds;
    const float step = m_Options.spacing;
    bool leftToRight = true;
    for (float y = drawn.min.y + step / 2; y < drawn.max.y; y += step, leftToRight = !leftToRight) {
        // Row by row, to and fro, so that the camera has little way to go from one place to the next.
        const int columns = std::max(1, static_cast<int>(std::ceil((drawn.max.x - drawn.min.x) / step)));
        for (int column = 0; column < columns; ++column) {
            const int along = leftToRight ? column : columns - 1 - column;
            HangAt(piece, {drawn.min.x + (static_cast<float>(along) + 0.5f) * step, y});
        }
    }
    // A tap at the rim of a patch, where a player aims to get highest, hooks its very edge, which the grid passes by.
    const std::vector<Vec2>& outline = m_Pieces[piece].outline;
    for (size_t corner = 0; corner < outline.size(); ++corner) {
        const Vec2 from = outline[corner];
        const Vec2 side = outline[(corner + 1) % outline.size()] - from;
        const float length = Length(side);
        if (length <= 0) continue;
        const Vec2 across = Vec2(-side.y, side.x) / length;
        for (float along = 0; along < length; along += step) {
            if (const std::optional<Vec2> edge = EdgeNear(piece, from + side * (along / length), across))
                HangAt(piece, *edge);
        }
    }
}

std::optional<Vec2> Survey::EdgeNear(int piece, Vec2 point, Vec2 across) const {
    // The bake's crags move the edge up to so far either way; it lies between the side that is off the piece and the
    // point, or the other way round.
    const Node* surface = m_Pieces[piece].node.Get();
    const auto onPiece = [&](Vec2 at) { return Hanging::SurfaceAt(at).Get() == surface; };
    if (onPiece(point + kCrags * across) == onPiece(point - kCrags * across))
        return onPiece(point) ? std::optional(point) : std::nullopt;
    const Vec2 inward = onPiece(point + kCrags * across) ? across : -across;
    for (float out = kCrags; out >= -kCrags; out -= kEdgeStep) {
        if (onPiece(point - out * inward)) return point - out * inward;
    }
    return std::nullopt;
}

void Survey::HangAt(int piece, Vec2 point) {
    const Piece& surveyed = m_Pieces[piece];
    // Before the piece is looked for there: a crust that the last place brought down is back in its place.
    if (std::exchange(m_Disturbed, false)) PutBack();
    if (Hanging::SurfaceAt(point).Get() != surveyed.node.Get()) return;

    m_Disturbed = true;
    Hanging hanging(m_Game);
    GrappleInputManager::Hold hold;
    const bool fleeting = surveyed.kind != Kind::Snow;
    // A shot that does not hook may still have carried him into harm's way: that is looked for below all the same.
    const bool hooked =
        hanging.Hook(point, surveyed.node.Get(), hold, fleeting ? Hanging::From::Afar : Hanging::From::Near);
    if (hooked && fleeting) {
        // A player may shoot at any moment before it lets go, and sees all that it shows meanwhile.
        for (float held = 0; held < kFleetingSeconds && Hanging::Hangs(); held += kFleetingLookSeconds) {
            m_Game.RunSeconds(kFleetingLookSeconds, Hanging::kFrameTime);
            if (Hanging::Hangs()) AddRest(piece, XY(hold.point), Sight::Moment::Now, Seek::HoldsAlone);
        }
    } else if (hooked && hanging.WaitUntilStill()) {
        const int still = AddRest(piece, XY(hold.point), Sight::Moment::Resting);
        // One who came to the hold from the side swings a while, and looks for the way on where he turns too.
        if (m_Options.slowSwings) {
            hanging.SwingToBothEnds(
                [&] { m_Rests[AddRest(piece, XY(hold.point), Sight::Moment::Resting)].stillAt = still; });
        }
    } else if (hooked && State() == GameState::Normal && !Hanging::Hangs()) {
        // A kick, a pounce or a blow against the rock took him off the rope before he came to rest.
        m_Pieces[piece].rests.push_back(static_cast<int>(m_Rests.size()));
        m_Rests.push_back({.piece = piece,
                           .anchor = XY(hold.point),
                           .climber = LevelManager::instance->m_Player->GetNode().Position2D(),
                           .knockedOff = true});
    }
    if (State() == GameState::Normal || State() == GameState::ReadyToStart) return;
    m_Rests.push_back({.piece = piece, .anchor = point, .died = true});
    if (!m_Options.revive || !m_Options.revive())
        throw PlaytestError("the climb ended ({}, {}) hanging from {} at {}, and could not be brought back",
                            EnumName(State()), EnumName(LevelManager::instance->GetCauseOfDeath()), surveyed.name,
                            Where(point));
    StartClimbing();
}

int Survey::AddRest(int piece, Vec2 anchor, Sight::Moment moment, Seek seek) {
    Rest rest = Look(piece, anchor, Sight(moment), seek);
    const int index = static_cast<int>(m_Rests.size());
    m_Pieces[piece].rests.push_back(index);
    m_Rests.push_back(std::move(rest));
    return index;
}

Survey::Rest Survey::Look(std::optional<int> piece, Vec2 anchor, const Sight& sight, Seek seek) const {
    Rest rest{.piece = piece.value_or(-1), .anchor = anchor, .climber = sight.Climber()};
    const std::vector<Sight::Hold> holds = sight.Holds();
    std::vector<const Node*> goalSurfaces;
    // Holds next to each other are mostly on the same piece.
    const Node* lastSurface = nullptr;
    std::optional<int> lastPiece;
    for (const Sight::Hold& hold : holds) {
        if (!hold.lasts) continue;
        if (IsGoal(hold)) {
            if (hold.isFree && !rest.goal) {
                rest.goal = XY(hold.point);
                rest.goalPiece = hold.surface->Path();
            }
            if (std::ranges::find(goalSurfaces, hold.surface.Get()) == goalSurfaces.end())
                goalSurfaces.push_back(hold.surface.Get());
            continue;
        }
        if (hold.surface.Get() != lastSurface) {
            lastSurface = hold.surface.Get();
            lastPiece = PieceOf(*lastSurface);
        }
        const std::optional<int> seen = lastPiece;
        if (!seen) continue;
        if (hold.isFree) rest.holds.emplace_back(*seen, XY(hold.point));
        if (seen == piece) {
            if (hold.isFree && (!rest.ownHighest || hold.point.y > rest.ownHighest->y))
                rest.ownHighest = XY(hold.point);
            continue;
        }
        (hold.isFree ? rest.sees : rest.seesUnderHud).try_emplace(*seen, XY(hold.point));
    }
    // The flag is in view where its middle shows, or where a fingertip can tap it.
    const bool seesFlag = sight.SeesFlag();
    const std::optional<Vec2> flagTap =
        seek == Seek::WayOn || !seesFlag ? sight.FingerTapOnFlag() : std::optional<Vec2>();
    if (seesFlag || flagTap) {
        rest.goal = Sight::Flag();
        rest.goalPiece = Scenes::FindComponent<LevelEnd>()->GetNode().Path();
        rest.goalTap = flagTap;
    }
    rest.hidden = sight.UnderHud();
    if (seek == Seek::HoldsAlone) return rest;

    // Where a fingertip can tap is looked for by many rays from the camera's eye through the screen, with nothing
    // moving meanwhile.
    const Picker::DrawnFan drawnFan(Camera::Main()->GetNode().Position(), Camera::Main()->SlopesOfView());
    // The goal of an endless climb is the sub-level above, whichever of its pieces a finger can tap.
    for (const Node* surface : goalSurfaces) {
        if (!rest.goal || rest.goalTap) break;
        const std::optional<Vec2> tap =
            sight.FingerTapOn(*surface, holds, [&](const Sight::Hold& hold) { return IsGoal(hold); });
        if (!tap) continue;
        rest.goalTap = tap;
        rest.goalPiece = surface->Path();
    }
    for (const auto& [seen, point] : rest.sees) {
        if (const std::optional<Vec2> tap = sight.FingerTapOn(*m_Pieces[seen].node, holds)) rest.tapOn[seen] = *tap;
    }
    // A piece whose holds in the free part of the screen all lie between the taps tried is seen all the same where a
    // patch of it that a fingertip covers has its middle there.
    const auto isFree = [](const Sight::Hold& hold) { return hold.isFree; };
    for (const auto& [seen, point] : rest.seesUnderHud) {
        if (rest.sees.contains(seen)) continue;
        if (const std::optional<Sight::Hold> hold = sight.FingerHoldOn(*m_Pieces[seen].node, holds, isFree)) {
            rest.sees[seen] = XY(hold->point);
            rest.tapOn[seen] = hold->tap;
        }
    }
    if (piece && rest.ownHighest && rest.ownHighest->y >= anchor.y + kHigher) {
        rest.ownHigherTap = sight.FingerTapOn(
            *m_Pieces[*piece].node, holds, [&](const Sight::Hold& hold) { return hold.point.y >= anchor.y + kHigher; });
    }
    return rest;
}

void Survey::PutBack() const {
    if (m_Options.putBack) {
        m_Options.putBack();
    } else {
        for (const Ref<SceneObject>& object : Scenes::FindComponents<SceneObject>()) {
            if (IsPutBack(*object)) object->Reset();
        }
    }
    // A person who hangs here may not have come by a pickup that the climber took at another place: it waits for him,
    // and is judged, as it waited at the start.
    if (Rescue::instance) Rescue::instance->EndRescueSequence();
    for (const Ref<Pickup>& pickup : m_Waiting) {
        if (!pickup || pickup->m_PickupState == PickupState::NotCollected) continue;
        pickup->Initialise(pickup->m_Id, PickupState::NotCollected);
        if (PickupManager::instance) --PickupManager::instance->m_NumLevelPickupsCollectedEver;
    }
}

void Survey::Judge() {
    JoinPlaces();
    std::map<int, Onward> onwardFrom;
    for (const Rest& rest : m_Rests) {
        if (rest.died || rest.knockedOff) continue;
        const Piece& piece = m_Pieces[rest.piece];
        const std::string_view swinging = rest.stillAt >= 0 ? ", at an end of a slow swing" : "";
        const bool rests = piece.kind == Kind::Snow;
        auto [onward, isNew] = onwardFrom.try_emplace(rest.piece);
        if (isNew) onward->second = OnwardFrom(rest.piece, std::vector<bool>(m_Pieces.size(), false));
        if (rests && !WayOnFrom(rest, onward->second)) {
            const bool underHud = std::ranges::any_of(
                rest.seesUnderHud, [&](const auto& seen) { return onward->second.pieces[seen.first]; });
            const bool untappable = !WaysOnFrom(rest, onward->second).empty();
            const std::string_view why = untappable ? "no patch of the way on that a fingertip covers is drawn as "
                                                      "it, clear of the HUD and of the screen's edges"
                                         : underHud ? "the way on is under the HUD or at the screen's edge"
                                                    : "no hold that leads on is in the free part of the screen";
            m_Findings.push_back(
                {Rule::NoWayOn, piece.name, rest.anchor, rest.climber, fmt::format("{}{}", why, swinging)});
        }
        if (!rest.hidden.empty()) {
            std::vector<std::string> what;
            for (const Sight::Hidden& hidden : rest.hidden)
                what.push_back(fmt::format("{} at {} is under {}", hidden.kind, Where(hidden.at), hidden.part));
            m_Findings.push_back({Rule::UnderHud, piece.name, rest.anchor, rest.climber,
                                  fmt::format("{}{}", Join(what, "; "), swinging)});
        }
    }
    FindDeadEnds();
}

void Survey::JoinPlaces() {
    for (const Piece& piece : m_Pieces) m_Graph.AddPiece(piece.kind == Kind::Crust);
    std::vector<int> live;
    for (int index = 0; index < std::ssize(m_Rests); ++index) {
        Rest& rest = m_Rests[index];
        if (rest.died) continue;
        rest.place = m_Graph.AddPlace(rest.piece, !rest.knockedOff);
        live.push_back(index);
    }
    IndexAnchors();

    // The top of each piece, once it is asked for.
    std::vector<int> tops(m_Pieces.size(), -1);
    const auto topOf = [&](int piece) {
        if (tops[piece] < 0) {
            tops[piece] = *std::ranges::max_element(m_Pieces[piece].rests, {}, [&](int other) {
                return m_Rests[other].knockedOff ? -kInfinity : m_Rests[other].anchor.y;
            });
        }
        return tops[piece];
    };
    // Where a tap from a place leads is gathered, each place once, and joined in order, as the graph keeps it.
    std::vector<int> tapped;
    std::vector<int> gatheredFor(m_Graph.Places(), -1);
    for (const int index : live) {
        const Rest& rest = m_Rests[index];
        tapped.clear();
        const auto gather = [&](const std::vector<int>& places) {
            for (const int place : places) {
                if (std::exchange(gatheredFor[place], rest.place) != rest.place) tapped.push_back(place);
            }
        };
        // A tap on any hold in view leaves him where that hold hangs him, on his own piece too.
        for (const auto& [seen, point] : rest.holds) gather(PlacesAt(seen, point));
        if (rest.goal) m_Graph.JoinToGoal(rest.place);
        // At an end of a swing he can also wait until it has died away.
        if (rest.stillAt >= 0) gather({m_Rests[rest.stillAt].place});
        // What is higher up his own piece leaves him at its top, whatever he hooks there.
        if (rest.ownHighest && rest.ownHighest->y >= rest.anchor.y + kHigher)
            gather(PlacesAt(rest.piece, m_Rests[topOf(rest.piece)].anchor));
        std::ranges::sort(tapped);
        for (const int place : tapped) m_Graph.Join(rest.place, place);
    }

    // Knocked off, he falls past what is below him and hooks whatever he can on the way. A blast pushes him near its
    // charge, the avalanche that blasts bring down strikes him while he is still not far from them, and what falls
    // strikes him where it passes fast.
    const float avalancheReach = Scenes::FindComponents<Avalanche>().empty() ? 0 : kAvalancheReach;
    const std::vector<Ref<Explosive>> charges = Scenes::FindComponents<Explosive>();
    const auto nearACharge = [&](Vec2 climber) {
        return std::ranges::any_of(charges, [&](const Ref<Explosive>& charge) {
            return Distance(charge->GetNode().Position2D(), climber) <= std::max(charge->BlastReach(), avalancheReach);
        });
    };
    const auto struck = [&](Vec2 climber) {
        return std::ranges::any_of(m_Strikes, [&](const Rect& strike) { return strike.Contains(climber); });
    };
    const auto canBeKnockedOff = [&](const Rest& rest) {
        return rest.knockedOff || nearACharge(rest.climber) || struck(rest.climber);
    };
    for (const int from : live) {
        const Rest& knocked = m_Rests[from];
        if (!canBeKnockedOff(knocked)) continue;
        for (const int to : live) {
            const Vec2 fall = knocked.climber - m_Rests[to].climber;
            if (fall.y > 0 && fall.y <= kFallDepth && std::abs(fall.x) <= kFallAside)
                m_Graph.Knock(knocked.place, m_Rests[to].place);
        }
    }
}

void Survey::IndexAnchors() {
    m_Anchors.assign(m_Pieces.size(), {});
    for (size_t piece = 0; piece < m_Pieces.size(); ++piece) {
        Anchors& index = m_Anchors[piece];
        index.square = 2 * m_Options.spacing;
        std::map<std::pair<float, float>, int> known;
        for (const int rest : m_Pieces[piece].rests) {
            const Vec2 at = m_Rests[rest].anchor;
            const auto [found, isNew] = known.try_emplace({at.x, at.y}, static_cast<int>(index.anchors.size()));
            if (isNew) index.anchors.push_back({at, {}});
            index.anchors[found->second].places.push_back(m_Rests[rest].place);
        }
        std::vector<std::pair<int, int>> squares;
        for (const Anchors::Anchor& anchor : index.anchors) {
            const Vec2 at = anchor.at / index.square;
            const std::pair square(static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y)));
            if (squares.empty()) index.lowest = index.highest = square;
            squares.push_back(square);
            index.lowest = {std::min(index.lowest.first, square.first), std::min(index.lowest.second, square.second)};
            index.highest = {std::max(index.highest.first, square.first),
                             std::max(index.highest.second, square.second)};
        }
        if (squares.empty()) continue;
        const int columns = index.highest.first - index.lowest.first + 1;
        index.bySquare.resize(static_cast<size_t>(columns) * (index.highest.second - index.lowest.second + 1));
        for (int anchor = 0; anchor < std::ssize(squares); ++anchor) {
            const auto [column, row] = squares[anchor];
            index.bySquare[(row - index.lowest.second) * columns + column - index.lowest.first].push_back(anchor);
        }
    }
}

const std::vector<int>* Survey::Anchors::In(int column, int row) const {
    if (column < lowest.first || column > highest.first || row < lowest.second || row > highest.second) return nullptr;
    const int columns = highest.first - lowest.first + 1;
    return &bySquare[(row - lowest.second) * columns + column - lowest.first];
}

const std::vector<int>& Survey::PlacesAt(int piece, Vec2 point) const {
    static const std::vector<int> kNone;
    const Anchors& index = m_Anchors[piece];
    if (index.anchors.empty()) return kNone;
    // Ring by ring of squares about the point's own: once the nearest so far is nearer than the ring that comes next
    // can be, none further out is nearer. Of two as near, the first that the piece hung from.
    const Vec2 at = point / index.square;
    const int x = static_cast<int>(std::floor(std::clamp(at.x, -1e6f, 1e6f)));
    const int y = static_cast<int>(std::floor(std::clamp(at.y, -1e6f, 1e6f)));
    int best = -1;
    float nearest = kInfinity;
    const auto visit = [&](int column, int row) {
        const std::vector<int>* square = index.In(column, row);
        if (!square) return;
        for (const int anchor : *square) {
            const float distance = Distance(index.anchors[anchor].at, point);
            if (distance < nearest || (distance == nearest && anchor < best)) {
                nearest = distance;
                best = anchor;
            }
        }
    };
    const int rings = std::max(
        {x - index.lowest.first, index.highest.first - x, y - index.lowest.second, index.highest.second - y, 0});
    for (int ring = 0; ring <= rings; ++ring) {
        if (best >= 0 && nearest * (1 + 1e-5f) + 1e-5f < static_cast<float>(ring - 1) * index.square) break;
        if (ring == 0) {
            visit(x, y);
            continue;
        }
        for (int along = -ring; along <= ring; ++along) {
            visit(x + along, y - ring);
            visit(x + along, y + ring);
        }
        for (int along = -ring + 1; along <= ring - 1; ++along) {
            visit(x - ring, y + along);
            visit(x + ring, y + along);
        }
    }
    return index.anchors[best].places;
}

Survey::Onward Survey::OnwardFrom(std::optional<int> piece, const std::vector<bool>& gone) const {
    std::vector<bool> without = gone;
    if (piece) without[*piece] = true;
    Onward onward{.taps = TapsFromPieces(without)};
    for (const int taps : onward.taps) onward.pieces.push_back(taps != ClimbGraph::kOutOfReach);
    if (!piece) return onward;
    // From the top down, so that whatever is higher up the piece has been judged first.
    std::vector<int> rests = m_Pieces[*piece].rests;
    std::ranges::sort(rests, std::greater{}, [&](int rest) { return m_Rests[rest].anchor.y; });
    for (const int rest : rests) {
        const Rest& here = m_Rests[rest];
        onward.places[rest] = SeesOnward(here, onward.pieces) || (here.ownHighest && HigherUpLeadsOn(here, onward));
    }
    return onward;
}

std::vector<bool> Survey::PiecesLeadingOn(const std::vector<bool>& gone) const {
    std::vector<bool> leadsOn;
    for (const int taps : TapsFromPieces(gone)) leadsOn.push_back(taps != ClimbGraph::kOutOfReach);
    return leadsOn;
}

std::vector<int> Survey::TapsFromPieces(const std::vector<bool>& gone) const {
    const std::vector<int> taps = m_Graph.TapsToGoal(gone);
    std::vector<int> fewest(m_Pieces.size(), ClimbGraph::kOutOfReach);
    for (int place = 0; place < m_Graph.Places(); ++place) {
        int& piece = fewest[m_Graph.PieceOf(place)];
        if (taps[place] != ClimbGraph::kOutOfReach && (piece == ClimbGraph::kOutOfReach || taps[place] < piece))
            piece = taps[place];
    }
    return fewest;
}

void Survey::FindDeadEnds() {
    std::vector<int> starts;
    for (const auto& [piece, point] : m_SeenFromStart)
        std::ranges::copy(PlacesAt(piece, point), std::back_inserter(starts));

    // One finding for each piece, at the first of its places that is a dead end.
    struct Found {
        const Rest* first = nullptr;
        std::vector<int> gone;
        int places = 0;
    };
    std::map<int, Found> byPiece;
    for (const auto& [place, gone] : m_Graph.DeadEnds(starts)) {
        Found& found = byPiece[m_Graph.PieceOf(place)];
        if (!found.first) found = {&*std::ranges::find(m_Rests, place, &Rest::place), gone};
        ++found.places;
    }
    for (const auto& [piece, found] : byPiece) {
        std::vector<std::string> names;
        for (const int crust : found.gone) names.push_back(m_Pieces[crust].name);
        const std::string where =
            found.places == 1 ? "here" : fmt::format("here and {} more places on it", found.places - 1);
        m_Findings.push_back({Rule::DeadEnd, m_Pieces[piece].name, found.first->anchor, found.first->climber,
                              names.empty() ? fmt::format("the goal cannot be reached from {}", where)
                                            : fmt::format("once {} has gone, the goal cannot be reached from {}",
                                                          Join(names, ", "), where)});
    }
}

std::optional<Survey::WayOn> Survey::WayOnFrom(const Rest& rest, const Onward& onward) const {
    std::optional<WayOn> nearest;
    for (const WayOn& way : WaysOnFrom(rest, onward)) {
        if (way.tap && (!nearest || way.taps < nearest->taps)) nearest = way;
    }
    return nearest;
}

std::vector<Survey::WayOn> Survey::WaysOnFrom(const Rest& rest, const Onward& onward) const {
    std::vector<WayOn> ways;
    if (rest.goal) ways.push_back({*rest.goal, rest.goalPiece, rest.goalTap});
    for (const auto& [seen, point] : rest.sees) {
        if (!onward.pieces[seen]) continue;
        const auto tap = rest.tapOn.find(seen);
        ways.push_back({point, m_Pieces[seen].name, tap != rest.tapOn.end() ? std::optional(tap->second) : std::nullopt,
                        1 + onward.taps[seen]});
    }
    if (rest.ownHighest && HigherUpLeadsOn(rest, onward))
        ways.push_back(
            {*rest.ownHighest, m_Pieces[rest.piece].name, rest.ownHigherTap, 1 + TapsFromHigherUp(rest, onward)});
    return ways;
}

bool Survey::IsHigherInView(const Rest& rest, const Rest& higher) {
    return higher.anchor.y >= rest.anchor.y + kHigher && higher.anchor.y <= rest.ownHighest->y + kInView;
}

bool Survey::HigherUpLeadsOn(const Rest& rest, const Onward& onward) const {
    if (rest.ownHighest->y < rest.anchor.y + kHigher) return false;
    return std::ranges::any_of(m_Pieces[rest.piece].rests, [&](int other) {
        const Rest& higher = m_Rests[other];
        if (!IsHigherInView(rest, higher)) return false;
        const auto judged = onward.places.find(other);
        return judged != onward.places.end() && judged->second;
    });
}

int Survey::TapsFromHigherUp(const Rest& rest, const Onward& onward) const {
    // From the higher places that he sees from here, by what each sees; a place that leads on only higher up again
    // counts a tap more than the most that those take.
    int fewest = std::numeric_limits<int>::max();
    for (const int other : m_Pieces[rest.piece].rests) {
        const Rest& higher = m_Rests[other];
        if (!IsHigherInView(rest, higher)) continue;
        if (higher.goal) fewest = std::min(fewest, 1);
        for (const auto& [seen, point] : higher.sees) {
            if (onward.pieces[seen]) fewest = std::min(fewest, 1 + onward.taps[seen]);
        }
    }
    if (fewest != std::numeric_limits<int>::max()) return fewest;
    return 1 + std::ranges::max(onward.taps);
}

bool Survey::SeesOnward(const Rest& rest, const std::vector<bool>& leadsOn) {
    return rest.goal || std::ranges::any_of(rest.sees, [&](const auto& seen) { return leadsOn[seen.first]; });
}

std::vector<bool> Survey::GoneNow() const {
    std::vector<bool> gone(m_Pieces.size(), false);
    for (size_t piece = 0; piece < m_Pieces.size(); ++piece) {
        const Ref<CollapsingPanel> panel = m_Pieces[piece].node->GetComponentInChildren<CollapsingPanel>();
        gone[piece] = panel && (panel->m_Collapsed || !panel->GetNode().IsActive());
    }
    return gone;
}

std::optional<int> Survey::PieceOf(const Node& surface) const {
    const auto found = std::ranges::find_if(m_Pieces, [&](const Piece& piece) { return piece.node.Get() == &surface; });
    return found != m_Pieces.end() ? std::optional(static_cast<int>(found - m_Pieces.begin())) : std::nullopt;
}

bool Survey::IsGoal(const Sight::Hold& hold) const {
    return m_Options.goalHeight && hold.point.y >= *m_Options.goalHeight;
}

Survey::Prospect Survey::From(const Node* surface, const Sight& sight) const {
    const std::optional<int> piece = surface ? PieceOf(*surface) : std::nullopt;
    const Rest rest = Look(piece, XY(LevelManager::instance->m_Player->m_Grapple->m_LastFirePosition), sight);
    const std::vector<bool> gone = GoneNow();
    const std::optional<WayOn> wayOn = WayOnFrom(rest, OnwardFrom(piece, gone));
    return {.wayOn = wayOn, .goalReachable = wayOn || (piece && PiecesLeadingOn(gone)[*piece])};
}

bool Survey::IsRest(const Node& surface) const {
    const std::optional<int> piece = PieceOf(surface);
    return piece && m_Pieces[*piece].kind == Kind::Snow;
}

int Survey::Rests() const {
    return static_cast<int>(
        std::ranges::count_if(m_Rests, [](const Rest& rest) { return !rest.died && !rest.knockedOff; }));
}

int Survey::Count(Rule rule) const {
    return static_cast<int>(std::ranges::count(m_Findings, rule, &Finding::rule));
}

Value Survey::Report() const {
    Value report = Value::Map{{"pieces", static_cast<int>(m_Pieces.size())}, {"rests", Rests()}};
    Value& hungFrom = report.Set("hungFrom", Value::Map{});
    for (const Piece& piece : m_Pieces) {
        std::set<std::pair<float, float>> points;
        for (const int rest : piece.rests) points.emplace(m_Rests[rest].anchor.x, m_Rests[rest].anchor.y);
        hungFrom.Set(piece.name, static_cast<int>(points.size()));
    }
    for (const auto& [rule, name] : kRuleNames) report.Set(std::string(name), Count(rule));
    Value& findings = report.Set("findings", Value::List{});
    for (const Finding& finding : m_Findings) {
        findings.Push(Value::Map{{"rule", std::string(RuleName(finding.rule))},
                                 {"piece", finding.surface},
                                 {"x", finding.anchor.x},
                                 {"y", finding.anchor.y},
                                 {"what", finding.what}});
    }
    return report;
}

}  // namespace torvane
