/*
 * Holds what a level needs to give its pickups their contents, behind one shared static reference.
 * The mode, the level and zone ids, the level's row and the saved record sit together, with
 * separate setup paths for linear and endless levels. The endless path starts from the callback
 * for finished spawners, and collected endless pickups are passed to the collection object that
 * EndlessVO exposes.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/core/GameMode.h"
#include "game/endless/EndlessLevelCollectionVO.h"
#include "game/world/pickups/CollectionsForEndless.h"
#include "game/world/pickups/PickupState.h"

namespace torvane {

class InGamePickup;
class LevelData;
class Pickup;
struct LevelConfigItem;

/// Gives each of the level's pickups its survivor or item: from the level's row, or at random in endless mode.
class PickupAssetManager final : public Component {
public:
    static constexpr std::string_view K_PICKUP_NODE_NAME = "Pickups";
    static constexpr std::string_view K_DEFAULT_ENDLESS_ITEM_ID = "500009";

    static inline Ref<PickupAssetManager> Instance;
    /// The endless mountain has new pickups.
    static inline Event<const std::vector<Ref<Pickup>>&> OnPickupUpdate;

    static void Setup(Node& root);
    // Both are empty without a manager.
    static std::vector<Ref<InGamePickup>> InGamePickups();
    // The vector is returned by value, so adding or removing entries in it leaves the manager's
    // own list as it was.
    static std::vector<Ref<Pickup>> Pickups() {
        return Instance ? Instance->GetCurrentPickups() : std::vector<Ref<Pickup>>();
    }

    // Refers into this component, so do not keep the reference beyond the component's life.
    const EndlessLevelCollectionVO& EndlessVO() const { return m_endlessVO; }
    void GetAllPickupDebug();

private:
    void Init();
    void HandleEventPlayerStartingLevel();
    void InitAllAssets();
    void SetupFromPickupLinear();
    void UpdateAllPickupState();
    PickupState GetPickupStateByIndex(int index) const;

    void InitItemsForEndlessLevel();
    static CollectionsForEndless FindItemsForEndlessLevel(const std::string& zoneId);
    void OnFinishedSpawningRegisteredSpawners() { SetupFromPickupEndless(); }
    void SetupFromPickupEndless();
    std::string GetRandomIDByType(CollectItemType type) const;
    void OnEndlessPickupCollected(InGamePickup& pickup) { m_endlessVO.SubmitCollectedPickup(pickup); }
    void SendEventOnPickupUpdate() const;
    std::vector<Ref<Pickup>> GetCurrentPickups() const;

    GameMode m_gameMode = GameMode::Normal;
    std::string m_curLevelId;
    std::string m_zoneId;
    // Null until a row is assigned; a plain pointer does not keep the row alive.
    const LevelConfigItem* m_config = nullptr;
    Ref<LevelData> m_levelData;
    std::vector<Ref<InGamePickup>> m_pickups;
    // Empty until a set is stored, so test it before reading.
    std::optional<CollectionsForEndless> m_endlessCollections;
    EndlessLevelCollectionVO m_endlessVO;
    bool isResurrected = false;
};

}  // namespace torvane
