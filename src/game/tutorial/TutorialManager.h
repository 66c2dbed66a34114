#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "game/tutorial/TutorialUnlockFeature.h"

namespace torvane {

class Button;
class Guide;
class P_GameManager;
class TutorialBase;
class TutorialObject;
struct TutorialConfigItem;

/// Runs the steps of the tutorial table, remembers which are done, and keeps features shut until their step is.
///
/// Without a manager there is no tutorial: the statics change nothing, and everything counts as open.
class TutorialManager final : public Component {
public:
    static constexpr std::string_view K_TUTORIAL_SAVE_DATA = "tutorial_save_data";
    static constexpr std::string_view K_TUTORIAL_ANALYTICS = "tutorial_analytics";
    static constexpr std::string_view K_SEND_GADGET = "send_gadget";
    static constexpr std::string_view K_POLICYPRIVACY = "PolicyPrivacy";

    static void Describe(Type<TutorialManager>& type);
    TutorialManager();

    static inline Ref<TutorialManager> Instance;
    static void Setup(P_GameManager& gameManager);

    // What the rest of the game asks

    static bool IsAllCompleted();
    static bool IsStepFinished(std::string_view tutorialId);
    /// A feature follows the first row that lists it, and is open if none does.
    static bool IsFeatureUnlock(TutorialUnlockFeature feature, bool unlockedOnRunning = false);
    static std::vector<Ref<TutorialBase>> GetRunningTutorials();
    static bool IsGuideGadgetLevel();
    /// The privacy consent is still to be given. No step starts until it is.
    static bool IsShowPolic();
    static int GetPolicyPrivacy();
    /// The title screen takes the consent of those who play in Chinese.
    static bool IsConsentRequired();

    // Finishing

    /// Records the step, and starts whichever can follow it.
    static void FinishTutorial(const std::string& tutorialId);
    static void FinishAllStep();
    /// From outside the step, which is stopped wherever it has got to.
    void FinishSpcialStep(const std::string& id);
    void Dispose(const std::string& tutorialId);
    void OnTutorialStepEnd(const std::string& id);
    Ref<TutorialBase> FindTutorialById(const std::string& tutorialId) const;

    // The stored progress: "version:id_id_id:skipped"

    void StartTutorials() { LoadData({}, {}); }
    /// Takes the progress that came with a cloud copy.
    static void UpdateFromOuterSource(const std::string& data);
    /// With no text, it reads the preferences. Progress from another version counts as having finished everything.
    void LoadData(std::string raw, std::string analytics);
    void SaveData() const;
    std::string ToString() const { return FinishedStepsToString(); }

    // The step numbers that this installation has reported

    bool HasAnalyticsData(const std::string& id) const;
    void SaveAnalyticsData(const std::string& id);

    bool GetSendGadget() const { return m_sendGadget; }
    void SaveSendGadget();

    // Pointing

    Ref<Guide> TutorialGuide();
    static void RegistObject(const std::string& name, Ref<TutorialObject> object, bool useNewest);
    static Ref<TutorialObject> GetTutorialObject(const std::string& name);
    /// Shows the hand on the map's button, once there is one, until it is pressed.
    void SetMapGuide() { StartSequence(CR_SetMapGuide()); }

private:
    void Init(P_GameManager& gameManager);
    void OnGameDataInitialised();
    void OnEnteringMainMenu() { StartSequence(CR_ShowPolicyPrivacy()); }
    Sequence CR_ShowPolicyPrivacy();
    void SelectUnlessNoticeIsDue();
    void SelectTutorials();
    /// Empty if the row names no step.
    Ref<TutorialBase> TakeUp(const TutorialConfigItem& row);

    /// Nothing for the progress of another version.
    std::optional<std::vector<std::string>> GetFinishedTutorialSteps(std::string_view dataString);
    std::string FinishedStepsToString() const;
    static std::vector<int> GetFinishedTutorialAnalytics(std::string_view data);
    static std::string FinishedAnalyticsToString(std::span<const int> numbers);

    Sequence CR_SetMapGuide();
    void OnMapButtonClick();

    const std::string K_TUTORIAL_VERSION;
    Ref<P_GameManager> m_gameManager;
    std::vector<std::string> m_finishedSteps;
    std::vector<int> m_tutotialAnalyticsList;
    std::map<std::string, Ref<TutorialBase>> m_tutorials;  // the unfinished steps, by id
    bool m_skiped = false;
    bool m_sendGadget = false;
    std::map<std::string, Ref<TutorialObject>> m_TutorialObjects;
    Ref<Button> m_MapButton;
    Ref<Guide> m_guide;
};

}  // namespace torvane
