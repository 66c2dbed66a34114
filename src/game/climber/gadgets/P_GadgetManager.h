#pragma once

#include "engine/scene/Component.h"
#include "game/climber/gadgets/GadgetType.h"
#include "game/climber/gadgets/LevelElementScaner.h"

namespace torvane {

class Animal;
class Gadget_RadarPointer;
class GadgetData;
class GadgetItemData;
class PlayerController;
class UIGameStart;
class UserGadget;
enum class CauseOfDeath;
struct GadgetConfigItem;

/// The player's gadgets: which are owned and equipped, and what they do for a climb. A climb uses up one of each that
/// is equipped, which then protects until the level is left or restarted.
///
/// Without a manager, the statics change nothing and answer false, empty or zero.
class P_GadgetManager final : public Component {
public:
    using Gadgets = std::vector<Ref<UserGadget>>;

    static constexpr int EMPTY_SLOT_ID = -1;
    static constexpr std::string_view K_GADGET_FREECOUNT = "gadget_freecount";

    static void Describe(Type<P_GadgetManager>& type);
    P_GadgetManager();
    ~P_GadgetManager() override;

    static inline Ref<P_GadgetManager> Instance;

    // The inventory. Changes go into the saved game, but nothing here asks for a save.

    /// Null until there is a saved inventory.
    static GadgetData* UserGadgetData();
    /// Whether it has as many records as the table has rows.
    static bool HasGadgetData();
    Ref<UserGadget> GetGadget(GadgetType type) const;
    static Ref<UserGadget> GetGadgetByType(GadgetType type) { return Instance ? Instance->GetGadget(type) : nullptr; }
    static Gadgets GetAllUserGadgets();
    static std::vector<Ref<GadgetItemData>> GetAllGadgetItemData();
    static Gadgets GetEquipedGadgetList();
    static bool SetGadgetCount(GadgetType type, int count);
    static bool AddGadgetCount(GadgetType type, int count);
    static bool UnlockGadget(GadgetType type);
    /// Gives one that must be used before the game is closed.
    static void SetPushedGadget(GadgetType type);
    static void DebugAddAllGadgets(int count);

    // Slots

    static Gadgets GetGadgetsExcept(int expSlotId);
    static Ref<UserGadget> GetGadgetBySlotId(int slotId);
    static void RemoveGadgetBySlotId(int slotId);
    /// Turns out whatever was in the slot, and equips nothing.
    static bool SetGadgetToSlot(Ref<UserGadget> gadget, int slotId);
    static bool SelectGadgetToSlot(GadgetType type, int slotId);
    static Ref<UserGadget> OnUserEquipGadgetToSlot(GadgetType type, int slotId);
    static bool ActiveEquipedGadgetOnSlot(int slotId, bool actived);

    // What the climber and the hazards ask. A gadget that answers true has already acted.

    static bool IsGadgetAvailabled(GadgetType type);
    static bool PlayerHitWithSuface(float collisionEnergy);
    static bool PlayerProtectedFormDizzy();
    static bool PlayerSavedFromDeath(CauseOfDeath cause);
    static bool PlayerSavedWhenRocketFlying(CauseOfDeath cause);
    static bool AntiAnimal(const Animal&) { return IsGadgetAvailabled(GadgetType::HazardRepulsorUnit); }
    static bool AntiDynamite() { return false; }
    static bool ExtraGripHookActived();

    // The loaded level

    /// Whether the level holds anything that the gadget is for.
    static bool CheckLimitGadget(GadgetType type);
    static int GetLevelElemnetCount(LevelElementType type);
    template <class T>
    static std::vector<Ref<T>> GetElementsByType(LevelElementType type) {
        std::vector<Ref<T>> components;
        for (const Ref<Node>& element : GetElements(type)) {
            if (const Ref<T> component = element ? element->GetComponent<T>() : nullptr)
                components.push_back(component);
        }
        return components;
    }
    /// Unequips everything, and takes the gadgets that are at work off the climber.
    static void CleanAllGadgets(bool clearExtra);
    void Dispose();

    // Offers

    static bool IsGadgetPushEnabled();
    static GadgetType GetGadgetTypeByDeathCause(CauseOfDeath cause);
    /// The gadget to offer after such a death, if any may be offered now.
    static const GadgetConfigItem* GetDeathPush(CauseOfDeath cause);
    /// One of those that are equipped, at random.
    static const GadgetConfigItem* GetQuickDeathPush();

    /// How many gadgets adverts have earned today.
    int GadgetByAdCount() const;
    void SetGadgetByAdCount(int count);
    static void GotFreeGadgetByAD();

    /// An advert has been watched, and the next gadget chosen is its reward.
    bool ReadyToGetFreeGadget = false;

private:
    void OnCreate() override;
    void AddListener();

    void OnUserDataLoaded();
    static void AddMissingRecords();
    void LogInventory() const;
    void CheckEmptySlot() const;
    static int GetGadgetFreeCount();
    void SaveGadgetFreeCount() const;
    bool OnUserActiveSlot(int slotId, bool actived) const;

    void OnLevelLoaded();
    void OnUserDataReadyAfterLevelLoaded();
    void OnLevelBeginInit() const;
    static Ref<PlayerController> GetPlayerController();
    static std::span<const Ref<Node>> GetElements(LevelElementType type);
    void OnPlayerStartingLevel();
    void OnPlayerBeginClimb();
    void PutOnEquipedGadgets();
    void InitRadar();
    void ActiveExtraGripHook() const;
    void ShowRocket() const;
    static void ConsumeAllEquipedGadgets();
    void OnLevelCompleteAndExit() { Dispose(); }

    /// These two are false if the gadget is not equipped.
    static bool ActiveInflatingZorbBall();
    static bool ActiveRocket();

    std::optional<LevelElementScaner> m_scaner;
    Ref<PlayerController> m_player;
    std::vector<std::unique_ptr<UserGadget>> m_userGadgets;
    std::vector<Ref<GadgetItemData>> m_gadgetItems;
    int m_gadgetByAdCount = 0;
    bool m_fullLogging = false;
    bool m_userDataReady = false;
    Ref<UIGameStart> m_gameStartUI;
    int m_levelStartedTimes = 0;
    std::vector<GadgetType> m_defaultEqipedGadgets{GadgetType::Radar, GadgetType::ThrusterPack};
    Ref<Gadget_RadarPointer> m_radar;
};

}  // namespace torvane
