/*
 * Levels written as short YAML texts are baked into terrain, and the resulting node tree is read
 * back to check meshes, tiles, colliders, colours and error messages. The first tests go through
 * Level and BakePiece, which run the entire bake, then walk the result with Below and decode it
 * with MeshOf or Read. The later ones hold a MeshGenerator over a level they keep, because it
 * edits that level in place. With a generator, a regenerate call merely starts the mesh work; the
 * Runner must be stepped or run to its end before the mesh is read.
 */
#include <gmock/gmock.h>

#include "bake/BakeError.h"
#include "bake/Composer.h"
#include "bake/Yaml.h"
#include "bake/terrain/TerrainPass.h"
#include "engine/base/BinaryValue.h"
#include "engine/scene/Resources.h"
#include "game/meshgen/authoring/Contour.h"
#include "game/meshgen/authoring/MeshCutter.h"
#include "game/meshgen/authoring/MeshStages.h"
#include "game/meshgen/common/MeshColourizer.h"
#include "game/meshgen/common/MeshUtil.h"

namespace torvane {
namespace {

using testing::HasSubstr;

// The hazard test relies on these contents: the mass of 3 is rescaled, and the three Collision
// nodes receive shapes made from the outline.
constexpr auto kBlockTemplate = R"(
    RigidBody2D: {mass: 3}
    CollapsingPanel: {}
    children:
      Collision_Main: {PolygonCollider2D: {}}
      Collision_Trigger: {PolygonCollider2D: {trigger: true}}
      Collision_Background3D: {MeshCollider: {}})";

// A fragment of a YAML flow map without its braces, since Level splices it into a setting. Unique
// vertices matter to the random outline test, which reads positions three at a time as triangles.
constexpr auto kCraggy = R"(m_CragLength: 2, m_CragDepth: 0.6, m_TriangulationMethod: Triangulation,
    m_DeformType: ZAxisOnly, m_NoiseInputResolution: 1, m_GenerateUVs: true, m_ExtrudeMesh: true,
    m_ExtrusionList: [{m_MeshExtrusionScale: 1}, {m_MeshExtrusionScale: 1, m_MeshExtrusionOffset: [0, 0, 4]}],
    m_MakeAllVerticesUniqueForFlatShading: true)";

// Expected numbers in many tests come from this box: its area is 8, its perimeter 12 and its
// centre (2, 1).
constexpr auto kBox = "m_KeyPoints: [[0, 0], [4, 0], [4, 2], [0, 2]]";

// The loader ignores which template it is asked for, so whatever path a setting names, such as
// Hazards/Block, yields kBlockTemplate.
Value Compose(const Value& node) {
    return Composer([](const Value&) { return ParseYaml(kBlockTemplate, "Block.yaml"); }).Compose(node);
}

/// One outline, Piece/Outline, whose setting is named Kind.
Value Level(std::string_view setting, std::string_view outline) {
    // Doubled braces are fmt's escape for single ones. The outline is passed before the setting
    // because Piece comes first in the text. Piece also sits on the second line, which is why an
    // error about the outline is expected to start with Level.yaml:2.
    return ParseYaml(fmt::format(R"(children:
  Piece: {{children: {{Outline: {{PolyMesh: {{m_MeshConfigName: Kind, {}}}}}}}}}
  Generator: {{MeshGenerationManager: {{m_MeshConfigs: [{{Name: Kind, m_Material: Rock, {}}}]}}}})",
                                 outline, setting),
                     "Level.yaml");
}

Value BakePiece(std::string_view setting, std::string_view outline) {
    Value level = Level(setting, outline);
    // BuildTerrain writes its results into the level itself, so the piece is fetched after it and
    // returned by value, the level being local.
    BuildTerrain(level, MeshGenerator::Top::Scene, Compose);
    return level["children"]["Piece"];
}

const Value& Below(const Value& node, std::string_view path) {
    const Value* at = &node;
    // Each path part passes through a "children" map, so "Outline/Collision_Env2D" reads children,
    // Outline, children, Collision_Env2D. A last part that does not exist reads as null, which
    // tests use to check that a node was not made. The result refers into the given node, which
    // must outlive it.
    for (const std::string& name : Split(path, '/')) at = &(*at)["children"][name];
    return *at;
}

