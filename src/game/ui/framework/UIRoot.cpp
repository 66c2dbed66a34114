/*
 * Holds the interface together across scenes: one instance survives each load, and OnSceneLoaded
 * throws away the last scene's screens and starts the sequence that builds the new ones. Scene
 * changes run through CR_LoadNewScene, which raises m_IsSceneLoading and waits until the building
 * sequence, CR_LoadMainMenu or CR_LoadGame, lowers it again. The same object chooses the camera,
 * cross-fades the menu and game looks, handles the back key, and passes on requests for screens,
 * keeping a stack for those that have priority.
 */
#include "game/ui/framework/UIRoot.h"

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/Canvas.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/LevelData.h"
#include "game/core/title/TitleScreen.h"
#include "game/core/util/Util.h"
#include "game/devtools/DebugAutoQA.h"
#include "game/devtools/DebugHud.h"
#include "game/devtools/DebugMenu.h"
#include "game/devtools/DebugTools.h"
#include "game/liveops/LiveOpsManager.h"
#include "game/presentation/OptimizeManager.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/services/sdk/P_PelqoSDKManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/dialogs/P_DialogManager.h"
#include "game/ui/framework/BackKey.h"
#include "game/ui/framework/UISceneMenu.h"
#include "game/ui/notices/UIVersionTipPanel.h"
#include "game/ui/style/P_UIStyleManager.h"

