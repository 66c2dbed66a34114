/*
 * Drives the tutorial from the config table. Level and menu events lead to SelectTutorials, which
 * takes up a step component for each unfinished row and runs those that are available.
 * FinishTutorial records a step's id, saves, and selects again so that followers can start.
 * Progress lives in m_finishedSteps, which is written to the preferences as one string, while
 * m_tutorials holds steps that are still in hand. The statics work through Instance, so Setup has
 * to run before they have any effect.
 */
#include "game/tutorial/TutorialManager.h"

#include <fmt/ranges.h>

#include "engine/platform/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/devtools/DebugMenu.h"
#include "game/services/sdk/P_PelqoSDKManager.h"
#include "game/tutorial/Guide.h"
#include "game/tutorial/TutorialConfig.h"
#include "game/tutorial/TutorialObject.h"
#include "game/tutorial/steps/TutorialBase.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {
namespace {

constexpr auto kMapTarget = "Main_Map";

const std::vector<TutorialConfigItem>& Rows() {
    return Global::TutorialConfig().tutorials;
}

bool IsGadget(TutorialUnlockFeature feature) {
    // A range test, so it depends on the order of the enum: a gadget declared outside these two
    // ends would not be counted.
    return feature >= TutorialUnlockFeature::GadgetRadar && feature <= TutorialUnlockFeature::GadgetCoolant;
}

}  // namespace

REGISTER_COMPONENT(TutorialManager);

void TutorialManager::Describe(Type<TutorialManager>& type) {
    type.State("m_finishedSteps", &TutorialManager::m_finishedSteps);
    type.State("m_skiped", &TutorialManager::m_skiped);
    type.Operation("FinishSpcialStep", &TutorialManager::FinishSpcialStep);
}

// The version is const and read once here, so P_GameManager::instance must be set before this
// component is added. With an empty version, all stored progress reads as another version's.
TutorialManager::TutorialManager()
    : K_TUTORIAL_VERSION(P_GameManager::instance ? P_GameManager::instance->m_TutorialVersion : "") {}

void TutorialManager::Setup(P_GameManager& gameManager) {
    // Instance is set before Init because Init may load progress at once, and the FinishAllStep
    // that a version mismatch triggers does nothing without Instance.
    Instance = gameManager.GetNode().AddComponent<TutorialManager>();
    Instance->Init(gameManager);
}

void TutorialManager::Init(P_GameManager& gameManager) {
    m_gameManager = gameManager;
    LevelManager::OnLevelLoaded.Subscribe(this, &TutorialManager::SelectTutorials);
    GlobalEvents::OnLevelSelect.Subscribe(this, &TutorialManager::SelectUnlessNoticeIsDue);
    GlobalEvents::OnMainMenuReady.Subscribe(this, &TutorialManager::SelectUnlessNoticeIsDue);
    GlobalEvents::OnEnteringMainMenu.Subscribe(this, &TutorialManager::OnEnteringMainMenu);
    if (m_gameManager->m_GameDataInitialised) {
        StartTutorials();
    } else {
        P_GameManager::OnGameDataInitialised.Subscribe(this, &TutorialManager::OnGameDataInitialised);
    }
    m_sendGadget = Preferences::GetInt(K_SEND_GADGET) == 1;
}

void TutorialManager::OnGameDataInitialised() {
    P_GameManager::OnGameDataInitialised.Unsubscribe(this, &TutorialManager::OnGameDataInitialised);
    StartTutorials();
}

// Questions

bool TutorialManager::IsAllCompleted() {
    if (!Instance || P_GameManager::m_RunningInEditorTestMode || DebugMenu::GetDebugSwitch(DebugKey::FinishTutorial))
        return true;
    // Compares counts, not ids: with five rows and four finished ids the tutorial is still open.
    // This relies on OnTutorialStepEnd refusing to add an id twice.
    return Instance->m_finishedSteps.size() >= Rows().size();
}

bool TutorialManager::IsStepFinished(std::string_view tutorialId) {
    return Instance && std::ranges::count(Instance->m_finishedSteps, tutorialId) > 0;
}

bool TutorialManager::IsFeatureUnlock(TutorialUnlockFeature feature, bool unlockedOnRunning) {
    const TutorialConfigItem* row = Instance ? Global::TutorialConfig().FindTutorialByFeature(feature) : nullptr;
    if (!row || IsStepFinished(row->id)) return true;
    // With unlockedOnRunning the feature also opens while its own step runs; some other running
    // step does not open it.
    return unlockedOnRunning && std::ranges::any_of(GetRunningTutorials(), [row](const Ref<TutorialBase>& step) {
               return step->Config()->id == row->id;
           });
}

std::vector<Ref<TutorialBase>> TutorialManager::GetRunningTutorials() {
    std::vector<Ref<TutorialBase>> running;
    if (!Instance) return running;
    // The map sorts ids as text, so the result is not in table order: "10" comes before "2".
    for (const auto& [id, step] : Instance->m_tutorials) {
        if (step && step->IsRunning()) running.push_back(step);
    }
    return running;
}

