/*
 * Plays a small figure, spawned from YAML with its own controller, through its animation states.
 * Each test picks a state, lets simulated time pass and reads Arm, the puppet's fields or the
 * words it was told to say; the last one spawns faulty controllers and reads the error log
 * instead. The expected numbers follow from the keys in the fixture's text, so a change there
 * means working them out again.
 */
#include "engine/anim/Animator.h"
#include "support/EngineTest.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Puppet final : public Component {
public:
    static void Describe(Type<Puppet>& type) {
        type.Field("glow", &Puppet::glow);
        type.Field("color", &Puppet::color);
        type.Operation("Say", &Puppet::Say);
    }
    void Say(std::string word) { said.push_back(std::move(word)); }

    float glow = 0;
    Color color;
    std::vector<std::string> said;
};
REGISTER_COMPONENT(Puppet);

class AnimatorTest : public EngineTest {
protected:
    // Must stay the first member, because those below are initialized from it in order of
    // declaration. Bob's +position.y adds to where Arm stands, while Reach's position replaces it.
    // Bob and Spin give no length and end at their last key, at 1 second.
    const Ref<Node> m_Figure = Spawn(R"(
Puppet: {}
Animator:
  controller:
    triggers: {Startled: Spin}
    states:
      Idle: {length: 1, loop: true}
      Bob:
        loop: true
        tracks: {Arm: {+position.y: {0: 0, 1: 4, ease: Linear}}}
        events: {0: {call: Say, with: start}, 0.5: {call: Say, with: half}}
      Spin:
        tracks:
          Arm: {rotation: {0: 0, 1 Linear: 720}, active: {0: true, 0.75: false}}
          .: {Puppet.glow: {0: 0, 1: 2}, Puppet.color: {0: "#000000", 1: "#FF000000"}}
        events: {1: {call: Say, with: done}}
      Reach: {length: 0.5, next: Idle, tracks: {Arm: {position: [9, 1]}}}
      Flinch: {events: {0.1: [{call: Play, with: Idle}, {call: Say, with: late}]}}
children: {Body: {children: {Arm: {position: [1, 1]}}}}
)");
    const Ref<Animator> m_Animator = m_Figure->GetComponent<Animator>();
    const Ref<Puppet> m_Puppet = m_Figure->GetComponent<Puppet>();
    const Ref<Node> m_Arm = m_Figure->FindDescendant("Arm");
};

TEST_F(AnimatorTest, TracksDriveNodesAndFieldsThenLetGo) {
    m_Animator->SetTrigger("Startled");
    RunSeconds(0.5f);
    // Halfway, glow is 1 of 2. The two colors are opaque black and red with alpha 0, so red and
    // alpha both pass 0.5.
    EXPECT_NEAR(m_Puppet->glow, 1, 0.01f);
    EXPECT_NEAR(m_Puppet->color.r, 0.5f, 0.01f);
    EXPECT_NEAR(m_Puppet->color.a, 0.5f, 0.01f);
    // Forty frames at 60 a second make 2/3 second: 720 * 2/3 = 480 degrees, which reads as 120.
    // Arm's key at 0.75 is still ahead.
    RunFrames(10);
    EXPECT_NEAR(m_Arm->LocalEulerAngles().z, 120, 0.1f);
    EXPECT_TRUE(m_Arm->IsActive());

    RunSeconds(1);
    EXPECT_TRUE(m_Animator->HasEnded());
    EXPECT_FALSE(m_Arm->IsActive());
    m_Puppet->glow = 7;
    RunFrames();
    EXPECT_EQ(m_Puppet->glow, 7);
    EXPECT_THAT(m_Puppet->said, ElementsAre("done"));

    // Leaving Spin puts back what its tracks changed: Arm is active again, and glow is at its
    // earlier 0, not at the 7 written since.
    m_Animator->Play("Idle");
    RunFrames();
    EXPECT_TRUE(m_Arm->IsActive());
    EXPECT_EQ(m_Puppet->glow, 0);
}

