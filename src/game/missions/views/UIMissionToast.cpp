/*
 * Plays queued mission notices on a fading panel, one at a time. A mission update starts the
 * display sequence only when m_isOnInfoDisplay is false, so two sequences never compete for the
 * same text and icon. The sequence clears that flag once the queue is empty, and the start of a
 * level stops it early and drops what is still waiting.
 */
#include "game/missions/views/UIMissionToast.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/GlobalEvents.h"
#include "game/missions/UserMissionItem.h"
#include "game/ui/framework/UIGroup.h"

namespace torvane {
namespace {

constexpr auto kDisplaySequence = "OnDisplayingInfo";
constexpr float kDisplaySeconds = 1.5f;
constexpr float kFadeSeconds = 1;
constexpr float kGapSeconds = 0.5f;

}  // namespace

MissioinInfoData MissioinInfoData::GetInfoData(const UserMissionItem& mission) {
    return {.m_id = mission.id,
            .m_info = mission.GetRuntimeInfo(),
            .m_isComplete = mission.Status() == MissionStatus::Completed};
}

REGISTER_COMPONENT(UIMissionToast);

void UIMissionToast::Describe(Type<UIMissionToast>& type) {
    type.Required("m_infoText", &UIMissionToast::m_infoText);
    type.Required("m_checkMarkIcon", &UIMissionToast::m_checkMarkIcon);
    type.State("m_isOnInfoDisplay", &UIMissionToast::m_isOnInfoDisplay);
}

void UIMissionToast::OnStart() {
    _isntance = this;
    m_grouop = GetNode().GetComponentInChildren<UIGroup>(Search::IncludeInactive);
    m_isOnInfoDisplay = false;
    m_displayDration = kDisplaySeconds;
    m_infoBuffer.clear();
    m_checkMarkIcon->GetNode().SetActive(false);
    GlobalEvents::OnMissionUpdate.Subscribe(this, &UIMissionToast::OnMissinoUpdate);
    GlobalEvents::OnPlayerStartingLevel.Subscribe(this, &UIMissionToast::OnPlayerStartingLevel);
}

// Clears the shared pointer only if it still names this toast, so one that has started since stays
// reachable.
void UIMissionToast::OnDestroy() {
    if (_isntance == this) _isntance = nullptr;
}

void UIMissionToast::OnMissinoUpdate(const std::string&, float) {
    Log::Info("----------Toast: OnMissinoUpdate----------");
    if (!m_isOnInfoDisplay) StartDisplayInfo();
}

void UIMissionToast::StartDisplayInfo() {
    m_isOnInfoDisplay = true;
    StartSequence(kDisplaySequence, OnDisplayingInfo());
}

void UIMissionToast::StopDisplayInfo() {
    m_isOnInfoDisplay = false;
    StopSequences(kDisplaySequence);
}

void UIMissionToast::OnPlayerStartingLevel() {
    StopDisplayInfo();
    m_infoBuffer.clear();
}

Sequence UIMissionToast::OnDisplayingInfo() {
    // The queue is checked again after each notice, so one added meanwhile is shown in the same
    // run. With an empty queue the sequence just clears the flag.
    while (!m_infoBuffer.empty()) {
        data = std::move(m_infoBuffer.front());
        m_infoBuffer.pop_front();
        m_infoText->SetText(data.m_info);
        m_checkMarkIcon->GetNode().SetActive(data.m_isComplete);
        if (m_grouop) m_grouop->SetActiveStateWithFade(true, kFadeSeconds);
        // Neither fade is awaited, so a notice takes 1.5 + 0.5 = 2 seconds, its fade in included.
        co_await Seconds(m_displayDration);
        if (m_grouop) m_grouop->SetActiveStateWithFade(false, kFadeSeconds);
        co_await Seconds(kGapSeconds);
    }
    // Marked stopped without stopping this very sequence, which ends here anyway.
    m_isOnInfoDisplay = false;
}

}  // namespace torvane