template <class T>
T Read(const Value& value) {
    ReadContext context;
    return Decode<T>(value, context);
}

Mesh MeshOf(const Value& component) {
    // The mesh is copied out, because the decoded shared pointer is gone once the statement ends.
    return *Read<std::shared_ptr<Mesh>>(component["mesh"]);
}

/// The generated mesh, in as many tiles as the bake cut it into, with their names.
std::vector<std::pair<std::string, Mesh>> TilesOf(const Value& piece) {
    std::vector<std::pair<std::string, Mesh>> tiles;
    for (const auto& [name, child] : Below(piece, "Outline")["children"].AsMap()) {
        // Colliders and the camera clip object are children of the outline too; having a
        // MeshRenderer is what tells a tile from them.
        if (child.Has("MeshRenderer")) tiles.emplace_back(name, MeshOf(child["MeshRenderer"]));
    }
    return tiles;
}

/// A star with deep notches, squashed thin for some seeds and drawn either way round.
std::string RandomOutline(RandomStream& random) {
    const int corners = random.Range(5, 14);
    // A negative x mirrors the star and so reverses its winding, while a y factor near 0.08
    // flattens it to a sliver.
    const Vec2 squash{random.Range(0, 2) ? 1 : -1, random.Range(0.08f, 1.0f)};
    Value::List points;
    for (int i = 0; i < corners; ++i) {
        // Corners keep to their own slots, so angles strictly increase and the star cannot cross
        // itself. With 5 corners a slot is 72 degrees and the shift stays within 43.2, leaving at
        // least 28.8 degrees between neighbours and at most 115.2.
        const float angle = 360 * (i + random.Range(0.0f, 0.6f)) / corners;
        points.push_back(Codec<Vec2>::Write(Rotated({random.Range(4.0f, 25.0f), 0}, angle) * squash));
    }
    return "m_KeyPoints: " + Value(points).ToText();
}

TEST(TerrainBakeTest, AnySimpleOutlineGivesASoundMeshThatMatchesItsCollider) {
    // The fixed seed gives the same 150 outlines on each run, and the trace below prints the one
    // that failed.
    RandomStream random(7);
    for (int trial = 0; trial < 150; ++trial) {
        const std::string outline = RandomOutline(random);
        SCOPED_TRACE(outline);
        const Value piece = BakePiece(kCraggy, outline);
        const auto collider =
            Read<std::vector<Vec3>>(Below(piece, "Outline/Collision_Env2D")["PolygonCollider2D"]["points"]);
        float areaFacingCamera = 0;
        for (const auto& [name, mesh] : TilesOf(piece)) {
            for (int first = 0; first < mesh.VertexCount(); first += 3) {
                const Vec3* at = &mesh.Positions()[first];
                // Half the z of the face normal is the triangle's area as seen along z, negated
                // because faces towards the camera point to minus z. Side walls count as about
                // zero, and relief in depth does not change the figure, so the sum can be compared
                // with the flat outline.
                const float area = -FaceNormal(at[0], at[1], at[2]).z / 2;
                // The small allowance covers rounding on walls seen edge-on; a triangle truly
                // turned away would fall well below it.
                ASSERT_GE(area, -1e-4f);
                areaFacingCamera += area;
            }
            ASSERT_EQ(mesh.Uvs().size(), mesh.Positions().size());
        }
        ASSERT_TRUE(Contour::IsSimple(collider));
        // The signed area depends on the winding, which the random mirroring changes, hence the
        // absolute value.
        ASSERT_NEAR(areaFacingCamera, std::abs(Contour::SignedArea(collider)), 0.05f);
        // The second bake starts from a freshly parsed level, so a difference would mean that
        // something other than the input had shaped the mesh.
        ASSERT_TRUE(ToBinary(piece) == ToBinary(BakePiece(kCraggy, outline))) << "it must bake to the same bytes";
    }
}

