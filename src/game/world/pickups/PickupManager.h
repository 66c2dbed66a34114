#pragma once

#include "engine/scene/Component.h"
#include "game/liveops/chests/ChestConfig.h"

namespace torvane {

class LevelData;
class Pickup;

/// Counts what the climber collects in this attempt, and puts the level's pickups back as they are saved.
class PickupManager final : public Component {
public:
    static constexpr int kPickupsInALevel = 3;
    using PickupManagerAction = Event<>;

    static void Describe(Type<PickupManager>& type);

    static inline Ref<PickupManager> instance;
    static inline PickupManagerAction AllPickupsCollected;

    void CollectPickup(Pickup& pickup);

    /// In the order of the record's slots.
    std::vector<Ref<Pickup>> m_LevelPickups;
    /// Counting those that are already saved.
    int m_NumLevelPickupsCollectedEver = 0;

    // What an endless run has brought in.
    bool m_RecoveredClueThisRun = false;
    int m_NumEventItem = 0;
    int m_NumEventCoin = 0;
    int m_NumCoin = 0;
    std::vector<ChestRewardConfig> m_NumBoxList;

private:
    void OnCreate() override;
    void OnStart() override;
    void HandleEventPlayerStartingLevel();
    void RestoreFrom(const LevelData& record);
    void NoteEndlessItem(const Pickup& pickup);

    bool m_LastResetPlayerWasResurrected = false;
};

}  // namespace torvane
