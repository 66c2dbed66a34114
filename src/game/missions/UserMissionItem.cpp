/*
 * Counts the progress of one held mission from game events, settles it, shows it and turns it into
 * saved text and back. Actions pass through CheckUpdatable into UpdateValue, which adds to
 * tempValue and moves the status; CleanUncompletedValue later folds tempValue into currentValue or
 * drops it, and BalanceValue takes Completed on to Balanced. Limit missions run the other way
 * round: reaching the target fails them, and the end-of-level screen completes them. Story
 * missions can also have their value worked out from saved levels in Validate. A mission needs a
 * row and then a difficulty before it counts, because a target of 0 is reached by the first
 * update.
 */
#include "game/missions/UserMissionItem.h"

#include <set>

#include "engine/base/Strings.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/config/RowId.h"
#include "game/core/level/LevelEnd.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/core/save/LevelData.h"
#include "game/core/util/ScriptLocalization.h"
#include "game/core/util/Util.h"
#include "game/liveops/timers/P_TimerManager.h"
#include "game/missions/MissionConfig.h"
#include "game/progression/collections/MemberConfig.h"
#include "game/progression/collections/P_CollectionManager.h"
#include "game/progression/zones/ZoneConfig.h"
#include "game/progression/zones/ZoneData.h"
#include "game/services/analytics/P_AnalyticsManager.h"

