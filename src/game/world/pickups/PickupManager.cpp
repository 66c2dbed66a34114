/*
 * Keeps the count of collected pickups for one attempt at a level. OnStart gathers the scene's
 * pickups, the player-starting event clears the counters and in normal mode restores each pickup
 * from the saved record, and CollectPickup then adds to the same count and raises the events. A
 * pickup's place in m_LevelPickups is its slot in the record, so reordering that list would match
 * pickups with the wrong saved states.
 */
#include "game/world/pickups/PickupManager.h"

#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/LevelData.h"
#include "game/core/util/Util.h"
#include "game/world/pickups/InGamePickup.h"
#include "game/world/pickups/PickupEndless.h"

namespace torvane {

REGISTER_COMPONENT(PickupManager);

void PickupManager::Describe(Type<PickupManager>& type) {
    type.State("m_NumLevelPickupsCollectedEver", &PickupManager::m_NumLevelPickupsCollectedEver);
    type.State("m_NumCoin", &PickupManager::m_NumCoin);
    type.State("m_NumEventCoin", &PickupManager::m_NumEventCoin);
    type.State("m_NumEventItem", &PickupManager::m_NumEventItem);
}

void PickupManager::OnCreate() {
    if (instance) return Destroy(GetNode());
    instance = this;
}

void PickupManager::OnStart() {
    m_LevelPickups = Scenes::FindComponents<Pickup>();
    if (LevelManager::instance->m_GameMode != GameMode::Endless) {
        if (m_LevelPickups.empty()) {
            Log::Warning("Current level has no pickup objects, yet each level should contain {}", kPickupsInALevel);
        } else if (std::ssize(m_LevelPickups) != kPickupsInALevel) {
            Log::Warning("Current level has {} pickups, yet each level should contain {}", m_LevelPickups.size(),
                         kPickupsInALevel);
        }
    }
    LevelManager::OnResurrectSequenceStarting.Subscribe(this, [this] { m_LastResetPlayerWasResurrected = true; });
    GlobalEvents::OnPlayerStartingLevel.Subscribe(this, &PickupManager::HandleEventPlayerStartingLevel);
}

void PickupManager::HandleEventPlayerStartingLevel() {
    // The exchange reads and clears the flag in one step, so a resurrection skips one reset and
    // the start after that clears the counters again.
    if (std::exchange(m_LastResetPlayerWasResurrected, false)) return;  // the attempt goes on, with all it has
    m_NumLevelPickupsCollectedEver = m_NumEventItem = m_NumEventCoin = m_NumCoin = 0;

    const GameMode mode = LevelManager::instance->m_GameMode;
    // Limit mode hides the pickups, and normal mode restores them if the scene has a record.
    // Otherwise they are left as they stand and the count stays at zero.
    if (mode == GameMode::Limit) {
        for (const Ref<Pickup>& pickup : m_LevelPickups) pickup->GetNode().SetActive(false);
    } else if (const Ref<LevelData> record = P_GameManager::GetLevelData(Util::GetCurrentSceneId());
               record && mode == GameMode::Normal) {
        RestoreFrom(*record);
    }
}

void PickupManager::RestoreFrom(const LevelData& record) {
    if (record.PickupsCount() < std::ssize(m_LevelPickups)) {
        Log::Error("-------- SomeThing is Wrong when PickupManager -> HandleEventPlayerStartingLevel: ");
        Log::Error("m_LevelPickups: {}", m_LevelPickups.size());
        Log::Error("levelData.m_PickupsCollected: {}", record.PickupsCount());
        for (const Ref<Pickup>& pickup : m_LevelPickups)
            Log::Error("<color=yellow>---> P: {0}</color>", pickup->GetNode().Name());
    }
    for (int slot = 0; slot < std::ssize(m_LevelPickups); ++slot) {
        const bool isCollected = record.IsPickupCollected(slot);
        m_LevelPickups[slot]->Initialise(slot, isCollected ? PickupState::Collected : PickupState::NotCollected);
        // Adds 1 or 0: a record with slots 0 and 2 collected starts the attempt at 2.
        m_NumLevelPickupsCollectedEver += isCollected;
    }
}

void PickupManager::CollectPickup(Pickup& pickup) {
    // Counted before the event is raised, so its listeners already see the new total.
    ++m_NumLevelPickupsCollectedEver;
    if (const Ref<InGamePickup> bound = pickup.GetComponent<InGamePickup>())
        GlobalEvents::OnPickupCollected.Raise(bound);

    if (LevelManager::instance->m_GameMode == GameMode::Endless) {
        NoteEndlessItem(pickup);
    } else if (m_NumLevelPickupsCollectedEver == kPickupsInALevel) {
        // Equality raises this as the count reaches three, saved pickups included: with two saved,
        // the first new one raises it. A fourth goes to the error below instead of raising it
        // again.
        AllPickupsCollected.Raise();
    } else if (m_NumLevelPickupsCollectedEver > kPickupsInALevel) {
        Log::Error("m_NumPickupsCollected: {} is greater than num pickups in the level total : {}",
                   m_NumLevelPickupsCollectedEver, kPickupsInALevel);
    }
}

void PickupManager::NoteEndlessItem(const Pickup& pickup) {
    const Ref<PickupEndless> item = pickup.GetComponent<PickupEndless>();
    if (!item) return;

    const CollectItemType type = item->GetItemType();
    // Or-ing keeps a clue noted when items of other types follow it.
    m_RecoveredClueThisRun |= type == CollectItemType::Clue;
    // Relies on the order of the enumerators: a type declared outside Low to Clue is reported
    // here, though the pickup has already been counted.
    if (type < CollectItemType::Low || type > CollectItemType::Clue)
        Log::Error("Switch: Item type not recognised: {}", EnumName(type));
}

}  // namespace torvane
