/*
 * Shows the game's version and, for one language, some extra lines, and lets the player copy the
 * device's id. A press on the device button puts the id on the clipboard and blinks an icon as the
 * sign that it was copied.
 */
#include "game/menus/settings/UIAboutUsScreen.h"

#include "engine/platform/Desktop.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/devtools/TestDevice.h"

namespace torvane {
namespace {

/// Shown and hidden by turns.
constexpr float kBlinkSeconds[] = {0.5f, 0.35f, 0.2f, 0.1f, 0.1f};
// The blink runs under this name so that ShowIcon can stop it.
constexpr auto kBlinking = "Blink";

}  // namespace

REGISTER_COMPONENT(UIAboutUsScreen);

void UIAboutUsScreen::Describe(Type<UIAboutUsScreen>& type) {
    type.Extends<UIGroupSubMenu>();
    type.Required("m_version", &UIAboutUsScreen::m_version);
    type.Required("m_phone", &UIAboutUsScreen::m_phone);
    type.Required("m_phoneNum", &UIAboutUsScreen::m_phoneNum);
    type.Required("m_block", &UIAboutUsScreen::m_block);
    type.Required("m_deviceInfoButton", &UIAboutUsScreen::m_deviceInfoButton);
    type.Required("m_copyIconObj", &UIAboutUsScreen::m_copyIconObj);
}

void UIAboutUsScreen::OnStart() {
    UIGroupSubMenu::OnStart();
    m_version->SetText(P_GameManager::instance->m_VersionCode());
    // The language is read once, at the start; a later change does not switch these lines.
    for (const Ref<Node>& line : {m_phone, m_phoneNum, m_block}) line->SetActive(Global::LangIsChineseSimplified());
    m_deviceInfoButton->OnClick.Subscribe(this, &UIAboutUsScreen::OnClickDeviceId);
}

void UIAboutUsScreen::OnEnable() {
    m_copyIconObj->SetActive(false);  // closing the screen may have cut a blink short
}

void UIAboutUsScreen::OnClickDeviceId() {
    ShowIcon();
    const std::string id = TestDevice::DeviceId();
    Desktop::SetClipboard(id);
    Log::Info(">>>> Get Device Id: \n{}", id);
}

void UIAboutUsScreen::ShowIcon() {
    // Without the stop, a second press would leave two blinks switching the same icon.
    StopSequences(kBlinking);
    StartSequence(kBlinking, CR_Blink());
}

Sequence UIAboutUsScreen::CR_Blink() {
    bool shown = false;
    for (const float seconds : kBlinkSeconds) {
        // The icon is on for 0.5 s, off for 0.35, on for 0.2, off for 0.1 and on for 0.1, which
        // makes 1.25 s in all.
        shown = !shown;
        m_copyIconObj->SetActive(shown);
        co_await Seconds(seconds);
    }
    // An odd number of steps ends with the icon shown, so it has to be hidden here.
    m_copyIconObj->SetActive(false);
}

}  // namespace torvane
