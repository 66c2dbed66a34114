/*
 * Checks the mesh authoring steps on a square of 6 by 6, whose area of 36 and simple counts can be
 * worked out by hand. Outlines are tested and triangulated first, and the sheet made from them is
 * then the input for subdividing, extruding, smoothing and simplifying. Normals are tested on two
 * folded triangles instead. Areas and counts are compared more often than single vertices, so a
 * different but equally good triangulation still passes.
 */
#include <gmock/gmock.h>

#include "engine/scene/ReadContext.h"
#include "game/meshgen/authoring/Contour.h"
#include "game/meshgen/authoring/DelaunayMesher.h"
#include "game/meshgen/authoring/MeshExtrusion.h"
#include "game/meshgen/authoring/MeshHelper.h"
#include "game/meshgen/authoring/MeshSimplifier.h"
#include "game/meshgen/authoring/MeshSmoothFilter.h"
#include "game/meshgen/authoring/NormalSolver.h"
#include "game/meshgen/authoring/Simplification.h"
#include "game/meshgen/authoring/Triangulate.h"
#include "game/meshgen/common/MeshUtil.h"

namespace torvane {
namespace {

const std::vector<Vec3> kSquare{{0, 0, 0}, {6, 0, 0}, {6, 6, 0}, {0, 6, 0}};
// These are the corners of the square with two swapped, so the first and third edges cross at (3,
// 3).
const std::vector<Vec3> kBowTie{{0, 0, 0}, {6, 6, 0}, {6, 0, 0}, {0, 6, 0}};

MeshData Sheet(int subdivisions = 0) {
    MeshData mesh{.positions = kSquare, .indices = Triangulate::Points(kSquare)};
    MeshHelper::Subdivide(mesh, subdivisions);
    return mesh;
}

TEST(ContourTest, TellsCrossingFromMerelyBeingInLine) {
    const std::vector<Vec3> notched{{0, 0, 0}, {9, 0, 0}, {9, 9, 0}, {7, 9, 0},
                                    {7, 2, 0}, {2, 2, 0}, {2, 9, 0}, {0, 9, 0}};
    EXPECT_TRUE(Contour::IsSimple(notched));
    EXPECT_FALSE(Contour::IsSimple(kBowTie));
    EXPECT_LT(Triangulate::Points(kBowTie).size(), 6u);

    // The two tops of the notched shape both lie on y = 9 but are 5 apart. The line test says they
    // meet, yet the outline must still count as simple.
    EXPECT_TRUE(Contour::LinesIntersect(notched[2], notched[3], notched[6], notched[7]));
    // The diagonal touches the outline only at its own ends, which is no crossing. The next line
    // leaves through the side at x = 0 and is one.
    EXPECT_FALSE(Contour::IntersectsExistingLines(kSquare, kSquare[0], kSquare[2]));
    EXPECT_TRUE(Contour::IntersectsExistingLines(kSquare, {3, 3, 0}, {-1, 3, 0}));
    EXPECT_TRUE(Contour::IsRightTurn(kSquare, 2, 1, 0));

    // The centre of area is about (4.5, 3.7), outside the shape, so it would not do as an inner
    // point.
    const Vec2 inner = Contour::InnerPoint(notched);
    EXPECT_TRUE(inner.y < 2 || inner.x < 2 || inner.x > 7) << "the centre of area lies in the notch";
}

TEST(DelaunayMesherTest, RefinesToTheAreaAndKeepsTheOutline) {
    DelaunayMesher mesher(kSquare);
    EXPECT_DOUBLE_EQ(mesher.LargestArea(), 18);
    mesher.Refine(20, 1);
    EXPECT_LE(mesher.LargestArea(), 1);

    MeshData mesh;
    mesher.WriteTo(mesh);
    EXPECT_NEAR(Util::CalculateArea(mesh), 36, 1e-3);
}

TEST(SubdivideTest, LevelsRoundUpAndEdgesStayShared) {
    // The second number is the pieces along each side: 5 goes up to 6 and 7 to 8. Shared edges
    // give (pieces + 1) squared vertices, so level 2 has 8 triangles on 9 vertices; unshared
    // corners would give more.
    for (const auto& [level, pieces] : {std::pair{1, 1u}, {2, 2}, {3, 3}, {4, 4}, {5, 6}, {7, 8}, {384, 384}}) {
        const MeshData mesh = Sheet(level);
        EXPECT_EQ(mesh.indices.size() / 3, 2 * pieces * pieces) << level;
        EXPECT_EQ(mesh.positions.size(), (pieces + 1) * (pieces + 1)) << level;
    }
    // A sheet of 256 pieces has 257 * 257 = 66049 vertices, so 16-bit indices would wrap around in
    // the split from there to 512.
    EXPECT_EQ(Sheet(512).positions.size(), 513u * 513) << "its last split starts from more than 65536 vertices";
}

TEST(ExtrusionTest, BevelsTheRimAndClosesItWithSidesThatFaceOut) {
    MeshData mesh = Sheet(2);
    const std::array rings{Mat4(1), ComposeMatrix({0, 0, 5}, kNoRotation, Vec3(1))};
    // The same mesh is source and target, so the extrusion has to cope with overwriting its input.
    MeshExtrusion::ExtrudeMesh(mesh, mesh, rings, {.edgeBevelFactorVerts = 2, .secondCap = true, .uvs = true});

    // The sheet has 8 triangles and 8 rim edges: two caps make 16 triangles, and two for each rim
    // edge make another 16.
    EXPECT_EQ(mesh.indices.size() / 3, 8u * 2 + 8 + 8);
    EXPECT_EQ(mesh.uvs.size(), mesh.positions.size());
    EXPECT_EQ(mesh.positions[0].z, 1);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto at = [&](size_t corner) { return mesh.positions[mesh.indices[i + corner]]; };
        // The point (3, 3, 3) lies inside the body, so a face looks outwards when its normal
        // points away from there.
        EXPECT_GT(Dot(FaceNormal(at(0), at(1), at(2)), at(0) - Vec3(3, 3, 3)), 0);
    }
}

TEST(SmoothingTest, FlattensASpikeAndLeavesALoneVertexAlone) {
    MeshData mesh = Sheet(2);
    const size_t spike = std::ranges::find(mesh.positions, Vec3(3, 3, 0)) - mesh.positions.begin();
    mesh.positions[spike].z = 4;
    // No triangle uses this vertex. It has no neighbours to average, so it must stay where it is.
    mesh.positions.emplace_back(50, 50, 50);

    EXPECT_EQ(MeshSmoothFilter::laplacianFilter(mesh.positions, mesh.indices)[spike], Vec3(3, 3, 0));
    // This filter pushes the smoothed vertex part of the way back, so the spike ends between the
    // flat 0 and its original 4.
    const std::vector<Vec3> pushedBack = MeshSmoothFilter::hcFilter(mesh.positions, mesh.indices, 0, 0.5f);
    EXPECT_THAT(pushedBack[spike].z, testing::AllOf(testing::Gt(0), testing::Lt(4)));
    EXPECT_EQ(pushedBack.back(), Vec3(50));
}

TEST(NormalSolverTest, SharesNormalsOnlyWithinTheAngle) {
    for (const auto& [fold, isShared] : {std::pair{59.0f, true}, {61, false}}) {
        const Vec3 tip = AngleAxis(fold, kUp) * kRight;
        // Vertices 0 and 3 share a place but belong to different triangles, and the fold equals
        // the angle between the two faces. With a limit of 60, a fold of 59 blends their normals
        // and one of 61 keeps them apart.
        MeshData mesh{.positions = {Vec3(0), -kRight, kUp, Vec3(0), kUp, tip}, .indices = {0, 1, 2, 3, 4, 5}};
        NormalSolver::RecalculateNormals(mesh, 60, false);
        EXPECT_EQ(Angle(mesh.normals[0], mesh.normals[3]) < 1, isShared) << fold;
    }
}

TEST(SimplificationTest, AFlatSheetKeepsItsOutlineHoweverItIsTurned) {
    for (const Quat& turn : {kNoRotation, Euler(31, 47, 11)}) {
        MeshData mesh = Sheet(12);
        for (Vec3& position : mesh.positions) position = turn * position;
        Simplification simplification(mesh.positions, mesh.indices);
        // The work is done in the condition: each call goes on collapsing until one reports that
        // nothing is left to do.
        while (simplification.CollapseTowards(20)) {
        }

        mesh = simplification.ToMesh();
        // The sheet starts with 2 * 12 * 12 = 288 triangles. Collapsing an inner edge removes two
        // triangles at once, so the count can pass from 21 to 19 without meeting 20.
        EXPECT_THAT(mesh.indices.size() / 3, testing::AnyOf(19, 20));
        EXPECT_NEAR(Util::CalculateArea(mesh), 36, 0.01);
    }
}

TEST(SimplificationTest, TwoLevelsAtAHalfLeaveAnEighth) {
    const Value child = Value::Map{{"MeshRenderer", Value::Map{{"mesh", Mesh(Sheet(8)).ToValue()}}}};
    Value node = Value::Map{{"children", Value::Map{{"Rock", child}}}};
    // The mesh sits one level down and is replaced within the tree, so it is read back from the
    // same place. Its 128 triangles should come to about 16.
    MeshSimplifier{.scale = 10}.Simplify(node);

    ReadContext context;
    const auto mesh = Mesh::FromValue(node["children"]["Rock"]["MeshRenderer"]["mesh"], context);
    EXPECT_NEAR(mesh->TriangleCount(), 128 / 8, 2);
    EXPECT_NEAR(Util::CalculateArea(*mesh), 36, 0.01);
}

}  // namespace
}  // namespace torvane
