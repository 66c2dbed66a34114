/*
 * Leads the player to the newspaper of the first zone and finishes when its button is tapped. Run
 * hides the level menu's content and starts ShowNewspaper, which rearranges the controls while the
 * mask blocks taps and then lets EnterMenu set up the guide. A visit to the settings closes the
 * guide, and SetBackClick brings it back. Whether the step ends by EnterButtonClick or is cut
 * short by Abandon, RestoreScreen undoes the changes, using the values that ClearToolbar stored.
 */
#include "game/tutorial/steps/TutorialFirstGame.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/menus/map/LevelMenu.h"
#include "game/progression/zones/ZoneConfig.h"
#include "game/tutorial/Guide.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialObject.h"
#include "game/ui/framework/UIGroup.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {

class UIMapScreenSharePanel;

namespace {

constexpr auto kNewspaperTarget = "newspaper";
constexpr auto kBackTarget = "newsback";
constexpr float kSecondsBeforeHand = 0.5f;

}  // namespace

REGISTER_COMPONENT(TutorialFirstGame);

void TutorialFirstGame::OnCreate() {
    GlobalEvents::OnEnteringMainMenu.Subscribe(this, &TutorialFirstGame::OnEnteringMainMenu);
}

// The newspaper went with the last map, so the step must be free to begin again on this one.
void TutorialFirstGame::OnEnteringMainMenu() {
    if (m_isRunning) Abandon();
}

bool TutorialFirstGame::Run() {
    if (!TutorialBase::Run()) return false;
    m_levelMenu = UIRoot::FindInChild<LevelMenu>();
    m_levelMenu->ShowContent(false);
    StartSequence(ShowNewspaper());
    return true;
}

void TutorialFirstGame::Abandon() {
    // Has to come before the base version, which clears m_isRunning. A step that is not running
    // has nothing on the screen to put back.
    if (m_isRunning) RestoreScreen();
    TutorialBase::Abandon();
}

Sequence TutorialFirstGame::ShowNewspaper() {
    OpenClickMask();
    UIRoot::ShowSubMenu<UIMapScreenSharePanel>(Global::ZoneConfig().GetFirstZone()->id);
    // At once: while the paper spins in, under the mask, a cross would be a way out that cannot be pressed.
    co_await Until([] { return bool(TutorialManager::GetTutorialObject(kBackTarget)); });
    HideBackButton();
    co_await Until([] { return bool(TutorialManager::GetTutorialObject(kNewspaperTarget)); });
    ClearToolbar();
    Enter_button->OnClick.Subscribe(this, &TutorialFirstGame::EnterButtonClick);
    co_await Seconds(kSecondsBeforeHand);
    EnterMenu();
    CloseClickMask();
}

void TutorialFirstGame::HideBackButton() {
    Back_button = FindButton(kBackTarget);
    if (Back_button) Back_button->GetNode().SetActive(false);
}

void TutorialFirstGame::ClearToolbar() {
    if (const Ref<TutorialObject> share = TutorialManager::GetTutorialObject("share")) Share_button = share->GetNode();
    if (Share_button) Share_button->SetActive(false);

    Enter_button = FindButton(kNewspaperTarget);
    Node& enter = Enter_button->GetNode();
    RectTransform& rect = RectTransform::Of(enter);
    // Position and width are stored before the two calls below overwrite them; RestoreScreen has
    // no other source for them.
    orgin_pos = XY(enter.LocalPosition());
    orgin_width = rect.Width();
    rect.SetSizeDelta({0, rect.Height()});
    enter.SetLocalPosition(Vec3(0));
}

void TutorialFirstGame::RestoreScreen() {
    // The step can be abandoned during any of the waits, before the later controls have been
    // found, so each one is tested.
    if (Enter_button) {
        Enter_button->OnClick.Unsubscribe(this, &TutorialFirstGame::EnterButtonClick);
        RectTransform::Of(Enter_button->GetNode()).SetWidth(orgin_width);
        Enter_button->GetNode().SetLocalPosition(WithZ(orgin_pos));
    }
    if (Setting_button) Setting_button->OnClick.Unsubscribe(this, &TutorialFirstGame::SettingClick);
    if (Back_button) Back_button->GetNode().SetActive(true);
    if (Share_button) Share_button->SetActive(true);
    if (m_levelMenu) m_levelMenu->ShowContent(true);
}

// Runs at the start and again after each return from the settings. SettingClick has removed its
// own subscription by then, so the one made here does not pile up.
void TutorialFirstGame::EnterMenu() {
    setting = m_levelMenu->GetSettingButton();
    Setting_button = setting->GetNode().GetComponentInChildren<Button>(Search::IncludeInactive);
    Setting_button->OnClick.Subscribe(this, &TutorialFirstGame::SettingClick);
    setting->SetActiveState(true);

    // The group to show sits two levels above the button, so this depth in the layout must stay as
    // it is.
    Enter_button->GetNode().Parent()->Parent()->GetComponent<UIGroup>()->SetActiveState(true);
    guide->SetTapOnly(*TutorialManager::GetTutorialObject(kNewspaperTarget)->GetImage());
}

void TutorialFirstGame::SettingClick() {
    guide->Close();
    Setting_button->OnClick.Unsubscribe(this, &TutorialFirstGame::SettingClick);
    Setting_Back_button = FindButton("Setting_Back");
    if (Setting_Back_button) Setting_Back_button->OnClick.Subscribe(this, &TutorialFirstGame::SetBackClick);
}

void TutorialFirstGame::SetBackClick() {
    // Taken off at each return, because SettingClick subscribes anew on the next visit.
    Setting_Back_button->OnClick.Unsubscribe(this, &TutorialFirstGame::SetBackClick);
    EnterMenu();
}

void TutorialFirstGame::EnterButtonClick() {
    guide->Close();
    CloseDialog();
    StopAllSequences();
    RestoreScreen();
    AnalyticsTutorialData("1");
    // Comes last, since Finish destroys this component; the guide, the screen and the report are
    // settled by then.
    Finish();
}

}  // namespace torvane
