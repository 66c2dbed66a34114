/*
 * Displays one text with an optional icon, in one of two roles. Bound to a mission, it takes its
 * text from that mission and refreshes it on mission events; bound to none, it keeps whatever
 * SetValue gave it. With auto-hide it also shows itself on each update of its mission and fades
 * away again; otherwise its owner decides when it is seen.
 */
#include "game/missions/views/UIMissionCounter.h"

#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/GlobalEvents.h"
#include "game/missions/MissionConfig.h"
#include "game/missions/UserMissionItem.h"
#include "game/ui/style/UIStyler.h"

namespace torvane {
namespace {

constexpr float kShownSeconds = 0.5f;
constexpr float kFadeAwaySeconds = 1;
constexpr Alignment kMiddleLeft{{0, 0.5f}};

}  // namespace

REGISTER_COMPONENT(UIMissionCounter);

void UIMissionCounter::Describe(Type<UIMissionCounter>& type) {
    type.Extends<UIGroup>();
    type.Required("m_text", &UIMissionCounter::m_text);
    type.Field("m_icon", &UIMissionCounter::m_icon);
    type.Field("m_styler", &UIMissionCounter::m_styler);
    type.State("m_missionId", &UIMissionCounter::m_missionId);
    type.State("m_autoHide", &UIMissionCounter::m_autoHide);
}

void UIMissionCounter::OnCreate() {
    UIGroup::OnCreate();
    GlobalEvents::OnPlayerStartingLevel.Subscribe(this, [this] { SetValue({}); });
    GlobalEvents::OnMissionUpdate.Subscribe(this, &UIMissionCounter::OnMissionUpdate);
    GlobalEvents::OnMissionStatusChange.Subscribe(this, &UIMissionCounter::OnMissionStatusChange);
}

void UIMissionCounter::OnStart() {
    UpdateView();
}

void UIMissionCounter::OnDisable() {
    // Interrupted while showing, an auto-hide counter is put back to hidden, or it would still be
    // up when its parent returns, with no sequence left to hide it.
    if (m_autoHide) {
        m_CRAutoHide.Stop();
        SetActiveState(false);
    }
    UIGroup::OnDisable();
}

// The mission may be null, for a label whose owner sets the text. The icon is switched off here,
// so a picture has to be set afterwards.
void UIMissionCounter::Bind(Ref<UserMissionItem> mission, bool autoHide, bool leftText) {
    MissionItem = mission;
    StyleSubType background = StyleSubType::MiscCounter;
    if (mission) {
        m_missionId = mission->id;
        // A limit is a warning, not a score.
        if (mission->IsLimit()) background = StyleSubType::MiscSelect;
        GetNode().SetName(mission->id + std::string(EnumName(mission->GetActionType())));
    } else {
        m_missionId.clear();
    }
    if (m_styler) {
        m_styler->SetStyleSubType(background);
        m_styler->RefreshColor(false);
    }
    // False leaves the alignment as it is and does not undo an earlier left alignment.
    if (leftText) m_text->SetAlignment(kMiddleLeft);
    m_autoHide = autoHide;
    if (autoHide) SetActiveState(false);
    SetIcon(nullptr);
    UpdateView();
}

void UIMissionCounter::UpdateView() {
    // Without a mission the text is left alone, so the call from OnStart does not wipe a "+1" set
    // before it.
    if (MissionItem) m_text->SetText(MissionItem->GetFormatedValue());
}

void UIMissionCounter::SetIcon(std::shared_ptr<const Texture> picture) {
    if (!m_icon) return;
    m_icon->GetNode().SetActive(bool(picture));
    if (!picture) return;
    m_icon->SetPicture(std::move(picture));
    // Text beside a picture starts from the left, whatever Bind was told.
    m_text->SetAlignment(kMiddleLeft);
}

void UIMissionCounter::SetValue(std::string text) {
    if (m_text) m_text->SetText(std::move(text));
}

const std::string& UIMissionCounter::Text() const {
    return m_text->GetText();
}

void UIMissionCounter::Dispose() {
    SetValue({});
}

void UIMissionCounter::OnMissionUpdate(const std::string& missionId, float) {
    if (!MissionItem || missionId != m_missionId) return;
    if (m_autoHide) {
        // Shown first, because a hidden counter is itself inactive and could not run a sequence.
        // If it is still inactive after that, something above it is off, and it is hidden again.
        SetActiveState(true);
        if (GetNode().IsActive()) {
            // Each update restarts the time: with updates at 0 and 0.4 seconds, the fade begins at
            // 0.9.
            m_CRAutoHide.Stop();
            m_CRAutoHide = StartSequence(CR_AutoHide());
        } else {
            SetActiveState(false);
        }
    }
    // Done even when the counter could not be shown, so its text is current the next time it
    // appears.
    UpdateView();
}

void UIMissionCounter::OnMissionStatusChange(const std::string& missionId, MissionStatus) {
    // Refreshes the text only; a change of status does not bring up a hidden counter.
    if (MissionItem && missionId == m_missionId) UpdateView();
}

Sequence UIMissionCounter::CR_AutoHide() {
    co_await Seconds(kShownSeconds);
    SetActiveStateWithFade(false, kFadeAwaySeconds);
}

}  // namespace torvane
