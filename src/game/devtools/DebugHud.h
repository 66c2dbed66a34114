#pragma once

#include "engine/render/Camera.h"
#include "game/ui/framework/UIGroup.h"

namespace torvane {

class GrappleScript;
class PlayerController;
class Text;

enum class DebugMode { None, Grapple, Player, Camera, Animals };
ENUM_NAMES(DebugMode, None, Grapple, Player, Camera, Animals)

/// The developer's overlay over a level. Gameplay code writes diagnostics on its two text panels while the mode is
/// its own; the overlay also reads out the frame rate, switches render features and parts of the level off and on,
/// and lets the debug menu drive the level-end screens. Only a developer's device has one.
class DebugHud final : public UIGroup {
public:
    using DebugHudAction = Event<>;

    static void Describe(Type<DebugHud>& type);

    static inline Ref<DebugHud> instance;
    /// Heard by the level-end and pause screens.
    static inline DebugHudAction OnSkipToEndScreen;
    static inline DebugHudAction OnFakeLevelComplete;
    static inline DebugHudAction OnAutoPressContinue;

    static DebugMode m_DebugMode() { return s_DebugMode; }
    /// The level camera follows its target with no lag.
    static bool m_ForceCameraToFollowExactly() { return s_ForceCameraToFollowExactly; }
    static bool m_LowResolutionMode() { return s_LowResolutionMode; }

    // The text panels. Safe without an overlay.

    /// Only the first writer of a mode in a frame is heard: it ends the frame's output with
    /// EndDebugTextOutputThisFrame.
    static void AddDebugTextLineUpdate(const std::string& text);
    /// The first line of a frame replaces what the panel showed, after the game time.
    static void AddDebugTextLineLasting(const std::string& text);
    static void EndDebugTextOutputThisFrame(DebugMode debugMode);
    static void ChangeDebugMode(DebugMode newMode) { s_DebugMode = newMode; }
    static void ChangeDebugMode(int newMode) { ChangeDebugMode(static_cast<DebugMode>(newMode)); }

    // Switches, which act at once.

    static void ToggleInGameHud();
    static void ToggleDebugDisplayFPS();
    static void ToggleDebugFPSMode();
    static void ToggleCameraFixedFollowMode() { s_ForceCameraToFollowExactly = !s_ForceCameraToFollowExactly; }
    static void ToggleFog();
    static void ToggleOcclusionCulling();
    static void ToggleLowResolution();
    static void TogglePostProcessEffects();
    static void ToggleHUDTemporarily();
    static void ToggleSkyDome();
    static void ToggleBackgroundMountains();
    static void TogglePlayerCharacter();
    static void ToggleLayerRockBackwall();
    static void ToggleLayerSnow();
    static void ToggleLayerRockBlockages();
    static void ToggleGrappleScript();
    static void ToggleGrappleLineRender();
    static void ToggleHardShadows();
    void SetTimeScale(float newTimeScale);

    // Driving the level's screens

    static void SkipToEndScreen();
    static void PretendPlayerCompletedLevel();
    void SendEventFakeLevelComplete() { OnFakeLevelComplete.Raise(); }
    void SendEventAutoPressedContinue() { OnAutoPressContinue.Raise(); }

    void SetActiveState(bool switchOn) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void OnAboutToReturnToMenu();
    void OnPlayerStartingLevel();
    void PickAnimalToDescribe();
    void ShowNewLines();
    Sequence CR_HideCanvasesFor(float seconds);
    Sequence CR_PretendPlayerCompletedLevel();

    /// The climber's rope, or none outside a level.
    static Ref<GrappleScript> Rope();
    /// The object of that name, looked up again once it has gone with its scene.
    static Ref<Node> Cached(Ref<Node>& cache, std::string_view name);
    /// Every part of the level that carries that layer's tag. The first part's state decides the new one.
    static void ToggleLayer(std::string_view layer, std::string_view warning);

    static inline DebugMode s_DebugMode = DebugMode::None;
    static inline bool s_ForceCameraToFollowExactly = false;
    static inline bool s_LowResolutionMode = false;
    static inline Vec2i m_ScreenResBackup{0};
    static inline Ref<PlayerController> m_Player;
    static inline bool m_PostProcessEffectsOn = true;
    static inline bool m_SkyDomeOn = true;
    static inline ClearMode m_CameraClearFlagsBackup = ClearMode::Sky;
    static inline bool m_BackgroundMountainsOn = true;
    static inline Ref<Node> m_BackgroundMountains;
    static inline bool m_PlayerCharacterOn = true;
    static inline Ref<Node> m_PlayerCharacter;

    Ref<Text> m_DebugTextLasting;
    Ref<Text> m_DebugTextUpdating;
    Ref<Text> m_TextDebugFPS;
    Ref<Node> m_InGameHud;
    std::string m_TextToDisplayInPanelLasting = "No text created yet";
    std::string m_TextToDisplayInPanelUpdating = "No text created yet";
    bool m_PanelLastingNewTextAddedThisFrame = false;
    bool m_PanelUpdatingNewTextAddedThisFrame = false;
    bool m_AcceptingMoreInputThisFrame = true;
};

}  // namespace torvane
