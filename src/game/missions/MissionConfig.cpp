/*
 * Describes the mission table's fields, works out which hazards an action depends on, judges where
 * a mission can progress and draws pools and difficulties by weight. SetActionType keeps
 * requiredElements in step with the action, and IsElementsUnlocked reads that list, for the picker
 * against the player's hazards and for CanComplete against those of a level. MissionConfig owns
 * the rows in one vector and hands out lists of pointers into it, cached by mission type. Those
 * pointers hold only as long as the vector does not move its rows.
 */
#include "game/missions/MissionConfig.h"

#include "engine/base/Random.h"
#include "game/core/Global.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/config/Rows.h"
#include "game/core/util/Util.h"

namespace torvane {
namespace {

using enum ActionType;

// An action may stand under several hazards and then needs all of them: GoatKilledByRock is listed
// under Rock and Goat. An action listed nowhere needs no hazard.
const std::vector<std::pair<LevelElementType, std::vector<ActionType>>> kActionsOfHazard{
    {LevelElementType::CollapsingSnow, {GrabCollapsingSnow, GrabCollapsingSnowSequent, EndlessTouchCollapsingSnow}},
    {LevelElementType::Rock, {GrabRock, GoatKilledByRock}},
    {LevelElementType::Stalactite, {GrabStalactite}},
    {LevelElementType::LavaPatch, {FallingPassLavaPatch, SurviveInLavaPatch}},
    {LevelElementType::Waterfall, {TouchWaterfall, FallingTouchWaterfall}},
    {LevelElementType::Goat,
     {GrabGoat, HookWithGoat, KickedByGoat, GoatBeenKicked, KickedByGoatWhenDizzy, GoatKilledByRock}},
    {LevelElementType::Mountaincat,
     {EscapedFromMountaincat, DodgeFromMountaincat, BittenByAnotherMountaincat, StandForMountaincatBitten,
      GrabMountaincat}},
    {LevelElementType::Dynamite, {SurviveAvalanches, BlewUpwards}},
};

// Consulted by the picker as well as by CanComplete, through IsRequireEndless.
// EndlessTouchCollapsingSnow also stands in the hazard table, so it needs both endless play and
// snow.
constexpr ActionType kEndlessOnly[] = {EndlessCollectItem, EndlessClimbUp, EndlessTouchCollapsingSnow};
// Only CanComplete looks at this list; the picker's filters do not.
constexpr ActionType kNeverInEndless[] = {Time, RescueSurvivor, RescueVIP, CompleteLevel, UseGadget};

template <class Choice>
struct Weighted {
    Choice choice;
    int weight;
};

/// The last choice also stands when every weight is 0.
template <class Choice>
Choice Draw(const std::array<Weighted<Choice>, 3>& options) {
    // Each option owns a stretch of the roll as long as its weight. With weights 1, 3 and 6 the
    // roll runs from 0 to 9: 0 gives the first, 1 to 3 the second and 4 to 9 the third. A roll of
    // 4 drops to 3, then to 0, which is below 6.
    int roll = Random().Range(0, options[0].weight + options[1].weight + options[2].weight);
    for (const auto& [choice, weight] : options) {
        if (roll < weight) return choice;
        roll -= weight;
    }
    return options.back().choice;
}

}  // namespace

void MissionConfigItem::Describe(Type<MissionConfigItem>& type) {
    type.Required("id", &MissionConfigItem::id);
    type.Required("type", &MissionConfigItem::type);
    type.Field("catalog", &MissionConfigItem::catalog);
    type.Field("poolType", &MissionConfigItem::poolType);
    type.Field("limit_value", &MissionConfigItem::limit_value);
    type.Field("descKey", &MissionConfigItem::descKey).Names("term");
    type.Field("matchZoneId", &MissionConfigItem::matchZoneId).Names("zone");
    type.Field("easyValue", &MissionConfigItem::easyValue);
    type.Field("mediumValue", &MissionConfigItem::mediumValue);
    type.Field("hardValue", &MissionConfigItem::hardValue);
    type.Field("easyReward", &MissionConfigItem::easyReward);
    type.Field("mediumReward", &MissionConfigItem::mediumReward);
    type.Field("hardReward", &MissionConfigItem::hardReward);
    // Goes through the setter, so that setting the action also fills requiredElements.
    type.Property("actionType", &MissionConfigItem::actionType, &MissionConfigItem::SetActionType);
    type.State("requiredElements", &MissionConfigItem::requiredElements);
}

// Use this to change the action: writing actionType directly leaves requiredElements as it was for
// the old one.
void MissionConfigItem::SetActionType(ActionType action) {
    actionType = action;
    UpdateRequiredElement();
}

void MissionConfigItem::UpdateRequiredElement() {
    // Starts from an empty list, so that a second call does not add the same hazards again.
    requiredElements.clear();
    for (const auto& [hazard, actions] : kActionsOfHazard) {
        if (std::ranges::count(actions, actionType) > 0) requiredElements.push_back(hazard);
    }
}

bool MissionConfigItem::IsElementsUnlocked(std::span<const LevelElementType> elements) const {
    // An empty list of requirements passes, whatever elements holds.
    return std::ranges::all_of(requiredElements,
                               [&](LevelElementType required) { return std::ranges::count(elements, required) > 0; });
}

bool MissionConfigItem::IsRequireEndless() const {
    return std::ranges::count(kEndlessOnly, actionType) > 0;
}

bool MissionConfigItem::CanComplete(std::string_view levelId) const {
    const LevelConfigItem* level =
        levelId.empty() ? Util::GetCurrentLevelConfigItem() : Global::LevelConfig().GetLevelById(levelId);
    // With no level to judge by, nothing speaks against the mission.
    if (!level) return true;
    // Here the list is what the level contains, not what the player has unlocked, so a GrabRock
    // mission fails in a level without rocks.
    if (!IsElementsUnlocked(level->ExistedElements())) return false;
    // A mission tied to a zone counts only in that zone's levels, except for CompleteChallenge,
    // which may progress anywhere.
    if (!IsNoId(matchZoneId) && matchZoneId != level->zoneId && actionType != CompleteChallenge) return false;
    if (level->leveltype != LevelType::Endless) return !IsRequireEndless();
    // In an endless level, missions that fail on reaching their target are ruled out along with
    // the listed actions. GrabRock without a limit passes, Time does not.
    return !limit_value && std::ranges::count(kNeverInEndless, actionType) == 0;
}

void MissionSelectionRuleConfig::Describe(Type<MissionSelectionRuleConfig>& type) {
    type.Required("id", &MissionSelectionRuleConfig::id);
    type.Field("finishedZoneCount", &MissionSelectionRuleConfig::finishedZoneCount);
    type.Field("easyNumber", &MissionSelectionRuleConfig::easyNumber);
    type.Field("mediumNumber", &MissionSelectionRuleConfig::mediumNumber);
    type.Field("hardNumber", &MissionSelectionRuleConfig::hardNumber);
    type.Field("commonNumber", &MissionSelectionRuleConfig::commonNumber);
    type.Field("elementNumber", &MissionSelectionRuleConfig::elementNumber);
    type.Field("specialNumber", &MissionSelectionRuleConfig::specialNumber);
}

MissionPoolType MissionSelectionRuleConfig::GetPoolTypeByWeight() const {
    using enum MissionPoolType;
    // Common stands last, so it is the result when all weights are 0. Default is never drawn; rows
    // left in that pool are reached only when TakePool falls back to it.
    return Draw<MissionPoolType>({{{Special, specialNumber}, {Element, elementNumber}, {Common, commonNumber}}});
}

MissionDifficultyLevel MissionSelectionRuleConfig::GetDifficultyLevelByWeight() const {
    using enum MissionDifficultyLevel;
    // Easy comes last for the same reason: it is the answer of a rule without difficulty weights.
    return Draw<MissionDifficultyLevel>({{{Hard, hardNumber}, {Medium, mediumNumber}, {Easy, easyNumber}}});
}

void MissionConfig::Describe(Type<MissionConfig>& type) {
    type.Required("activeChallengeCount", &MissionConfig::activeChallengeCount);
    type.Field("activeStoryCount", &MissionConfig::activeStoryCount);
    type.Field("selectionRules", &MissionConfig::selectionRules);
    type.Field("missions", &MissionConfig::missions);
}

const MissionConfigItem* MissionConfig::FindItemById(std::string_view id) const {
    return FindRow(missions, &MissionConfigItem::id, id);
}

void MissionConfig::AddNewMission(std::string_view id) {
    missions.emplace_back().id = id.empty() ? "new_mission" : id;
    // Growing the vector may move its rows, which would leave the cached pointers dangling. The
    // lists are built again at their next use.
    for (Missions* cache : {&m_storyMissions, &m_challengeMissions, &m_tutorialMissions}) cache->clear();
}

const MissionConfig::Missions& MissionConfig::OfType(MissionType type, Missions& cache) const {
    // An empty cache means not built yet, so a type without rows is searched for on every call.
    // Once filled, a list does not notice a later change to a row's type.
    if (cache.empty()) cache = SelectRows(missions, &MissionConfigItem::type, type);
    return cache;
}

}  // namespace torvane
