/*
 * Plays a looping idle on a box until the flag is reached, then cancels it, opens the box and
 * starts an effect whose height follows JoinPos.
 */
#include "game/core/level/LevelLimitBox.h"

#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/level/LevelEnd.h"

namespace torvane {
namespace {

constexpr auto kIdleCall = "defaultAni";
constexpr float kIdleStepSeconds = 0.7f;
/// By the count's remainder; the first is a rest.
constexpr std::array<const char*, 5> kIdleStates{nullptr, "normal", "normal", "normal", "shake"};
constexpr int kHighestCount = 10'000;
constexpr int kFollowFrames = 49'999;

}  // namespace

REGISTER_COMPONENT(LevelLimitBox);

void LevelLimitBox::Describe(Type<LevelLimitBox>& type) {
    type.Field("BoxAni", &LevelLimitBox::BoxAni);
    type.Field("vfx", &LevelLimitBox::vfx);
    type.Required("JoinPos", &LevelLimitBox::JoinPos);
    type.State("Count", &LevelLimitBox::Count);
}

void LevelLimitBox::OnStart() {
    LevelEnd::OnReachingEndMarker.Subscribe(this, &LevelLimitBox::OpenBox);
    CallRepeatedly(kIdleCall, kIdleStepSeconds, kIdleStepSeconds, [this] { defaultAni(); });
}

void LevelLimitBox::defaultAni() {
    // Counts 1, 2 and 3 play "normal", 4 plays "shake" and 5 gives remainder 0, the rest, so the
    // pattern repeats after 5 steps or 3.5 seconds.
    if (const char* state = kIdleStates[Count % kIdleStates.size()]; state && BoxAni) BoxAni->Restart(state);
    // Runs from 1 to 10,000 and back to 1; as 10,000 divides by 5, the wrap does not break the
    // pattern.
    Count = Count % kHighestCount + 1;
}

void LevelLimitBox::OpenBox() {
    // Otherwise the next idle step would replace "getbox".
    CancelCalls(kIdleCall);
    if (BoxAni) BoxAni->Restart("getbox");
    if (!vfx || !GetNode().IsActive()) return;

    vfx->Play();
    StartSequence(FollyPositon());
}

Sequence LevelLimitBox::FollyPositon() {
    const Vec3 start = vfx->GetNode().Position();
    for (int frame = 0; frame < kFollowFrames; ++frame) {
        vfx->GetNode().SetPosition({start.x, JoinPos->Position().y, start.z});
        co_await NextFrame();
    }
}

}  // namespace torvane
