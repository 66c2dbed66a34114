// What the player must be able to read is drawn in front of what may pass under it.
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/save/GameData.h"
#include "game/core/save/LevelData.h"
#include "game/endless/EndlessModeManager.h"
#include "game/missions/MissionStatus.h"
#include "game/missions/UserMissionItem.h"
#include "game/missions/views/MissionHud.h"
#include "game/missions/views/UIMissionCounter.h"
#include "game/missions/views/UIMissionListViewItem.h"
#include "game/services/P_AchievementManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/world/pickups/InGamePickup.h"
#include "play/EndlessFixture.h"

namespace torvane {
namespace {

/// When a node's graphics are drawn in a frame, from the first to the last: a layer's place among the layers, then
/// an item's place on it.
struct DrawnSpan {
    std::pair<size_t, size_t> first{SIZE_MAX, SIZE_MAX}, last{0, 0};
    bool IsDrawn() const { return first.first != SIZE_MAX; }
    bool IsInFrontOf(const DrawnSpan& other) const { return IsDrawn() && other.IsDrawn() && first > other.last; }
};

bool IsWithin(const Node& node, const Node& root) {
    for (const Node* at = &node; at; at = at->Holder()) {
        if (at == &root) return true;
    }
    return false;
}

DrawnSpan DrawnSpanOf(const Node& node) {
    DrawnSpan span;
    const std::vector<Canvas*> layers = Canvas::Layers();
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        const std::vector<Canvas::Item> items = layers[layer]->Items();
        for (size_t item = 0; item < items.size(); ++item) {
            const Graphic* graphic = items[item].graphic;
            if (!graphic || items[item].placement.alpha <= 0) continue;
            if (!IsWithin(graphic->GetNode(), node)) continue;
            span.first = std::min(span.first, std::pair(layer, item));
            span.last = std::max(span.last, std::pair(layer, item));
        }
    }
    return span;
}

/// How far above a pickup its coins come up.
constexpr Vec3 kLabelRise{0, 5.5f, 0};

/// In each language, since the words change the sizes of what lies in the way.
class InFrontTest : public EndlessFixture, public testing::WithParamInterface<const char*> {
protected:
    void EnterEndlessInTheLanguage() {
        EnterEndless(kEndlessLevel);
        P_GameManager::instance->SetLanguage(GetParam());
    }
    std::filesystem::path LanguageShot(std::string_view name) const {
        return ShotFile(fmt::format("{}-{}", name, GetParam()));
    }
};

TEST_P(InFrontTest, TheCoinsOfAPickupAreDrawnOverTheMissionRowsTheNoticesAndAnAchievement) {
    EnterEndlessInTheLanguage();
    Do("climb 45");
    // Held still, so that the camera comes to rest and the coins stay where they come up.
    Climber().m_RigidBody->SetSimulated(false);
    Game().RunSeconds(2);
    // The row of the mission to climb 40 m, the notice of a new best and the achievement's pill all come up low on
    // the screen.
    const Ref<MissionHud> hud = UIRoot::FindInChild<MissionHud>();
    ASSERT_FALSE(hud->Items().empty());
    GlobalEvents::OnMissionStatusChange.Raise(hud->Items().front()->Data()->id, MissionStatus::Completed);
    EndlessModeManager::OnBeatPreviousHeight.Raise(30);
    P_AchievementManager::UnLockAchievementByID("peak2-200");
    // Two pickups, each taken where its coins come up over those: one by the notice and the row, one by the pill.
    // They stand still there, as a pickup's own going would carry its coins elsewhere.
    const float plane = Climber().GetNode().Position().z;
    for (const Vec2 where : {Vec2(0.8f, 0.29f), Vec2(0.5f, 0.11f)}) {
        const Ray ray = Camera::Main()->ViewportToRay(where);
        const Ref<InGamePickup> pickup = Node::Create("Pickup")->AddComponent<InGamePickup>();
        pickup->vo.itemType = CollectItemType::Medium;
        pickup->GetNode().SetPosition(ray.PointAt((plane - ray.origin.z) / ray.direction.z) - kLabelRise);
        GlobalEvents::OnPickupCollected.Raise(pickup);
    }
    Game().RunSeconds(0.7f);

    ASSERT_THAT(hud->FloatingCounters(), testing::SizeIs(2));
    for (const Ref<UIMissionCounter>& counter : hud->FloatingCounters()) {
        const DrawnSpan label = DrawnSpanOf(counter->GetNode());
        for (const char* path : {"HUD/NewBest", "MissionHud/Rows", "PublisherToast/Pill"}) {
            const Ref<Node> other = Scenes::FindNode(path);
            ASSERT_TRUE(other) << path;
            EXPECT_TRUE(label.IsInFrontOf(DrawnSpanOf(*other))) << path;
        }
    }
    Game().Shot(LanguageShot("coins-over-the-notices"));
}

TEST_P(InFrontTest, TheToastOfAShareAtTheEndOfAClimbCoversNeitherItsWordsNorItsButtons) {
    EnterEndlessInTheLanguage();
    Do("climb 40");
    Game().ClickWhenReady("SOS/CallForHelp", 30);
    Game().ClickWhenReady("Endless/OpenGroup/Open", 30);
    Game().ClickWhenReady("NextGroup/NextButton", 30);
    // A new best, which the end of the climb offers to share.
    Game().ClickWhenReady("UIMessageBox/Dialog/Buttons/Button1", 30);
    Game().RunSeconds(1);

    const Ref<Node> pill = Scenes::FindNode("PublisherToast/Pill");
    ASSERT_TRUE(pill && pill->IsActive());
    const Rect covered = RectTransform::Of(*pill).ScreenRect();
    const Ref<Node> screen = Scenes::FindNode("UIGameOver");
    ASSERT_TRUE(screen);
    for (const Ref<Text>& text : screen->GetComponentsInChildren<Text>()) {
        if (text->GetText().empty() || Canvas::PlacementOf(text->GetNode()).alpha <= 0) continue;
        EXPECT_FALSE(covered.Overlaps(RectTransform::Of(text->GetNode()).ScreenRect()))
            << text->GetNode().Path() << ": " << text->GetText();
    }
    for (const Pointers::Control& control : Pointers::PressableControls())
        EXPECT_FALSE(covered.Overlaps(RectTransform::Of(*control.node).ScreenRect())) << control.node->Path();
    Game().Shot(LanguageShot("share-toast-over-the-end-of-a-climb"));
}

// Asked for a rating at the end of a climb, the player rates: the toast that thanks them comes up while the offer to
// share the new best still covers the buttons, and must stand clear of them, as they are seen through its shade.
TEST_P(InFrontTest, TheToastOfARatingAtTheEndOfAClimbCoversNoneOfItsButtons) {
    EnterEndlessInTheLanguage();
    Global::GameData()->GetLevelData("100201")->m_Status = LevelStatus::Completed;  // settled in enough to be asked
    Do("climb 40");
    Game().ClickWhenReady("SOS/CallForHelp", 30);
    Game().ClickWhenReady("Endless/OpenGroup/Open", 30);
    Game().ClickWhenReady("NextGroup/NextButton", 30);
    // The player lets the request for a rating wait until the end of the climb, and its offer to share, are in.
    RunUntil([] { return bool(Scenes::FindNode("UIMessageBox/Dialog/Buttons/Button1")); }, 30);
    Game().ClickWhenReady("PublisherAlert/Dialog/Positive", 30);
    Game().RunSeconds(0.5f);  // for the toast to pop up in full

    const Ref<Node> pill = Scenes::FindNode("PublisherToast/Pill");
    ASSERT_TRUE(pill && pill->IsActive());
    ASSERT_TRUE(Scenes::FindNode("UIMessageBox/Dialog/Buttons/Button1")) << "the offer to share is still open";
    const Rect covered = RectTransform::Of(*pill).ScreenRect();
    for (const char* path : {"EndlessButtons/Map", "EndlessButtons/Retry"}) {
        const Ref<Node> button = Scenes::FindNode(path);
        ASSERT_TRUE(button && Canvas::PlacementOf(*button).alpha >= 1) << path << " is not in sight";
        EXPECT_FALSE(covered.Overlaps(RectTransform::Of(*button).ScreenRect())) << path;
    }
    Game().Shot(LanguageShot("rating-toast-over-the-end-of-a-climb"));
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, InFrontTest, testing::Values("en", "zh-CN"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "en" ? "English" : "Chinese";
                         });

}  // namespace
}  // namespace torvane
