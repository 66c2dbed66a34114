// The terrain as the view draws it: in tiles that each take the colours and materials of their piece, and over a whole
// climb of every level within the budget that software drawing can keep up with.
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/config/LevelConfig.h"
#include "game/endless/EndlessModeManager.h"
#include "game/meshgen/MeshGenerationManager.h"
#include "game/meshgen/PolyMesh.h"
#include "game/presentation/audio/P_AmbienceManager.h"
#include "game/presentation/scenery/AutoSetMeshColour.h"
#include "play/PlayTest.h"
#include "playtest/Route.h"
#include "playtest/bot/ClimbBot.h"

namespace torvane {
namespace {

constexpr int kMostDrawCalls = 100;
constexpr int kMostTriangles = 25'000;
/// Drawing every frame in software would take minutes a level; the view hardly changes in a third of a second.
constexpr int kFramesBetweenPictures = 20;

/// The worst of the pictures drawn while it lives, one every so many frames.
class WorstView {
public:
    const RenderStats& Worst() const { return m_Worst; }

private:
    void AfterFrame() {
        if (++m_Frames % kFramesBetweenPictures != 0) return;
        RenderSystem::Current()->DrawToWindow();
        const RenderStats& stats = RenderSystem::Current()->Stats();
        m_Worst.drawCalls = std::max(m_Worst.drawCalls, stats.drawCalls);
        m_Worst.triangles = std::max(m_Worst.triangles, stats.triangles);
    }

    int m_Frames = 0;
    RenderStats m_Worst;
    FrameSystem m_System{FramePhase::Draw, [this] { AfterFrame(); }};
};

/// The pieces of terrain whose mesh the bake cut into more than one tile, with their tiles.
std::vector<std::pair<Ref<PolyMesh>, std::vector<Ref<MeshRenderer>>>> TiledPieces(std::string_view setting) {
    std::vector<std::pair<Ref<PolyMesh>, std::vector<Ref<MeshRenderer>>>> pieces;
    for (const Ref<PolyMesh>& piece : Scenes::FindComponents<PolyMesh>()) {
        std::vector<Ref<MeshRenderer>> tiles = MeshGenerationManager::GetGeneratedMeshTilesFromPolyMesh(*piece);
        if (piece->m_MeshConfigName == setting && tiles.size() > 1) pieces.emplace_back(piece, std::move(tiles));
    }
    return pieces;
}

using TerrainTileTest = PlayTest;

TEST_F(TerrainTileTest, EveryTileOfAWallTakesItsZonesColours) {
    EnterLevel("100504");
    // As if the level lay in another zone, whose colours no wall was baked with.
    P_AmbienceManager::instance->m_EnviroType = EnviroType::Frozen;
    GlobalEvents::OnPlayerStartingLevel.Raise();

    const MeshGeneratorConfig* frozen =
        MeshGenerationManager::instance()->GetMeshConfigFromName("Frozen_LayerBack_RockBackWall");
    ASSERT_TRUE(frozen);
    const std::vector<Color32> allowed{Color32::From(frozen->m_VertexColour), Color32::From(frozen->m_SnowColour)};
    const auto walls = TiledPieces("BackWall");
    ASSERT_FALSE(walls.empty());
    for (const auto& [wall, tiles] : walls) {
        for (const Ref<MeshRenderer>& tile : tiles) {
            ASSERT_TRUE(tile->GetComponent<AutoSetMeshColour>()) << tile->GetNode().Path();
            EXPECT_THAT(tile->GetMesh()->Colors(), testing::Each(testing::AnyOfArray(allowed)))
                << tile->GetNode().Path();
        }
    }
}

TEST_F(TerrainTileTest, EveryTileOfAnEndlessWallTakesTheEndlessMaterial) {
    EnterLevel("100209");
    const auto walls = TiledPieces("Dynamic_LayerBack_RockBackWall");
    ASSERT_FALSE(walls.empty());
    const std::shared_ptr<const Material> material = EndlessModeManager::instance->GetRockBackWallMaterial();
    for (const auto& [wall, tiles] : walls) {
        for (const Ref<MeshRenderer>& tile : tiles) EXPECT_EQ(tile->GetMaterial(), material) << tile->GetNode().Path();
    }
}

class SlowViewBudgetTest : public PlayTest, public testing::WithParamInterface<std::string> {};

TEST_P(SlowViewBudgetTest, EveryLevelStaysInBudgetAllTheWayToItsFlag) {
    EnterMap();
    int levels = 0;
    for (const LevelConfigItem& row : Global::LevelConfig().levels) {
        if (row.zoneId != GetParam() || row.leveltype == LevelType::Endless || row.isEvent) continue;
        SCOPED_TRACE(row.id);
        ++levels;
        Route::ToLevel(Game(), row.id);
        const WorstView view;
        EXPECT_TRUE(ClimbBot(Game()).ClimbToFlag().finished);
        fmt::print("{}: at most {} draw calls and {} triangles\n", row.id, view.Worst().drawCalls,
                   view.Worst().triangles);
        EXPECT_LE(view.Worst().drawCalls, kMostDrawCalls);
        EXPECT_LE(view.Worst().triangles, kMostTriangles);
    }
    EXPECT_GT(levels, 0);
}

INSTANTIATE_TEST_SUITE_P(Zones, SlowViewBudgetTest,
                         testing::Values("1001", "1002", "1003", "1004", "1005", "1006", "1007"),
                         [](const testing::TestParamInfo<std::string>& zone) { return zone.param; });

}  // namespace
}  // namespace torvane
