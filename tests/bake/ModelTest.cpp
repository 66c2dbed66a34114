/*
 * Bakes models and pictures from small sources and checks the loaded meshes and pixels against
 * figures that can be worked out by hand. Load bakes the project first, so a test can rewrite a
 * source and load again to see the change arrive.
 */
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/ReadContext.h"
#include "support/BakeFixture.h"

namespace torvane {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Color32 kRed{255, 0, 0};
constexpr Color32 kBlue{0, 0, 255};

class ModelTest : public BakeFixture {
protected:
    template <class T>
    T Load(const std::string& path) {
        EXPECT_THAT(BakeAll().errors, IsEmpty());
        ReadContext context;
        const std::shared_ptr<T> resource =
            T::FromValue(BakedValue(fmt::format("{}/{}.bin", T::kResourceKind, path)), context);
        // The EXPECT_THAT above only records a failure, so this is what stops the test before a
        // null resource is read.
        if (!resource) throw std::runtime_error(path + " was not baked");
        return *resource;
    }
};

TEST_F(ModelTest, EveryShapeIsClosedFacesOutwardsAndHasItsVolume) {
    // The figures follow from the sizes: a capsule of radius 1 and height 4 is a cylinder 2 long
    // and two half spheres, 2π + 4π/3 = 10π/3, and the extruded L has an area of 4 - 1 = 3, times
    // a depth of 2.
    const std::pair<std::string, float> kVolumes[]{
        {"box: [1, 2, 3]", 6},
        {"box: 2, bevel: 0.1", 7.9f},
        {"box: 3, taper: 0", 9},
        {"box: 1, position: [2, 0], mirror: x, scale: [1, -1]", 2},
        {"box: 1, position: [3, 0], repeat: {count: 4, rotation: 90}", 4},
        {"sphere: [1, 2, 1], sides: 40, smooth: true", 8 * kPi / 3},
        {"sphere: 1, arc: [0, 90], sides: 40", 2 * kPi / 3},
        {"cylinder: [1, 2], sides: 40, sweep: 90", kPi / 2},
        {"cone: [1, 3], sides: 40", kPi},
        {"capsule: [1, 4], sides: 40, rings: 10", 10 * kPi / 3},
        {"torus: [2, 0.5], sides: 40, rings: 40", kPi * kPi},
        {"lathe: [[1, 1], [1, 0]], sides: 40", kPi},
        {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2", 6},
        {"tube: [[0, 0], [0, 1], [0, 3]], radius: 1, sides: 40, curve: 2", 3 * kPi},
        {"rock: 1, detail: 3, roughness: 0.01", 4 * kPi / 3},
    };
    for (const auto& [part, expected] : kVolumes) {
        Author("models/Shape.yaml", "parts: [{" + part + "}]");
        const MeshData mesh = Load<Mesh>("Shape").Data();
        // Measured from a point well outside, so that a hole would show.
        const Vec3 apex(7, 11, 13);
        float volume = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto at = [&](int corner) { return mesh.positions[mesh.indices[i + corner]]; };
            const Vec3 normal = FaceNormal(at(0), at(1), at(2));
            // Adds the signed volume of the tetrahedron from apex to this triangle. The normal is
            // twice the triangle's area long, hence 6 and not 3, and a face turned inwards counts
            // with the wrong sign.
            volume += Dot(at(0) - apex, normal) / 6;
            ASSERT_GE(Dot(normal, mesh.normals[mesh.indices[i]]), 0) << part;
        }
        // Flat sides cut corners: 40 of them in a unit circle enclose about 3.129 and not 3.142,
        // 0.4% less, well inside the 2% allowed.
        EXPECT_NEAR(volume, expected, 0.02f * expected) << part;
    }
}

TEST_F(ModelTest, AVariantRecoloursAndRemovesPartsAndFollowsItsOriginal) {
    Author("models/Bell.yaml", "{palette: {coat: '#00FF00'}, parts: [{box: 1, color: coat}]}");
    Author("models/Goat.yaml", R"(
        palette: {coat: "#FF0000"}
        meshes: {Head: {skull: {box: 1, color: coat}, horn: {box: 5}, bell: {mesh: Bell}}})");
    Author("models/Kid.yaml", "{use: Goat, palette: {coat: '#0000FF'}, meshes: {Head: {horn: ~}}}");
    EXPECT_THAT(Load<Mesh>("Goat/Head").Colors(), Contains(kRed));
    // All blue means that horn is gone and that Kid's coat reaches into the bell, over Bell's own
    // green.
    EXPECT_THAT(Load<Mesh>("Kid/Head").Colors(), Each(kBlue));

    Author("models/Bell.yaml", "parts: [{box: 3}]");
    // Bell is two steps from Kid, through Goat. Its box of 3 encloses the skull of 1, and horn
    // would have made the size 5.
    EXPECT_EQ(Load<Mesh>("Kid/Head").GetBounds().Size(), Vec3(3));
}

TEST_F(ModelTest, MistakesNameTheirLine) {
    for (const std::string part : {"{box: 1, color: mauve}", "{box: 1, sides: 4}", "{ball: 1}", "{mesh: Bad}",
                                   "{mesh: No/Such}", "{sphere: 1, sides: 2}", "{extrude: [[0, 0], [1, 1]]}"}) {
        Author("models/Bad.yaml", "parts:\n  - " + part);
        EXPECT_THAT(BakeAll().errors, ElementsAre(HasSubstr("models/Bad.yaml:2: "))) << part;
    }
}

TEST_F(ModelTest, ADrawingKeepsItsSizeAndBorderAndRefusesWhatCannotBeDrawn) {
    Author("pictures/Panel.svg", R"(<svg width="30" height="20" viewBox="0 0 3 2" data-border="1 2 3 4">
                                    <rect x="1" width="2" height="1" fill="#FF0000"/></svg>)");
    const Texture panel = Load<Texture>("Panel");
    EXPECT_EQ(panel.Size(), Vec2(30, 20));
    EXPECT_EQ(panel.Border(), Vec4(1, 2, 3, 4));
    // The viewBox is drawn 10 times larger, so the rect covers 10 to 30 across and 0 to 10 down.
    // At two pixels to a unit, (58, 1) is (29, 0.5), inside it, and (58, 38) is (29, 19), below
    // it.
    EXPECT_EQ(panel.GetPixels().At(58, 1), kRed);
    EXPECT_EQ(panel.GetPixels().At(58, 38).a, 0);

    Author("pictures/Panel.svg", "<svg width='8' height='8'>\n<text>Hi</text></svg>");
    EXPECT_THAT(BakeAll().errors, ElementsAre(HasSubstr("pictures/Panel.svg:2: ")));
}

TEST_F(ModelTest, APortraitShowsATemplatesActiveMeshesNearestFirst) {
    Author("models/Block.yaml", "parts: [{box: 1}]");
    Author("templates/Toy.yaml", R"(
        children:
          Head: {position: [0, 1, -2], scale: [-1, 1], MeshRenderer: {mesh: Block, tint: "#FF0000"}}
          Body: {scale: [1, 3], MeshRenderer: {mesh: Block, material: {shader: Unlit, color: "#0000FF"}}}
          Box: {active: false, scale: 9, MeshRenderer: {mesh: Block}})");
    Author("pictures/Icons.yaml", "{size: 30, view: [0, 0], pictures: {Toy: {node: {use: Toy}}}}");
    const Pixels pixels = Load<Texture>("Icons/Toy").GetPixels();
    // Head and Body both cover this point, and Head wins by its nearer z of -2. Box, at scale 9,
    // would fill the edge point checked last if inactive nodes were drawn.
    EXPECT_GT(pixels.At(30, 10).r, 200);
    EXPECT_EQ(pixels.At(30, 50), kBlue);
    EXPECT_EQ(pixels.At(5, 30).a, 0);
}

}  // namespace
}  // namespace torvane