TEST(TerrainBakeTest, ATallPieceIsDrawnAsTilesThatTheClipObjectShowsAndAReRunReplaces) {
    const std::string tall = "m_KeyPoints: [[0, 0], [30, 0], [30, 100], [0, 100]]";
    // The level is kept here instead of calling BakePiece, because the second half of the test
    // runs a generator over the tree that was already baked.
    Value level = Level(kCraggy, tall);
    BuildTerrain(level, MeshGenerator::Top::Scene, Compose);
    const Value& piece = level["children"]["Piece"];

    const auto tiles = TilesOf(piece);
    // The height of 100 is cut into four and the width of 30 stays in one piece.
    ASSERT_EQ(tiles.size(), 4u);
    Value::List listed;
    for (size_t tile = 0; tile < tiles.size(); ++tile) {
        const auto& [name, mesh] = tiles[tile];
        EXPECT_EQ(name, tile == 0 ? "GeneratedMesh" : fmt::format("GeneratedMesh_Tile{}", tile));
        // Four even parts would be 25 high. Triangles are not split at a cut, so a tile may reach
        // somewhat past its share.
        EXPECT_LT(mesh.GetBounds().Size().y, 35) << name;
        EXPECT_GT(mesh.GetBounds().Size().x, 29) << name;
        EXPECT_EQ(Below(piece, "Outline/" + name)["MeshRenderer"]["material"], "Rock");
        // The clip object is a sibling of the tiles, so its references climb one level first. They
        // are compared in tile order.
        listed.emplace_back("../" + name);
    }
    EXPECT_EQ(Below(piece, "Outline/CameraClipObject")["CameraClipObject"]["m_meshRenderList"], Value(listed));
    EXPECT_EQ(std::ranges::count_if(Below(piece, "Outline")["children"].AsMap(),
                                    [](const auto& child) { return child.second.Has("PolygonCollider2D"); }),
              1)
        << "the collider stays whole";

    // Built again, it is cut as before and leaves no tile of the last run behind.
    MeshGenerator generator(Read<MeshGeneratorSettings>(Below(level, "Generator")["MeshGenerationManager"]), level,
                            MeshGenerator::Top::Scene, Compose);
    // The outline is rebuilt before the regenerate call, and nothing is read until the runner has
    // finished.
    generator.Outlines().front().RebuildPolyMesh();
    generator.RegenerateAllGeneratedMeshes(false);
    generator.Runner().RunToEnd();
    // The piece is looked up afresh in the level, where the generator worked. Leftover tiles would
    // push the count above four.
    EXPECT_EQ(TilesOf(level["children"]["Piece"]).size(), tiles.size());
}

TEST(TerrainBakeTest, CuttingKeepsEveryTriangleWholeOnceAndInItsOrder) {
    // A flat-shaded sheet of 40 by 100 in unit squares. Each corner's UV says which triangle and corner it is.
    MeshData sheet;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 40; ++x) {
            const Vec3 corner(x, y, 0);
            // Two triangles per square with no shared vertices, six vertices in all, both wound to
            // face minus z like the normals given below.
            for (const Vec3& at : {corner, corner + Vec3(0, 1, 0), corner + Vec3(1, 1, 0), corner,
                                   corner + Vec3(1, 1, 0), corner + Vec3(1, 0, 0)}) {
                const auto vertex = static_cast<uint32_t>(sheet.positions.size());
                sheet.indices.push_back(vertex);
                sheet.positions.push_back(at);
                sheet.normals.push_back(-kForward);
                // Vertex 7 gets (2, 1): triangle 2, corner 1. The label travels with the vertex,
                // so its origin can be read back however the cutter renumbers it.
                sheet.uvs.emplace_back(vertex / 3, vertex % 3);
                // The byte wraps after 255, so triangles 0 and 256 share a colour. Identity rests
                // on the UV; the colour just has to match its source vertex.
                sheet.colors.push_back(Color32{static_cast<uint8_t>(vertex / 3), 0, 0, 255});
            }
        }
    }
    const std::vector<MeshData> tiles = MeshCutter::Cut(sheet);
    ASSERT_EQ(tiles.size(), 2u * 4u);

    std::vector<int> seen(sheet.indices.size() / 3);
    for (const MeshData& tile : tiles) {
        ASSERT_EQ(tile.normals.size(), tile.positions.size());
        ASSERT_EQ(tile.colors.size(), tile.positions.size());
        const Bounds bounds = Mesh(tile).GetBounds();
        // Cuts at multiples of 20 and 25 fall on the unit grid, so no triangle straddles one and
        // the size is exact.
        EXPECT_EQ(XY(bounds.Size()), Vec2(20, 25));
        int last = -1;
        for (size_t first = 0; first < tile.indices.size(); first += 3) {
            const int triangle = RoundToInt(tile.uvs[tile.indices[first]].x);
            // Strictly rising numbers show both that the order is kept and that no triangle
            // repeats within a tile. Repeats across tiles and lost triangles show up in the counts
            // of seen.
            EXPECT_GT(triangle, last);
            last = triangle;
            ++seen[triangle];
            for (uint32_t corner = 0; corner < 3; ++corner) {
                // Going through the tile's indices leaves the cutter free to lay out vertices as
                // it likes, while the corner order, and with it the winding, must stay.
                const uint32_t vertex = tile.indices[first + corner];
                ASSERT_EQ(tile.uvs[vertex], Vec2(triangle, corner));
                ASSERT_EQ(tile.positions[vertex], sheet.positions[3 * triangle + corner]);
                ASSERT_EQ(tile.colors[vertex], sheet.colors[3 * triangle + corner]);
            }
        }
    }
    EXPECT_TRUE(std::ranges::all_of(seen, [](int count) { return count == 1; }));

    // This mesh has no normals, UVs or colours, so the cutter also has to cope with absent vertex
    // data.
    const MeshData small{.positions = {{0, 0, 0}, {0, 30, 0}, {30, 0, 0}}, .indices = {0, 1, 2}};
    ASSERT_EQ(MeshCutter::Cut(small).size(), 1u) << "no larger than about one tile";
    EXPECT_EQ(MeshCutter::Cut(small)[0].positions, small.positions);
}

