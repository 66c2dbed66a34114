#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Graphic;
class RectTransform;

/// The switches for effects and music that fold out of a button on the pause screen.
class UIPauseSetting final : public Component {
public:
    static void Describe(Type<UIPauseSetting>& type);

    void ButtonSetting();
    void ButtonReturn() { Fold(false); }
    void ToggleSound();
    void ToggleMusic();

private:
    void OnStart() override;
    void Fold(bool out);
    void UpdateSoundVisuals();
    void UpdateMusicVisuals();

    Ref<Node> m_setting;
    Ref<Node> m_return;
    Ref<Node> m_music;
    Ref<Node> m_voice;
    Ref<Node> m_bg;
    Ref<RectTransform> m_bgRect;
    Ref<Graphic> m_ImageSoundOn;
    Ref<Graphic> m_ImageSoundOff;
    Ref<Graphic> m_ImageMusicOn;
    Ref<Graphic> m_ImageMusicOff;
};

}  // namespace torvane
