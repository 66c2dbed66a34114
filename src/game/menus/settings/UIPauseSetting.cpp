/*
 * Folds a row of controls out of one button and back, and switches effects and music between
 * silent and full volume. Both directions go through Fold, which sets what is active and starts
 * the tweens. The volumes live in P_GameManager: a toggle writes there first and then draws its
 * icons from what it reads back.
 */
#include "game/menus/settings/UIPauseSetting.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "game/core/P_GameManager.h"
#include "game/services/analytics/P_AnalyticsManager.h"

namespace torvane {
namespace {

constexpr float kButtonSpacing = 108;
constexpr float kSecondsPerSpacing = 0.1f;
constexpr Vec2 kFoldedSize{70, 70};
constexpr Vec2 kUnfoldedSize{285, 70};

}  // namespace

REGISTER_COMPONENT(UIPauseSetting);

void UIPauseSetting::Describe(Type<UIPauseSetting>& type) {
    type.Required("m_setting", &UIPauseSetting::m_setting);
    type.Required("m_return", &UIPauseSetting::m_return);
    type.Required("m_music", &UIPauseSetting::m_music);
    type.Required("m_voice", &UIPauseSetting::m_voice);
    type.Required("m_bg", &UIPauseSetting::m_bg);
    type.Required("m_ImageSoundOn", &UIPauseSetting::m_ImageSoundOn);
    type.Required("m_ImageSoundOff", &UIPauseSetting::m_ImageSoundOff);
    type.Required("m_ImageMusicOn", &UIPauseSetting::m_ImageMusicOn);
    type.Required("m_ImageMusicOff", &UIPauseSetting::m_ImageMusicOff);
    type.Operation("ButtonSetting", &UIPauseSetting::ButtonSetting);
    type.Operation("ButtonReturn", &UIPauseSetting::ButtonReturn);
    type.Operation("ToggleSound", &UIPauseSetting::ToggleSound);
    type.Operation("ToggleMusic", &UIPauseSetting::ToggleMusic);
}

void UIPauseSetting::OnStart() {
    m_bgRect = m_bg->GetComponent<RectTransform>();
    // Starts folded. Fold uses m_bgRect, so that has to be looked up first.
    ButtonReturn();
    UpdateSoundVisuals();
    UpdateMusicVisuals();
}

void UIPauseSetting::ButtonSetting() {
    P_AnalyticsManager::ButtonClick("behavior.inGame.PauseSetup");
    // A press while the row is already out is still reported, but does not start the tweens again.
    if (m_setting->IsActiveSelf()) Fold(true);
}

void UIPauseSetting::Fold(bool out) {
    m_setting->SetActive(!out);
    for (const Ref<Node>& part : {m_return, m_music, m_voice, m_bg}) {
        part->SetActive(out);
        Tweens::Kill(part);
    }
    // Tweens from an earlier fold are ended first, or they would pull against the new ones when
    // the direction changes midway.
    Tweens::Kill(m_bgRect);
    Tweens::MoveLocalX(m_music, out ? 0 : kButtonSpacing, kSecondsPerSpacing).InRealTime();
    // This part travels from 108 to -108, twice as far as the music part, so it gets twice the
    // time: both move at 1080 units a second.
    Tweens::MoveLocalX(m_voice, out ? -kButtonSpacing : kButtonSpacing, 2 * kSecondsPerSpacing).InRealTime();
    Tweens::Resize(m_bgRect, out ? kUnfoldedSize : kFoldedSize, 2 * kSecondsPerSpacing).InRealTime();
}

void UIPauseSetting::ToggleSound() {
    const bool wasOn = P_GameManager::instance->m_VolumeSound != 0;
    P_AnalyticsManager::ButtonClick(wasOn ? "behavior.inGame.VolumeOff" : "behavior.inGame.VolumeOn");
    // Any volume other than 0 counts as on. A volume of 0.5 goes to 0 and then comes back as 1,
    // because the old level is not kept.
    P_GameManager::instance->SetSoundVolume(wasOn ? 0 : 1);
    UpdateSoundVisuals();
}

void UIPauseSetting::ToggleMusic() {
    const bool wasOn = P_GameManager::instance->m_VolumeMusic != 0;
    P_AnalyticsManager::ButtonClick(wasOn ? "behavior.inGame.SfxOff" : "behavior.inGame.SfxOn");
    P_GameManager::instance->SetMusicVolume(wasOn ? 0 : 1);
    UpdateMusicVisuals();
}

void UIPauseSetting::UpdateSoundVisuals() {
    m_ImageSoundOn->SetEnabled(P_GameManager::instance->m_VolumeSound != 0);
    // Taken from the other icon, so that exactly one of the two is enabled.
    m_ImageSoundOff->SetEnabled(!m_ImageSoundOn->IsEnabled());
}

void UIPauseSetting::UpdateMusicVisuals() {
    m_ImageMusicOn->SetEnabled(P_GameManager::instance->m_VolumeMusic != 0);
    m_ImageMusicOff->SetEnabled(!m_ImageMusicOn->IsEnabled());
}

}  // namespace torvane
