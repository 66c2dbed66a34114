/*
 * Answers the end screens' questions about the current attempt by asking the managers afresh on
 * each call. The level manager must exist before most of these calls, whereas a missing pickup
 * manager simply means no pickups. The endless queries build on HeightReached, which needs the
 * endless manager.
 */
#include "game/ui/level/Attempt.h"

#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/core/config/GameConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/endless/EndlessModeManager.h"
#include "game/ui/style/UIStyler.h"
#include "game/world/pickups/PickupManager.h"

namespace torvane {

GameMode Attempt::Mode() {
    return LevelManager::instance->m_GameMode;
}

bool Attempt::IsEventLevel() {
    const LevelConfigItem* level = LevelManager::instance->m_LevelConfig;
    return level && level->isEvent;
}

std::string Attempt::NameTerm() {
    const LevelConfigItem* level = LevelManager::instance->m_LevelConfig;
    return level ? level->descKey : "";
}

std::vector<Ref<Pickup>> Attempt::Pickups() {
    return PickupManager::instance ? PickupManager::instance->m_LevelPickups : std::vector<Ref<Pickup>>();
}

int Attempt::PickupsCollected() {
    return PickupManager::instance ? PickupManager::instance->m_NumLevelPickupsCollectedEver : 0;
}

bool Attempt::EndsWithChest() {
    return Mode() == GameMode::Endless && !IsEventLevel();
}

GadgetPanelParam Attempt::EndlessChest() {
    // Unlike NameTerm, this needs a level config to be present.
    const std::string& zoneId = LevelManager::instance->m_LevelConfig->zoneId;
    const auto* rewards = Global::Config()->endlessChestConfig.FindChestByHeight(zoneId, HeightReached());
    if (rewards) return GadgetPanelParam::FromRewards(GadgetPanelType::Game, *rewards);

    Log::Error("Zone {} has no endless chest for {} m, so it is empty", zoneId, HeightReached());
    // A height with no configured chest still yields a valid panel parameter, just without
    // rewards.
    return {.type = GadgetPanelType::Game};
}

UIGameOverState Attempt::StateAfterDeath() {
    // Death is the normal end of an endless climb, so it leads to Finish there and to Fail in
    // other modes.
    return Mode() == GameMode::Endless ? UIGameOverState::Finish : UIGameOverState::Fail;
}

int Attempt::HeightReached() {
    return EndlessModeManager::instance->m_MaxHeightReachedThisAttempt;
}

void Attempt::ShowHeight(Text& climbed, Text& bestLine, Node& newRecordMark, bool isNewRecord) {
    // On a record the height just reached stands in for the stored best.
    const int best = isNewRecord ? HeightReached() : LevelManager::CurrentBestClimbMaxHeight();
    climbed.SetText(std::to_string(HeightReached()));
    bestLine.SetText(FormatText(Global::Translate("GamePause_BestHeightClimbed"), best));
    bestLine.GetNode().SetActive(!isNewRecord);
    newRecordMark.SetActive(isNewRecord);
    if (!isNewRecord) return;

    // The search starts at the parent, so stylers beside the number change too, even inactive
    // ones. Nothing here sets the style back.
    Node& figure = *climbed.GetNode().Parent();
    for (const Ref<UIStyler>& styler : figure.GetComponentsInChildren<UIStyler>(Search::IncludeInactive))
        styler->SetStyleSubType(StyleSubType::MiscBest);
}

Attempt::TimeText Attempt::FormatTime(float seconds) {
    const int whole = FloorToInt(seconds);
    // The fraction loses its leading zero, so the two parts join up: 12.34 gives "12" and ".3".
    return {std::to_string(whole), FormatNumber(seconds - static_cast<float>(whole), "F1").substr(1)};
}

}  // namespace torvane
