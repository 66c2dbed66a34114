/*
 * Runs tweens for exact stretches of simulated time and compares the nodes and the completion
 * calls with values worked out by hand. Slide moves linearly, so x is proportional to the time
 * passed. Note makes callbacks that append a letter, so m_Notes shows which calls came and in what
 * order. The ease curves are checked on their own, without the fixture.
 */
#include "engine/anim/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "support/EngineTest.h"

namespace torvane {
namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return m_Node->LocalPosition().x; }
    Tween Slide(float to, float seconds) const { return Tweens::MoveLocalX(m_Node, to, seconds).SetEase(Ease::Linear); }
    std::function<void()> Note(char mark) {
        return [this, mark] { m_Notes += mark; };
    }

    const Ref<Node> m_Node = Node::Create("Node");
    std::string m_Notes;
};

TEST(EaseTest, EveryEaseRunsUnbrokenFromZeroToOne) {
    for (const Ease ease : EnumValues<Ease>()) {
        // Step jumps, and the loop allows at most 0.05 between neighbouring samples.
        if (ease == Ease::Step) continue;
        for (float t = 0; t < 1; t += 0.001f)
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.05f) << EnumName(ease) << " at " << t;
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1.05f);
    EXPECT_NEAR(Eased(Ease::OutBounce, 4 / 11.0f), 1, 1e-4f);
}

TEST_F(TweenTest, AYoyoStartsFromWhereItsDelayLeavesIt) {
    const Tween tween = Slide(12, 1).SetDelay(0.5f).SetLoops(2, Loop::Yoyo).Snapped().OnComplete(m_Node, Note('c'));
    RunSeconds(0.25f);
    m_Node->SetLocalPosition({2, 0, 0});
    // 15 frames finish the delay, and 20 more are 1/3 second on the way to 12 from 2, which is
    // read only once the delay is over: 5.33 snaps to 5. A second later the way back is at 12 -
    // 3.33 = 8.67, so 9.
    RunFrames(15 + 20);
    EXPECT_EQ(X(), 5);
    RunSeconds(1);
    EXPECT_EQ(X(), 9);
    RunSeconds(1);
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(m_Notes, "c");
    EXPECT_FALSE(tween.IsRunning());
}

TEST_F(TweenTest, AnEndlessSequenceRestartsFromItsFirstValues) {
    TweenSequence(m_Node)
        .AppendCall(Note('a'))
        .Append(Slide(10, 1))
        .Join(Tweens::Scale(m_Node, 3, 0.5f))
        .AppendPause(1)
        .Append(Slide(20, 1))
        .AppendCall(Note('z'))
        .InsertCall(1.5f, Note('m'))
        .SetLoops(kForever);
    // One round lasts 3 seconds. At 3.5 the second one is half a second into its first slide,
    // which starts from 0 again and not from 20, and its m is still to come.
    RunSeconds(2.5f);
    EXPECT_NEAR(X(), 15, 0.01f);
    EXPECT_EQ(m_Node->LocalScale(), Vec3(3));
    RunSeconds(1);
    EXPECT_NEAR(X(), 5, 0.01f);
    EXPECT_EQ(m_Notes, "amza");
}

TEST_F(TweenTest, KilledAndOrphanedTweensCallNothing) {
    const Ref<Node> other = Node::Create("Other");
    Slide(10, 1).OnComplete(m_Node, Note('k'));
    Tweens::Scale(other, 2, 1).OnComplete(m_Node, Note('t'));
    // The delay ends on frame 30, when the slide has just brought x to 5. Kill also ends the
    // sequence that calls it, so s is not noted.
    TweenSequence(m_Node).AppendCall([&] { Tweens::Kill(m_Node); }).AppendCall(Note('s')).SetDelay(0.49f);
    RunSeconds(0.6f);
    Tweens::Scale(m_Node, 2, 1).OnComplete(other, Note('o'));
    DestroyNow(other);
    RunSeconds(2);
    EXPECT_NEAR(X(), 5, 0.01f);
    EXPECT_EQ(m_Notes, "");
}