namespace torvane {
namespace {

// Missions that count within one fall or one hold, so that a new launch starts them over.
constexpr ActionType kWithinOneFall[] = {ActionType::FallingSpin,  ActionType::FallingCollision,
                                         ActionType::FlyUpwards,   ActionType::FallingDown,
                                         ActionType::HookWithGoat, ActionType::BlewUpwards};
// Story missions whose progress the saved levels of their zone already say.
constexpr ActionType kDerivedFromLevels[] = {ActionType::RescueSurvivorGroup, ActionType::CollectItem,
                                             ActionType::RescueSurvivor, ActionType::RescueVIP,
                                             ActionType::CompleteNewLevel};

// Positions in the text that ToString writes and FromString reads. Moving one, or putting a new
// one anywhere but at the end, would misread existing saves.
enum SaveField { kId, kBalanced, kDifficulty, kCurrent, kTarget, kLast };

float TargetOf(const MissionConfigItem& row, MissionDifficultyLevel level) {
    switch (level) {
        case MissionDifficultyLevel::Easy: return row.easyValue;
        case MissionDifficultyLevel::Medium: return row.mediumValue;
        case MissionDifficultyLevel::Hard: return row.hardValue;
        default: return 0;
    }
}

int RewardOf(const MissionConfigItem& row, MissionDifficultyLevel level) {
    switch (level) {
        case MissionDifficultyLevel::Easy: return row.easyReward;
        case MissionDifficultyLevel::Medium: return row.mediumReward;
        case MissionDifficultyLevel::Hard: return row.hardReward;
        default: return 0;
    }
}

// Guards numbers read from a save before they are cast to the enum. It relies on Easy, Medium and
// Hard being in rising order with nothing else between them.
bool IsPlayedDifficulty(int level) {
    return level >= static_cast<int>(MissionDifficultyLevel::Easy) &&
           level <= static_cast<int>(MissionDifficultyLevel::Hard);
}

// False without a level manager, so actions raised then count for nothing.
bool IsEndlessClimb() {
    return LevelManager::instance && LevelManager::instance->m_GameMode == GameMode::Endless;
}

}  // namespace

// An unknown id leaves the mission without a row, unsubscribed and not Running, so it counts
// nothing.
UserMissionItem::UserMissionItem(std::string_view missionId) {
    if (const MissionConfigItem* row = Global::GetMissionConfig(missionId)) Init(row);
}

UserMissionItem::UserMissionItem(const MissionConfigItem* row) {
    Init(row);
}

bool UserMissionItem::Init(const MissionConfigItem* row) {
    if (!row) {
        Log::Error("<color=red>==========  Mission Config Item is NULL !!! ==========</color>");
        return false;
    }
    // The row is kept by pointer and not owned, so it has to outlive the mission. Target and
    // reward are not set here; SetDifficultyLevel does that.
    m_config = row;
    id = row->id;
    m_actionType = row->actionType;
    m_catalog = row->catalog;
    m_Status = MissionStatus::Running;
    m_requireZoneName.reset();
    if (const ZoneConfigItem* zone = IsNoId(row->matchZoneId) ? nullptr : Global::GetZoneConfigItem(row->matchZoneId))
        m_requireZoneName = zone->name;
    m_shootCount = 0;
    AddListener();
    return true;
}

bool UserMissionItem::IsLimit() const {
    return m_config && m_config->limit_value;
}

void UserMissionItem::SetDifficultyLevel(MissionDifficultyLevel level) {
    m_difficultyLevel = level;
    // Progress goes back to zero for every level, even one that is not played, while such a level
    // leaves the old target and reward standing. The status is not touched.
    currentValue = tempValue = 0;
    if (!m_config || !IsPlayedDifficulty(static_cast<int>(level))) return;
    targetValue = TargetOf(*m_config, level);
    rewardCoins = RewardOf(*m_config, level);
}

// Listening

void UserMissionItem::AddListener() {
    // The flag makes a second call harmless. Without it, a repeated Init would subscribe twice and
    // each action would count double.
    if (std::exchange(m_listening, true)) return;
    LevelEnd::OnReachedEndOfLevelScreen.Subscribe(this, &UserMissionItem::OnReachedEndOfLevelScreen);
    GlobalEvents::OnActionEvent.Subscribe(this, &UserMissionItem::OnActionEvent);
    GlobalEvents::OnPlayerStartingLevel.Subscribe(this, &UserMissionItem::OnPlayerStartingLevel);
    GlobalEvents::OnEnteringMainMenu.Subscribe(this, &UserMissionItem::OnEnteringMainMenu);
}

void UserMissionItem::RemoveListener() {
    if (!std::exchange(m_listening, false)) return;
    LevelEnd::OnReachedEndOfLevelScreen.UnsubscribeAll(this);
    GlobalEvents::OnActionEvent.UnsubscribeAll(this);
    GlobalEvents::OnPlayerStartingLevel.UnsubscribeAll(this);
    GlobalEvents::OnEnteringMainMenu.UnsubscribeAll(this);
}

// Raises no event and leaves the status as it is. Listening again afterwards is not enough to
// count: m_available stays false until the next level start sets it.
void UserMissionItem::Dispose() {
    currentValue = tempValue = 0;
    m_available = false;
    RemoveListener();
}

// Counting

void UserMissionItem::OnActionEvent(ActionType action, float deltaValue) {
    if (!CheckUpdatable(action)) return;
    UpdateValue(deltaValue);
    // Pairs this counted action with the launch before it. CheckUpdatable reads the number for
    // GrabCollapsingSnowSequent alone; for other kinds it has no effect.
    m_shootCount -= 1;
}

// Does more than answer: a hook launch can wipe the progress here, whatever kind of action the
// mission itself counts. That is why it has to see every action and not just the matching ones.
bool UserMissionItem::CheckUpdatable(ActionType action) {
    if (!IsEndlessClimb()) return false;
    if (m_Status == MissionStatus::Running && action == ActionType::ShootGrapple) {
        // For these kinds the target must be met between two launches. With a target of 3 and 2
        // counted, the next launch puts the mission back to 0.
        if (std::ranges::count(kWithinOneFall, m_actionType) > 0) {
            ResetValue();
        } else if (m_actionType == ActionType::GrabCollapsingSnowSequent) {
            // The launch before this one found no panel, so the streak is broken.
            if (m_shootCount >= 1) {
                // Traced: a launch makes the count 1, a grab brings it back to 0, and the next
                // launch makes it 1 with the streak intact. A further launch without a grab finds
                // 1 and clears the streak. The count is then set to 1 because this newest launch
                // is itself still waiting for its grab.
                ResetValue();
                m_shootCount = 1;
            } else {
                m_shootCount += 1;
            }
        }
    }
    return action == m_actionType && m_available && m_Status == MissionStatus::Running;
}

// Clears committed progress too, not just that of the attempt. With nothing to clear it stays
// silent, so launches do not flood listeners with updates.
void UserMissionItem::ResetValue() {
    if (currentValue == 0 && tempValue == 0) return;
    currentValue = tempValue = 0;
    GlobalEvents::OnMissionUpdate.Raise(id, 0);
}

void UserMissionItem::UpdateValue(float delta) {
    tempValue += delta;
    const MissionStatus before = m_Status;
    // Committed and current progress are judged together, so an attempt can finish what earlier
    // ones began. With 6 committed, 3 in this attempt, a target of 10 and a delta of 4, the sum is
    // 13; the status changes and tempValue is cut to 4, which shows 10.
    const bool reached = currentValue + tempValue >= targetValue;
    if (IsLimit()) {
        if (m_Status != MissionStatus::Failed && reached) m_Status = MissionStatus::Failed;
    } else if (m_Status != MissionStatus::Completed && reached) {
        m_Status = MissionStatus::Completed;
    }
    // The shown value stops at the target.
    if (m_Status != before) tempValue = targetValue - currentValue;
    // Progress is announced before the status, so whoever hears of the change has already been
    // given the final value.
    GlobalEvents::OnMissionUpdate.Raise(id, currentValue + tempValue);
    if (m_Status != before) GlobalEvents::OnMissionStatusChange.Raise(id, m_Status);
}

void UserMissionItem::ChangeStatus(MissionStatus status) {
    m_Status = status;
    GlobalEvents::OnMissionStatusChange.Raise(id, status);
}

void UserMissionItem::OnReachedEndOfLevelScreen() {
    // A limit that was never reached is a limit kept.
    if (IsLimit() && m_Status != MissionStatus::Failed) ChangeStatus(MissionStatus::Completed);
}

// The row decides whether this level counts for the mission. Without a current level nothing
// counts.
void UserMissionItem::OnPlayerStartingLevel() {
    m_available = true;
    if (const LevelConfigItem* level = Util::GetCurrentLevelConfigItem()) {
        m_currentZoneId = level->zoneId;
        m_available = m_config && m_config->CanComplete(level->id);
    } else {
        m_available = false;
    }
    // A start after a recovery carries on the same attempt, so its progress stays. Any other start
    // drops what was never committed and shows the committed value again.
    const bool recovered = LevelManager::instance && LevelManager::instance->m_RecoveryUsedLastTimePlayerReset;
    if (tempValue != 0 && !recovered) {
        tempValue = 0;
        GlobalEvents::OnMissionUpdate.Raise(id, currentValue);
    }
}

void UserMissionItem::OnEnteringMainMenu() {
    // GetFormatedDesc takes an empty zone as being outside a level, and then shows an untouched
    // limit mission without its count.
    m_currentZoneId.clear();
}

// The end of an attempt

void UserMissionItem::CombineTempValue() {
    // The test keeps a second call from losing the earlier value. From 6 committed and 4 added,
    // lastValue becomes 6 and currentValue 10; calling again leaves both alone.
    if (tempValue != 0) lastValue = currentValue;
    currentValue += tempValue;
    tempValue = 0;
}

// Completed, paid and unfinished missions end an attempt differently. A completion with tempValue
// at 0 was reached earlier or set by SetValueCompleted, so it survives a discard. With 6 committed
// and 4 added towards 10, a discard gives Running at 6.
void UserMissionItem::CleanUncompletedValue(bool discard) {
    switch (m_Status) {
        case MissionStatus::Completed:
            if (!discard) return CombineTempValue();
            // A completion reached in an attempt that is thrown away is lost with it.
            if (tempValue != 0) m_Status = MissionStatus::Running;
            tempValue = 0;
            return;
        case MissionStatus::Balanced:
            currentValue = targetValue;
            tempValue = 0;
            return;
        default:
            // Failed missions come back to Running here, so a broken limit can be tried again.
            // Only an accumulative mission without a limit carries progress from one attempt to
            // the next; the others restart from 0.
            m_Status = MissionStatus::Running;
            if (m_catalog != MissionCatalog::Accumulative || IsLimit()) {
                currentValue = tempValue = 0;
            } else if (discard) {
                tempValue = 0;
            } else {
                CombineTempValue();
            }
    }
}

void UserMissionItem::BalanceValue() {
    // Makes settling happen once: after the first call the status is Balanced, and a second call
    // returns here without repeating the events.
    if (m_Status != MissionStatus::Completed) return;
    if (m_config && m_config->type == MissionType::Challenge) {
        P_AnalyticsManager::CustomEvent("CompleteMissionChallenge_" + id);
        P_AnalyticsManager::TDMissionCompleted(id);
    }
    // Commits first, so that listeners to the status change find the whole value in currentValue.
    CombineTempValue();
    ChangeStatus(MissionStatus::Balanced);
    if (m_config && m_config->type == MissionType::Story) {
        const Ref<GameData> game = Global::GameData();
        if (const Ref<ZoneData> zone = game ? game->GetZoneData(m_config->matchZoneId) : nullptr)
            zone->m_LastCompleteMissionId = id;
    } else {
        // The mission is already Balanced at this point, so it cannot count its own completion,
        // while other running ones may.
        GlobalEvents::OnActionEvent.Raise(ActionType::CompleteChallenge, 1);
    }
    // Requested last, after the status and the zone's last mission are set, so that the request
    // covers both.
    if (P_GameManager::instance) P_GameManager::instance->SaveAllDataRequest();
}

// Puts the whole value in the committed part and raises no event. BalanceValue can settle the
// mission afterwards like any other completed one.
void UserMissionItem::SetValueCompleted() {
    tempValue = 0;
    m_Status = MissionStatus::Completed;
    currentValue = targetValue;
}

// Showing it

std::string UserMissionItem::GetFormatedValue(float override) const {
    float value = override < 0 ? DisplayValue() : override;
    // A limit mission shows what is left: a target of 5 with 2 used reads "3/5". A value passed in
    // by the caller is turned round in the same way.
    if (IsLimit()) value = targetValue - value;
    // The upper bound is kept at 0 or more because std::clamp is undefined when its bounds are the
    // wrong way round.
    value = std::clamp(value, 0.0f, std::max(targetValue, 0.0f));
    switch (m_catalog) {
        case MissionCatalog::Operation:
            // Rounded up, so 41.2 reads as 42 and a remainder above 0 never shows as 0.
            return std::to_string(static_cast<int>(std::ceil(value))) + Global::Translate("Hud_Metres");
        case MissionCatalog::Time: return P_TimerManager::GetFormatTimer(value, false);
        default: return FormatText("{0}/{1}", RoundToInt(value), RoundToInt(targetValue));
    }
}

std::string UserMissionItem::GetFormatedDesc(float override) const {
    if (!m_config) return "Unknown";
    const std::string term = "Mission_Desc_" + id;
    std::string text = ScriptLocalization::Get(term);
    if (text.empty() || Contains(text, "Unknown"))
        text = (text.empty() ? term : text) + "  [" + std::string(EnumName(m_actionType)) + "]";
    // The target loses its fraction here, so 2.5 reads as 2 in the sentence, whereas the count
    // after it is rounded.
    text = ReplaceAll(text, "{v}", std::to_string(static_cast<int>(targetValue)));
    if (m_requireZoneName) text = ReplaceAll(text, "{m}", Global::Translate(*m_requireZoneName));

    // An untouched limit mission on the map reads as its rule alone.
    if (DisplayValue() > 0 || !IsLimit() || m_catalog == MissionCatalog::Accumulative || !m_currentZoneId.empty())
        text += " (" + GetFormatedValue(override) + ")";
    return text;
}

std::string UserMissionItem::GetRuntimeInfo() const {
    return fmt::format("Mission[{}] Lv[{}] Catalog[{}] Count[{}/{}]", id, EnumName(m_difficultyLevel),
                       EnumName(m_catalog), FloatToText(DisplayValue()), FloatToText(targetValue));
}

// Zone missions

float UserMissionItem::DerivedStoryValue() const {
    // Needs a row and a loaded game and checks neither; Validate does so before calling.
    const GameData& game = *Global::GameData();
    const GameData::Levels levels = game.LevelsOfZone(m_config->matchZoneId);
    const auto ofType = [&](LevelType type) {
        return std::ranges::count_if(levels, [&](const Ref<LevelData>& level) { return level->IsOfType(type); });
    };
    const auto pickupsIn = [&](LevelType type) {
        int count = 0;
        for (const Ref<LevelData>& level : levels)
            if (level->IsOfType(type)) count += level->GetNumPickupsCollected();
        return count;
    };
    std::vector<const MemberConfigItem*> members;
    for (const Ref<LevelData>& level : levels) std::ranges::copy(level->GetCollectedMembers(), back_inserter(members));

    switch (m_actionType) {
        case ActionType::RescueSurvivor: return static_cast<float>(pickupsIn(LevelType::Normal));
        case ActionType::CollectItem: {
            const auto count = static_cast<float>(pickupsIn(LevelType::Bonus));
            // In a zone with an endless level the saved bonus pickups may raise the committed
            // value but not lower it: 7 committed and 5 found gives 7. Without such a level the
            // result is 5.
            return ofType(LevelType::Endless) > 0 ? std::max(currentValue, count) : count;
        }
        case ActionType::RescueVIP:
            return static_cast<float>(
                std::ranges::count_if(members, [](const auto* member) { return member->IsVip(); }));
        case ActionType::RescueSurvivorGroup: {
            std::set<std::string> groups;
            // The set counts a complete group once, however many of its members were found: three
            // members of one collected group give 1.
            for (const MemberConfigItem* member : members)
                if (P_CollectionManager::IsMemberGroupCollected(member->m_group_id)) groups.insert(member->m_group_id);
            return static_cast<float>(groups.size());
        }
        case ActionType::CompleteNewLevel:
            return static_cast<float>(
                std::ranges::count_if(levels, [](const Ref<LevelData>& level) { return level->IsCompleted(); }));
        // A kind added to kDerivedFromLevels also needs a case above, or its value simply stays as
        // it was.
        default: return currentValue;
    }
}

void UserMissionItem::Validate() {
    if (!m_config || m_config->type != MissionType::Story) return;
    if (m_Status == MissionStatus::Completed) return BalanceValue();
    const Ref<GameData> game = Global::GameData();
    if (m_Status != MissionStatus::Running || std::ranges::count(kDerivedFromLevels, m_actionType) == 0 || !game ||
        !game->GetZoneData(m_config->matchZoneId))
        return;

    // The derived number replaces both parts, so tempValue is cleared to keep the attempt's share
    // from being added on top. The result may be lower than before, or above the target; the shown
    // value is clamped.
    currentValue = DerivedStoryValue();
    tempValue = 0;
    if (currentValue >= targetValue) {
        m_Status = MissionStatus::Completed;
        BalanceValue();
    }
}

// The saved form

std::string UserMissionItem::ToString() const {
    // Follows the order of SaveField. tempValue is left out, so progress not yet committed is not
    // saved, and a status other than Balanced is written as "0".
    const std::vector<std::string> fields{id,
                                          m_Status == MissionStatus::Balanced ? "1" : "0",
                                          std::to_string(static_cast<int>(m_difficultyLevel)),
                                          FloatToText(currentValue),
                                          FloatToText(targetValue),
                                          FloatToText(lastValue)};
    return Join(fields, ",");
}

std::unique_ptr<UserMissionItem> UserMissionItem::FromString(std::string_view text) {
    const std::vector<std::string> fields = Split(text, ',');
    const MissionConfigItem* row = Global::GetMissionConfig(Trim(fields[kId]));
    if (!row) return nullptr;

    // This constructor subscribes the mission, so it is already listening when the caller receives
    // it.
    auto mission = std::make_unique<UserMissionItem>(row);
    const auto number = [&](SaveField field) { return ParseFloat(fields[field]); };
    // Texts with fewer fields are accepted, and what is missing keeps the value set so far. The
    // rising order matters: the difficulty clears the progress and sets the target, so it has to
    // be read before the fields that overwrite them.
    for (size_t field = kBalanced; field < fields.size() && field <= kLast; ++field) {
        switch (field) {
            case kBalanced:
                mission->m_Status = fields[field] == "1" ? MissionStatus::Balanced : MissionStatus::Running;
                break;
            case kDifficulty: {
                // A difficulty that no mission has would leave it without a target, done before it began.
                const int level = ParseInt(fields[field]).value_or(0);
                mission->SetDifficultyLevel(static_cast<MissionDifficultyLevel>(
                    IsPlayedDifficulty(level) ? level : static_cast<int>(MissionDifficultyLevel::Easy)));
                break;
            }
            case kCurrent: mission->currentValue = number(kCurrent).value_or(0); break;
            case kTarget: {
                const float target = number(kTarget).value_or(0);
                // A saved target wins over the row, so a changed table does not move the goal of a
                // mission already held. A zero or unreadable one falls back to the row. The reward
                // is not saved and follows the present row.
                mission->targetValue = target != 0 ? target : TargetOf(*row, mission->m_difficultyLevel);
                break;
            }
            case kLast: mission->lastValue = number(kLast).value_or(0); break;
            default: break;
        }
    }
    // One that ends before its difficulty is easy too: without one it would be done before it began.
    if (fields.size() <= kDifficulty) mission->SetDifficultyLevel(MissionDifficultyLevel::Easy);
    // Adds nothing but works out the status that the text does not hold: an unpaid mission without
    // a limit, saved at 5 of 5, is read as Running and becomes Completed here. It also raises
    // OnMissionUpdate during loading.
    mission->UpdateValue(0);
    return mission;
}

}  // namespace torvane
