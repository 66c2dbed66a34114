#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Animator;
class Button;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
class Tips;
class Toggle;

/// The splash and the title with its start button, and afterwards the loading screen of every change of scene.
class TitleScreen final : public UIGroup {
public:
    /// The preference that is 1 once the player has agreed to the terms.
    static constexpr char K_USER_AGREE[] = "K_USER_AGREE";

    static void Describe(Type<TitleScreen>& type);

    // The title

    void StartSplash();
    void ShowStartGame();
    /// The menu has loaded behind the title, which goes as soon as it has been up for a second.
    void SetReady();
    /// Tells the player why the log-in failed, and offers the start button again.
    void ShowQuitGame(const std::string& msg);
    void OnLogout();

    // The loading screen

    Sequence LoadingScreenIn(bool loadingGameLevel, bool fade);
    /// Raises GlobalEvents::OnSceneLoaded as it begins.
    Sequence LoadingScreenOut(bool loadingGameLevel, bool fade);
    void Button_TappedToSkip();

    /// It covers the screen, and loading may go ahead behind it.
    bool m_readyToLoad = false;
    /// The start button has been accepted.
    bool m_startGame = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLanguageChange(const std::string& languageCode);

    Sequence CR_FadeInLogosOneByOneOnInitialShow();
    Sequence CR_Loading();
    Sequence CR_WaitLogin();
    Sequence CR_Cover(bool cover, bool fade, float seconds);
    /// The title's animation calls it.
    void SetReadyToLoad();
    void ShowStartPanel(bool show);

    static bool GetUserAgree();
    void OnUserAgree(bool ison);
    void PointToAgreement();
    void StartGame();
    void QuitGame();
    void PolicyButton();
    void ButtonUser();
    void ButtonPolicy();
    void Btn_Click_AgeTips() { age_panel->SetActive(true); }
    void Btn_Click_CloseAgeTips() { age_panel->SetActive(false); }

    Ref<UIGroup> m_UIGroupTitleScreen;
    Ref<UIGroup> m_UIGroupSceneLoader;
    Ref<Tips> m_UIGroupSceneTips;
    Ref<RectTransform> m_RectTorvaneLogo;
    Ref<ParticleSystem> m_ParticlesFadingSnow;
    Ref<Image> m_ImageLoading;
    Ref<Animator> m_Animation;
    std::vector<Ref<Node>> m_DefaultObjects;
    std::vector<Ref<Node>> m_CnObjects;  // in their place in Simplified Chinese

    Ref<UIGroup> m_GroupStartGame;
    Ref<Button> m_StartButton;
    Ref<Toggle> m_UserAgree;
    Ref<Node> m_ObjectQuit;
    Ref<Button> m_ButtonQuit;
    Ref<Text> m_TextQuit;
    Ref<Node> m_ObjectPolicy;
    Ref<Node> UIGroup_Game_Info;
    Ref<Node> image_gameInfo;  // the splash
    Ref<Node> age_panel;

    // Seconds
    float m_FadeInTimeWhenLoadingMenu = 0.5f;
    float m_FadeOutTimeWhenLoadingMenu = 1;
    float m_FadeInTimeWhenLoadingGameLevel = 0.5f;
    float m_FadeOutTimeWhenLoadingGameLevel = 0.5f;
    float m_loadTime = 0;  // when it became ready, in real time
};

}  // namespace torvane