bool TutorialManager::IsGuideGadgetLevel() {
    return std::ranges::any_of(GetRunningTutorials(), [](const Ref<TutorialBase>& step) {
        return std::ranges::any_of(step->Config()->features, IsGadget);
    });
}

bool TutorialManager::IsConsentRequired() {
    return Localization::CurrentLanguage().name != "Chinese (Simplified)";
}

bool TutorialManager::IsShowPolic() {
    // Any stored value other than 1 counts as consent not yet given.
    return IsConsentRequired() && GetPolicyPrivacy() != 1;
}

int TutorialManager::GetPolicyPrivacy() {
    return Preferences::GetInt(K_POLICYPRIVACY);
}

Ref<TutorialBase> TutorialManager::FindTutorialById(const std::string& tutorialId) const {
    const auto found = m_tutorials.find(tutorialId);
    return found != m_tutorials.end() ? found->second : nullptr;
}

// Starting steps

Sequence TutorialManager::CR_ShowPolicyPrivacy() {
    co_await EndOfFrame();
    SelectUnlessNoticeIsDue();
}

void TutorialManager::SelectUnlessNoticeIsDue() {
    // Only the menu and level-select routes pass this check; OnLevelLoaded and FinishTutorial call
    // SelectTutorials directly.
    if (!P_PelqoSDKManager::HasFCM()) SelectTutorials();
}

// A step may finish as it is taken up, which comes back in here: so this walks the table, which cannot change.
void TutorialManager::SelectTutorials() {
    if (IsShowPolic() || IsAllCompleted()) return;
    for (const TutorialConfigItem& row : Rows()) {
        // Asked afresh for each row, since running an earlier one may have finished this one
        // through a nested call.
        if (IsStepFinished(row.id)) continue;
        const Ref<TutorialBase> step = m_tutorials.contains(row.id) ? m_tutorials[row.id] : TakeUp(row);
        // Selection is repeated on many events, so a step that is already running must be left
        // alone rather than started again.
        if (step && step->IsAvailable() && !step->IsRunning()) step->Run();
    }
}

Ref<TutorialBase> TutorialManager::TakeUp(const TutorialConfigItem& row) {
    const TypeInfo* type = TypeInfo::Find("Tutorial" + row.name);
    // The name may match a type that is no step: a row named "Hand" would give "TutorialHand",
    // which is a plain Component and is turned down here.
    if (!type || !type->IsA(TypeOf<TutorialBase>().name)) return {};

    Ref<TutorialBase> step;
    for (const Ref<TutorialBase>& existing : GetNode().GetComponents<TutorialBase>()) {
        if (&existing->GetType() == type) step = existing;
    }
    // Entered in the map before Init, because a step that finishes during Init has its entry
    // erased. Storing it afterwards would bring a finished step back.
    if (!step) m_tutorials[row.id] = step = Ref<Component>(GetNode().AddComponent(*type)).As<TutorialBase>();
    step->Init(row);
    return step;
}

// Finishing steps

void TutorialManager::FinishTutorial(const std::string& tutorialId) {
    if (!Instance) return;
    // Recording comes first, so that the selection below skips this step and sees it as done.
    Instance->OnTutorialStepEnd(tutorialId);
    Instance->SelectTutorials();
}

void TutorialManager::FinishAllStep() {
    if (!Instance) return;
    for (const TutorialConfigItem& row : Rows()) Instance->FinishSpcialStep(row.id);
}

void TutorialManager::FinishSpcialStep(const std::string& id) {
    Dispose(id);
    OnTutorialStepEnd(id);
}

void TutorialManager::Dispose(const std::string& tutorialId) {
    if (const Ref<TutorialBase> step = FindTutorialById(tutorialId)) {
        step->Abandon();
        DestroyNow(step);
    }
    m_tutorials.erase(tutorialId);
}

void TutorialManager::OnTutorialStepEnd(const std::string& id) {
    // Makes a repeated finish harmless: the id is not stored twice and nothing is saved or raised
    // again. Further down, saving comes before the event, so its listeners find the progress
    // already stored.
    if (IsStepFinished(id)) return;
    m_finishedSteps.push_back(id);
    m_tutorials.erase(id);
    SaveData();
    if (IsAllCompleted()) GlobalEvents::OnAllTutorialFinished.Raise();
}

// The stored progress

void TutorialManager::UpdateFromOuterSource(const std::string& data) {
    // Empty data has to stop here, because LoadData takes an empty string as the order to read the
    // preferences instead.
    if (!Instance || data.empty()) return;
    Instance->LoadData(data, {});
    Instance->SaveData();
}

