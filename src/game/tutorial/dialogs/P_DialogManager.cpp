/*
 * Looks up dialog lines by id, puts them on the shared panel and keeps account of which groups
 * have been read. Game events arrive through the subscriptions made on creation, and a hint has to
 * pass its shown flag before its line goes to UpdateDialogPanel. When a group ends, the panel
 * calls back into SaveDialogData, which adds the group to the game data, and OnUILoaded rebuilds
 * the flags from there. The table of lines is filled by OnUserDataLoaded, so no line can be shown
 * before that has run.
 */
#include "game/tutorial/dialogs/P_DialogManager.h"

#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/core/util/Util.h"
#include "game/liveops/LiveOpsManager.h"
#include "game/missions/ActionType.h"
#include "game/tutorial/dialogs/UIDialogPanel.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {
namespace {

constexpr auto kPanelPath = "UICommon/UIDialogPanel";
constexpr auto kFallingWait = "ShowTutorialForCollapsingPanel";
constexpr float kHintFadeSeconds = 0.5f;

constexpr std::string_view kCatLevelId = "100304";
constexpr std::string_view kRockLevelId = "100104";
constexpr Vec3 kRockHintPlace{-50, -230, 0};
constexpr float kRockHintRadius = 15;

// HasDialogData comes first because the list is optional and must not be dereferenced while empty.
// With no list, every group counts as unread.
bool HasRead(int groupId) {
    return P_DialogManager::HasDialogData() && std::ranges::count(*Global::GameData()->m_DialogData, groupId) > 0;
}

}  // namespace

REGISTER_COMPONENT(P_DialogManager);

void P_DialogManager::Describe(Type<P_DialogManager>& type) {
    type.Required("m_FirstCollapsingSnowID", &P_DialogManager::m_FirstCollapsingSnowID).Names("dialog");
    type.Required("m_FirstRockID", &P_DialogManager::m_FirstRockID).Names("dialog");
    type.Required("m_FirstCatID", &P_DialogManager::m_FirstCatID).Names("dialog");
    type.Required("m_FirstLavaID", &P_DialogManager::m_FirstLavaID).Names("dialog");
    type.Required("m_FirstEndlessID", &P_DialogManager::m_FirstEndlessID).Names("dialog");
    type.Required("m_FirstTapDialogID", &P_DialogManager::m_FirstTapDialogID).Names("dialog");
    type.State("m_AlreadyShownRockDialog", &P_DialogManager::m_AlreadyShownRockDialog);
}

void P_DialogManager::OnCreate() {
    // The flag is static, so a second manager created while the first lives returns here, without
    // taking over Instance or subscribing as well, which would handle each event twice.
    if (std::exchange(didInitOnce, true)) return;

    using Self = P_DialogManager;
    Instance = this;
    P_GameManager::OnGameDataInitialised.Subscribe(this, &Self::OnUserDataLoaded);
    LevelManager::OnStartSequenceFinished.Subscribe(this, &Self::OnPlayerStartingLevel);
    GlobalEvents::OnSubMenuShown.Subscribe(this, &Self::OnUILoaded);
    GlobalEvents::OnActionEvent.Subscribe(this, &Self::OnPlayerAction);
    GlobalEvents::OnStartedClimbingMountain.Subscribe(this, &Self::OnStartedClimbingMountain);
    GlobalEvents::OnGrappleConnectedToSomething.Subscribe(this, &Self::OnGrappleConnectedToSomething);
    GlobalEvents::OnGrappleDisconnectedFromPanelCollapsing.Subscribe(this,
                                                                     &Self::OnGrappleDisconnectedFromPanelCollapsing);
}

void P_DialogManager::OnDestroy() {
    // Only the manager that registered itself frees the slot. The end of a duplicate leaves the
    // flag set, so the first one stays the sole subscriber.
    if (Instance == this) didInitOnce = false;
}

void P_DialogManager::OnUserDataLoaded() {
    if (!HasDialogData()) Global::GameData()->m_DialogData = DialogConfig::GetDefaultValue();
    m_dialogList = Global::DialogConfig().dialogs;
    if (m_dialogList.empty()) Log::Info("<color=red> --- NO DIALOG CONFIG DATA ---</color>");
}

// Lines

void P_DialogManager::UpdateDialogPanel(int id, float time, float y) {
    if (!Instance) return;
    // A reference to the member, so that a panel found here is kept for later calls and for
    // CloseDialog, which does no lookup of its own.
    Ref<UIDialogPanel>& panel = Instance->m_uiDialogPanel;
    if (!panel) panel = GetDialogPanel();
    const DialogConfigItem* row = GetDialogData(id);
    // An unknown id or a missing panel leaves the current line as it is and raises no event.
    if (!panel || !row) return;
    panel->UpdateDialog(*row, time, y);
    OnTriggerDialog.Raise();
}

// The pointer leads into m_dialogList and holds only until OnUserDataLoaded assigns that list
// anew. If two rows share an id, the first wins.
const DialogConfigItem* P_DialogManager::GetDialogData(int id) {
    if (!Instance) return nullptr;
    const auto found = std::ranges::find(Instance->m_dialogList, id, &DialogConfigItem::ID);
    return found != Instance->m_dialogList.end() ? &*found : nullptr;
}

bool P_DialogManager::HasDialogData() {
    return Instance && Global::GameData() && Global::GameData()->m_DialogData;
}

void P_DialogManager::SaveDialogData(int groupid) {
    if (!Instance) return;
    // A group is added once, however often it is read, but the finished event below goes out each
    // time.
    if (!HasRead(groupid)) {
        std::optional<std::vector<int>>& groups = Global::GameData()->m_DialogData;
        if (!groups) groups = DialogConfig::GetDefaultValue();  // a cloud copy may have come without them
        groups->push_back(groupid);
    }
    OnDialogFinished.Raise();
    SetFirstDialog(false);
}