TEST(TerrainBakeTest, MistakesFailTheBakeWithTheirFileAndName) {
    // Each case holds a setting, an outline and a part of the expected message. In the first, the
    // edges (0,0)-(4,4) and (4,0)-(0,4) cross at (2, 2); the rest use the valid box, so the
    // setting alone is to blame.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "m_KeyPoints: [[0, 0], [4, 4], [4, 0], [0, 4]]", "Level.yaml:2: Piece/Outline: the outline crosses"},
        {"m_DeformType: ZAxisOnly, m_NoiseType: 9", kBox, "Invalid noise type specified: 9"},
        {"m_TriangulationMethod: Triangulation, m_TriangulateRefineFactor: 0", kBox, "no refine factor"},
        {"m_TriangulationMethod: Triangulation, m_BuildMeshFront: false", kBox, "no front triangles"},
        {"m_ExtrudeMesh: true", kBox, "at least 2 extrusions"},
        {"m_Colour: red", kBox, "has no field m_Colour"},
        {"m_SnowGenType: DuplicatedMesh", kBox, "Duplication of mesh for snow"},
    };
    for (const auto& [setting, outline, message] : cases)
        EXPECT_THAT([&] { BakePiece(setting, outline); }, testing::ThrowsMessage<BakeError>(HasSubstr(message)));
}

TEST(TerrainBakeTest, AFaceIsMovedToItsDepthAndGetsOnlyItsOwnKindOfCollider) {
    const Value piece = BakePiece(
        "m_ParentOffsetZ: 2, m_ColliderCreation: Build3DFaceAndSides, m_ColliderDepth3D: 3, m_ColliderLayer: 11", kBox);
    // The depth offset lands on the parent, while the outline node itself moves to the centre of
    // its box and keeps z at 0.
    EXPECT_EQ(NodeDraft::Position(piece), Vec3(0, 0, 2));
    EXPECT_EQ(NodeDraft::Position(Below(piece, "Outline")), Vec3(2, 1, 0));
    EXPECT_TRUE(Below(piece, "Outline/Collision_Env2D").IsNull());
    EXPECT_EQ(Below(piece, "Outline/Collision_Env3D")["layer"], 11);
    // The front face gives 4 * 2 = 8 and the sides give perimeter 12 times depth 3, or 36. The
    // total of 44 leaves no room for a back face.
    EXPECT_FLOAT_EQ(Util::CalculateArea(MeshOf(Below(piece, "Outline/Collision_Env3D")["MeshCollider"])), 8 + 12 * 3);
    EXPECT_EQ(Read<Vec3>(Below(piece, "Outline/CameraClipObject")["BoxCollider3D"]["size"]), Vec3(4, 2, 10));
}

