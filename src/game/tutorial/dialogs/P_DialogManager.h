#pragma once

#include "engine/scene/Component.h"
#include "game/core/config/DialogConfig.h"

namespace torvane {

class Image;
class UIDialogPanel;
enum class ActionType;

/// Shows the lines that tutorials ask for, and a hint the first time that the player meets each of six things.
/// A group of lines that was read to its end is kept in the saved game. The statics are safe without a manager.
class P_DialogManager final : public Component {
public:
    /// The height at which hints are shown, clear of the climber.
    static constexpr float kHintY = -477.75f;

    static void Describe(Type<P_DialogManager>& type);

    using DialogAction = Event<>;
    using DialogFinish = Event<>;
    using ShowDialogFirst = Event<>;

    static inline Ref<P_DialogManager> Instance;
    /// A line has been shown.
    static inline DialogAction OnTriggerDialog;
    /// A group has been read to its end.
    static inline DialogFinish OnDialogFinished;
    static inline ShowDialogFirst OnShowDialogFirst;
    static void SendEventOnShowDialogFirst();

    /// Shows a line at that height, fading in over so many seconds.
    static void UpdateDialogPanel(int id, float time, float y);
    static const DialogConfigItem* GetDialogData(int id);
    /// Records a group as read. It is written with the next save.
    static void SaveDialogData(int groupid);
    static bool HasDialogData();
    /// Records nothing, so a hint that is closed may come again.
    static void CloseDialog();
    static bool DialogPanelIsShow();
    static Ref<UIDialogPanel> GetDialogPanel();
    static Ref<Image> GetNextButton();

    /// A line that holds the start panel back has been shown, and its group is not finished.
    static bool IsFirstDialog() { return Instance && Instance->m_isFirst; }
    static void SetFirstDialog(bool isFirst);

    /// Unless it has been shown already.
    void ShowTapHint();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void OnUserDataLoaded();
    void OnUILoaded();
    void OnPlayerStartingLevel();
    void OnStartedClimbingMountain();
    void OnPlayerAction(ActionType action, float deltaValue);
    void OnGrappleDisconnectedFromPanelCollapsing();
    void OnGrappleConnectedToSomething();
    Sequence ShowTutorialForCollapsingPanel();
    static void ShowHint(int id, bool& hasShown);

    static inline bool didInitOnce = false;

    // Each hint's first line, which is also the id of its group.
    int m_FirstCollapsingSnowID = 0;
    int m_FirstRockID = 0;
    int m_FirstCatID = 0;
    int m_FirstLavaID = 0;
    int m_FirstEndlessID = 0;
    int m_FirstTapDialogID = 0;

    std::vector<DialogConfigItem> m_dialogList;
    Ref<UIDialogPanel> m_uiDialogPanel;
    bool m_isFirst = false;

    // Whenever a screen opens, these go back to what has been read to its end.
    bool m_AlreadyShownCollapsingPanelTutorial = false;
    bool m_hasShowRock = false;
    bool m_hasShowCat = false;
    bool m_hasShowLava = false;
    bool m_hasShowEndless = false;
    bool m_AlreadyShowTapDialog = false;

    bool m_RunningCollapsingPanelTutorial = false;
    bool m_AlreadyShownRockDialog = false;  // the rock hint is waiting for the climber to come near m_origin
    Ref<Node> m_player;
    Vec3 m_origin{0};
};

}  // namespace torvane
