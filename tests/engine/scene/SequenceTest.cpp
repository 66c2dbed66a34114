/*
 * Checks how coroutine sequences wait, nest and end. Actor's sequences leave notes as they pass
 * their waits, so the order and the absence of notes tell how far one came. A test starts
 * sequences, lets frames or seconds go by and then reads the notes, which are static and so
 * outlive an actor that is destroyed on the way.
 */
#include "support/SceneTest.h"

namespace torvane {
namespace {

using testing::ElementsAre;

class Actor final : public Component {
public:
    // Both parameters are taken by value, so they live in the coroutine's own frame and are still
    // there after the wait.
    Sequence CR_Wait(Wait wait, std::string note) {
        co_await std::move(wait);
        notes.push_back(note);
    }

    Sequence CR_CountFrameEnds() {
        // The count rises only after a wait is over, so it equals the frame ends seen. The loop
        // has no end of its own.
        for (;; ++frameEnds) co_await EndOfFrame();
    }

    Sequence CR_DoThenGoOn(std::function<void()> deed) {
        co_await NextFrame();
        deed();
        notes.push_back("after the deed");
        co_await NextFrame();
        notes.push_back("after the wait");
    }

    Sequence CR_Around(Sequence inner) {
        notes.push_back("before");
        co_await std::move(inner);
        notes.push_back("after");
    }

    static inline std::vector<std::string> notes;
    int frameEnds = 0;
};

class SequenceTest : public SceneTest {
protected:
    void SetUp() override { Actor::notes.clear(); }

    Ref<Actor> m_Actor = Node::Create("Actor")->AddComponent<Actor>();
};

TEST_F(SequenceTest, WaitsResumeInTheFramesOrder) {
    m_Actor->StartSequence(m_Actor->CR_Wait(EndOfFrame(), "end"));
    m_Actor->StartSequence(m_Actor->CR_Wait(NextFrame(), "frame"));
    m_Actor->StartSequence(m_Actor->CR_Wait(NextPhysicsStep(), "step"));
    m_Actor->StartSequence(m_Actor->CR_CountFrameEnds());
    RunFrames(3);
    // Started in the order end, frame, step, yet resumed the other way round: the phase of the
    // frame decides, not the order of starting.
    EXPECT_THAT(Actor::notes, ElementsAre("step", "frame", "end"));
    EXPECT_EQ(m_Actor->frameEnds, 3);
}

TEST_F(SequenceTest, OnlyScaledWaitsStandStillInAPause) {
    Clock::SetTimeScale(0);
    m_Actor->StartSequence(m_Actor->CR_Wait(Seconds(1), "scaled"));
    m_Actor->StartSequence(m_Actor->CR_Wait(RealSeconds(1), "real"));
    m_Actor->CallAfter(1, [] { Actor::notes.push_back("call"); });
    RunSeconds(2);
    Clock::SetTimeScale(1);
    // At 60 frames a second, 59 frames are just short of the one scaled second. The frame after
    // them completes it, for the sequence and for CallAfter alike.
    RunFrames(59);
    EXPECT_THAT(Actor::notes, ElementsAre("real"));
    RunFrames();
    EXPECT_THAT(Actor::notes, ElementsAre("real", "scaled", "call"));
}

TEST_F(SequenceTest, ASequenceThatEndsItselfRunsToItsNextWaitAndNoFurther) {
    const std::function<void(Actor&)> deeds[] = {
        [](Actor& actor) { actor.StopAllSequences(); },
        [](Actor& actor) { actor.StopSequences("named"); },
        [](Actor& actor) { DestroyNow(actor.GetNode()); },
        [](Actor& actor) { Destroy(actor); },
        [](Actor& actor) {
            // Switching off ends the sequence, and switching on again must not revive it.
            actor.GetNode().SetActive(false);
            actor.GetNode().SetActive(true);
        },
    };
    for (const auto& deed : deeds) {
        Actor::notes.clear();
        Actor& actor = *Node::Create("Actor")->AddComponent<Actor>();
        const SequenceHandle handle =
            actor.StartSequence("named", actor.CR_Around(actor.CR_DoThenGoOn([&] { deed(actor); })));
        // Three frames would be enough to reach "after the wait" and "after", so their absence
        // shows that the inner and the outer sequence both ended.
        RunFrames(3);
        EXPECT_THAT(Actor::notes, ElementsAre("before", "after the deed"));
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(SequenceTest, AFaultEndsTheWholeSequence) {
    // The fault leaves the deed before "after the deed" is noted, and the outer sequence ends with
    // it. It is logged once, not once for each level.
    m_Actor->StartSequence(m_Actor->CR_Around(m_Actor->CR_DoThenGoOn([] { Ref<Node>()->SetActive(true); })));
    RunFrames(3);
    EXPECT_THAT(Actor::notes, ElementsAre("before"));
    EXPECT_EQ(TakeLog(LogLevel::Fault).size(), 1u);
}

TEST_F(SequenceTest, FinishingPassesOverTheWaits) {
    // No frame runs here: Finish alone carries both levels past the hundred seconds.
    m_Actor->StartSequence(m_Actor->CR_Around(m_Actor->CR_Wait(Seconds(100), "waited"))).Finish();
    EXPECT_THAT(Actor::notes, ElementsAre("before", "waited", "after"));
}

TEST_F(SequenceTest, RepeatingCallsOutliveDeactivationButNotTheirOwner) {
    int count = 0;
    m_Actor->CallRepeatedly("tick", 0.5f, 0.5f, [&] { ++count; });
    m_Actor->GetNode().SetActive(false);
    // Calls at 0.5, 1, 1.5 and 2 seconds make 4 while the node is inactive; the two seconds after
    // the destruction add none.
    RunSeconds(2);
    DestroyNow(m_Actor);
    RunSeconds(2);
    EXPECT_EQ(count, 4);
}

}  // namespace
}  // namespace torvane
