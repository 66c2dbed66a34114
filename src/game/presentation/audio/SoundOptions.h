#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Graphic;

/// Two buttons that switch the effects and the music between off and full.
class SoundOptions final : public UIGroup {
public:
    static void Describe(Type<SoundOptions>& type);

    void ToggleSound();
    void ToggleMusic();

private:
    void OnStart() override;

    void UpdateSoundVisuals();
    void UpdateMusicVisuals();

    Ref<Graphic> m_ImageSoundOn;
    Ref<Graphic> m_ImageSoundOff;
    Ref<Graphic> m_ImageMusicOn;
    Ref<Graphic> m_ImageMusicOff;
};

}  // namespace torvane
