#include "game/core/P_GameManager.h"

#include "game/core/save/GameData.h"

namespace torvane {

Ref<LevelData> P_GameManager::GetLevelData(const std::string& levelId) {
    return instance && instance->m_GameDataInitialised ? instance->m_GameData->GetLevelData(levelId) : nullptr;
}

}  // namespace torvane
