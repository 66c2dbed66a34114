#pragma once

#include <memory>

#include "engine/base/Object.h"
#include "game/missions/ActionType.h"
#include "game/missions/MissionCatalog.h"
#include "game/missions/MissionDifficultyLevel.h"
#include "game/missions/MissionStatus.h"

namespace torvane {

struct MissionConfigItem;

/// One mission that the player holds: which one, how hard, how far it has got and whether it has been paid. It hears
/// the numbered actions itself and counts those of its kind, but only during endless climbs.
///
/// Its progress comes in two parts: what earlier attempts committed, and what the attempt under way has added, which
/// the end of the attempt either commits or throws away.
class UserMissionItem final : public Object {
public:
    UserMissionItem() = default;
    /// Listens at once if the mission table has that id.
    explicit UserMissionItem(std::string_view missionId);
    explicit UserMissionItem(const MissionConfigItem* row);

    /// False for a missing row, which is a fault in the caller.
    bool Init(const MissionConfigItem* row);

    const MissionConfigItem* Config() const { return m_config; }
    ActionType GetActionType() const { return m_actionType; }
    MissionCatalog Catalog() const { return m_catalog; }
    /// Committed progress and that of the attempt under way.
    float DisplayValue() const { return currentValue + tempValue; }

    MissionDifficultyLevel DifficultyLevel() const { return m_difficultyLevel; }
    /// Starts it over. Easy, Medium and Hard also take their target and reward from the row.
    void SetDifficultyLevel(MissionDifficultyLevel level);
    MissionStatus Status() const { return m_Status; }
    void SetStatus(MissionStatus status) { m_Status = status; }
    bool IsLimit() const;

    void AddListener();
    void RemoveListener();
    /// Once it leaves the list of held missions: a mission that is only forgotten would go on counting.
    void Dispose();

    void UpdateValue(float delta);
    /// Records a completed mission as paid. The caller pays its coins.
    void BalanceValue();
    /// Ends an attempt, throwing its progress away or committing it.
    void CleanUncompletedValue(bool discard);
    void CombineTempValue();
    void SetValueCompleted();

    /// The progress as shown: below 0 takes the mission's own.
    std::string GetFormatedValue(float override = -1) const;
    std::string GetFormatedDesc(float override = -1) const;
    std::string GetRuntimeInfo() const;
    /// Works a zone's own mission out again from the saved levels of its zone.
    void Validate();

    /// Six fields joined by ",": id, paid, difficulty, committed, target and the committed value before.
    std::string ToString() const;
    /// Null if the text names no mission that the table knows.
    static std::unique_ptr<UserMissionItem> FromString(std::string_view text);

    std::string id;
    int rewardCoins = 0;
    float currentValue = 0;
    float lastValue = 0;
    float tempValue = 0;
    float targetValue = 0;

private:
    bool CheckUpdatable(ActionType action);
    void ResetValue();
    void ChangeStatus(MissionStatus status);
    float DerivedStoryValue() const;

    void OnActionEvent(ActionType action, float deltaValue);
    void OnReachedEndOfLevelScreen();
    void OnPlayerStartingLevel();
    void OnEnteringMainMenu();

    const MissionConfigItem* m_config = nullptr;
    MissionDifficultyLevel m_difficultyLevel = MissionDifficultyLevel::Default;
    MissionStatus m_Status = MissionStatus::Default;
    ActionType m_actionType = ActionType::None;
    MissionCatalog m_catalog = MissionCatalog::Default;
    std::optional<std::string> m_requireZoneName;  // a term
    std::string m_currentZoneId;                   // empty outside a level
    bool m_available = true;
    int m_shootCount = 0;  // hook launches not yet followed by a counted action
    bool m_listening = false;
};

}  // namespace torvane