namespace torvane {

// The declaration alone is enough, since JudgSubmenu only compares the class's ScreenType.
class UIGetGadget;

namespace {

constexpr std::string_view kFirstScene = "Loader";
constexpr std::string_view kMenuScene = "StartScene";
/// Whoever has finished this level has played enough to be asked for a rating.
constexpr auto kRateUsLevelId = "100201";

constexpr float kMenuSettleSeconds = 0.3f;
constexpr float kDebugMenuDelaySeconds = 2;
constexpr float kLevelLookDelaySeconds = 0.5f;
constexpr float kLookFadeOutDelaySeconds = 0.8f;
// Counted in frames, not seconds, so the length depends on the frame rate: at 60 frames a second
// it takes about 1.7 seconds.
constexpr int kLookFadeFrames = 100;

/// Empty if there is no such template.
Ref<Node> InstantiateAs(std::string_view templatePath, std::string_view name, Ref<Node> parent = {}) {
    const Ref<Node> original = LoadTemplate(templatePath);
    const Ref<Node> node = original ? Instantiate(original, parent) : nullptr;
    if (node && !name.empty()) node->SetName(std::string(name));
    return node;
}

// The volume is active for the whole fade and is switched off only once its weight has reached 0.
// On the way out, frame 25 sets a weight of 0.75.
Sequence CR_FadeLook(Ref<PostProcessVolume> volume, bool fadeIn) {
    if (fadeIn) {
        volume->GetNode().SetActive(true);
    } else {
        co_await Seconds(kLookFadeOutDelaySeconds);
    }
    for (int frame = 1; frame <= kLookFadeFrames; ++frame) {
        const float progress = static_cast<float>(frame) / kLookFadeFrames;
        volume->SetWeight(fadeIn ? progress : 1 - progress);
        co_await EndOfFrame();
    }
    volume->GetNode().SetActive(fadeIn);
}

Sequence CR_CallAfter(Wait wait, std::function<void()> callback) {
    co_await std::move(wait);
    if (callback) callback();
}

}  // namespace

REGISTER_COMPONENT(UIRoot);

void UIRoot::Describe(Type<UIRoot>& type) {
    type.Field("m_titleScreen", &UIRoot::m_titleScreen);
    type.Field("m_fullLogging", &UIRoot::m_fullLogging);
    type.Required("m_SceneMenuContainer", &UIRoot::m_SceneMenuContainer);
    type.Required("m_CommonMenuContainer", &UIRoot::m_CommonMenuContainer);
    type.Required("m_PPVMenu", &UIRoot::m_PPVMenu);
    type.Required("m_PPVGame", &UIRoot::m_PPVGame);
    type.State("m_currentSceneName", &UIRoot::m_currentSceneName);
    type.State("m_IsSceneLoading", &UIRoot::m_IsSceneLoading);
    type.State("TipsTimeIsLong", &UIRoot::TipsTimeIsLong);
    type.State("IsShowShopPanel", &UIRoot::IsShowShopPanel);
    type.Operation("exitCallback", &UIRoot::exitCallback);
}

// Does nothing if a root exists. Otherwise it takes the one placed in the scene or creates it from
// the template. Calling Init here as well as in OnCreate is harmless, because Init does its work
// only once.
void UIRoot::Setup() {
    if (Instance) return;

    Ref<Node> node = Scenes::FindNode("UIRoot");
    if (!node) node = InstantiateAs("UI/UIRoot", "UIRoot");
    node->GetComponent<UIRoot>()->Init();
    if (CurrentSceneName() != kMenuScene) P_GameManager::m_RunningInEditorTestMode = true;
}

void UIRoot::OnCreate() {
    DebugTools::StartWatch("UIRoot Awake");
    // A second root, such as one authored into a scene loaded later, removes itself and leaves the
    // first in charge.
    if (Instance && Instance != this) return Destroy(GetNode());
    Init();
    DebugTools::StopWatch("UIRoot Awake");
}

void UIRoot::Init() {
    if (std::exchange(didInitOnce, true)) return;

    GetNode().KeepAcrossScenes();
    Instance = this;
    m_canvas = GetComponent<Canvas>();
    m_fullLogging = true;
    Scenes::OnLoaded.Subscribe(this, &UIRoot::OnSceneLoaded);
    GlobalEvents::OnShowPrioritySubMenuRequest.Subscribe(this, &UIRoot::ShowSubMenuTwo);
    GlobalEvents::OnMenuClosePri.Subscribe(this, &UIRoot::RemovePriority);

    // Clears whatever is already under the container, so that it holds only what CreateRootNode
    // puts there.
    Util::RemoveChildren(m_SceneMenuContainer);
    OptimizeManager::CheckAndReset();
    ApplyStoredVolumes();
    // A scene that finished loading before the subscription above will raise no event for this
    // root, so its handler is called by hand.
    if (Scenes::Current().IsLoaded()) OnSceneLoaded(Scenes::Current(), LoadMode::Single);
    PostProcessTrans(false);
}

void UIRoot::ApplyStoredVolumes() {
    // A volume of 1 needs no call; a missing preference is created with that value.
    if (const float volume = Util::GetPrefOrCreateIfNotExist("SoundVolume", 1.0f); volume != 1)
        SoundManager::Instance().ChangeFXVolume(volume);
    if (const float volume = Util::GetPrefOrCreateIfNotExist("MusicVolume", 1.0f); volume != 1)
        SoundManager::Instance().ChangeMusicVolume(volume);
}

void UIRoot::OnDestroy() {
    // A duplicate that is being destroyed must not reset the flag that belongs to the surviving
    // root.
    if (Instance != this) return;
    didInitOnce = false;
    DebugTools::StopAllWatches();
}

void UIRoot::OnUpdate() {
    if (Application::Platform() != PlatformKind::Android || !Input::WasKeyPressed(Input::kBackKey)) return;
    // The level that is being left could still be paused, and that would hold the loading screen still for ever.
    if (m_IsSceneLoading) return;
    // An open dialog takes the press before any screen beneath it does.
    if (P_DialogManager::DialogPanelIsShow()) return P_DialogManager::CloseDialog();

    // The player counts as guided until the forced guide is over, and later whenever a tutorial is
    // running while some remain incomplete. GoBack then limits what the key may do.
    const bool isGuided = !TutorialManager::IsFeatureUnlock(TutorialUnlockFeature::ForceGuideEnd) || CheckTutorial();
    if (BackKey::GoBack(isGuided)) return;

    if (!isGuided) Log::Info("Click exit");
    PelqoGxUtils::exit(this, "exitCallback");
    Log::Info("<color=red>Quit</color>");
}

bool UIRoot::CheckTutorial() {
    return !TutorialManager::IsAllCompleted() && !TutorialManager::GetRunningTutorials().empty();
}

void UIRoot::exitCallback(const std::string& msg) {
    Log::Info("exitCallbackexitCallbackexitCallbackexitCallback");
    Log::Info("{}", msg);
    // Any answer other than a confirmation leaves the game running.
    if (!PelqoGxUtils::IsExitConfirmed(msg)) return;
    Log::Info("QuitQuitQuitQuit");
    P_PelqoSDKManager::GetInstance().Offline();
}

void UIRoot::OnSceneLoaded(Scene& scene, LoadMode mode) {
    if (m_fullLogging) Log::Info("<color=#4466FF>---- Load Level: {0} ----</color>", scene.Name());
    m_isInStartScene = false;
    // Pieces of an endless level are added to a running scene, whose name, screens and camera must
    // stay as they are.
    if (mode == LoadMode::Additive && IsEndlessSubLevel(scene.Name())) return;

    m_currentSceneName = scene.Name();
    // At once: what the last scene's screens look at has already gone with it.
    DestroyNow(SceneRoot());
    // A first choice that the menu and game sequences replace if they find their own camera node.
    UseCamera(Camera::Main());

    if (m_currentSceneName == kFirstScene) {
        StartSequence(CR_DataLoading());
    } else if (m_currentSceneName == kMenuScene) {
        StartSequence(CR_LoadMainMenu());
    } else {
        StartSequence(CR_LoadGame());
    }
}

// Start-up in a fixed order: splash, managers and data, the start button, then the menu scene.
// Loading that scene leads to OnSceneLoaded, which builds the menu in a sequence of its own.
Sequence UIRoot::CR_DataLoading() {
    Log::Info("StartScene  StartScene  StartScene111");
    m_titleScreen->StartSplash();
    co_await Until([this] { return m_titleScreen->m_readyToLoad; });

    Log::Info("StartScene  StartScene  StartScene222");
    // Read at the moment the splash is done: a press held then opens the debug menu later.
    // ShowDebugMenu does nothing if that menu does not exist, as in a full release build.
    const bool showDebugMenu = Input::IsHeld();
    co_await CR_WaitGameManagerReady();

    Log::Info("StartScene  StartScene  StartScene333");
    m_titleScreen->ShowStartGame();
    co_await CR_WaitStartButton();

    Log::Info("StartScene  StartScene  StartScene444");
    co_await Scenes::LoadInBackground(kMenuScene);
    m_titleScreen->SetReady();
    co_await Seconds(kDebugMenuDelaySeconds);
    if (showDebugMenu) ShowDebugMenu();
}

Sequence UIRoot::CR_WaitStartButton() {
    co_await Until([this] { return m_titleScreen->m_startGame; });
    // Without a network there is no login to wait for, and the player goes straight on.
    if (Application::IsNetworkReachable()) co_await Until([] { return P_PelqoSDKManager::GetInstance().LoginStatus; });
}

Sequence UIRoot::CR_LoadMainMenu() {
    m_isInStartScene = true;
    UseCameraAt("SceneVisuals_Menu/MainCamera");
    // The managers and the game data must be ready before the screens created below can use them.
    co_await CR_WaitGameManagerReady();
    CreateRootNode("UI/UIMain");
    co_await Seconds(kMenuSettleSeconds);
    // Lowered last, because CR_LoadNewScene waits for this before it takes the loading screen
    // away, and the back key is ignored until then.
    m_IsSceneLoading = false;
}

Sequence UIRoot::CR_LoadGame() {
    UseCameraAt("SceneEssentials/UICamera");
    co_await CR_WaitGameManagerReady();
    CreateRootNode("UI/UIGame");
    m_IsSceneLoading = false;
}

// Creates the managers that are missing and waits for the game data. It runs for each scene that
// is built, so whatever already exists is kept. A frame passes after each creation before the next
// step relies on the new object.
Sequence UIRoot::CR_WaitGameManagerReady() {
    if (!P_UIStyleManager::instance() && InstantiateAs("UI/UIStyleManager", "UIStyleManager", GetNode()))
        co_await EndOfFrame();
    if (!P_GameManager::instance) {
        InstantiateAs("Essentials/P_GameManagement", "P_GameManager");
        co_await EndOfFrame();
    }
    co_await Until([] { return P_GameManager::instance && P_GameManager::instance->m_GameDataInitialised; });

    if (P_GameManager::IsFullReleaseBuild()) {
        if (m_DebugMenu) Destroy(m_DebugMenu->GetNode());
        if (DebugHud::instance) Destroy(DebugHud::instance->GetNode());
    } else {
        co_await CR_SetUpDeveloperTools();
    }
}

Sequence UIRoot::CR_SetUpDeveloperTools() {
    if (!DebugHud::instance && InstantiateAs("Debug/Canvas_DebugHUD", "DebugHud", m_CommonMenuContainer))
        co_await EndOfFrame();

    if (const Ref<Node> menu =
            m_DebugMenu ? nullptr : InstantiateAs("Debug/Canvas_DebugMenu", "DebugMenu", m_CommonMenuContainer)) {
        m_DebugMenu = menu->GetComponent<DebugMenu>();
        co_await EndOfFrame();
    }

    // The tool is created hidden under the common container, and closing it leads back to the
    // debug menu.
    if (const Ref<DebugAutoQA> autoQA = m_DebugAutoQA ? nullptr : DebugAutoQA::Setup()) {
        m_DebugAutoQA = autoQA;
        m_DebugAutoQA->GetNode().SetName("DebugAutoQA");
        m_DebugAutoQA->GetNode().SetParent(m_CommonMenuContainer, Keep::LocalPose);
        m_DebugAutoQA->onClosed = ShowDebugMenu;
        m_DebugAutoQA->SetActiveState(false);
        co_await EndOfFrame();
    }
    co_await EndOfFrame();
}

Ref<Node> UIRoot::CreateRootNode(const std::string& path) {
    const Ref<Node> root = InstantiateAs(path, path, m_SceneMenuContainer);
    // Null if the template is missing or carries no UISceneMenu; code that asks for the scene's
    // host has to allow for that.
    m_uiSceneMenuRoot = root ? root->GetComponent<UISceneMenu>() : nullptr;
    return root;
}

void UIRoot::UseCamera(Ref<Camera> camera) {
    m_camera = camera;
    m_canvas->SetCamera(camera);
}

void UIRoot::UseCameraAt(std::string_view path) {
    if (const Ref<Node> node = Scenes::FindNode(path)) UseCamera(node->GetComponent<Camera>());
}

void UIRoot::LoadNewSceneById(const std::string& levelId, bool fadeTitleScreen) {
    if (!CanChangeScene()) return;
    Log::Info("LoadNewSceneById {}", levelId);
    const LevelConfigItem* level = Global::LevelConfig().GetLevelById(levelId);
    // Checked before CurrentLevelId changes, so an unknown id leaves the current level as it was.
    if (!level) return Log::Error("There is no level {} to load", levelId);

    LevelManager::CurrentLevelId = levelId;
    // Only the file name without folder and extension is passed on: a path "a/b/Peak.scene" gives
    // "Peak".
    Instance->StartSequence(Instance->CR_LoadNewScene(std::filesystem::path(level->scenePath).stem(), fadeTitleScreen));
}

void UIRoot::LoadNewSceneByName(const std::string& sceneName, bool fadeTitleScreen) {
    if (!CanChangeScene()) return;
    LevelManager::CurrentLevelId = Util::GetCurrentSceneId();
    Instance->StartSequence(Instance->CR_LoadNewScene(sceneName, fadeTitleScreen));
}

// The name is taken by value because the sequence outlives the call that started it.
Sequence UIRoot::CR_LoadNewScene(std::string sceneName, bool fadeTitleScreen) {
    m_IsSceneLoading = true;
    const bool loadingGame = m_loadingGame = sceneName != kMenuScene;
    const bool covered = fadeTitleScreen && m_titleScreen;
    TipsTimeIsLong = false;
    // A level left while paused or in slow motion must not slow the loading, whose timing below
    // runs on the game clock.
    Clock::SetTimeScale(1);
    // Announced before the load begins, while CurrentSceneName can still tell which scene is being
    // left.
    AnnounceSceneChange(sceneName);
    if (covered) co_await m_titleScreen->LoadingScreenIn(loadingGame, true);

    const float loadStart = Clock::Time();
    co_await *Util::LoadNewScene(sceneName, /*additive=*/false, /*asyncLoad=*/true);
    // The scene being loaded is not enough: its screens are built by the sequence that
    // OnSceneLoaded starts, and that one lowers the flag.
    co_await Until([this] { return !m_IsSceneLoading; });

    if (covered) {
        const bool isAutomaticRun = DebugAutoQA::Instance && DebugAutoQA::Instance->IsDebug;
        const bool tipsAreRead = Clock::Time() - loadStart > LiveOpsManager::TipsShowTime();
        // True if a level loaded faster than its tips can be read: with a tips time of 5 seconds,
        // a load of 2 gives true and one of 6 gives false. The loading screen is then left up
        // here. Endless pieces and automatic runs do not wait for tips.
        TipsTimeIsLong = loadingGame && !isAutomaticRun && !IsEndlessSubLevel(sceneName) && !tipsAreRead;
        if (!TipsTimeIsLong) co_await m_titleScreen->LoadingScreenOut(loadingGame, true);
    }
    if (loadingGame) {
        co_await Seconds(kLevelLookDelaySeconds);
        PostProcessTrans(true);
    }
}

void UIRoot::AnnounceSceneChange(const std::string& sceneName) {
    // Going from one level straight to another raises neither event.
    if (CurrentSceneName() == kMenuScene) {
        GlobalEvents::OnLeavingMainMenu.Raise();
    } else if (sceneName == kMenuScene) {
        GlobalEvents::OnAboutToReturnToMenu.Raise();
        PostProcessTrans(false);
    }
}

bool UIRoot::IsInLoading() {
    return Instance && Instance->m_titleScreen && Instance->m_titleScreen->m_GroupActive;
}

void UIRoot::LoadingScreenIn(bool fade) {
    if (Instance && Instance->m_titleScreen)
        Instance->StartSequence(Instance->m_titleScreen->LoadingScreenIn(true, fade));
}

void UIRoot::LoadingScreenOut(bool fade) {
    if (Instance && Instance->m_titleScreen)
        Instance->StartSequence(Instance->m_titleScreen->LoadingScreenOut(true, fade));
}

void UIRoot::PostProcessTrans(bool transInto) {
    if (!Instance) return;
    constexpr auto kName = "FadeLook";
    // Both fades share one name, so a new change stops the pair still running; otherwise old and
    // new fades would write the same weights in turn.
    Instance->StopSequences(kName);
    Instance->StartSequence(kName, CR_FadeLook(Instance->m_PPVGame, transInto));
    // The incoming look starts at once and the outgoing one 0.8 seconds later, so the two overlap
    // and the picture is never without a look.
    Instance->StartSequence(kName, CR_FadeLook(Instance->m_PPVMenu, !transInto));
}

void UIRoot::CallAtNextFrame(std::function<void()> callback, Wait yieldWait) {
    // Waits for whatever yieldWait says, which may be far more than a frame:
    // TutorialFirstGameFadeInto passes 1.5 seconds. Without a root the callback is dropped.
    if (Instance) Instance->StartSequence(CR_CallAfter(std::move(yieldWait), std::move(callback)));
}

// Only stores the target; nothing is shown here. The overload for a level and zone fills separate
// fields, so neither overwrites the other.
void UIRoot::SetStartSceneJumpTo(ScreenType subMenuType, std::any subMenuParam) {
    m_JumpToSubMenuType = std::move(subMenuType);
    m_JumpToMenuParam = std::move(subMenuParam);
}

void UIRoot::SetStartSceneJumpTo(std::string levelId, std::string zoneId) {
    m_JumpToLevelId = std::move(levelId);
    m_JumpToZoneId = std::move(zoneId);
}

Ref<Node> UIRoot::SceneRoot() {
    const Ref<UISceneMenu> host = CurrentSceneMenu();
    return host ? &host->GetNode() : nullptr;
}

Ref<Node> UIRoot::FindNodeByName(std::string_view name) {
    // Without a scene host, the search covers the whole tree that this root belongs to.
    return (SceneRoot() ? SceneRoot() : GetNode().Root())->FindChild(name);
}

// An overlay is created once and then found again by name, so the name must be unique below the
// common container. Null if the template is missing.
Ref<Node> UIRoot::FindOrCreateOverlay(std::string_view name, std::string_view templatePath) {
    if (const Ref<Node> existing = m_CommonMenuContainer->FindChild(name)) return existing;

    const Ref<Node> created = InstantiateAs(templatePath, name, m_CommonMenuContainer);
    if (!created) Log::Warning("No prefab {}", templatePath);
    return created;
}

void UIRoot::ShowUiVersionTipGo(const std::string& version) {
    if (!UiVersionPanelgo) UiVersionPanelgo = GetNode().FindChild("UICommon/UIVersionTipPanel");
    UiVersionPanelgo->SetActive(true);
    UiVersionPanelgo->GetComponent<UIVersionTipPanel>()->ShowPanel(version);
}

void UIRoot::ShowDebugMenu() {
    if (Instance && Instance->m_DebugMenu) Instance->m_DebugMenu->SetActiveState(true);
}

void UIRoot::ShowAutoQA() {
    if (!Instance || !Instance->m_DebugMenu || !Instance->m_DebugAutoQA) return;
    Instance->m_DebugMenu->SetActiveState(false);
    Instance->m_DebugAutoQA->SetActiveState(true);
}

void UIRoot::SetupDailyLoginScreen(UIDailyLoginScreen&) {
    // The screen's models are lit well enough by the menu's light as it stands.
    Scenes::FindNode("SceneVisuals_Menu/DirectionalLight");
}

void UIRoot::RequestScreen(const ScreenType& type, const std::any& param, bool useLoading) {
    // The loading screen comes up without a fade and before the request is raised, so it is
    // already on its way when the screen is built.
    if (useLoading) LoadingScreenIn(false);
    GlobalEvents::OnShowPrioritySubMenuRequest.Raise(type, param, useLoading);
}

bool UIRoot::JudgSubmenu(const ScreenType& type) {
    return type == ScreenType::Of<UIGetGadget>();
}

// Init subscribes this to the event that RequestScreen raises. Ordinary screens are passed
// straight on; priority ones are also remembered, so that RemovePriority can show them again.
void UIRoot::ShowSubMenuTwo(const ScreenType& type, const std::any& param, bool) {
    if (!JudgSubmenu(type)) return GlobalEvents::OnShowSubMenuRequest.Raise(type, param);

    if (m_PopupStack22.empty()) LinshiTyp = type;
    // A copy is passed because a handler that ends in RemovePriority would clear LinshiTyp while
    // the event still refers to it.
    GlobalEvents::OnShowSubMenuRequest.Raise(ScreenType(LinshiTyp), param);
    if (std::ranges::count(m_PopupStack22, type) == 0) m_PopupStack22.push_back(type);
    // Asking twice for the same class raises two requests but leaves one stack entry, and the
    // first parameter that holds a value is the one kept.
    if (param.has_value()) SubObj.try_emplace(type, param);
}

// Drops the screen from the stack and asks again for the latest one left, with its stored
// parameter or an empty one. Once the stack is empty, the rating prompt may get its turn.
void UIRoot::RemovePriority(const ScreenType& type) {
    if (std::erase(m_PopupStack22, type) > 0) {
        LinshiTyp = {};
        SubObj.erase(type);
    }
    if (!m_PopupStack22.empty()) {
        // Copied out of the stack, since handlers of the event may change the stack while it is
        // being raised.
        const ScreenType next = m_PopupStack22.back();
        GlobalEvents::OnShowSubMenuRequest.Raise(next, SubObj.contains(next) ? SubObj[next] : std::any());
    } else if (LiveOpsManager::RateSwitch()) {
        CheckRateUs();
    }
}

void UIRoot::CheckRateUs() {
    const Ref<LevelData> level = P_GameManager::GetLevelData(kRateUsLevelId);
    // No saved data for the level counts as not completed, and no prompt appears.
    if (level && level->m_Status == LevelStatus::Completed) P_PelqoSDKManager::GetInstance().ShowRateWindow();
}

}  // namespace torvane