void TutorialManager::LoadData(std::string raw, std::string analytics) {
    if (raw.empty()) {
        raw = Preferences::GetString(K_TUTORIAL_SAVE_DATA);
        analytics = Preferences::GetString(K_TUTORIAL_ANALYTICS);
    }
    m_tutotialAnalyticsList = GetFinishedTutorialAnalytics(analytics);
    m_finishedSteps.clear();
    if (raw.empty()) return;

    if (auto steps = GetFinishedTutorialSteps(raw)) {
        m_finishedSteps = std::move(*steps);
    } else {
        Log::Info("<color=red>Tutorial Version Error</color>");
        // Each row is recorded and saved under the current version, so the next load matches and
        // does not come back here. The list was cleared above, so no ids from before the load are
        // mixed in.
        FinishAllStep();
    }
}

void TutorialManager::SaveData() const {
    Preferences::SetString(K_TUTORIAL_SAVE_DATA, FinishedStepsToString());
    Preferences::Save();
}

std::optional<std::vector<std::string>> TutorialManager::GetFinishedTutorialSteps(std::string_view dataString) {
    std::vector<std::string> fields = Split(dataString, ':');
    // Guarantees three fields, so that a short string can be indexed below. If the current version
    // were "2", "2:a_b:0" would give a and b, "2::0" an empty list, and "1:a_b:0" nothing at all,
    // with m_skiped set. The caller treats the last two differently: an empty list is a tutorial
    // not yet begun.
    fields.resize(3);
    const bool isOtherVersion = fields[0].empty() || fields[0] != K_TUTORIAL_VERSION;
    m_skiped = isOtherVersion || ParseInt(fields[2]).value_or(0) != 0;
    if (isOtherVersion) return {};
    return Split(fields[1], '_', EmptyPieces::Skip);
}

std::string TutorialManager::FinishedStepsToString() const {
    // Must mirror GetFinishedTutorialSteps. An id that contains ":" or "_" would be cut apart when
    // it is read back.
    return fmt::format("{}:{}:{:d}", K_TUTORIAL_VERSION, Join(m_finishedSteps, "_"), m_skiped);
}

std::vector<int> TutorialManager::GetFinishedTutorialAnalytics(std::string_view data) {
    std::vector<int> numbers;
    if (data.empty()) return numbers;
    // A piece that is not a number is kept as 0, so "7_x_3" comes out as 0, 3, 7.
    for (const std::string& piece : Split(data, '_')) numbers.push_back(ParseInt(piece).value_or(0));
    std::ranges::sort(numbers);
    return numbers;
}

std::string TutorialManager::FinishedAnalyticsToString(std::span<const int> numbers) {
    return fmt::to_string(fmt::join(numbers, "_"));
}

bool TutorialManager::HasAnalyticsData(const std::string& id) const {
    const std::optional<int> number = ParseInt(id);
    if (!number) Log::Info("data:: {}", id);
    return number && std::ranges::count(m_tutotialAnalyticsList, *number) > 0;
}

void TutorialManager::SaveAnalyticsData(const std::string& id) {
    const std::optional<int> number = ParseInt(id);
    if (!number) return;
    m_tutotialAnalyticsList.push_back(*number);
    Preferences::SetString(K_TUTORIAL_ANALYTICS, FinishedAnalyticsToString(m_tutotialAnalyticsList));
    Preferences::Save();
}

void TutorialManager::SaveSendGadget() {
    m_sendGadget = true;
    Preferences::SetInt(K_SEND_GADGET, 1);
}

// Pointing

Ref<Guide> TutorialManager::TutorialGuide() {
    if (!m_guide) m_guide = UIRoot::GetCommonUI<Guide>("UITutorialPanel", "Tutorial/UITutorialPanel");
    return m_guide;
}

void TutorialManager::RegistObject(const std::string& name, Ref<TutorialObject> object, bool useNewest) {
    if (!Instance || !object) return;
    Ref<TutorialObject>& entry = Instance->m_TutorialObjects[name];
    // The newcomer's flag decides, not that of the object already there. An entry that is new or
    // whose object has gone tests false, so it is filled whatever the flag says.
    if (entry && !useNewest) return Log::Info("Tutorial object {0} ({1}) is exsited", name, object->DebugName());
    entry = object;
}

Ref<TutorialObject> TutorialManager::GetTutorialObject(const std::string& name) {
    if (!Instance) return {};
    const auto found = Instance->m_TutorialObjects.find(name);
    return found != Instance->m_TutorialObjects.end() ? found->second : nullptr;
}

Sequence TutorialManager::CR_SetMapGuide() {
    do {
        // Waits at least one frame, then keeps polling until the map's button has registered
        // itself under this name.
        co_await EndOfFrame();
    } while (!GetTutorialObject(kMapTarget));

    const Ref<TutorialObject> target = GetTutorialObject(kMapTarget);
    if (!target->GetNode().IsActive()) co_return;
    m_MapButton = target->GetButton();
    const Ref<Image> image = target->GetImage();
    if (!m_MapButton || !image) co_return Log::Error("{} is not a button with a picture", target->DebugName());
    m_MapButton->OnClick.Subscribe(this, &TutorialManager::OnMapButtonClick);
    TutorialGuide()->SetTapOnly(*image);
}

void TutorialManager::OnMapButtonClick() {
    TutorialGuide()->Close();
}

}  // namespace torvane
