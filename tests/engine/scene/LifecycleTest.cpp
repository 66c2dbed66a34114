/*
 * Checks when the hooks of components run within a frame, and what becomes of nodes that are
 * switched off, destroyed or carried over a scene change. HookRecorder writes its node's name and
 * the hook into one list shared by the tests, and the frame systems of the first test write there
 * too, so the list shows the order between them. Taking the list also empties it, so an
 * expectation covers just what happened since the last take.
 */
#include "engine/scene/Frame.h"
#include "support/SceneTest.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

class HookRecorder final : public Component {
public:
    std::function<void()> onUpdate;

private:
    void Note(const char* hook) { calls.push_back(GetNode().Name() + " " + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnUpdate() override {
        // Noted before the callback runs, so the update is on record even if the callback faults.
        Note("update");
        if (onUpdate) onUpdate();
    }
};
REGISTER_COMPONENT(HookRecorder);

class HidesItself final : public Component {
    void OnCreate() override { GetNode().SetActive(false); }
};
REGISTER_COMPONENT(HidesItself);

class LifecycleTest : public SceneTest {
    void SetUp() override { calls.clear(); }
};

TEST_F(LifecycleTest, HooksRunInTheFramesOrder) {
    const FrameSystem physics(FramePhase::Physics, [] { calls.push_back("solve"); });
    const FrameSystem draw(FramePhase::Draw, [] { calls.push_back("draw"); });
    const Ref<Node> node = Spawn("{name: A, HookRecorder: {}}");
    EXPECT_THAT(TakeCalls(), ElementsAre("A create", "A enable"));

    // Destroy leaves the node alive for now: it still gets its whole first frame, start included,
    // and goes after the draw.
    Destroy(node);
    EXPECT_TRUE(node);
    RunFrames();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("A start", "A step", "solve", "A update", "A late", "draw", "A disable", "A destroy"));
    EXPECT_FALSE(node);
}

TEST_F(LifecycleTest, CreationWaitsForTheFirstActivationAndStartForAnActiveFrame) {
    const Ref<Node> parent = Spawn("{active: false, children: {B: {HookRecorder: {}}}}");
    RunFrames();
    EXPECT_THAT(TakeCalls(), IsEmpty());

    // Switched on and off between two frames, B is created and enabled at once, but no frame sees
    // it active, so it gets no start.
    parent->SetActive(true);
    parent->SetActive(false);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("B create", "B enable", "B disable"));

    // B itself was never switched off, only its parent. As a root it is active again, and is
    // enabled without a second create.
    parent->FindChild("B")->SetParent(nullptr);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("B enable", "B start", "B step", "B update", "B late"));
}

TEST_F(LifecycleTest, ACreationHookThatHidesItsNodeLeavesTheRestAsleep) {
    const Ref<Node> node = Spawn("{HidesItself: {}, children: {B: {HookRecorder: {}}}}");
    EXPECT_THAT(TakeCalls(), IsEmpty());
    // HidesItself must not get its creation hook again, or it would hide the node once more and B
    // would stay asleep.
    node->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("B create", "B enable"));
}

TEST_F(LifecycleTest, AnEmptyReferenceIsLoggedWithItsUserAndTheFrameGoesOn) {
    const Ref<Node> gone = Node::Create("Gone");
    DestroyNow(gone);
    RunFrames();
    // Made once the dead node is gone, so that it can take over its place. A reference that went
    // by the place alone would reach this node and log no fault.
    Node::Create("TakesTheSlot");
    Spawn("{name: A, HookRecorder: {}}")->GetComponent<HookRecorder>()->onUpdate = [gone] { gone->SetActive(false); };
    Spawn("{name: B, HookRecorder: {}}");

    RunFrames();
    EXPECT_THAT(TakeLog(LogLevel::Fault),
                ElementsAre(HasSubstr("A:HookRecorder in OnUpdate: used an empty reference to Node")));
    EXPECT_THAT(TakeCalls(), testing::Contains("B update"));
}

TEST_F(LifecycleTest, SlowMotionKeepsOneStepToAFrameAndAPauseHasNone) {
    Spawn("{name: A, HookRecorder: {}}");
    const auto stepsIn = [&](int frames) {
        RunFrames(frames);
        return std::ranges::count(TakeCalls(), "A step");
    };
    Clock::SetTimeScale(0.65f);
    // The step shrinks with the time scale, so at 60 frames a second a frame brings exactly one
    // step's worth of game time. Rounding must not build up over the 600 frames into a frame with
    // no step or with two.
    Clock::SetPhysicsStepTime(0.65f / 60);
    for (int i = 0; i < 600; ++i) ASSERT_EQ(stepsIn(1), 1);
    Clock::SetTimeScale(0);
    EXPECT_EQ(stepsIn(10), 0);
}

TEST_F(LifecycleTest, ANodeSharesItsParentsFateAtASceneChange) {
    const Ref<Node> keeper = Node::Create("Keeper");
    keeper->KeepAcrossScenes();
    const Ref<Node> adopted = Node::Create("Adopted");
    // Adopted never asks to be kept; it outlives the change only through its parent.
    adopted->SetParent(keeper);
    const Ref<Node> left = Node::Create("Left");

    const SceneLoad load = Scenes::LoadInBackground("TwoRoots");
    load.AllowActivation(false);
    // Ten frames pass and the new scene still waits: the old nodes stay, and the new ones cannot
    // be found yet.
    RunFrames(10);
    EXPECT_TRUE(left);
    EXPECT_FALSE(Scenes::FindNode("First"));

    load.AllowActivation(true);
    RunFrames();
    EXPECT_TRUE(load.IsDone());
    EXPECT_TRUE(adopted);
    EXPECT_FALSE(left);
    EXPECT_EQ(Scenes::FindNode("Second/Inner")->GetScene().Name(), "TwoRoots");
}

TEST_F(LifecycleTest, UnloadingASceneSparesTheRootsMovedOutOfIt) {
    const Ref<Scene> scene = Scenes::LoadNow("TwoRoots", LoadMode::Additive);
    // Listed before the move, since roots[0] is no root of this scene afterwards.
    const std::vector<Ref<Node>> roots = scene->Roots();
    roots[0]->SetParent(Node::Create("Cache"));
    Scenes::Unload(scene);
    EXPECT_TRUE(roots[0]);
    EXPECT_FALSE(roots[1]);
    EXPECT_FALSE(scene);
}

}  // namespace
}  // namespace torvane
