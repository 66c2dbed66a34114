// The commands that know nothing of the game.
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Pointers.h"
#include "playtest/Command.h"
#include "playtest/Inspector.h"
#include "publisher/StandIn.h"

namespace torvane {
namespace {

using Args = const Arguments&;

// The word count lets through any third word, so its text is checked here, before anything is
// tapped.
void Tap(Playtest& game, Args args, Value&) {
    if (args.Has(2) && args.Text(2) != "right") throw PlaytestError("the other button is called right");
    game.Tap(args.Point(0), args.Has(2) ? PointerButton::Right : PointerButton::Left);
}

void ListControls(Playtest&, Args, Value& answer) {
    // Set hands back the list that now stands in the answer, so the loop fills it in place. The
    // lists below work in the same way.
    Value& controls = answer.Set("controls", Value::List{});
    for (const auto& [node, text, position] : Pointers::PressableControls())
        controls.Push(Value::Map{
            {"path", node->Path()}, {"text", text}, {"x", RoundToInt(position.x)}, {"y", RoundToInt(position.y)}});
}

void ListLog(Playtest& game, Args, Value& answer) {
    Value& lines = answer.Set("log", Value::List{});
    for (const LogLine& line : game.TakeLog())
        lines.Push(Value::Map{{"level", Log::LevelName(line.level)}, {"text", line.text}});
}

void ListSounds(Playtest& game, Args, Value& answer) {
    const std::vector<std::string> paths = game.TakeSounds();
    answer.Set("sounds", Value::List(paths.begin(), paths.end()));
}

// The calls go into the answer under "sdk", the name of the command, and each keeps its class,
// method and arguments apart.
void ListNativeCalls(Playtest& game, Args, Value& answer) {
    Value& calls = answer.Set("sdk", Value::List{});
    for (const NativeCall& call : game.TakeNativeCalls())
        calls.Push(Value::Map{{"class", call.className}, {"method", call.method}, {"args", call.arguments}});
}

/// Sends the game to the background and brings it back.
void Suspend(Playtest&, Args args, Value&) {
    // Read first, so that a bad number throws while the game is still running and does not leave
    // it paused.
    const int seconds = args.Count(0);
    // The offset is worked out before the clock moves: local time two hours ahead of UTC gives
    // 7200. Passing it on keeps the time zone as it was, so only the time jumps.
    const auto secondsEastOfUtc = static_cast<int>(Calendar::LocalNow().SecondsSince(Calendar::UtcNow()));
    Application::SetPaused(true);
    // The clock moves between the pause and the return, so the game finds on waking that the time
    // has passed. "suspend 3600" is an hour's absence without an hour's wait.
    Calendar::SetLocalNow(Calendar::LocalNow().AddSeconds(seconds), secondsEastOfUtc);
    Application::SetPaused(false);
}

// The figures in the answer are those that the game returns for this very picture, so a script can
// watch the cost of drawing as well as the look.
void Shot(Playtest& game, Args args, Value& answer) {
    const RenderStats stats = game.Shot(args.Text(0));
    answer.Set("drawCalls", stats.drawCalls);
    answer.Set("triangles", stats.triangles);
    answer.Set("programsCompiled", stats.programsCompiled);
}

// Loads at once, within the command, so the next line can already work with the new scene. An
// unknown name becomes an error in the answer.
void LoadScene(Playtest&, Args args, Value&) {
    if (!Scenes::LoadNow(args.Text(0))) throw PlaytestError("there is no scene \"{}\"", args.Text(0));
}

void Spawn(Playtest&, Args args, Value& answer) {
    const Ref<Node> original = LoadTemplate(args.Text(0));
    if (!original) throw PlaytestError("there is no template \"{}\"", args.Text(0));
    // Point(1) takes the words 1 and 2, which leaves word 3 for Z. "spawn Rock 4 5" puts the copy
    // at (4, 5, 0).
    const Vec3 position = WithZ(args.Point(1), args.Has(3) ? args.Number(3) : 0);
    // The copy keeps the template's own rotation. Its path goes into the answer so that later
    // commands such as `get` and `set` can name it.
    answer.Set("path", Instantiate(original, position, original->LocalRotation())->Path());
}

// The usage is the only guard on the number of words, and Arguments::Text does not check its
// index. A function may therefore read as far as its required words go, and an optional one only
// after Has, or through Data, which gives null if it was left out, as in "call PATH OPERATION".
// When an argument is added, the usage and the indices must change together. Blanks separate the
// arguments, so a placeholder must be one word.
constexpr Command kCommands[]{
    {"wait SECONDS", [](Playtest& game, Args args, Value&) { game.RunSeconds(args.Number(0)); }},
    {"frames N", [](Playtest& game, Args args, Value&) { game.RunFrames(args.Count(0)); }},
    {"suspend SECONDS", Suspend},

    {"controls", ListControls},
    {"click PATH", [](Playtest& game, Args args, Value&) { game.Click(args.Text(0)); }},
    {"click-when-ready PATH", [](Playtest& game, Args args, Value&) { game.ClickWhenReady(args.Text(0)); }},
    {"tap X Y [right]", Tap},
    {"tap-world X Y", [](Playtest& game, Args args, Value&) { game.TapWorld(args.Point(0)); }},
    {"press X Y", [](Playtest& game, Args args, Value&) { game.Press(args.Point(0)); }},
    {"move X Y", [](Playtest& game, Args args, Value&) { game.Move(args.Point(0)); }},
    {"release", [](Playtest& game, Args, Value&) { game.Release(); }},
    {"drag X Y TO_X TO_Y SECONDS",
     [](Playtest& game, Args args, Value&) { game.Drag(args.Point(0), args.Point(2), args.Number(4)); }},
    {"wheel NOTCHES", [](Playtest& game, Args args, Value&) { game.TurnWheel(args.Number(0)); }},
    {"key NAME", [](Playtest& game, Args args, Value&) { game.PressKey(args.Text(0)); }},
    {"type TEXT", [](Playtest& game, Args args, Value&) { game.TypeText(args.Text(0)); }},

    {"get CLASS_OR_PATH",
     [](Playtest&, Args args, Value& answer) { answer.Set("values", Inspector::Get(args.Text(0))); }},
    {"set CLASS_OR_PATH FIELD VALUE",
     [](Playtest&, Args args, Value&) { Inspector::Set(args.Text(0), args.Text(1), args.Data(2)); }},
    {"call CLASS_OR_PATH OPERATION [ARG]",
     [](Playtest&, Args args, Value&) { Inspector::Call(args.Text(0), args.Text(1), args.Data(2)); }},
    {"log", ListLog},
    {"sdk", ListNativeCalls},
    {"sdk-answer METHOD JSON",
     [](Playtest& game, Args args, Value&) { game.Publisher().SetAnswers(args.Text(0), args.Data(1)); }},
    {"sounds", ListSounds},

    {"shot FILE.png", Shot},
    {"strip FILE.png COUNT EVERY_N_FRAMES",
     [](Playtest& game, Args args, Value&) { game.Strip(args.Text(0), args.Count(1), args.Count(2)); }},
    {"scene NAME", LoadScene},
    {"spawn TEMPLATE X Y [Z]", Spawn},
};

}  // namespace

// The span points into a constant array that lasts as long as the program, so FindCommand can
// return a reference to an entry. This table is searched first, so a name used here hides the same
// name in the others.
std::span<const Command> EngineCommands() {
    return kCommands;
}

}  // namespace torvane
