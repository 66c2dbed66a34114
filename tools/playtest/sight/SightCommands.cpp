// The commands that hang the climber where a script chooses and say what a person sees from there.
#include "engine/scene/Scenes.h"
#include "game/climber/PlayerController.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/core/level/LevelManager.h"
#include "game/endless/EndlessEndMarker.h"
#include "game/endless/EndlessModeManager.h"
#include "playtest/Command.h"
#include "playtest/sight/Hanging.h"
#include "playtest/sight/Survey.h"

namespace torvane {
namespace {

using Args = const Arguments&;

/// The survey of the level being played, made once for it.
struct Surveyed {
    Ref<LevelManager> level;
    std::optional<Survey> survey;
};

Surveyed& Cache() {
    static Surveyed surveyed;
    return surveyed;
}

void RequireClimb() {
    if (!LevelManager::instance || !LevelManager::instance->m_Player) throw PlaytestError("there is no climb now");
}

/// Where there is no flag, the goal is the top of the endless sub-level that the climber is in, and that sub-level
/// is all that is surveyed: what lies below it has been left behind, and a climber put there falls out of the climb.
Survey::Options OptionsHere(Playtest& game) {
    Survey::Options options;
    if (!EndlessModeManager::instance) {
        options.revive = [&game] { return Survey::Restart(game); };
        return options;
    }
    const float climber = LevelManager::instance->m_Player->GetNode().Position().y;
    float top = kInfinity;
    float foot = -kInfinity;
    for (const Ref<EndlessEndMarker>& marker : Scenes::FindComponents<EndlessEndMarker>(Search::IncludeInactive)) {
        const float y = marker->GetNode().Position().y;
        if (y > climber)
            top = std::min(top, y);
        else
            foot = std::max(foot, y);
    }
    if (top == kInfinity) throw PlaytestError("there is no top of a sub-level above the climber");
    options.goalHeight = top;
    options.area = Rect{Vec2(-kInfinity, foot), Vec2(kInfinity, top)};
    return options;
}

/// The survey of this level, made now if there is none. It is made in a copy of the game, and leaves this one as it
/// was.
const Survey& SurveyHere(Playtest& game) {
    Surveyed& cached = Cache();
    if (cached.survey && cached.level == LevelManager::instance) return *cached.survey;
    cached.survey.emplace(game, OptionsHere(game));
    cached.level = LevelManager::instance;
    cached.survey->Run();
    return *cached.survey;
}

void Hang(Playtest& game, Args args, Value& answer) {
    RequireClimb();
    const GrappleInputManager::Hold hold = Hanging(game).HangNear(args.Point(0));
    answer.Set("x", hold.point.x);
    answer.Set("y", hold.point.y);
}

void Look(Playtest& game, Args, Value& answer) {
    RequireClimb();
    const Survey& survey = SurveyHere(game);
    GrappleScript& rope = *LevelManager::instance->m_Player->m_Grapple;
    const Ref<Node> surface = Hanging::Hangs() ? Hanging::SurfaceAt(XY(rope.m_LastFirePosition)) : nullptr;
    const Sight sight(surface && survey.IsRest(*surface) ? Sight::Moment::Resting : Sight::Moment::Now);
    const Survey::Prospect prospect = survey.From(surface.Get(), sight);
    Value wayOn;
    if (const std::optional<Survey::WayOn>& way = prospect.wayOn) {
        wayOn = Value::Map{{"x", way->hold.x}, {"y", way->hold.y}, {"piece", way->piece}};
        wayOn.Set("tapX", way->tap ? Value(way->tap->x) : Value());
        wayOn.Set("tapY", way->tap ? Value(way->tap->y) : Value());
    }
    answer.Set("wayOn", wayOn);
    answer.Set("flagReachable", prospect.goalReachable);
    Value& hidden = answer.Set("underHud", Value::List{});
    for (const Sight::Hidden& thing : sight.UnderHud())
        hidden.Push(Value::Map{{"kind", thing.kind}, {"part", thing.part}, {"x", thing.at.x}, {"y", thing.at.y}});
}

void SurveyLevel(Playtest& game, Args, Value& answer) {
    RequireClimb();
    Cache().survey.reset();
    const Value report = SurveyHere(game).Report();
    for (const auto& [key, value] : report.AsMap()) answer.Set(key, value);
}

constexpr Command kCommands[]{
    {"hang X Y", Hang,
     "Hooks the point that holds a hook nearest to world (X, Y) by a tap, as a player would, and waits until the "
     "climber is still. He is first put where the rope reaches that point, below it if there is room, and the camera "
     "settled on him, as a test arranges a case. Answers the point as x, y, or says why it cannot."},
    {"sight", Look,
     "What a person sees from where the climber is now: wayOn, a hold in the free part of the screen, in the rope's "
     "range with a clear line, that lies on a way to the flag ({x, y, piece, tapX, tapY}, or null: piece as get names "
     "it, and tapX, tapY where a tap hooks it, the middle of a patch a fingertip wide drawn as that piece, clear of "
     "the HUD and the screen's edges, or null if none is); flagReachable; and underHud, what is "
     "more than half hidden (kind, part, x, y), with the SOS button and the notices up at a rest on snow in an endless "
     "climb, as they come up for a climber who stays put or has just passed a stage or the best. The first in a level "
     "surveys it, as survey does (in an endless climb, "
     "the sub-level the climber is in), in a copy of the game that leaves this one exactly as it was."},
    {"survey", SurveyLevel,
     "Hangs the climber from every part of the level that holds a hook, about 2 apart and along each rim, and judges "
     "each place: rests, hungFrom (the points hung from on each piece), noWayOn, underHud, deadEnd, and the findings. "
     "Takes minutes, in a copy of the game that "
     "leaves this one exactly as it was."},
};

}  // namespace

std::span<const Command> SightCommands() {
    return kCommands;
}

}  // namespace torvane
