/*
 * Presents one dialog row at a time: UpdateDialog copies what it needs from the row, DressForType
 * sets the controls for its type, and the panel is then faded in or switched on. Taps lead to
 * NextStep, and the timer of an Auto line leads to FinishGroup. Following lines and the record of
 * a finished group go back through P_DialogManager, so its events are raised for them too.
 */
#include "game/tutorial/dialogs/UIDialogPanel.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/tutorial/dialogs/P_DialogManager.h"
#include "game/tutorial/dialogs/UIDialogCountDown.h"
#include "game/ui/style/UIFontSizeConsts.h"

namespace torvane {
namespace {

constexpr Vec2 kBackgroundSizeDelta{0, 320};
constexpr std::array kFemaleActors{1002, 1004};

// Any id outside the list speaks with the male voice, including the 0 that stands for an actor_id
// that is not a number.
MemberGender VoiceOf(int actorId) {
    return std::ranges::count(kFemaleActors, actorId) > 0 ? MemberGender::Female : MemberGender::Male;
}

}  // namespace

REGISTER_COMPONENT(UIDialogPanel);

void UIDialogPanel::Describe(Type<UIDialogPanel>& type) {
    type.Extends<UIGroup>();
    type.Required("m_Button_Continue", &UIDialogPanel::m_Button_Continue);
    type.Required("m_Button_Next", &UIDialogPanel::m_Button_Next);
    type.Required("m_Image_Icon", &UIDialogPanel::m_Image_Icon);
    type.Required("m_Image_Background", &UIDialogPanel::m_Image_Background);
    type.Required("m_localize_context", &UIDialogPanel::m_localize_context);
    type.Required("m_Dialog", &UIDialogPanel::m_Dialog);
    type.Required("uIDialogCount", &UIDialogPanel::uIDialogCount);
    type.Required("m_FadeTime", &UIDialogPanel::m_FadeTime);
    type.State("m_currentID", &UIDialogPanel::m_currentID);
}

void UIDialogPanel::OnCreate() {
    NextButton = m_Button_Continue->GetComponent<Image>();
    m_Image_Mask = GetComponent<Image>();
    m_Button_Continue->OnClick.Subscribe(this, &UIDialogPanel::NextStep);
    m_Button_Next->OnClick.Subscribe(this, &UIDialogPanel::NextStep);
    UIGroup::OnCreate();
}

void UIDialogPanel::UpdateDialog(const DialogConfigItem& row, float time, float y) {
    m_currentID = row.ID();
    m_y = y;
    m_actorId = ParseInt(row.actor_id).value_or(0);
    m_type = row.type;
    m_next_id = row.next_id;
    m_groupid = row.group_id;
    m_showMenu = row.showMenu;

    m_Image_Icon->SetPicture(row.Icon());
    m_localize_context->SetTerm(row.context);
    UIFontSizeConsts::SetFontSize(*m_localize_context, UIFontSizeConsts::FS_DIALOG_CONTENT);
    P_DialogManager::SetFirstDialog(m_showMenu);
    ShowDialog(time);
}

void UIDialogPanel::ShowDialog(float time) {
    Log::Info("<color=red>SHOW DIALOG PANEL</color>");
    DressForType();
    // Afresh for every line: an earlier line's timer would close this one, and record it as read.
    m_start_time = m_type == DialogType::Auto;
    m_time_count = 0;

    SoundManager::Instance().PlayEvent(SFXLib::FX::Survivor_DialogueAppear(VoiceOf(m_actorId)), GetNode());
    m_Dialog->SetLocalPosition({0, m_y, 0});
    if (time != 0) {
        SetActiveStateWithFade(true, time);
    } else {
        SetActiveState(true);
    }
}

void UIDialogPanel::DressForType() const {
    const bool isManual = m_type == DialogType::Manual;
    // An Auto line leaves the background as the line before had it; Manual shows it, and the
    // remaining types hide it.
    if (m_type != DialogType::Auto) m_Image_Background->GetNode().SetActive(isManual);
    if (isManual) RectTransform::Of(m_Image_Background->GetNode()).SetSizeDelta(kBackgroundSizeDelta);
    m_Image_Mask->SetRaycastTarget(isManual);
    m_Button_Continue->GetNode().SetActive(isManual);
    m_Button_Next->GetNode().SetActive(m_type == DialogType::NoBgWithButton);
}

void UIDialogPanel::OnUpdate() {
    if (!m_start_time) return;
    m_time_count += Clock::DeltaTime();
    if (m_time_count < m_FadeTime) return;
    // Cleared before FinishGroup, because a handler of the finished event may open another Auto
    // line, which sets it again; clearing it afterwards would stop that line's timer.
    m_start_time = false;
    FinishGroup();
}

void UIDialogPanel::NextStep() {
    if (m_next_id != 0) {
        P_DialogManager::UpdateDialogPanel(m_next_id, 0, m_y);
    } else {
        FinishGroup();
    }
}

void UIDialogPanel::FinishGroup() {
    // Closing comes first: a handler of the finished event may open a new line, and closing after
    // it would take that line away.
    ClosePanel();
    P_DialogManager::SaveDialogData(m_groupid);
}

void UIDialogPanel::ClosePanel() {
    m_Image_Mask->SetRaycastTarget(false);
    SetActiveState(false);
}

Sequence UIDialogPanel::CR_Countdown() {
    co_await EndOfFrame();
    // Made beside the panel, under the same parent, so the counter does not depend on the panel
    // staying open.
    Instantiate(uIDialogCount, GetNode().Parent());
}

}  // namespace torvane
