/*
 * Runs the title from the splash to the start button, and serves as the cover while a menu or a
 * level loads. ShowStartGame offers the start panel, whose button works only while the user
 * agreement is ticked; StartGame then checks the network and the SDK before logging in.
 * LoadingScreenIn covers the screen and notes the time, and SetReady or the tips panel leads to
 * Button_TappedToSkip, which takes the cover away through LoadingScreenOut. The timed steps run as
 * sequences on this component, so stopping them all ends the spinner too.
 */
#include "game/core/title/TitleScreen.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/title/Tips.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/services/sdk/P_PelqoSDKManager.h"
#include "game/services/sdk/PelqoGxAccount.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {
namespace {

constexpr float kSplashSeconds = 5;
constexpr float kMusicDelaySeconds = 0.1f;
constexpr float kShortestLoadSeconds = 1;
constexpr float kSpinnerStepSeconds = 0.1f;
constexpr float kSpinnerStepDegrees = -30;
// The toggle swells and settles when start is pressed before it is on.
constexpr float kAgreementNudgeScale = 1.35f;
constexpr float kAgreementNudgeSeconds = 0.4f;

void ShowAlert(std::string_view messageTerm) {
    PelqoGxUtils::ShowAlert(Global::Translate("Title/Notice"), Global::Translate(messageTerm),
                            Global::Translate("Title/OK"));
}

}  // namespace

REGISTER_COMPONENT(TitleScreen);

void TitleScreen::Describe(Type<TitleScreen>& type) {
    type.Extends<UIGroup>();
    type.Required("m_UIGroupTitleScreen", &TitleScreen::m_UIGroupTitleScreen);
    type.Required("m_UIGroupSceneLoader", &TitleScreen::m_UIGroupSceneLoader);
    type.Required("m_UIGroupSceneTips", &TitleScreen::m_UIGroupSceneTips);
    type.Required("m_RectTorvaneLogo", &TitleScreen::m_RectTorvaneLogo);
    type.Required("m_ParticlesFadingSnow", &TitleScreen::m_ParticlesFadingSnow);
    type.Required("m_ImageLoading", &TitleScreen::m_ImageLoading);
    type.Required("m_Animation", &TitleScreen::m_Animation);
    type.Field("m_DefaultObjects", &TitleScreen::m_DefaultObjects);
    type.Field("m_CnObjects", &TitleScreen::m_CnObjects);
    type.Required("m_GroupStartGame", &TitleScreen::m_GroupStartGame);
    type.Required("m_StartButton", &TitleScreen::m_StartButton);
    type.Required("m_UserAgree", &TitleScreen::m_UserAgree);
    type.Required("m_ObjectQuit", &TitleScreen::m_ObjectQuit);
    type.Required("m_ButtonQuit", &TitleScreen::m_ButtonQuit);
    type.Required("m_TextQuit", &TitleScreen::m_TextQuit);
    type.Required("m_ObjectPolicy", &TitleScreen::m_ObjectPolicy);
    type.Required("UIGroup_Game_Info", &TitleScreen::UIGroup_Game_Info);
    type.Required("image_gameInfo", &TitleScreen::image_gameInfo);
    type.Required("age_panel", &TitleScreen::age_panel);
    type.Field("m_FadeInTimeWhenLoadingMenu", &TitleScreen::m_FadeInTimeWhenLoadingMenu);
    type.Field("m_FadeOutTimeWhenLoadingMenu", &TitleScreen::m_FadeOutTimeWhenLoadingMenu);
    type.Field("m_FadeInTimeWhenLoadingGameLevel", &TitleScreen::m_FadeInTimeWhenLoadingGameLevel);
    type.Field("m_FadeOutTimeWhenLoadingGameLevel", &TitleScreen::m_FadeOutTimeWhenLoadingGameLevel);
    type.State("m_readyToLoad", &TitleScreen::m_readyToLoad);
    type.State("m_startGame", &TitleScreen::m_startGame);

    type.Operation("SetReadyToLoad", &TitleScreen::SetReadyToLoad);
    type.Operation("StartGame", &TitleScreen::StartGame);
    type.Operation("ShowQuitGame", &TitleScreen::ShowQuitGame);
    type.Operation("PolicyButton", &TitleScreen::PolicyButton);
    type.Operation("ButtonUser", &TitleScreen::ButtonUser);
    type.Operation("ButtonPolicy", &TitleScreen::ButtonPolicy);
    type.Operation("Btn_Click_AgeTips", &TitleScreen::Btn_Click_AgeTips);
    type.Operation("Btn_Click_CloseAgeTips", &TitleScreen::Btn_Click_CloseAgeTips);
}

void TitleScreen::OnCreate() {
    UIGroup::OnCreate();
    image_gameInfo->SetActive(true);
    age_panel->SetActive(false);
}

