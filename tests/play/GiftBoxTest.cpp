// The screen of gift boxes, which no part of the game opens yet.
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/liveops/gifts/UIDailyGachaScreen.h"
#include "play/MenuScreenTest.h"

namespace torvane {
namespace {

class GiftBoxTest : public MenuScreenTest {
public:
    static Ref<Node> Box(int index) { return Scenes::FindNode(fmt::format("Shelf/Box{}", index)); }

    /// A tap on the middle of the box.
    void TapBox(int index) {
        const Vec3 screen = Camera::Main()->WorldToScreen(Box(index)->PointToWorld({0, 34, 0}));
        Do(fmt::format("tap {} {}", screen.x, screen.y));
    }

    bool IsOpening() { return Do("get UIDailyGachaScreen")["values"].AsList().front()["isGachaAnim"].AsBool(); }
};

TEST_F(GiftBoxTest, ATapOpensOneBoxAtATimeAndHidingPutsThemAllBack) {
    EnterMap();
    Open<UIDailyGachaScreen>();
    Game().RunSeconds(0.6f);
    Look("gift-boxes");
    const Vec3 rest = Box(2)->LocalPosition();
    const Vec3 restOfNext = Box(3)->LocalPosition();

    TapBox(2);
    EXPECT_TRUE(IsOpening());
    TapBox(3);  // ignored while the first one opens
    Game().RunSeconds(0.5f);
    EXPECT_NEAR(Box(2)->LocalScale().x, 1.3f, 1e-3f) << "it grows while it slides out";
    EXPECT_LT(Box(2)->LocalPosition().x, 120);
    Game().RunSeconds(0.5f);
    Look("gift-boxes-opening");
    Game().RunSeconds(1);
    EXPECT_FALSE(IsOpening());
    EXPECT_NE(Box(2)->LocalPosition(), rest);
    EXPECT_EQ(Box(3)->LocalPosition(), restOfNext);
    // The box has come round with its lid on top, and the lid stands up from its hinge, well above the box.
    const auto top = [](const Ref<Node>& node) {
        return node->GetComponentInChildren<MeshRenderer>()->WorldBounds().max.y;
    };
    EXPECT_GT(top(Box(2)->FindDescendant("gaizi")) - top(Box(2)->FindChild("Model")), 60);
    Look("gift-boxes-open");

    std::vector<Ref<Node>> boxes;
    for (int index = 1; index <= 8; ++index) boxes.push_back(Box(index));
    TapBox(4);
    Game().RunSeconds(0.3f);
    UIDailyGachaScreen::Instance->SetActiveState(false);
    for (const Ref<Node>& box : boxes) {
        EXPECT_EQ(box->LocalScale(), Vec3(1)) << box->Name();
        EXPECT_EQ(box->LocalRotation(), Quat(1, 0, 0, 0)) << box->Name();
    }
    EXPECT_EQ(boxes[1]->LocalPosition(), rest);
    EXPECT_FALSE(IsOpening());
}

}  // namespace
}  // namespace torvane
