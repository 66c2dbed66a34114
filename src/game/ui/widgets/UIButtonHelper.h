#pragma once

#include "engine/anim/Tween.h"
#include "engine/base/Enum.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace torvane {

class Button;

enum class ButtonSoundEffect { Normal, Cancel, None };
ENUM_NAMES(ButtonSoundEffect, Normal, Cancel, None)

/// Gives a button its click sound, a squeeze when pressed and, if asked, a breathing that draws the eye.
class UIButtonHelper final : public Component,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IPointerExitHandler {
public:
    static void Describe(Type<UIButtonHelper>& type);

    void SetBreath(bool breath);
    void SetScale(bool scale);
    void PlaySound();
    void RefreshAni();

    void OnPointerDown(const PointerEvent&) override { SetPressed(true); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerExit(const PointerEvent&) override { SetPressed(false); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override { GetNode().SetLocalScale(Vec3(1)); }

    void SetPressed(bool pressed);
    void StartBreathing();

    ButtonSoundEffect m_SoundEffect = ButtonSoundEffect::Normal;
    bool m_scale = false;
    bool m_breath = false;
    bool m_Cantrig = false;  // its first click lifts the input mask

    Ref<Button> m_Button;
    Tween m_ani;
    bool m_isPress = false;
};

}  // namespace torvane