void TitleScreen::OnStart() {
    m_UserAgree->OnValueChanged.Subscribe(this, &TitleScreen::OnUserAgree);
    m_StartButton->OnRefusedClick.Subscribe(this, &TitleScreen::PointToAgreement);
    m_ButtonQuit->OnClick.Subscribe(this, &TitleScreen::QuitGame);
    GlobalEvents::OnLanguageChange.Subscribe(this, &TitleScreen::OnLanguageChange);

    ShowStartPanel(false);
    m_UIGroupTitleScreen->SetActiveState(true);
    m_UIGroupSceneLoader->SetActiveState(false);
    m_ObjectQuit->SetActive(false);
    m_ObjectPolicy->SetActive(false);
    // The snow's shape takes its width and height from the logo and keeps its own depth.
    m_ParticlesFadingSnow->SetShapeScale(WithZ(m_RectTorvaneLogo->Size(), m_ParticlesFadingSnow->ShapeScale().z));
    // The event only tells of later changes, so the current language is applied by hand.
    OnLanguageChange(Localization::LanguageCode());
}

void TitleScreen::OnLanguageChange(const std::string& languageCode) {
    const bool isChinese = languageCode == "zh-CN";
    for (const Ref<Node>& node : m_DefaultObjects) node->SetActive(!isChinese);
    for (const Ref<Node>& node : m_CnObjects) node->SetActive(isChinese);
}

void TitleScreen::StartSplash() {
    SetActiveState(true);
    StartSequence(CR_FadeInLogosOneByOneOnInitialShow());
}

Sequence TitleScreen::CR_FadeInLogosOneByOneOnInitialShow() {
    co_await Seconds(kSplashSeconds);
    // OnCreate showed this image; the splash time is how long it stays up.
    image_gameInfo->SetActive(false);
    m_readyToLoad = false;
    m_UIGroupSceneLoader->SetActiveState(false);
    m_UIGroupTitleScreen->SetActiveState(true);
    m_Animation->PlayDefault();
    m_ParticlesFadingSnow->Play();
    // Started rather than awaited: CR_Loading does not end while the image exists, so the music
    // below would be held up.
    StartSequence(CR_Loading());

    co_await Seconds(kMusicDelaySeconds);
    SoundManager::Instance().PlayMusic(SFXLib::Music::EffectLowMystery, GetNode());
}

Sequence TitleScreen::CR_Loading() {
    // At -30 degrees every 0.1 seconds, a full turn takes 12 steps, or 1.2 seconds. Hiding the
    // image does not end the loop, which goes on until the image is gone or the sequences are
    // stopped.
    while (m_ImageLoading) {
        co_await Seconds(kSpinnerStepSeconds);
        m_ImageLoading->GetNode().Rotate(Euler({0, 0, kSpinnerStepDegrees}), Space::Local);
    }
}

void TitleScreen::SetReadyToLoad() {
    m_readyToLoad = true;
    m_loadTime = Clock::RealTime();
}

void TitleScreen::ShowStartPanel(bool show) {
    m_GroupStartGame->SetActiveState(show);
    UIGroup_Game_Info->SetActive(show);
}

void TitleScreen::ShowStartGame() {
    m_ImageLoading->GetNode().SetActive(false);
    ShowStartPanel(true);
    m_ObjectPolicy->SetActive(P_PelqoSDKManager::UpdatePolicy);
    m_UserAgree->SetOn(GetUserAgree());
    // Set directly as well, because OnUserAgree need not run when the toggle already has the
    // stored value.
    m_StartButton->SetInteractable(m_UserAgree->IsOn());
}

bool TitleScreen::GetUserAgree() {
    return Preferences::GetInt(K_USER_AGREE) == 1;
}

void TitleScreen::PointToAgreement() {
    Node& toggle = m_UserAgree->GetNode();
    // The scale is set to a fixed value, not multiplied, so repeated presses do not make the
    // toggle grow further.
    toggle.SetLocalScale(Vec3(kAgreementNudgeScale));
    Tweens::Scale(toggle, 1, kAgreementNudgeSeconds);
}

void TitleScreen::OnUserAgree(bool ison) {
    Preferences::SetInt(K_USER_AGREE, ison ? 1 : 0);
    m_StartButton->SetInteractable(ison);
}