TEST_F(TweenTest, CompletingEverythingMakesTheCallsAndSurvivesEndlessLoops) {
    Tweens::Scale(m_Node, 2, 1).SetLoops(kForever);
    TweenSequence(m_Node).Append(Slide(10, 1)).AppendCall(Note('a')).AppendCall(Tweens::CompleteAndKillAll).SetDelay(5);
    Tweens::MoveLocalY(m_Node, 3, 1).OnComplete(m_Node, [&] {
        m_Notes += 'b';
        Slide(99, 1);
    });
    // The scale loop has no end to jump to, one of the sequence's calls comes back into
    // CompleteAndKillAll, and the last callback starts a slide that must be dropped too, or x
    // would leave 10.
    Tweens::CompleteAndKillAll();
    RunSeconds(1);
    EXPECT_EQ(m_Node->LocalPosition(), Vec3(10, 3, 0));
    EXPECT_EQ(m_Notes, "ab");
    EXPECT_FALSE(Tweens::IsTweening(m_Node));
}

TEST_F(TweenTest, OnlyRealTimeTweensRunInAPause) {
    Clock::SetTimeScale(0);
    Slide(10, 1);
    Tweens::MoveLocalY(m_Node, 3, 0.5f).InRealTime();
    RunSeconds(1);
    EXPECT_EQ(m_Node->LocalPosition(), Vec3(0, 3, 0));
}

TEST_F(TweenTest, TurnsAndJumpsTakeTheWayAskedFor) {
    const Ref<Node> other = Node::Create("Other");
    Tweens::RotateLocal(m_Node, {0, 0, -360}, 1, Turn::AsWritten).SetEase(Ease::Linear);
    Tweens::Rotate(other, {0, 0, 320}, 1).SetEase(Ease::Linear);
    Tweens::JumpLocal(other, {8, 0, 0}, 10, 0, 0.5f);
    RunSeconds(0.25f);
    EXPECT_NEAR(m_Node->LocalEulerAngles().z, 270, 0.1f);
    // From 0 to 320 the short way is -40 degrees, a quarter of which reads as 350; the long way
    // would read as 80.
    EXPECT_NEAR(other->EulerAngles().z, 350, 0.1f);
    EXPECT_LT(Distance(other->LocalPosition(), Vec3(4, 10, 0)), 0.01f);
}

TEST_F(TweenTest, KillingANodesTweensStopsItsRectangleButNotItsFades) {
    const Ref<Node> panel = Spawn("{RectTransform: {}, CanvasGroup: {}, Image: {}}");
    const auto rect = panel->GetComponent<RectTransform>();
    Tweens::MoveAnchoredY(rect, 100, 1).SetEase(Ease::Linear);
    Tweens::Fade(panel->GetComponent<CanvasGroup>(), 0, 1);
    Tweens::Tint(panel->GetComponent<Image>(), kBlack, 0.1f);
    Tweens::Fade(panel->GetComponent<Image>(), 0.5f, 0.5f).SetDelay(0.2f);
    RunSeconds(0.5f);
    // The rectangle is halfway, at 50, and stays there, while the image's fade has until 0.7 to
    // run and still finishes.
    Tweens::Kill(panel);
    RunSeconds(1);
    EXPECT_NEAR(rect->AnchoredPosition().y, 50, 0.01f);
    EXPECT_EQ(panel->GetComponent<CanvasGroup>()->Alpha(), 0);
    EXPECT_EQ(panel->GetComponent<Image>()->GetColor(), kBlack.WithAlpha(0.5f));
}

TEST_F(TweenTest, ASequenceCanWaitForATween) {
    // The tween is taken by value so that the coroutine's frame holds it; a reference would
    // outlive the temporary that Slide returns.
    const auto waitFor = [](Tween tween) -> Sequence { co_await tween; };
    const SequenceHandle waiting = m_Node->AddComponent<Component>()->StartSequence(waitFor(Slide(1, 0.5f)));
    RunSeconds(0.4f);
    EXPECT_TRUE(waiting.IsRunning());
    RunSeconds(0.2f);
    EXPECT_FALSE(waiting.IsRunning());
}

}  // namespace
}  // namespace torvane