TEST(TerrainBakeTest, AHazardIsBuiltInsideItsTemplateAndWeighedByArea) {
    const Value piece = BakePiece("m_TemplateToConstructMeshAround: Hazards/Block, m_ColliderCreation: Build3DFaceOnly",
                                  std::string(kBox) + ", m_TemplateOverrides: {tag: Loose}");
    const Value& block = Below(piece, "Outline/Block(Clone)");
    EXPECT_EQ(block["tag"], "Loose");
    // For the box's area of 8 the template's mass of 3 becomes 6, while the panel below receives
    // the area itself.
    EXPECT_EQ(block["RigidBody2D"]["mass"].AsFloat(), 6);
    EXPECT_EQ(block["CollapsingPanel"]["m_MeshSize2D"].AsFloat(), 8);
    for (const char* name : {"Collision_Main", "Collision_Trigger"})
        EXPECT_EQ(Below(block, name)["PolygonCollider2D"]["points"].AsList().size(), 4u) << name;
    EXPECT_EQ(MeshOf(Below(block, "Collision_Background3D")["MeshCollider"]).TriangleCount(), 2);
    // The relative path shows that the generated mesh sits beside the clip object, inside the
    // cloned block.
    EXPECT_EQ(Below(block, "CameraClipObject")["CameraClipObject"]["m_meshRenderList"].At(0), "../GeneratedMesh");
}

TEST(TerrainBakeTest, EveryNoiseGivesReliefWithinItsLimitsAndMovesOnlyDepth) {
    // Looping over the enum brings a newly added noise type under test without a change here.
    for (const NoiseType noise : EnumValues<NoiseType>()) {
        const Value piece = BakePiece(fmt::format(R"(m_TriangulationMethod: SimpleSubdivision, m_DeformType: ZAxisOnly,
            m_NoiseType: {}, m_NoiseInputResolution: 3, m_NoiseOffset: 2, m_MaxOutputVal: 2.9,
            m_TurbulenceFreqency: 1, m_TurbulencePower: 0.2)",
                                                  EnumName(noise)),
                                      kBox);
        const Bounds bounds = MeshOf(Below(piece, "Outline/GeneratedMesh")["MeshRenderer"]).GetBounds();
        EXPECT_EQ(XY(bounds.Size()), Vec2(4, 2));
        // The offset of 2 is the floor and the maximum output of 2.9 the ceiling. The last check
        // requires real relief, since a constant noise would pass both limits.
        EXPECT_GE(bounds.min.z, 2);
        EXPECT_LE(bounds.max.z, 2.9f);
        EXPECT_GT(bounds.Size().z, 0.1f) << EnumName(noise);
    }
}

/// A generator at work on one outline, a step at a time.
class MeshGeneratorTest : public testing::Test {
protected:
    Mesh Generated() const { return MeshOf(Below(m_Level, "Piece/Outline/GeneratedMesh")["MeshRenderer"]); }
    // Counts the calls to Update, including the last one that returns false, so work finished by a
    // single call gives 1.
    int StepsToFinish() {
        int steps = 1;
        while (m_Generator.Runner().Update()) ++steps;
        return steps;
    }

    // Declaration order matters: the generator is built over this level, and the two references
    // after it point into the generator.
    Value m_Level = Level(R"(m_TriangulationMethod: SimpleSubdivision, m_NumSimpleSubdivisions: 4,
        m_DeformType: AlongOriginalNormals, m_SimplifyMesh: true, m_SimplifyRecursionLevel: 1,
        m_GenerateVertexColours: true, m_VertexColour: "#102030")",
                          kBox);
    MeshGenerator m_Generator{Read<MeshGeneratorSettings>(Below(m_Level, "Generator")["MeshGenerationManager"]),
                              m_Level, MeshGenerator::Top::Scene, Compose};
    PolyMeshDraft& m_Outline = m_Generator.Outlines().front();
    MeshGeneratorConfig& m_Config = m_Generator.m_MeshConfigs.front();
};