void TitleScreen::StartGame() {
    P_PelqoSDKManager& sdk = P_PelqoSDKManager::GetInstance();
    // Each refusal returns before the login, with the start panel still up, so the player can
    // press again.
    if (!Application::IsNetworkReachable()) {
        Log::Info("没有网络");
        sdk.LoginStatus = false;
        return ShowAlert("Title/NoNetwork");
    }
    Log::Info("有网络");
    if (!sdk.bIsInitFinish) {
        Log::Info("没有初始化防沉迷，即将初始化");
        ShowAlert("Title/StillStarting");
        // This press ends here without reaching the login below; the player has to press start
        // again once the SDK is ready.
        return sdk.OnInitClick();
    }

    PelqoGxAccount::Login(LoginType::Channel, "");
    ShowStartPanel(false);
    m_ImageLoading->GetNode().SetActive(true);
    m_startGame = true;
    // After a log-out the menu is there already, and nobody else is waiting to take the title away.
    if (P_PelqoSDKManager::Logout) StartSequence(CR_WaitLogin());
}

Sequence TitleScreen::CR_WaitLogin() {
    // The network is looked at once, before the wait. Without it the wait is skipped and the title
    // goes at once; with it, LoginStatus is checked again each frame until it is true.
    if (Application::IsNetworkReachable()) {
        while (!P_PelqoSDKManager::GetInstance().LoginStatus) co_await EndOfFrame();
    }
    // Cleared so that the next start does not take this path unless there was another log-out.
    P_PelqoSDKManager::Logout = false;
    SetActiveState(false);
}

void TitleScreen::SetReady() {
    // A load that took 0.4 seconds leaves 0.6 to wait, while one that took 1.5 gives -0.5, and the
    // screen goes at once. The start time is the one that SetReadyToLoad noted.
    const float remaining = kShortestLoadSeconds - (Clock::RealTime() - m_loadTime);
    if (remaining < 0) return Button_TappedToSkip();
    // The screen may be destroyed during the delay, and the callback holds a bare this, hence
    // WhileAlive.
    UIRoot::CallAtNextFrame(WhileAlive(this, [this] { Button_TappedToSkip(); }), Seconds(remaining));
}

void TitleScreen::ShowQuitGame(const std::string& msg) {
    m_TextQuit->SetText(msg);
    m_ObjectQuit->SetActive(true);
}

void TitleScreen::QuitGame() {
    m_ObjectQuit->SetActive(false);
    ShowStartGame();
}

void TitleScreen::PolicyButton() {
    // Both values must be written before ShowStartGame reads them: the toggle then comes up off,
    // the start button disabled and m_ObjectPolicy hidden.
    Preferences::SetInt(K_USER_AGREE, 0);
    P_PelqoSDKManager::UpdatePolicy = false;
    ShowStartGame();
}

void TitleScreen::ButtonUser() {
    PelqoGxUtils::openWebPage(PelqoGxUtils::getTermsLink());
}

void TitleScreen::ButtonPolicy() {
    PelqoGxUtils::openWebPage(PelqoGxUtils::getPolicyLink());
}

void TitleScreen::OnLogout() {
    m_UIGroupSceneTips->CloseTips();
    StartSplash();
    // The start panel is shown at once, without waiting for the splash sequence, which runs on
    // beside it.
    ShowStartGame();
}

Sequence TitleScreen::LoadingScreenIn(bool loadingGameLevel, bool fade) {
    m_UIGroupTitleScreen->SetActiveState(false);
    // A level load shows the tips in place of the scene loader, and hides the start panel as well.
    m_UIGroupSceneLoader->SetActiveState(!loadingGameLevel);
    if (loadingGameLevel) {
        ShowStartPanel(false);
        m_UIGroupSceneTips->ShowTips();
    } else {
        m_UIGroupSceneTips->CloseTips();
    }
    co_await CR_Cover(true, fade, loadingGameLevel ? m_FadeInTimeWhenLoadingGameLevel : m_FadeInTimeWhenLoadingMenu);
    // m_readyToLoad turns true only once the cover is complete, so code that waits for it does not
    // act in plain view.
    SetReadyToLoad();
}

Sequence TitleScreen::LoadingScreenOut(bool loadingGameLevel, bool fade) {
    m_readyToLoad = false;
    // Listeners hear of the scene before the fade, while the cover still hides it.
    GlobalEvents::OnSceneLoaded.Raise();
    co_await CR_Cover(false, fade, loadingGameLevel ? m_FadeOutTimeWhenLoadingGameLevel : m_FadeOutTimeWhenLoadingMenu);
}

Sequence TitleScreen::CR_Cover(bool cover, bool fade, float seconds) {
    fade ? SetActiveStateWithFade(cover, seconds) : SetActiveState(cover);
    // The wait matches the length of the fade, so the caller goes on when it is over; without a
    // fade, a single frame passes.
    co_await (fade ? Seconds(seconds) : NextFrame());
}

void TitleScreen::Button_TappedToSkip() {
    // This must come before StartSequence, or it would stop the fade-out as well. It also ends the
    // spinner, the splash or a fade-in still running on this component.
    StopAllSequences();
    m_ParticlesFadingSnow->Stop();
    StartSequence(LoadingScreenOut(true, true));
}

}  // namespace torvane
