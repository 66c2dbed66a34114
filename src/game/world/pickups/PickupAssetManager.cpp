/*
 * Binds the pickups placed in a level to ids, models and collected states. In Normal mode the
 * PickupLinear objects are bound once, and later level starts only refresh their states from the
 * level's record. In Endless mode ids are drawn at random from the items that suit the current
 * event, and m_pickups is rebuilt from the scene while pickups already bound keep their id. Init
 * must run after LevelManager::instance is set, and other code reaches the list through the static
 * Instance.
 */
#include "game/world/pickups/PickupAssetManager.h"

#include "engine/physics/Collider2D.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/config/CollectionConfig.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/core/save/LevelData.h"
#include "game/core/util/Util.h"
#include "game/endless/EndlessSpawnerManager.h"
#include "game/world/pickups/InGamePickup.h"
#include "game/world/pickups/PickupEndless.h"
#include "game/world/pickups/PickupLinear.h"

namespace torvane {

REGISTER_COMPONENT(PickupAssetManager);

void PickupAssetManager::Setup(Node& root) {
    Instance = root.AddComponent<PickupAssetManager>();
    Instance->Init();
}

void PickupAssetManager::Init() {
    m_gameMode = LevelManager::instance->m_GameMode;
    m_curLevelId = Util::GetCurrentSceneId();
    m_config = Global::LevelConfig().GetLevelById(m_curLevelId);
    // Without a config or game data, Init ends before any event is subscribed, so the manager
    // stays idle for this level.
    if (!m_config) return Log::Info("<color=red>===> Can't find level config [{0}]</color>", m_curLevelId);
    m_zoneId = m_config->zoneId;
    if (!Global::GameData()) return Log::Info("<color=red>===> Can't find GameData !!!</color>");

    m_levelData = Global::GameData()->GetLevelData(m_curLevelId);
    InitAllAssets();
    LevelManager::OnResurrectSequenceStarting.Subscribe(this, [this] { isResurrected = true; });
    GlobalEvents::OnPlayerStartingLevel.Subscribe(this, &PickupAssetManager::HandleEventPlayerStartingLevel);

    if (m_gameMode == GameMode::Endless) {
        InitItemsForEndlessLevel();
        Log::Info("<color=red>=================================Regis===================</color>");
        EndlessSpawnerManager::OnFinishedSpawningRegisteredSpawners.Subscribe(
            this, &PickupAssetManager::OnFinishedSpawningRegisteredSpawners);
    }
}

void PickupAssetManager::HandleEventPlayerStartingLevel() {
    // The exchange uses up the flag: the first level start after a resurrection leaves the pickups
    // as they are, and the next one refreshes them again.
    if (!std::exchange(isResurrected, false)) InitAllAssets();
}

void PickupAssetManager::InitAllAssets() {
    if (m_gameMode != GameMode::Normal || !m_levelData) return;
    // An empty list means nothing has been bound yet. If the search finds no pickups, it is
    // repeated at the next level start.
    m_pickups.empty() ? SetupFromPickupLinear() : UpdateAllPickupState();
}

void PickupAssetManager::SetupFromPickupLinear() {
    const std::vector<Ref<PickupLinear>> found = Scenes::FindComponents<PickupLinear>();
    if (found.empty()) return Log::Info("<color=red>--> Can't Find any pickups under {0}</color>", K_PICKUP_NODE_NAME);
    // A mismatch is only logged. With three pickups and a record of two, the third, at index 2,
    // becomes Disabled.
    if (m_levelData->PickupsCount() < std::ssize(found)) {
        Log::Info("<color=yellow>--> pickups count[{0}] > level data collected count [{1}]</color>", found.size(),
                  m_levelData->PickupsCount());
    }

    for (int i = 0; i < std::ssize(found); ++i) {
        // The type picks the id: types 0 and 1 both give slot 0, and type 3 gives slot 2. The
        // clamp comes before the conversion to size_t, where -1 would turn into a huge slot and
        // lead to the fallback "0".
        const size_t slot = std::max(static_cast<int>(found[i]->GetPickupType()) - 1, 0);
        InGamePickup& pickup = *m_pickups.emplace_back(found[i]->GetNode().AddComponent<InGamePickup>());
        // The state goes by the place in the search, not by the type's slot. UpdateAllPickupState
        // reads the record by the same index, so m_pickups must keep this order.
        pickup.Init(slot < m_config->pickupIds.size() ? m_config->pickupIds[slot] : "0", GetPickupStateByIndex(i));
        pickup.ReplaceModelByState();
    }
}

void PickupAssetManager::UpdateAllPickupState() {
    for (int i = 0; i < std::ssize(m_pickups); ++i) m_pickups[i]->SetPickupState(GetPickupStateByIndex(i));
}

PickupState PickupAssetManager::GetPickupStateByIndex(int index) const {
    // The bounds test has to come first, so that the record is not asked about an index it does
    // not hold.
    if (!m_levelData || index >= m_levelData->PickupsCount()) return PickupState::Disabled;
    return m_levelData->IsPickupCollected(index) ? PickupState::Collected : PickupState::NotCollected;
}

void PickupAssetManager::GetAllPickupDebug() {
    if (!m_levelData) return;
    for (const Ref<InGamePickup>& pickup : InGamePickups()) pickup->SetPickupState(PickupState::Collected);
}

void PickupAssetManager::InitItemsForEndlessLevel() {
    m_endlessCollections = FindItemsForEndlessLevel(m_zoneId);
    m_endlessVO = {};
}

CollectionsForEndless PickupAssetManager::FindItemsForEndlessLevel(const std::string& zoneId) {
    const EventConfigItem* event =
        LevelManager::instance->m_LevelConfig->isEvent ? Global::EventConfig().GetCurrentEvent() : nullptr;
    // Ordinary levels, and event levels with no event running, use None and so get the rows that
    // belong to no event.
    const EventConfig::EventType eventType = event ? event->m_type : EventConfig::EventType::None;

    std::vector<CollectionsForEndless::Row> rows;
    // Taken by reference, because the addresses are kept: they point into the config's own table,
    // which must outlive the result.
    for (const CollectionConfigItem& row : Global::CollectionConfig().collections) {
        if (row.m_event_id == eventType) rows.push_back(&row);
    }
    CollectionsForEndless items(std::move(rows));
    items.zoneId = zoneId;
    return items;
}

void PickupAssetManager::SetupFromPickupEndless() {
    m_pickups.clear();
    for (const Ref<PickupEndless>& found : Scenes::FindComponents<PickupEndless>()) {
        Ref<InGamePickup> pickup = found->GetComponent<InGamePickup>();
        // Only new arrivals are set up, so calling this again neither redraws an id nor replaces a
        // model.
        if (!pickup) {
            pickup = found->GetNode().AddComponent<InGamePickup>();
            pickup->Init(GetRandomIDByType(found->GetItemType()), found->m_PickupState);
            if (pickup->ReplaceModelByState()) {
                // The callback captures this manager, and WhileAlive ties it to the manager's
                // lifetime.
                pickup->onCollected =
                    WhileAlive(this, [this](InGamePickup& collected) { OnEndlessPickupCollected(collected); });
            } else {
                // With no model to show, the trigger is switched off so that the climber cannot
                // collect something unseen. The pickup still joins the list.
                found->GetComponent<Collider2D>()->SetEnabled(false);
            }
        }
        m_pickups.push_back(pickup);
    }
    SendEventOnPickupUpdate();
}

std::string PickupAssetManager::GetRandomIDByType(CollectItemType type) const {
    const CollectionConfigItem* row = m_endlessCollections ? m_endlessCollections->RandomGetItem(type) : nullptr;
    // The default id covers both a collection that has not been set up and a type for which no row
    // is drawn.
    return row ? row->m_id : std::string(K_DEFAULT_ENDLESS_ITEM_ID);
}

void PickupAssetManager::SendEventOnPickupUpdate() const {
    // Listeners hear nothing when the list is empty, so they are not told that the last pickup has
    // gone.
    if (!m_pickups.empty()) OnPickupUpdate.Raise(GetCurrentPickups());
}

std::vector<Ref<InGamePickup>> PickupAssetManager::InGamePickups() {
    if (!Instance) return {};
    std::erase(Instance->m_pickups, nullptr);  // the endless mountain drops those it has left behind
    // The caller gets a copy, so it can loop over it while m_pickups changes.
    return Instance->m_pickups;
}

std::vector<Ref<Pickup>> PickupAssetManager::GetCurrentPickups() const {
    std::vector<Ref<Pickup>> pickups;
    for (const Ref<InGamePickup>& bound : m_pickups) {
        // Being const, this skips destroyed pickups instead of erasing them as InGamePickups()
        // does.
        if (bound) pickups.push_back(bound->GetPickup());
    }
    return pickups;
}

}  // namespace torvane
