// The commands that know the way round the game.
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/climber/PlayerController.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/core/Global.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/meshgen/PolyMesh.h"
#include "game/presentation/camera/CameraClipObject.h"
#include "game/ui/framework/UIGroup.h"
#include "game/ui/framework/UIRoot.h"
#include "playtest/Command.h"
#include "playtest/Route.h"

namespace torvane {
namespace {

using Args = const Arguments&;

constexpr float kOverviewDistance = 39;  // the level camera's, so that fog and shadows look as they do in play
// The terrain fills 1 / 1.08, about 93 percent, of the tighter side of the picture, which leaves
// nearly 4 percent free at each edge.
constexpr float kOverviewMargin = 1.08f;

Value ShownScreens() {
    Value::List names;
    for (const Ref<UIGroup>& panel : Scenes::FindComponents<UIGroup>()) {
        // Screens are reported by class name, so an active panel that is a bare UIGroup is left
        // out: its name would not tell which screen it is.
        const bool hasOwnClass = &panel->GetType() != &TypeOf<UIGroup>();
        if (panel->m_GroupActive && hasOwnClass) names.emplace_back(panel->GetType().name);
    }
    return names;
}

// Expects a climber with a RigidBody2D and a grapple, since it reads the velocity from one and the
// attachment from the other.
Value DescribeClimber(PlayerController& climber) {
    const Vec2 position = climber.GetNode().Position2D();
    const Vec2 velocity = climber.GetComponent<RigidBody2D>()->Velocity();
    const bool attached = climber.m_Grapple->m_GrappleAttached;
    return Value::Map{
        {"x", position.x}, {"y", position.y}, {"vx", velocity.x}, {"vy", velocity.y}, {"attached", attached}};
}

// Answers with the same keys wherever the game is. Outside a level, `level`, `gameState` and
// `climber` are null, and `coins` is 0 until there is game data, so a script can ask at any time.
void State(Playtest&, Args, Value& answer) {
    const Ref<LevelManager> level = LevelManager::instance;
    answer.Set("scene", UIRoot::CurrentSceneName());
    answer.Set("level", level ? Value(LevelManager::CurrentLevelId) : Value());
    answer.Set("gameState", level ? Value(EnumName(level->m_GameState)) : Value());
    answer.Set("screens", ShownScreens());
    answer.Set("climber", level && level->m_Player ? DescribeClimber(*level->m_Player) : Value());
    answer.Set("timeScale", Clock::TimeScale());
    answer.Set("time", Clock::Time());
    answer.Set("coins", Global::GameData() ? Global::GameData()->m_NumCredits : 0);
}

void ListLevels(Playtest&, Args, Value& answer) {
    // The setup is run to its end before the configuration is read, so the levels can be listed
    // without going to the map first.
    RunToEnd(Global::Setup());
    Value& levels = answer.Set("levels", Value::List{});
    for (const LevelConfigItem& level : Global::LevelConfig().levels)
        levels.Push(Value::Map{{"id", level.id}, {"type", EnumName(level.leveltype)}, {"zone", level.zoneId}});
}

// Joins the world bounds of every mesh at or below a PolyMesh. Other scenery does not count, so it
// cannot widen the picture.
Bounds TerrainBounds() {
    Bounds bounds;
    for (const Ref<PolyMesh>& piece : Scenes::FindComponents<PolyMesh>()) {
        for (const Ref<MeshRenderer>& mesh : piece->GetNode().GetComponentsInChildren<MeshRenderer>())
            bounds.Include(mesh->WorldBounds());
    }
    if (bounds.IsEmpty()) throw PlaytestError("there is no terrain to look at");
    return bounds;
}

void Overview(Playtest&, Args args, Value& answer) {
    // The game hides whatever is far from its own camera, which need not be hidden again.
    for (const Ref<CameraClipObject>& piece : Scenes::FindComponents<CameraClipObject>()) piece->OptimizeDisplay();
    // Measured before the camera is created, so that a scene without terrain throws without
    // leaving a stray camera behind.
    const Bounds terrain = TerrainBounds();
    const Vec3 size = terrain.Size();
    const Ref<Camera> camera = Node::Create("Overview")->AddComponent<Camera>();
    camera->GetNode().SetPosition(WithZ(XY(terrain.Center()), -kOverviewDistance));
    // The far plane lies at the back of the terrain: with the camera at z = -39 and the terrain
    // reaching z = 10, it is 39 + 10 = 49 away.
    camera->SetClipRange(1, kOverviewDistance + terrain.max.z);  // the distance is arranged for another camera
    camera->SetOrthographic(true);
    // The orthographic size is half the height of the view. Terrain 64 wide and 20 high at an
    // aspect of 16:9 needs a height of 64 / 1.78 = 36, more than its own 20, so the size is 1.08 *
    // 36 / 2 = 19.44.
    camera->SetOrthographicSize(kOverviewMargin * std::max(size.y, size.x / camera->Aspect()) / 2);
    const Pixels picture = RenderSystem::Current()->CaptureCamera(*camera);
    // Removed at once, so that the game does not go on drawing with this camera, and before the
    // picture is saved, so that a failure to write the file cannot leave it in the scene.
    DestroyNow(camera->GetNode());

    Playtest::SavePicture(picture, args.Text(0));
    answer.Set("drawCalls", RenderSystem::Current()->Stats().drawCalls);
    answer.Set("triangles", RenderSystem::Current()->Stats().triangles);
}

// Most entries hand over to Route, which knows the way through the menus. The usage texts are
// checked as in the engine's table, so "level ID [gadgets]" takes one or two words after its name.
constexpr Command kCommands[]{
    {"state", State},
    {"levels", ListLevels},
    {"overview FILE.png", Overview},
    {"skip-tutorials", [](Playtest&, Args, Value&) { Route::SkipTutorials(); }},
    {"start", [](Playtest& game, Args, Value&) { Route::ToMap(game); }},
    {"level ID [gadgets]",
     [](Playtest& game, Args args, Value&) {
         if (!args.Has(1)) return Route::ToLevel(game, args.Text(0));
         // The brackets permit a second word but not which one, so a misspelt one is refused here
         // before the game goes anywhere.
         if (args.Text(1) != "gadgets") throw PlaytestError("only \"gadgets\" may follow the level");
         Route::ToLevelWithEveryGadget(game, args.Text(0));
     }},
    {"request-level ID", [](Playtest& game, Args args, Value&) { Route::RequestLevel(game, args.Text(0)); }},
    {"ready", [](Playtest& game, Args, Value&) { Route::ToFirstShot(game); }},
};

}  // namespace

std::span<const Command> GameCommands() {
    return kCommands;
}

}  // namespace torvane
