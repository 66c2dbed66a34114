/*
 * Spins its node about its local forward axis every frame, and swaps the node's renderer between
 * two materials, with a repeating fade while the red one is on. SetIma drives the colour: it picks
 * the material and starts or stops the repeated calls to PlayAni.
 */
#include "game/climber/gadgets/screens/UICoolant.h"

#include "engine/anim/Tweens.h"
#include "engine/render/Renderer.h"

namespace torvane {
namespace {

constexpr float kSecondsBetweenBlinks = 0.5f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(UICoolant);

void UICoolant::Describe(Type<UICoolant>& type) {
    type.Field("speed", &UICoolant::speed);
    type.Field("NormalColor", &UICoolant::NormalColor);
    type.Field("QColor", &UICoolant::QColor);
    type.Required("RedMat", &UICoolant::RedMat);
    type.Required("LanMat", &UICoolant::LanMat);
    type.State("CurIma", &UICoolant::CurIma);
}

void UICoolant::OnUpdate() {
    GetNode().Rotate(AngleAxis(speed * Clock::DeltaTime(), kForward), Space::Local);
}

void UICoolant::SetIma(bool red) {
    // Only a change gets past here, so repeated calls with the same state do not restart the
    // blink.
    if (std::exchange(CurIma, red) == red) return;

    // The repeating call and any fade under way must end first, or a leftover tint would go on
    // changing the colour after it is reset below.
    CancelAllCalls();
    Tweens::Kill(this);
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    renderer->SetMaterial(red ? RedMat : LanMat);
    renderer->SetColor(NormalColor);
    if (red) CallRepeatedly("PlayAni", 0, kSecondsBetweenBlinks, [this] { PlayAni(); });
}

// A blink fades for 0.2 s and back for 0.2 s, so it is over at 0.4 s, before the next one starts
// at 0.5 s.
void UICoolant::PlayAni() {
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    TweenSequence(this)
        .Append(Tweens::Tint(renderer, QColor, kFadeSeconds))
        .Append(Tweens::Tint(renderer, NormalColor, kFadeSeconds));
}

}  // namespace torvane
