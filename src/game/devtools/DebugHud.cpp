/*
 * Shows diagnostics over a level and switches parts of its picture off and on. Gameplay code adds
 * lines to two buffers; OnUpdate moves them to the text panels and opens the next frame to
 * writers. OnCreate sets instance, through which many of the static entry points reach the
 * overlay, doing nothing when it is empty. The states of the switches and the found scene objects
 * are static, so they outlast one overlay. OnPlayerStartingLevel supplies the climber and the
 * camera mode that the rope, animal and sky functions use.
 */
#include "game/devtools/DebugHud.h"

#include "engine/platform/Screen.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Text.h"
#include "game/climber/PlayerController.h"
#include "game/climber/rope/GrappleInputManager.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/presentation/OptimizeManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/gameover/UIGameOver.h"
#include "game/ui/gameover/UIGameOverState.h"
#include "game/ui/level/Hud.h"
#include "game/world/animals/Animal.h"

namespace torvane {
namespace {

constexpr float kHideCanvasesSeconds = 10;
constexpr float kPretendCompletionDelaySeconds = 0.5f;
/// Farther than any animal can be from the climber.
constexpr float kFarthestAnimalToDescribe = 99999;
constexpr int kLowResolutionHeight = 1280;  // pixels

constexpr std::string_view kBackgroundScene = "BackgroundScene";
constexpr std::string_view kWarmMountains = "MountainsBackgroundWarm";
constexpr std::string_view kWarmMountainsOther = "BackgroundMountainsWarm";
constexpr std::string_view kPlayerCharacter = "BaseCharacterRagdoll(Clone)";
constexpr std::string_view kPostProcessingTag = "UICamera";

void LogResolution(std::string_view when) {
    const Vec2i size = Screen::RenderSize();
    Log::Info("{} resolution is width: {}, height: {}, refresh: {}", when, size.x, size.y, Screen::TargetFrameRate());
}

}  // namespace

REGISTER_COMPONENT(DebugHud);

void DebugHud::Describe(Type<DebugHud>& type) {
    type.Extends<UIGroup>();
    type.Field("m_DebugTextLasting", &DebugHud::m_DebugTextLasting);
    type.Field("m_DebugTextUpdating", &DebugHud::m_DebugTextUpdating);
    type.Required("m_TextDebugFPS", &DebugHud::m_TextDebugFPS);
    type.Required("m_InGameHud", &DebugHud::m_InGameHud);
    type.State("m_TextToDisplayInPanelLasting", &DebugHud::m_TextToDisplayInPanelLasting);
    type.State("m_TextToDisplayInPanelUpdating", &DebugHud::m_TextToDisplayInPanelUpdating);
    type.State("m_AcceptingMoreInputThisFrame", &DebugHud::m_AcceptingMoreInputThisFrame);
    type.Operation("SendEventFakeLevelComplete", &DebugHud::SendEventFakeLevelComplete);
    type.Operation("SendEventAutoPressedContinue", &DebugHud::SendEventAutoPressedContinue);
    type.Operation("SetTimeScale", &DebugHud::SetTimeScale);
}

// Life

void DebugHud::OnCreate() {
    UIGroup::OnCreate();
    // The two text panels are optional: a missing one is reported here, and ShowNewLines tests for
    // it before writing.
    if (!m_DebugTextLasting)
        Log::Error("Deubg info panel has not been setup correctly, m_DebugTextGeneral is null, check the deubg canvas");
    if (!m_DebugTextUpdating)
        Log::Error("Deubg info panel has not been setup correctly, m_DebugTextGrapple is null, check the deubg canvas");
    if (instance && instance != this) return Destroy(GetNode());
    instance = this;
    // The size that ToggleLowResolution scales from and gives back. The flag is static and may
    // still be set from an earlier overlay, so it is reset along with it.
    m_ScreenResBackup = Screen::RenderSize();
    s_LowResolutionMode = false;
}

void DebugHud::OnStart() {
    // Without a game manager, or in a full release build, the overlay hides and does not
    // subscribe, so no level start reaches it.
    if (!P_GameManager::instance || P_GameManager::IsFullReleaseBuild()) return SetActiveState(false);
    GlobalEvents::OnAboutToReturnToMenu.Subscribe(this, &DebugHud::OnAboutToReturnToMenu);
    GlobalEvents::OnPlayerStartingLevel.Subscribe(this, &DebugHud::OnPlayerStartingLevel);
}

void DebugHud::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Showing the overlay begins in Grapple mode whatever the mode was before; hiding it leaves None.
void DebugHud::SetActiveState(bool switchOn) {
    UIGroup::SetActiveState(switchOn);
    s_DebugMode = switchOn ? DebugMode::Grapple : DebugMode::None;
}

void DebugHud::OnAboutToReturnToMenu() {
    m_InGameHud->SetActive(false);
}

void DebugHud::OnPlayerStartingLevel() {
    // The climber's controller is looked up beside the grapple input. m_Player is empty when there
    // is no such input, and its users test for that.
    m_Player =
        GrappleInputManager::Instance ? GrappleInputManager::Instance->GetComponent<PlayerController>() : nullptr;
    // The main camera's own mode, which the sky switch gives back. The interface's camera only ever clears depth.
    if (const Ref<Camera> camera = Camera::Main()) m_CameraClearFlagsBackup = camera->GetClearMode();
}

// The text panels

void DebugHud::AddDebugTextLineUpdate(const std::string& text) {
    // Closed to further lines once EndDebugTextOutputThisFrame is called for the current mode,
    // until OnUpdate opens it again.
    if (!instance || !instance->m_AcceptingMoreInputThisFrame) return;
    instance->m_TextToDisplayInPanelUpdating += text + "\n";
    instance->m_PanelUpdatingNewTextAddedThisFrame = true;
}

void DebugHud::AddDebugTextLineLasting(const std::string& text) {
    if (!instance) return;
    // The first line of a frame starts the text afresh with the time: at 12.5 seconds, 12.500 and
    // a colon. Later lines in the same frame are added below it. Unlike the updating panel, this
    // one is not closed by EndDebugTextOutputThisFrame.
    if (!std::exchange(instance->m_PanelLastingNewTextAddedThisFrame, true))
        instance->m_TextToDisplayInPanelLasting = fmt::format("{:.3f}: ", Clock::Time());
    instance->m_TextToDisplayInPanelLasting += text + "\n";
}

void DebugHud::EndDebugTextOutputThisFrame(DebugMode debugMode) {
    // A call for another mode is ignored: in Animals mode, a Grapple writer cannot close the
    // frame.
    if (instance && debugMode == s_DebugMode) instance->m_AcceptingMoreInputThisFrame = false;
}

void DebugHud::OnUpdate() {
    if (m_InGameHud->IsActive()) {
        if (s_DebugMode == DebugMode::Animals) PickAnimalToDescribe();
        ShowNewLines();
        m_AcceptingMoreInputThisFrame = true;
    }
    if (m_TextDebugFPS->GetNode().IsActive())
        m_TextDebugFPS->SetText(fmt::format("{:.0f}", OptimizeManager::GetCurrentFPS()));
}

void DebugHud::PickAnimalToDescribe() {
    Ref<Animal> nearest;
    float nearestDistance = kFarthestAnimalToDescribe;
    for (const Ref<Animal>& animal : Scenes::FindComponents<Animal>()) {
        // Each animal is silenced before the tests, dead ones too, so that at most one is left
        // describing itself. With living animals at 4 and 7 the one at 4 is chosen; of two at the
        // same distance, the first found.
        animal->ShowDebugInfo(false);
        if (!m_Player || !animal->m_Alive) continue;
        const float distance = glm::distance(animal->GetNode().Position(), m_Player->GetNode().Position());
        if (distance < nearestDistance) {
            nearest = animal;
            nearestDistance = distance;
        }
    }
    if (nearest) nearest->ShowDebugInfo(true);
}

void DebugHud::ShowNewLines() {
    // A panel keeps its last text through the frames in which nobody writes.
    if (std::exchange(m_PanelLastingNewTextAddedThisFrame, false) && m_DebugTextLasting)
        m_DebugTextLasting->SetText(std::exchange(m_TextToDisplayInPanelLasting, {}));
    if (std::exchange(m_PanelUpdatingNewTextAddedThisFrame, false) && m_DebugTextUpdating)
        m_DebugTextUpdating->SetText(std::exchange(m_TextToDisplayInPanelUpdating, {}));
}

// Switches

void DebugHud::ToggleInGameHud() {
    // IsActiveSelf reads the node's own switch, which is what SetActive changes; a hidden parent
    // does not affect it.
    if (instance) instance->m_InGameHud->SetActive(!instance->m_InGameHud->IsActiveSelf());
}

void DebugHud::ToggleDebugDisplayFPS() {
    if (instance) instance->m_TextDebugFPS->GetNode().SetActive(!instance->m_TextDebugFPS->GetNode().IsActiveSelf());
}

void DebugHud::ToggleDebugFPSMode() {
    OptimizeManager::SetOptimize(OptimizeKey::LowFPS);
}

void DebugHud::ToggleFog() {
    Lighting::Current().fog = !Lighting::Current().fog;
}

void DebugHud::ToggleOcclusionCulling() {
    if (const Ref<Camera> camera = Camera::Main()) camera->SetOcclusionCulling(!camera->UsesOcclusionCulling());
}

void DebugHud::ToggleLowResolution() {
    LogResolution("Current");
    if (s_LowResolutionMode) {
        s_LowResolutionMode = false;
        Screen::SetResolution(m_ScreenResBackup);
    } else {
        s_LowResolutionMode = true;
        // A desktop has no full screen to change: the render size stands for the resolution.
        const float shrink = static_cast<float>(m_ScreenResBackup.y) / static_cast<float>(kLowResolutionHeight);
        // Keeps the proportions at a height of 1280: from 1440 by 2560, shrink is 2 and the width
        // 720. A fraction is rounded down. m_ScreenResBackup must have been filled by OnCreate.
        const int width = static_cast<int>(std::floor(static_cast<float>(m_ScreenResBackup.x) / shrink));
        Screen::SetResolution(Vec2i(width, kLowResolutionHeight));
    }
    LogResolution("New");
}

void DebugHud::TogglePostProcessEffects() {
    m_PostProcessEffectsOn = !m_PostProcessEffectsOn;
    const Ref<Node> holder = Scenes::FindWithTag(kPostProcessingTag);
    const Ref<PostProcessVolume> volume = holder ? holder->GetComponentInChildren<PostProcessVolume>() : nullptr;
    if (volume) volume->SetEnabled(m_PostProcessEffectsOn);
}

void DebugHud::ToggleHUDTemporarily() {
    if (instance) instance->StartSequence(instance->CR_HideCanvasesFor(kHideCanvasesSeconds));
}

Sequence DebugHud::CR_HideCanvasesFor(float seconds) {
    std::vector<Ref<Canvas>> hidden = Scenes::FindComponents<Canvas>();
    for (const Ref<Canvas>& canvas : hidden) canvas->SetEnabled(false);
    co_await Seconds(seconds);
    // A canvas may have been destroyed during the wait, so each reference is tested.
    for (const Ref<Canvas>& canvas : hidden) {
        if (canvas) canvas->SetEnabled(true);
    }
    if (const Ref<Hud> hud = Scenes::FindComponent<Hud>(Search::IncludeInactive)) {
        hud->SetActiveState(true);
    } else {
        Log::Error("Couldn't find hud object in scene");
    }
}

void DebugHud::ToggleSkyDome() {
    // m_SkyDomeOn still holds the old state here: if the sky is on, the camera goes to a plain
    // colour, otherwise back to the mode saved at the start of the level.
    if (const Ref<Camera> camera = Camera::Main())
        camera->SetClearMode(m_SkyDomeOn ? ClearMode::Color : m_CameraClearFlagsBackup);
    m_SkyDomeOn = !m_SkyDomeOn;
}

Ref<Node> DebugHud::Cached(Ref<Node>& cache, std::string_view name) {
    if (!cache) cache = Scenes::FindNode(name);
    return cache;
}

void DebugHud::ToggleBackgroundMountains() {
    const Ref<Node> background = Cached(m_BackgroundMountains, kBackgroundScene);
    if (!background) return Log::Warning("No background scene of mountains found!");

    const Ref<Node> warm = background->FindDescendant(kWarmMountains);
    const Ref<Node> warmOther = background->FindDescendant(kWarmMountainsOther);
    // Needs both versions. With just one, or neither, the whole background is hidden or shown.
    if (warm && warmOther) {
        // Two versions of the background: the switch shows one or the other.
        warm->SetActive(!m_BackgroundMountainsOn);
        warmOther->SetActive(m_BackgroundMountainsOn);
    } else {
        background->SetActive(!m_BackgroundMountainsOn);
    }
    // Reached only when a background was found, so a failed press does not put the flag out of
    // step.
    m_BackgroundMountainsOn = !m_BackgroundMountainsOn;
}

void DebugHud::TogglePlayerCharacter() {
    const Ref<Node> character = Cached(m_PlayerCharacter, kPlayerCharacter);
    if (!character) return Log::Warning("Could not find spawned player ragdoll!");
    character->SetActive(!m_PlayerCharacterOn);
    m_PlayerCharacterOn = !m_PlayerCharacterOn;
}

void DebugHud::ToggleLayer(std::string_view layer, std::string_view warning) {
    std::vector<Ref<Node>> parts;
    // Inactive nodes are included, or a layer once hidden could not be found and shown again.
    Scenes::Visit(Search::IncludeInactive, [&](Node& node) {
        if (node.Tag() == layer) parts.emplace_back(node);
        return false;
    });
    if (parts.empty()) return Log::Warning("{}", warning);
    // One state for all: if the first part is hidden, all are shown, even those already visible,
    // so mixed parts agree after one press.
    const bool show = !parts.front()->IsActive();
    for (const Ref<Node>& part : parts) part->SetActive(show);
}

void DebugHud::ToggleLayerRockBackwall() {
    ToggleLayer("LayerBack_RockBackWall", "Could not find layer rock backwall!");
}

void DebugHud::ToggleLayerSnow() {
    ToggleLayer("LayerMid_SnowSurface", "Could not find snow layer!");
}

void DebugHud::ToggleLayerRockBlockages() {
    ToggleLayer("LayerFront_RockBlockages", "Could not find layer front rocks!");
}

Ref<GrappleScript> DebugHud::Rope() {
    return m_Player ? m_Player->GetComponent<GrappleScript>() : nullptr;
}

void DebugHud::ToggleGrappleScript() {
    if (const Ref<GrappleScript> rope = Rope()) rope->SetEnabled(!rope->IsEnabled());
}

void DebugHud::ToggleGrappleLineRender() {
    const Ref<LineRenderer> line = m_Player ? m_Player->GetComponent<LineRenderer>() : nullptr;
    if (line) line->SetEnabled(!line->IsEnabled());
}

void DebugHud::ToggleHardShadows() {
    const Ref<Light> light = Scenes::FindComponent<Light>();
    if (!light) return;
    // Three presses make a round: soft, hard, none, soft again. It acts on the one light that the
    // search returns.
    switch (light->Shadows()) {
        case ShadowKind::None: light->SetShadows(ShadowKind::Soft); break;
        case ShadowKind::Hard: light->SetShadows(ShadowKind::None); break;
        case ShadowKind::Soft: light->SetShadows(ShadowKind::Hard); break;
    }
}

void DebugHud::SetTimeScale(float newTimeScale) {
    if (LevelManager::instance) LevelManager::instance->SetTimeScale(newTimeScale);
}

// The level's screens

void DebugHud::SkipToEndScreen() {
    if (instance) OnSkipToEndScreen.Raise();
}

void DebugHud::PretendPlayerCompletedLevel() {
    // The sequence runs on the overlay, so without one nothing is started.
    if (instance) instance->StartSequence(instance->CR_PretendPlayerCompletedLevel());
}

Sequence DebugHud::CR_PretendPlayerCompletedLevel() {
    // The time scale goes back to its default first, so that the end screen does not come up in
    // slowed or stopped time.
    if (LevelManager::instance) LevelManager::instance->ReturnToDefaultTimeScale();
    co_await Seconds(kPretendCompletionDelaySeconds);
    UIRoot::ShowSubMenu<UIGameOver>(UIGameOverState::Finish);
}

}  // namespace torvane
