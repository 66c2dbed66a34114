/*
 * Plays a climb by reading the live scene and answering with taps. A climb to the flag becomes a
 * list of errands, run in order, and then a pursuit of the flag itself; a climb to a height is one
 * pursuit without a target. Pursue is the loop that both share: it surveys the land into a map,
 * lets a forecast over that map rate the possible shots, taps the best and runs the game for a few
 * frames. Tap sets m_NextTapFrame, which keeps taps apart across errands, while event handlers
 * record deaths and pickups for Finish to report.
 */
#include "playtest/bot/ClimbBot.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Pointers.h"
#include "game/climber/PlayerController.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/core/GlobalEvents.h"
#include "game/core/level/LevelEnd.h"
#include "game/core/level/LevelManager.h"
#include "game/endless/EndlessModeManager.h"
#include "game/world/pickups/Pickup.h"

namespace torvane {
namespace {

constexpr int kFramesBetweenTaps = 20;
constexpr int kFramesBetweenLooks = 5;
constexpr Vec2i kTapsConsidered{15, 26};  // across the screen and up it
/// A shot must look this much better than carrying on.
constexpr float kWorthATap = 1.5f;
/// The rope breaks at its full range, and the climber may still be moving away.
constexpr float kShareOfRangeUsed = 0.88f;

constexpr float kSecondsBetweenSurveys = 3;
constexpr Vec2 kSurveyMargin{55, 45};
constexpr float kPickupNearness = 1.8f;
constexpr float kFlagNearness = 3;
constexpr float kTapFlagWithin = 24;
/// Touching the flag would end the climb before the errands are done.
constexpr float kFlagBerth = 8;
constexpr float kFlagPullSeconds = 15;

// Without progress it begins to try shots that look worse, and in the end gives up.
constexpr float kProgress = 1;
constexpr float kPatientSeconds = 2.5f;
constexpr float kWhimPerSecond = 3;
constexpr float kGiveUpSeconds = 30;

GameState State() {
    return LevelManager::instance->m_GameState;
}

Vec2 OnScreen(Vec2 point) {
    return XY(Camera::Main()->WorldToScreen(WithZ(point)));
}

// The camera is given a distance from itself, not a world depth: with the camera at z -40, a depth
// of 0 becomes 40.
Vec3 InWorld(Vec2 screenPoint, float depth) {
    const Ref<Camera> camera = Camera::Main();
    return camera->ScreenToWorld(WithZ(screenPoint, depth - camera->GetNode().Position().z));
}

bool IsWaiting(const Pickup& pickup) {
    return pickup.m_PickupState == PickupState::NotCollected;
}

// The trigger's centre is preferred, since a node's own position need not lie in the middle of
// what the climber has to touch.
Vec2 MiddleOf(const Component& thing) {
    const Ref<Collider2D> trigger = thing.GetComponent<Collider2D>();
    return trigger ? trigger->WorldBounds().Center() : thing.GetNode().Position2D();
}

}  // namespace

ClimbBot::ClimbBot(Playtest& game, std::optional<ClimbRoute> route) : m_Game(game) {
    // The null test must come first, because State() reads through the instance.
    if (!LevelManager::instance || (State() != GameState::ReadyToStart && State() != GameState::Normal))
        throw PlaytestError("there is no climb to make now");

    m_Climber = LevelManager::instance->m_Player;
    m_Route = route ? *route : ClimbRoute::Load(LevelManager::CurrentLevelId);
    m_Flag = Scenes::FindComponent<LevelEnd>();
    m_StartY = Position().y;
    GlobalEvents::OnPlayerKilled.Subscribe(this, [this](CauseOfDeath cause) { m_Death = cause; });
    GlobalEvents::OnPickupCollected.Subscribe(this, [this] { ++m_Pickups; });
}

// While the errands run, m_WantsFlag is still false, which makes Survey steer round the flag and
// TryTappingFlag decline. The first errand that fails stops the rest and leaves it false; a plan
// with no errands makes it true at once.
ClimbBot::Result ClimbBot::ClimbToFlag(Pickups pickups) {
    if (!m_Flag) throw PlaytestError("this level has no flag");

    const Vec2 flag = XY(m_Flag->m_AutoSuckLocationPos);
    m_WantsFlag = std::ranges::all_of(PlanErrands(pickups, flag), [this](const Errand& errand) { return Run(errand); });
    // This goal never counts as reached: the pursuit ends when the game leaves its climbing states
    // or when progress has stalled too long. Its return value is not needed, as the game state
    // tells below whether he arrived.
    if (m_WantsFlag) Pursue({{{flag, kFlagNearness}}, [] { return false; }});

    const auto hasArrived = [] { return State() == GameState::LevelEndSequence; };
    // The pull towards the end marker takes time, so it gets up to 15 seconds. In any other state
    // the limit is 0.
    return Finish(m_Game.RunUntil(hasArrived, State() == GameState::SuckToEndMarkerSequence ? kFlagPullSeconds : 0));
}

ClimbBot::Result ClimbBot::ClimbToHeight(float height) {
    return Finish(Pursue({.isReached = [=, this] { return Height() >= height; }}));
}

// Take steps serve only as place marks. Each wanted pickup goes in just before the Take that names
// its number, or, if none does, where it lengthens the way least; then the marks are removed. When
// pickups are ignored, the marks vanish and only the other steps remain.
std::vector<ClimbBot::Errand> ClimbBot::PlanErrands(Pickups pickups, Vec2 flag) const {
    const auto isTake = [](const Errand& errand) { return errand.step.kind == ClimbRoute::Step::Kind::Take; };
    std::vector<Errand> errands;
    errands.reserve(m_Route.steps.size());
    for (const ClimbRoute::Step& step : m_Route.steps) errands.push_back({.step = step});

    for (int number = 0; const Ref<Pickup>& pickup : Scenes::FindComponents<Pickup>()) {
        // Counted before the skip, so that a pickup already collected still uses up its number and
        // the later ones keep theirs.
        ++number;
        if (pickups == Pickups::Ignore || !IsWaiting(*pickup)) continue;
        const Vec2 point = MiddleOf(*pickup);
        const auto named = std::ranges::find_if(
            errands, [&](const Errand& errand) { return isTake(errand) && RoundToInt(errand.step.amount) == number; });
        // The step's kind stays at its default, Go, so Run pursues it like a place on the route,
        // and later pickups measure their detours by way of it.
        errands.insert(named != errands.end() ? named : errands.begin() + PlaceOfLeastDetour(errands, point, flag),
                       {{.point = point, .amount = kPickupNearness}, pickup});
    }
    std::erase_if(errands, isTake);
    return errands;
}

// Returns the index to insert at, trying each leg between Go steps and the last one to the flag.
// From (0, 0) to a Go at (6, 8), a pickup at (6, 0) costs 6 + 8 - 10 = 4 extra. On a tie the lower
// index wins, because the pairs compare by index second.
int ClimbBot::PlaceOfLeastDetour(std::span<const Errand> errands, Vec2 point, Vec2 flag) const {
    std::pair best{kInfinity, 0};
    Vec2 from = Position();
    for (int i = 0; i <= std::ssize(errands); ++i) {
        const bool isLast = i == std::ssize(errands);
        // Other kinds do not count as places on the way, so the leg runs on past them from the
        // last Go.
        if (!isLast && errands[i].step.kind != ClimbRoute::Step::Kind::Go) continue;
        const Vec2 to = isLast ? flag : errands[i].step.point;
        best = std::min(best, {Distance(from, point) + Distance(point, to) - Distance(from, to), i});
        from = to;
    }
    return best.second;
}

bool ClimbBot::Run(const Errand& errand) {
    using enum ClimbRoute::Step::Kind;
    const ClimbRoute::Step& step = errand.step;
    if (step.kind == Wait) return this->Wait(step.amount);
    if (step.kind == Go) {
        return Pursue({{{step.point, step.amount}}, [&] {
                           // A pickup is done when it has been collected, however near he came;
                           // its amount then only sets the radius that the forecast rewards.
                           return errand.pickup ? !IsWaiting(*errand.pickup)
                                                : Distance(Position(), step.point) < step.amount;
                       }});
    }

    while (Clock::FrameCount() < m_NextTapFrame) m_Game.RunFrames();
    // The climb may have ended in the frames spent waiting for the next tap, so this must precede
    // any use of the climber's position.
    if (!IsClimbing()) return false;
    step.kind == Drop ? this->Tap(OnScreen(Position()), PointerButton::Right) : this->Tap(OnScreen(step.point));
    return true;
}

bool ClimbBot::Wait(float seconds) {
    // The condition is the end of the climb, hence the negation: running out the full time is the
    // success.
    return !m_Game.RunUntil([this] { return !IsClimbing(); }, seconds);
}

// Progress means that the least distance left has fallen by more than one unit since it was last
// noted. That restarts the clock which governs both the whims and giving up.
bool ClimbBot::Pursue(const Goal& goal) {
    std::optional<ClimbMap> map;
    float surveyTime = -kInfinity;
    float leastLeft = kInfinity;
    float progressTime = Clock::RealTime();
    const auto isOver = [&] { return !IsClimbing() || goal.isReached(); };

    while (!isOver()) {
        const float now = Clock::RealTime();
        // The first pass always surveys, since surveyTime starts at minus infinity; the map is
        // therefore set before it is read below.
        if (now > surveyTime + kSecondsBetweenSurveys) {
            map = Survey(goal);
            surveyTime = now;
        }
        // Without a target the negated height stands in for the distance left, so that gaining
        // height lowers it.
        if (const float left = goal.target ? map->CostToGoal(Position()) : -Position().y;
            left < leastLeft - kProgress) {
            leastLeft = left;
            progressTime = now;
        }
        if (now > progressTime + kGiveUpSeconds) return false;

        if (Clock::FrameCount() >= m_NextTapFrame && m_Climber->Behaviour() != BehaviourState::Dazed &&
            !TryTappingFlag()) {
            // The whim grows in waves of 7.5 seconds, each starting with 2.5 patient ones. After 4
            // seconds without progress it is (4 - 2.5) * 3 = 4.5; after 8 the wave has begun again
            // and it is 0.
            const float stalled = Repeat(now - progressTime, kGiveUpSeconds / 4) - kPatientSeconds;
            ActOn(SwingForecast(*m_Climber, *map, goal.target), std::max(0.0f, stalled) * kWhimPerSecond);
        }
        // After a tap at frame 100 the next look is at frame 120, and without one at 105. The
        // inner loop still stops as soon as the goal is reached or the climb ends.
        const int64_t nextLook = std::max(Clock::FrameCount() + kFramesBetweenLooks, m_NextTapFrame);
        while (Clock::FrameCount() < nextLook && !isOver()) m_Game.RunFrames();
    }
    // A climb that has ended yields false even if the goal was reached in the same frame.
    return IsClimbing();
}

ClimbMap ClimbBot::Survey(const Goal& goal) const {
    const Vec2 here = Position();
    // Without a target the area reaches 90 units above him and 45 below, and the aim is its upper
    // edge.
    const Vec2 there = goal.target ? goal.target->point : here + Vec2(0, kSurveyMargin.y);
    const Rect area{glm::min(here, there) - kSurveyMargin, glm::max(here, there) + kSurveyMargin};

    std::vector<ClimbRoute::Circle> avoided = m_Route.avoided;
    // This holds for a climb to a height as well, which never sets m_WantsFlag.
    if (m_Flag && !m_WantsFlag) avoided.push_back({MiddleOf(*m_Flag), kFlagBerth});
    ClimbMap map(area, avoided);
    map.AimAt([&](Vec2 point) -> std::optional<float> {
        const float left = goal.target ? Distance(point, there) : area.max.y - point.y;
        // Cells within 4 units, two cell widths, become the seeds from which the map spreads its
        // distances.
        return left < 2 * ClimbMap::kCellSize ? std::optional(left) : std::nullopt;
    });
    return map;
}

void ClimbBot::ActOn(const SwingForecast& forecast, float whim) {
    const GrappleScript& rope = *m_Climber->m_Grapple;
    // Nothing happens until the first shot, and a cat lets go of no one who lies still.
    const bool mustShoot =
        State() == GameState::ReadyToStart || m_Climber->Behaviour() == BehaviourState::CaughtByAnimal;
    // Ratings are costs, so the lowest wins. When he must shoot, any hold with a finite rating
    // will do; otherwise a shot has to beat carrying on by the margin.
    float best = mustShoot ? kInfinity : forecast.OfCarryingOn() - kWorthATap;
    std::optional<Vec2> choice;

    const Vec2 spacing = Vec2(Screen::Size()) / Vec2(kTapsConsidered);
    for (int i = 0; i < kTapsConsidered.x * kTapsConsidered.y; ++i) {
        // One random point in the inner part of each of the 390 tiles, so that successive looks
        // try different points and a small hold is not missed for good. Index 17 is column 2, row
        // 1.
        const Vec2 within{m_Random.Range(0.1f, 0.9f), m_Random.Range(0.1f, 0.9f)};
        const Vec2 screenPoint = (Vec2(i % kTapsConsidered.x, i / kTapsConsidered.x) + within) * spacing;
        const Vec3 tapped = InWorld(screenPoint, m_Climber->GetNode().Position().z);
        if (Distance(XY(tapped), Position()) > rope.GetGrapplingHookRange() * kShareOfRangeUsed) continue;
        const std::optional<GrappleInputManager::Hold> hold = GrappleInputManager::Instance->FindHold(tapped);
        if (!hold) continue;

        // Each shot gets its own random discount of up to the whim, which lets one that looks
        // worse win now and then.
        const float rating = forecast.OfShooting(*hold) - whim * m_Random.Fraction();
        if (rating < best && CanTapAt(screenPoint)) {
            best = rating;
            choice = screenPoint;
        }
    }
    if (choice) Tap(*choice);
}

// Returning true tells Pursue that the tap is spent and no shot should follow. The first shot must
// already have been made, and the flag must be near, on the screen, in plain line and not under a
// control.
bool ClimbBot::TryTappingFlag() {
    if (!m_WantsFlag || State() != GameState::Normal) return false;

    const Vec2 flag = MiddleOf(*m_Flag);
    const Vec2 screenPoint = OnScreen(flag);
    const LayerMask solids = ~LevelManager::instance->m_LayersToIgnoreFromGrappleRaycasts;
    if (Distance(Position(), flag) > kTapFlagWithin || Physics2D::Linecast(Position(), flag, solids) ||
        !Rect{.max = Screen::Size()}.Contains(screenPoint) || Pointers::IsOverControl(screenPoint))
        return false;
    Tap(screenPoint);
    return true;
}

// Keeps ordinary shots away from the flag even once it is wanted; tapping it is left to
// TryTappingFlag.
bool ClimbBot::CanTapAt(Vec2 screenPoint) const {
    const bool isOnFlag = m_Flag && Distance(XY(InWorld(screenPoint, 0)), MiddleOf(*m_Flag)) < kFlagBerth;
    return !isOnFlag && !Pointers::IsOverControl(screenPoint);
}

void ClimbBot::Tap(Vec2 screenPoint, PointerButton button) {
    m_NextTapFrame = Clock::FrameCount() + kFramesBetweenTaps;
    ++m_Taps;
    m_Game.Tap(screenPoint, button);
}

bool ClimbBot::IsClimbing() const {
    // The states in which he is drawn to the end or the level closes do not count as climbing, and
    // that is what ends the pursuit of the flag.
    return m_Climber && (State() == GameState::ReadyToStart || State() == GameState::Normal);
}

// In the endless mode this is the manager's maximum for the attempt; elsewhere it is the present
// height and falls when he does.
float ClimbBot::Height() const {
    const Ref<EndlessModeManager> endless = EndlessModeManager::instance;
    return endless ? static_cast<float>(endless->m_MaxHeightReachedThisAttempt) : Position().y - m_StartY;
}

Vec2 ClimbBot::Position() const {
    return m_Climber->GetNode().Position2D();
}

ClimbBot::Result ClimbBot::Finish(bool finished) const {
    // Success outranks a recorded death, and "Stuck" covers every other unfinished climb.
    return {.finished = finished,
            .seconds = Clock::RealTime() - m_StartTime,
            .taps = m_Taps,
            .pickups = m_Pickups,
            .height = Height(),
            .cause = std::string(finished  ? ""
                                 : m_Death ? EnumName(*m_Death)
                                           : "Stuck")};
}

}  // namespace torvane
