/*
 * Adds a click sound, a press squeeze and a looping breath to the node it sits on. Pointer events
 * and setters change the flags, and RefreshAni then picks the one scale animation that fits them.
 * Breathing gives way while the button is held and starts again on release.
 */
#include "game/ui/widgets/UIButtonHelper.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/controls/Button.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/ui/style/UIStyler.h"
#include "game/ui/widgets/AllButtonCtroll.h"

namespace torvane {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kPressSeconds = 0.2f;
constexpr float kBreathScale = 0.9f;

}  // namespace

REGISTER_COMPONENT(UIButtonHelper);

void UIButtonHelper::Describe(Type<UIButtonHelper>& type) {
    type.Field("m_SoundEffect", &UIButtonHelper::m_SoundEffect);
    type.Field("m_scale", &UIButtonHelper::m_scale);
    type.Field("m_breath", &UIButtonHelper::m_breath);
    type.Field("m_Cantrig", &UIButtonHelper::m_Cantrig);
    type.Operation("PlaySound", &UIButtonHelper::PlaySound);
}

void UIButtonHelper::OnCreate() {
    m_Button = GetComponent<Button>();
    if (m_Button) {
        m_Button->OnClick.Subscribe(this, [this] {
            // A click on a button that is not interactable makes no sound.
            if (m_Button->IsInteractable()) PlaySound();
        });
    }
    const Ref<UIStyler> styler = GetComponent<UIStyler>();
    // This style turns the squeeze on even where the field was left off. It comes before
    // RefreshAni, which reads the flag.
    if (styler && styler->GetStyleType(false) == StyleType::ButtonNormal) m_scale = true;
    RefreshAni();
}

void UIButtonHelper::OnStart() {
    const Ref<AllButtonCtroll> mask = AllButtonCtroll::_instance;
    if (!m_Cantrig || !m_Button || !mask) return;
    mask->MonitorMouse(*m_Button);
    m_Button->OnClick.Subscribe(mask.Get(), &AllButtonCtroll::AddButtonClick);
}

void UIButtonHelper::SetBreath(bool breath) {
    m_breath = breath;
    RefreshAni();
}

void UIButtonHelper::SetScale(bool scale) {
    m_scale = scale;
    RefreshAni();
}

void UIButtonHelper::SetPressed(bool pressed) {
    // Refreshes on a real change only, so an Exit that follows an Up doesn't restart the
    // animation.
    if (std::exchange(m_isPress, pressed) != pressed) RefreshAni();
}

void UIButtonHelper::RefreshAni() {
    Node& node = GetNode();
    Tweens::Kill(node);
    if (m_breath && !m_isPress) return StartBreathing();

    // Breathing loops forever, so it has to be ended here or it would pull against the press
    // scale.
    m_ani.Kill();
    const Vec3 target(m_scale && m_isPress ? kPressedScale : 1);
    // With m_scale on, a press eases to 0.95 over 0.2 seconds and a release eases back to 1. With
    // it off, the scale is set to 1 at once.
    if (m_scale && node.LocalScale() != target) {
        Tweens::Scale(node, target, kPressSeconds).InRealTime();
    } else {
        node.SetLocalScale(target);
    }
}

void UIButtonHelper::StartBreathing() {
    // A repeated refresh lets the current breath go on instead of jumping back to its start.
    if (m_ani.IsRunning()) return;
    GetNode().SetLocalScale(Vec3(1));
    // One loop lasts 0.3 + 0.2 + 0.3 + 0.1 = 0.9 seconds.
    m_ani = TweenSequence(this)
                .AppendPause(0.3f)
                .Append(Tweens::Scale(GetNode(), kBreathScale, 0.2f))
                .Append(Tweens::Scale(GetNode(), 1, 0.3f))
                .AppendPause(0.1f)
                .SetLoops(kForever)
                .InRealTime();
}

void UIButtonHelper::PlaySound() {
    if (m_SoundEffect == ButtonSoundEffect::None) return;
    const bool cancels = m_SoundEffect == ButtonSoundEffect::Cancel;
    SoundManager::Instance().PlayEvent(cancels ? SFXLib::FX::ButtonCancel : SFXLib::FX::ButtonNormal, GetNode());
}

}  // namespace torvane