void P_DialogManager::SetFirstDialog(bool isFirst) {
    if (Instance) Instance->m_isFirst = isFirst;
}

void P_DialogManager::CloseDialog() {
    if (Instance && Instance->m_uiDialogPanel) Instance->m_uiDialogPanel->ClosePanel();
}

bool P_DialogManager::DialogPanelIsShow() {
    return Instance && Instance->m_uiDialogPanel && Instance->m_uiDialogPanel->GetNode().IsActiveSelf();
}

Ref<UIDialogPanel> P_DialogManager::GetDialogPanel() {
    if (!Instance) return {};
    if (const Ref<Node> panel = UIRoot::Instance ? UIRoot::Instance->GetNode().FindChild(kPanelPath) : nullptr)
        return panel->GetComponent<UIDialogPanel>();
    Log::Error("There is no dialog panel at {}", kPanelPath);
    return {};
}

Ref<Image> P_DialogManager::GetNextButton() {
    const Ref<UIDialogPanel> panel = GetDialogPanel();
    return panel ? panel->NextButton : nullptr;
}

void P_DialogManager::SendEventOnShowDialogFirst() {
    Log::Info("<color=red>开始执行事件</color>");
    if (!OnShowDialogFirst.HasHandlers()) return;
    Log::Info("OnShowDialogFirst");
    OnShowDialogFirst.Raise();
}

// Hints

void P_DialogManager::OnUILoaded() {
    m_uiDialogPanel = GetDialogPanel();
    m_AlreadyShownCollapsingPanelTutorial = HasRead(m_FirstCollapsingSnowID);
    m_hasShowRock = HasRead(m_FirstRockID);
    m_hasShowCat = HasRead(m_FirstCatID);
    m_hasShowLava = HasRead(m_FirstLavaID);
    m_hasShowEndless = HasRead(m_FirstEndlessID);
    m_AlreadyShowTapDialog = HasRead(m_FirstTapDialogID);
    CloseDialog();
}

void P_DialogManager::ShowHint(int id, bool& hasShown) {
    // The flag is set before the line is shown, so a repeated event finds it true and does
    // nothing. It is passed by reference so that one method can serve five hints, each with its
    // own flag.
    if (!std::exchange(hasShown, true)) UpdateDialogPanel(id, kHintFadeSeconds, kHintY);
}

void P_DialogManager::ShowTapHint() {
    // A time of 0 makes the panel appear without the fade that the other hints have.
    if (!std::exchange(m_AlreadyShowTapDialog, true)) UpdateDialogPanel(m_FirstTapDialogID, 0, kHintY);
}

void P_DialogManager::OnPlayerStartingLevel() {
    const LevelConfigItem* level = Util::GetCurrentLevelConfigItem();
    if (level && level->leveltype == LevelType::Endless && !level->isEvent)
        ShowHint(m_FirstEndlessID, m_hasShowEndless);
}

void P_DialogManager::OnPlayerAction(ActionType action, float) {
    if (action == ActionType::SurviveInLavaPatch) ShowHint(m_FirstLavaID, m_hasShowLava);
}

void P_DialogManager::OnStartedClimbingMountain() {
    if (m_hasShowCat) return;  // whoever has got as far as the cats knows about rocks
    const std::string levelId = Util::GetCurrentSceneId();
    if (levelId == kCatLevelId) {
        ShowHint(m_FirstCatID, m_hasShowCat);
    } else if (levelId == kRockLevelId && !m_hasShowRock) {
        m_AlreadyShownRockDialog = true;
        m_player = Scenes::FindWithTag("Player");
        m_origin = kRockHintPlace;
    }
}

void P_DialogManager::OnUpdate() {
    if (!m_AlreadyShownRockDialog) return;
    // The edge itself is still outside: from m_origin at (-50, -230, 0), a climber at (-50, -215,
    // 0) is 15 away and the wait goes on, while at (-50, -216, 0) the distance is 14 and the hint
    // comes. Without a player the wait ends with no hint.
    if (m_player && glm::distance(m_player->Position(), m_origin) >= kRockHintRadius) return;
    m_AlreadyShownRockDialog = false;
    if (m_player) ShowHint(m_FirstRockID, m_hasShowRock);
}

void P_DialogManager::OnGrappleDisconnectedFromPanelCollapsing() {
    // The name given to the sequence is the handle by which OnGrappleConnectedToSomething can stop
    // it.
    if (!m_AlreadyShownCollapsingPanelTutorial) StartSequence(kFallingWait, ShowTutorialForCollapsingPanel());
}

// A player who catches the fall needs no telling.
void P_DialogManager::OnGrappleConnectedToSomething() {
    if (std::exchange(m_RunningCollapsingPanelTutorial, false)) StopSequences(kFallingWait);
}

Sequence P_DialogManager::ShowTutorialForCollapsingPanel() {
    if (!LevelManager::instance) co_return;
    m_RunningCollapsingPanelTutorial = true;
    co_await Seconds(static_cast<float>(LiveOpsManager::TutorialFallingInfoTime()));
    // The level can end or leave its Normal state during the wait, so both are checked again
    // before anything is shown.
    if (!LevelManager::instance || LevelManager::instance->m_GameState != GameState::Normal) co_return;
    m_RunningCollapsingPanelTutorial = false;
    ShowHint(m_FirstCollapsingSnowID, m_AlreadyShownCollapsingPanelTutorial);
}

}  // namespace torvane