TEST_F(AnimatorTest, ALoopCallsItsEventsOnceARoundAndCarriesOnWhenAskedForAgain) {
    EXPECT_TRUE(m_Animator->AddEvent("Bob", 0.25f, [&] { m_Puppet->Say("added"); }));
    m_Animator->Play("Bob");
    RunSeconds(0.7f);
    m_Animator->Play("Bob");
    RunSeconds(0.7f);
    // Had the second Play restarted Bob, half would be heard twice. At 1.4 seconds the loop is 0.4
    // into its second round, which lifts Arm by 4 * 0.4 = 1.6.
    EXPECT_THAT(m_Puppet->said, ElementsAre("start", "added", "half", "start", "added"));
    EXPECT_LT(Distance(m_Arm->LocalPosition(), Vec3(1, 1 + 1.6f, 0)), 0.01f);

    m_Animator->Rewind();
    m_Animator->Sample();
    EXPECT_EQ(m_Arm->LocalPosition(), Vec3(1, 1, 0));
}

TEST_F(AnimatorTest, ACrossFadeBlendsInAndTheNextStateFollows) {
    RunFrames();
    m_Animator->CrossFade("Reach", 0.2f);
    // During the fade, ShownLength still gives Idle's 1 and Length already Reach's 0.5. Halfway
    // through it, x is (1 + 9) / 2 = 5.
    EXPECT_EQ(m_Animator->ShownLength(), 1);
    EXPECT_EQ(m_Animator->Length(), 0.5f);
    RunSeconds(0.1f);
    EXPECT_NEAR(m_Arm->LocalPosition().x, 5, 0.01f);
    RunSeconds(0.2f);
    EXPECT_EQ(m_Arm->LocalPosition().x, 9);
    RunSeconds(0.3f);
    EXPECT_EQ(m_Animator->CurrentState(), "Idle");
    EXPECT_EQ(m_Arm->LocalPosition().x, 1);
}

TEST_F(AnimatorTest, AnEventThatChangesTheStateDropsTheRestOfTheOldOne) {
    m_Animator->Play("Flinch");
    RunSeconds(0.2f);
    EXPECT_EQ(m_Animator->CurrentState(), "Idle");
    EXPECT_THAT(m_Puppet->said, ElementsAre());
}

TEST_F(AnimatorTest, ItStandsStillWhileDisabledOrPausedAndStartsOverWhenReactivated) {
    m_Animator->Play("Bob");
    RunSeconds(0.25f);
    m_Animator->SetEnabled(false);
    m_Arm->SetLocalPosition(Vec3(0));
    RunSeconds(0.25f);
    EXPECT_EQ(m_Arm->LocalPosition(), Vec3(0));

    m_Animator->SetEnabled(true);
    Clock::SetTimeScale(0);
    RunSeconds(0.25f);
    m_Animator->SetRealTime(true);
    RunSeconds(0.25f);
    // The quarter seconds spent disabled and at time scale 0 add nothing; the first and the last
    // one make 0.5 of Bob's 1 second.
    EXPECT_NEAR(m_Animator->NormalizedTime(), 0.5f, 0.001f);

    m_Figure->SetActive(false);
    m_Figure->SetActive(true);
    EXPECT_EQ(m_Animator->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, WhatLeadsNowhereIsReported) {
    // Each text becomes the body of Idle. A name with a question mark may be missing, so Tail? and
    // Whisper? add no message, and each case must log exactly one error.
    const std::pair<const char*, const char*> cases[] = {
        {"tracks: {Leg: {scale: 2}, 'Tail?': {scale: 2}}", "no node \"Leg\""},
        {"tracks: {.: {Puppet.shine: 2}}", "no Puppet.shine"},
        {"tracks: {.: {scale: {0 Wobble: 2}}}", "no ease Wobble"},
        {"tracks: {.: {scale: {soon: 2}}}", "a time in seconds"},
        {"events: {1: [Shout, 'Whisper?']}", "operation Shout"},
        {"length: 1, events: {2: Say}", "after the end"},
        {"next: Elsewhere", "no state Elsewhere"},
    };
    for (const auto& [state, mistake] : cases) {
        Spawn(fmt::format("{{Puppet: {{}}, Animator: {{controller: {{states: {{Idle: {{{}}}}}}}}}}}", state));
        EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr(mistake)));
    }
}

}  // namespace
}  // namespace torvane