TEST_F(MeshGeneratorTest, ANewRunReplacesAnUnfinishedOneAndALightRunKeepsTheShapeFlat) {
    // With no iterations allowed between waits, a full run is spread over many updates, which
    // makes an unfinished run easy to produce.
    m_Generator.m_NumIterationsOfCalculationsBeforeWait = 0;
    m_Outline.RebuildPolyMesh();
    // Setting names are case-sensitive, so "kind" matches nothing and the outline stays idle.
    m_Generator.RegenerateAllOfAMeshType("kind", false);
    EXPECT_FALSE(m_Outline.m_ProcessingMesh);

    m_Generator.RegenerateAllOfAMeshType("Kind", true);
    EXPECT_TRUE(m_Outline.m_RunningSubTask);
    EXPECT_GT(StepsToFinish(), 25);
    EXPECT_NEAR(Generated().TriangleCount(), 16, 1);

    m_Generator.RegenerateAllGeneratedMeshes(false);
    const int seed = m_Outline.m_Seed;
    // No update happens between the call above and this one, so that run is still unfinished when
    // it is replaced. What remains takes a single update, leaves the box as two flat triangles
    // instead of about 16, and has a new seed.
    m_Outline.OnDuplicated();
    EXPECT_EQ(StepsToFinish(), 1);
    EXPECT_EQ(Generated().TriangleCount(), 2);
    EXPECT_NE(m_Outline.m_Seed, seed);

    m_Config.m_VertexColour = kBlack;
    // Recolouring is complete on return, so the colours are read without stepping the runner.
    m_Generator.RegenerateVertexColoursForAllMeshTypes(false);
    EXPECT_THAT(Generated().Colors(), testing::Each(Color32::From(kBlack)));
}

TEST_F(MeshGeneratorTest, ACurvedSegmentBendsOutToItsPoint) {
    // Flags go by segment, and the fourth closes the outline back to its first corner. The three
    // straight segments give one point each and the curve gives 7.
    m_Outline.m_IsCurve = {false, false, false, true};
    m_Outline.m_CurvePoints.assign(4, {-3, 1, 0});
    EXPECT_EQ(m_Outline.GetEdgePoints().size(), 3u + 7);
    m_Outline.m_CurveDetail = 0.5f;
    EXPECT_EQ(m_Outline.GetEdgePoints().back(), Vec3(-3, 1, 0));
}

TEST_F(MeshGeneratorTest, SnowLiesOnLargeFacesThatLookUp) {
    // The first triangle lies in the plane y = 0 and faces straight up; the second stands upright,
    // 90 degrees from up and so beyond the limit of 45.
    Mesh mesh(MeshData{.positions = {{0, 0, 0}, {0, 0, 3}, {3, 0, 0}, {0, 0, 0}, {0, 3, 0}, {3, 0, 0}},
                       .indices = {0, 1, 2, 3, 4, 5}});
    mesh.RecalculateNormals();
    m_Config.m_SnowGenType = SnowGen::VertexColours;
    m_Config.m_SnowVertexColourAngleLimit = 45;
    const Color32 rock = Color32::From(m_Config.m_VertexColour), snow;

    const MeshStages stages(m_Generator, m_Config, m_Outline);
    // A batch size of 0 makes the colouring pause once, hence two updates. The coroutine writes to
    // the local mesh, so it must finish before the mesh goes away.
    m_Generator.m_NumVertsToColourizeInOneGo = 0;
    m_Generator.Runner().Start(stages.CR_GenerateVertexColoursForMesh(mesh, false));
    EXPECT_EQ(StepsToFinish(), 2);
    EXPECT_THAT(mesh.Colors(), testing::ElementsAre(snow, snow, snow, rock, rock, rock));

    // Each triangle has an area of 3 * 3 / 2 = 4.5, just under this minimum, so even the level
    // face no longer qualifies for snow.
    m_Config.m_SnowVertexColourTriSizeMin = 5;
    m_Config.m_DynamicColor = true;
    MeshColourizer::GenerateVertexColoursForMesh(mesh, &m_Config);
    MeshColourizer::GenerateVertexColoursForMesh(mesh, nullptr);
    EXPECT_THAT(mesh.Colors(), testing::Each(Color32::From({0.5f, 0.5f, 0.5f})));
}

