#pragma once

#include <any>
#include <map>

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "game/ui/framework/ScreenType.h"

namespace torvane {

class Camera;
class Canvas;
class DebugAutoQA;
class DebugMenu;
class PostProcessVolume;
class TitleScreen;
class UIDailyLoginScreen;
class UISceneMenu;

/// The root of the interface, which outlives every scene. It changes scenes under the loading screen, gives each one
/// its own set of screens, and holds the overlays that they all share. Its statics are safe without a root.
class UIRoot final : public Component {
public:
    static void Describe(Type<UIRoot>& type);

    static inline Ref<UIRoot> Instance;
    /// Makes the root, for a run that did not begin in the first scene.
    static void Setup();

    // Screens

    /// The one way to open a screen. A declaration of its class is enough.
    template <class Screen>
    static void ShowSubMenu(const std::any& param = {}, bool useLoading = false) {
        RequestScreen(ScreenType::Of<Screen>(), param, useLoading);
    }

    static Ref<UISceneMenu> CurrentSceneMenu() { return Instance ? Instance->m_uiSceneMenuRoot : nullptr; }

    /// The first T below the parent, or below the scene's screen host, hidden or not.
    template <class T>
    static Ref<T> FindInChild(Ref<Node> parent = {}) {
        if (!parent) parent = SceneRoot();
        return parent ? parent->GetComponentInChildren<T>(Search::IncludeInactive) : nullptr;
    }

    static Ref<Node> FindNode(std::string_view nodeName) {
        return Instance ? Instance->FindNodeByName(nodeName) : nullptr;
    }

    /// One of the shared overlays: the one of that name (without a name, any T), or else a new one from the template.
    template <class T>
    static Ref<T> GetCommonUI(std::string_view transName = {}, std::string_view resPath = {}) {
        if (!Instance) return {};
        Node& container = *Instance->m_CommonMenuContainer;
        if (const Ref<T> any = transName.empty() ? FindInChild<T>(container) : nullptr) return any;
        const Ref<Node> overlay = Instance->FindOrCreateOverlay(transName, resPath);
        return overlay ? overlay->GetComponent<T>() : nullptr;
    }

    void ShowUiVersionTipGo(const std::string& version);
    static void ShowDebugMenu();
    static void ShowAutoQA();
    static void SetupDailyLoginScreen(UIDailyLoginScreen& screen);

    // Scenes

    static void LoadNewSceneById(const std::string& levelId, bool fadeTitleScreen);
    static void LoadNewSceneByName(const std::string& sceneName, bool fadeTitleScreen);
    static void LoadingScreenIn(bool fade);
    static void LoadingScreenOut(bool fade);
    /// True blends towards a level's look, false towards the menu's.
    static void PostProcessTrans(bool transInto);

    static const std::string& CurrentSceneName() { return Scenes::Current().Name(); }
    static Ref<Camera> CurrentCamera() { return Instance ? Instance->m_camera : nullptr; }
    static bool IsInStartScene() { return Instance && Instance->m_isInStartScene; }
    static bool IsInLoading();
    static bool IsEndlessSubLevel(std::string_view sceneName) { return sceneName.starts_with("EL_"); }
    static bool RequiresIPhoneXPadding() { return false; }
    /// Whether the last scene change was to a level.
    bool LoadingGame() const { return m_loadingGame; }

    /// Outlives scene changes, and the caller too: wrap a callback that needs its object in WhileAlive.
    static void CallAtNextFrame(std::function<void()> callback, Wait yieldWait = NextFrame());

    // What the map shows when it next comes up.

    static void SetStartSceneJumpTo(ScreenType subMenuType, std::any subMenuParam);
    static void SetStartSceneJumpTo(std::string levelId, std::string zoneId);
    static inline std::string m_JumpToZoneId;
    static inline std::string m_JumpToLevelId;
    static inline ScreenType m_JumpToSubMenuType;
    static inline std::any m_JumpToMenuParam;

    bool IsShowShopPanel = false;
    /// The level has loaded before its tips were read, so it is for them to end the loading screen.
    bool TipsTimeIsLong = false;
    Ref<PostProcessVolume> m_PPVMenu;
    Ref<PostProcessVolume> m_PPVGame;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Init();
    static void ApplyStoredVolumes();

    // The back key
    void OnUpdate() override;
    /// Whether a step of the tutorial is running.
    static bool CheckTutorial();
    void exitCallback(const std::string& msg);

    static Ref<Node> SceneRoot();
    Ref<Node> FindNodeByName(std::string_view name);
    Ref<Node> FindOrCreateOverlay(std::string_view name, std::string_view templatePath);
    Ref<Node> CreateRootNode(const std::string& path);
    void UseCamera(Ref<Camera> camera);
    void UseCameraAt(std::string_view path);

    void OnSceneLoaded(Scene& scene, LoadMode mode);
    Sequence CR_DataLoading();
    Sequence CR_WaitStartButton();
    Sequence CR_LoadMainMenu();
    Sequence CR_LoadGame();
    Sequence CR_WaitGameManagerReady();
    Sequence CR_SetUpDeveloperTools();
    /// Not during another change: a second press of the same button would load the scene twice.
    static bool CanChangeScene() { return Instance && !Instance->m_IsSceneLoading; }
    Sequence CR_LoadNewScene(std::string sceneName, bool fadeTitleScreen);
    void AnnounceSceneChange(const std::string& sceneName);

    // Priority screens wait their turn. There is one kind so far: the reward chest.
    static void RequestScreen(const ScreenType& type, const std::any& param, bool useLoading);
    static bool JudgSubmenu(const ScreenType& type);
    static void CheckRateUs();
    void ShowSubMenuTwo(const ScreenType& type, const std::any& param, bool useLoading);
    void RemovePriority(const ScreenType& type);

    static inline bool didInitOnce = false;

    Ref<TitleScreen> m_titleScreen;
    Ref<Node> m_SceneMenuContainer;
    Ref<Node> m_CommonMenuContainer;
    bool m_fullLogging = true;

    Ref<Canvas> m_canvas;
    Ref<Camera> m_camera;
    Ref<UISceneMenu> m_uiSceneMenuRoot;
    Ref<Node> UiVersionPanelgo;
    Ref<DebugMenu> m_DebugMenu;
    Ref<DebugAutoQA> m_DebugAutoQA;

    std::string m_currentSceneName;
    bool m_isInStartScene = false;
    bool m_IsSceneLoading = false;
    bool m_loadingGame = false;

    std::vector<ScreenType> m_PopupStack22;  // the priority screens that are pending, oldest first
    std::map<ScreenType, std::any> SubObj;   // the first parameter that each was given
    ScreenType LinshiTyp;                    // the one that is showing
};

}  // namespace torvane
