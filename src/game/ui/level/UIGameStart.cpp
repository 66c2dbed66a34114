/*
 * Drives the screen that lies over a level before the climb begins. OnStart subscribes to the
 * climbing and dialog events and then opens the screen, unless the first dialog is pending.
 * InitSubMenu fills in the coins and adds the time-limit tip or the missions, depending on the
 * mode. The start of the climb leads to Close, which announces the closing and fades the screen
 * out.
 */
#include "game/ui/level/UIGameStart.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/missions/views/UIMissionListView.h"
#include "game/tutorial/dialogs/P_DialogManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/framework/UISceneMenu.h"
#include "game/ui/level/LimitlevelTip.h"

namespace torvane {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(UIGameStart);

void UIGameStart::Describe(Type<UIGameStart>& type) {
    type.Extends<UIGroupSubMenu>();
    type.Required("m_missionAnchor", &UIGameStart::m_missionAnchor);
    // Registered as a plain field, not a required one, so the text may be absent; the coin text
    // methods test for that.
    type.Field("m_textCoinNum", &UIGameStart::m_textCoinNum);
    type.Required("m_PreLimitlevelTip", &UIGameStart::m_PreLimitlevelTip);
}

void UIGameStart::OnStart() {
    UIGroupSubMenu::OnStart();
    GlobalEvents::OnStartedClimbingMountain.Subscribe(this, &UIGameStart::OnStartedClimbingMountain);
    P_DialogManager::OnDialogFinished.Subscribe(this, &UIGameStart::OnDialogFinished);
    Open();
}

void UIGameStart::InitSubMenu(const std::any&) {
    SetCoinNum(Global::GameData()->m_NumCredits);

    const GameMode mode = LevelManager::instance->m_GameMode;
    // The tip gets its words before it is switched on, and is switched off in every other mode.
    if (mode == GameMode::Limit) m_PreLimitlevelTip->showText();
    m_PreLimitlevelTip->SetActiveState(mode == GameMode::Limit);
    if (mode == GameMode::Endless) ShowMissions();
}

void UIGameStart::ShowMissions() {
    // A list made by an earlier call is initialised again instead of making a second one.
    if (m_missionList) return m_missionList->Init();

    m_missionList = UIRoot::CurrentSceneMenu()->CreateInstance<UIMissionListView>();
    if (!m_missionList) return;
    m_missionList->GetNode().SetName("MissionList");
    m_missionList->SetParent(m_missionAnchor);
}

void UIGameStart::Open() {
    // While the first dialog is pending the call does nothing, and the request to open is not
    // remembered.
    if (!P_DialogManager::IsFirstDialog()) SetActiveStateWithFade(true, kFadeSeconds);
}

void UIGameStart::Close() {
    // A second call, or one while the screen is hidden, must not raise the menu-close event again.
    if (!m_GroupActive) return;
    GlobalEvents::OnMenuClose.Raise();
    SetActiveStateWithFade(false, kFadeSeconds);
}

void UIGameStart::OnDialogFinished() {
    // Clears the flag that holds Open back, but does not open the screen itself.
    P_DialogManager::SetFirstDialog(false);
}

void UIGameStart::SetParent(Ref<Node> parent) {
    Node& node = GetNode();
    node.SetParent(parent, Keep::LocalPose);
    // The node kept its local pose under the new parent, so position, scale and offsets are reset
    // to fit it there.
    node.SetLocalPosition(Vec3(0));
    node.SetLocalScale(Vec3(1));
    node.SetName("GameStart");
    if (const Ref<RectTransform> rect = GetComponent<RectTransform>()) rect->SetOffsets(Vec2(0), Vec2(0));
}

void UIGameStart::SetCoinNum(int coins) {
    m_coinNum = coins;
    SetCoinNumText(std::to_string(coins));
}

std::string UIGameStart::CoinNumText() const {
    return m_textCoinNum ? m_textCoinNum->GetText() : "0";
}

void UIGameStart::SetCoinNumText(std::string text) {
    if (m_textCoinNum) m_textCoinNum->SetText(std::move(text));
}

}  // namespace torvane
