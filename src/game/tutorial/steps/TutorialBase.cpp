/*
 * Carries a tutorial step from its table row to its end. Init binds the row and must come before
 * the rest, and Run starts the step only where IsAvailable allows it. After that either Finish
 * records the step and destroys the component, or Abandon clears the screen and leaves the
 * component in place. SetGuideTarget, ShowLine and the click mask are the tools for derived steps
 * in between. The row is held by pointer, so the table has to outlive the step.
 */
#include "game/tutorial/steps/TutorialBase.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/LevelData.h"
#include "game/progression/map/MapZoneManager.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/tutorial/Guide.h"
#include "game/tutorial/TutorialConfig.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialObject.h"
#include "game/tutorial/dialogs/P_DialogManager.h"

namespace torvane {
namespace {

constexpr auto kPlayTarget = "main_play";

// A row may write "none" either as an empty text or as 0.
bool IsNone(std::string_view id) {
    return id.empty() || id == "0";
}

}  // namespace

void TutorialBase::Describe(Type<TutorialBase>& type) {
    type.State("m_isRunning", &TutorialBase::m_isRunning);
}

void TutorialBase::Init(const TutorialConfigItem& row) {
    m_config = &row;
    // A step that ends here never receives a guide or a mask; Finish needs only the row set above.
    if (CheckAutoFinish()) return Finish();
    guide = TutorialManager::Instance->TutorialGuide();
    ClickMask = guide->GetNode().FindChild("ClickMask")->GetComponent<Image>();
}

bool TutorialBase::IsFinished() const {
    return m_config && TutorialManager::IsStepFinished(m_config->id);
}

bool TutorialBase::IsAvailable() const {
    if (!TutorialManager::Instance || !m_config || IsFinished()) return false;
    // Inside a level the ids must match; outside one, where there is no LevelManager, only rows
    // without a level qualify. So a row for level 100104 is not available on the map, and a row
    // with 0 is not available inside that level.
    const bool isInPlace =
        LevelManager::instance ? LevelManager::CurrentLevelId == m_config->levelId : IsNone(m_config->levelId);
    return isInPlace && (IsNone(m_config->preTutorial) || TutorialManager::IsStepFinished(m_config->preTutorial));
}

bool TutorialBase::Run() {
    if (m_isRunning || !IsAvailable()) return false;
    m_isRunning = true;
    return true;
}

void TutorialBase::Finish() {
    m_isRunning = false;
    if (m_config) TutorialManager::FinishTutorial(m_config->id);
    Destroy(this);
}

void TutorialBase::Abandon() {
    StopAllSequences();
    if (m_HasOpenedClickMask) CloseClickMask();
    if (m_isRunning || m_bt) {
        guide->Close();
        CloseDialog();
    }
    m_isRunning = false;
}

void TutorialBase::SetClickMask(bool blocks) {
    m_HasOpenedClickMask = blocks;
    if (ClickMask) ClickMask->SetRaycastTarget(blocks);
}

void TutorialBase::SetGuideTarget(const std::string& name, std::function<void()> action, bool tap) {
    const Ref<TutorialObject> target = TutorialManager::GetTutorialObject(name);
    if (!target) return Log::Error("Find TutotirlaObiect Error：{}", name);

    if (action) {
        RemoveListener();  // the last target may never have been tapped
        m_bt = target->GetButton();
        m_action = m_bt->OnClick.Subscribe(this, std::move(action));
        // This second subscription limits the action to one tap: the tap that runs it also takes
        // both handlers off the button.
        m_bt->OnClick.Subscribe(this, &TutorialBase::RemoveListener);
    }
    if (const Ref<Image> image = tap ? target->GetImage() : nullptr) guide->SetGuideTarget(*image, true);
}

void TutorialBase::RemoveListener() {
    const Ref<Button> button = std::exchange(m_bt, nullptr);
    if (!button) return;
    button->OnClick.Unsubscribe(m_action);
    button->OnClick.Unsubscribe(this, &TutorialBase::RemoveListener);
}

Ref<Button> TutorialBase::FindButton(const std::string& name) {
    const Ref<TutorialObject> target = TutorialManager::GetTutorialObject(name);
    return target ? target->GetButton() : nullptr;
}

void TutorialBase::ShowLine(size_t index, float fadeSeconds, float y) const {
    // The index counts from 0, so a row with two dialogs takes 0 and 1; anything beyond is logged
    // and shows nothing.
    if (index >= m_config->dialogs.size()) return Log::Error("Tutorial {} has no dialog {}", m_config->id, index);
    P_DialogManager::UpdateDialogPanel(ParseInt(m_config->dialogs[index]).value_or(0), fadeSeconds, y);
}

void TutorialBase::CloseDialog() {
    P_DialogManager::CloseDialog();
}

void TutorialBase::AnalyticsTutorialData(const std::string& id) {
    TutorialManager& manager = *TutorialManager::Instance;
    // An id is stored once it has been reported, so a later call with the same one stops here.
    if (manager.HasAnalyticsData(id)) return;
    P_AnalyticsManager::TutorialFinished(id);
    manager.SaveAnalyticsData(id);
}

bool TutorialBase::IsLevelCompleted(const std::string& levelId) {
    const Ref<LevelData> level = P_GameManager::GetLevelData(levelId);
    return level && level->m_Status == LevelStatus::Completed;
}

void TutorialBase::CheckMainPanel() {
    // The play control stands for an open zone: while it cannot be found, the selected zone is
    // opened.
    if (!TutorialManager::GetTutorialObject(kPlayTarget)) StartSequence(OpenZone());
}

Sequence TutorialBase::OpenZone() {
    const Ref<MapZoneManager> map = MapZoneManager::instance();
    if (!map) co_return;
    map->OpenZone(map->m_currentSelectedZone);
    co_await Until([] { return bool(TutorialManager::GetTutorialObject(kPlayTarget)); });
}

void TutorialBase::DepartFor(const std::string& levelId) {
    CheckMainPanel();
    GlobalEvents::OnLoadLevelRequest.Raise(levelId);
    CloseClickMask();
}

}  // namespace torvane