TEST(TerrainBakeTest, TheWholeSceneOperationsVisitOnlyTheOutlinesOfTheirSetting) {
    // Both outlines have the same shape and differ just in their setting, so a colour or collider
    // on the wrong outline reveals which ones were visited.
    Value level = ParseYaml(fmt::format(R"(children:
  Piece: {{children: {{A: {{PolyMesh: {{m_MeshConfigName: Kind, {0}}}}},
    B: {{PolyMesh: {{m_MeshConfigName: Other, {0}}}}}}}}}
  Generator: {{MeshGenerationManager: {{m_MeshConfigs: [
    {{Name: Kind, m_Material: Rock, m_GenerateVertexColours: true, m_VertexColour: "#102030",
     m_ColliderCreation: Build3DFaceOnly, m_ColliderLayer: 10}},
    {{Name: Other, m_Material: Rock, m_GenerateVertexColours: true, m_VertexColour: "#405060"}}]}}}})",
                                        kBox),
                            "Level.yaml");
    MeshGenerator generator{Read<MeshGeneratorSettings>(Below(level, "Generator")["MeshGenerationManager"]), level,
                            MeshGenerator::Top::Scene, Compose};
    EXPECT_THAT(generator.GetConfigNames(), testing::ElementsAre("Kind", "Other"));
    EXPECT_EQ(generator.GetMeshIndexFromName("Other"), 1);
    // An unknown or absent name falls back to index 0, so a result of 0 does not prove that the
    // name was found.
    EXPECT_EQ(generator.GetMeshIndexFromName("other"), 0) << "names are matched exactly";
    EXPECT_EQ(generator.GetMeshIndexFromName(std::nullopt), 0);

    ASSERT_EQ(generator.Outlines().size(), 2u);
    // These references are used through to the end of the test, across the conversion. The name
    // check that follows confirms the order, on which the later expectations depend.
    PolyMeshDraft &a = generator.Outlines()[0], &b = generator.Outlines()[1];
    ASSERT_EQ(b.GetPlace().name, "Piece/B");
    for (PolyMeshDraft& outline : generator.Outlines()) outline.RebuildPolyMesh();
    generator.RegenerateAllGeneratedMeshes(false);
    generator.Runner().RunToEnd();
    // Reads the level anew on each call and takes the first vertex as a sample of the whole mesh.
    const auto colourOf = [&](std::string_view outline) {
        return MeshOf(Below(level, fmt::format("Piece/{}/GeneratedMesh", outline))["MeshRenderer"]).Colors().at(0);
    };
    const auto colour = [](std::string_view hex) { return Color32::From(*Color::Parse(hex)); };
    EXPECT_EQ(colourOf("B"), colour("#405060"));

    // Collision is rebuilt at once, without the runner. The outline's flags are filled from its
    // setting, here front faces without edges.
    generator.RebuildAllCollisionForMeshType("Kind");
    EXPECT_TRUE(a.m_BuildCollider3D && a.m_Collider3DBuildFront && !a.m_Collider3DBuildEdges);
    EXPECT_EQ(Below(level, "Piece/A/Collision_Env3D")["layer"], 10);
    EXPECT_FALSE(b.m_BuildCollider3D);
    EXPECT_TRUE(Below(level, "Piece/B/Collision_Env3D").IsNull());

    // The outline's setting name is switched and its mesh made again, so the new colour appears
    // once the runner has finished.
    generator.ConvertAllMeshesOfFirstTypeToSecond("Other", "Kind", false);
    generator.Runner().RunToEnd();
    EXPECT_EQ(b.m_MeshConfigName, "Kind");
    EXPECT_EQ(colourOf("B"), colour("#102030"));

    // B now belongs to Kind, so recolouring Other reaches no outline and B keeps its colour
    // although the setting has changed.
    generator.m_MeshConfigs[1].m_VertexColour = kBlack;
    generator.RegenerateVertexColoursForMeshType("Other", false);
    EXPECT_EQ(colourOf("B"), colour("#102030")) << "no outline has that setting any more";
    generator.m_MeshConfigs[0].m_VertexColour = kBlack;
    generator.RegenerateVertexColoursForMeshType("Kind", false);
    EXPECT_EQ(colourOf("A"), Color32::From(kBlack));
    EXPECT_EQ(colourOf("B"), Color32::From(kBlack));
}

}  // namespace
}  // namespace torvane
