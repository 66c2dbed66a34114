/*
 * Shows and flips two settings that the game manager holds, so the manager must exist before this
 * starts. A tap reads the stored volume, reports the click, stores the opposite and redraws from
 * what is stored. No copy of either setting is kept here.
 */
#include "game/presentation/audio/SoundOptions.h"

#include "engine/ui/graphics/Graphic.h"
#include "game/core/P_GameManager.h"
#include "game/services/analytics/P_AnalyticsManager.h"

namespace torvane {
namespace {

// Exactly one of the two images is enabled. Any volume but 0 counts as on, so 0.3 looks the same
// as 1.
void ShowSetting(float volume, Graphic& whenOn, Graphic& whenOff) {
    whenOn.SetEnabled(volume != 0);
    whenOff.SetEnabled(volume == 0);
}

}  // namespace

REGISTER_COMPONENT(SoundOptions);

void SoundOptions::Describe(Type<SoundOptions>& type) {
    type.Extends<UIGroup>();
    type.Required("m_ImageSoundOn", &SoundOptions::m_ImageSoundOn);
    type.Required("m_ImageSoundOff", &SoundOptions::m_ImageSoundOff);
    type.Required("m_ImageMusicOn", &SoundOptions::m_ImageMusicOn);
    type.Required("m_ImageMusicOff", &SoundOptions::m_ImageMusicOff);
    type.Operation("ToggleSound", &SoundOptions::ToggleSound);
    type.Operation("ToggleMusic", &SoundOptions::ToggleMusic);
}

void SoundOptions::OnStart() {
    UIGroup::OnStart();
    UpdateSoundVisuals();
    UpdateMusicVisuals();
}

void SoundOptions::ToggleSound() {
    // Read before the change, as both the report and the new volume depend on it. From 0.3 a tap
    // gives 0 and the next gives 1, not 0.3.
    const bool wasOn = P_GameManager::instance->m_VolumeSound != 0;
    P_AnalyticsManager::ButtonClick(wasOn ? "behavior.mainPage.VolumeOff" : "behavior.mainPage.VolumeOn");
    P_GameManager::instance->SetSoundVolume(wasOn ? 0 : 1);
    UpdateSoundVisuals();
}

void SoundOptions::ToggleMusic() {
    const bool wasOn = P_GameManager::instance->m_VolumeMusic != 0;
    P_AnalyticsManager::ButtonClick(wasOn ? "behavior.mainPage.SfxOff" : "behavior.mainPage.SfxOn");
    P_GameManager::instance->SetMusicVolume(wasOn ? 0 : 1);
    UpdateMusicVisuals();
}

void SoundOptions::UpdateSoundVisuals() {
    ShowSetting(P_GameManager::instance->m_VolumeSound, *m_ImageSoundOn, *m_ImageSoundOff);
}

void SoundOptions::UpdateMusicVisuals() {
    ShowSetting(P_GameManager::instance->m_VolumeMusic, *m_ImageMusicOn, *m_ImageMusicOff);
}

}  // namespace torvane
