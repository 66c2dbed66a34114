/*
 * Joins the saved gadget inventory to the level being played. Loaded game data becomes a list of
 * UserGadget objects, which the slot methods equip, and the start of a climb puts the equipped
 * ones on the climber and uses up one of each. During the climb, the protection methods are asked
 * whether a gadget spares him, and they launch the bubble or the rocket as they answer. The
 * kRemedies table drives both that rescue and the gadget offered after a death. Static methods
 * work through Instance, which the first manager created sets.
 */
#include "game/climber/gadgets/P_GadgetManager.h"

#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "game/climber/PlayerController.h"
#include "game/climber/gadgets/GadgetInPlayer.h"
#include "game/climber/gadgets/Gadget_ExtraGripHook.h"
#include "game/climber/gadgets/Gadget_HazardRepulsorUnit.h"
#include "game/climber/gadgets/Gadget_InflatingZorbBall.h"
#include "game/climber/gadgets/Gadget_RadarPointer.h"
#include "game/climber/gadgets/Gadget_Rocket.h"
#include "game/climber/gadgets/UserGadget.h"
#include "game/climber/gadgets/screens/UIChooseGadgetsScreen.h"
#include "game/core/CauseOfDeath.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/GadgetConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/liveops/LiveOpsManager.h"
#include "game/liveops/timers/P_TimerManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/level/UIGameStart.h"

namespace torvane {
namespace {

using enum GadgetType;

/// What gadgets have to do with one way of dying.
struct Remedy {
    CauseOfDeath cause{};
    // The gadget that PlayerSavedFromDeath may launch to prevent this death. Unknown means that
    // none can.
    GadgetType savedBy = Unknown;
    // Whether a rocket already in flight makes this cause harmless.
    bool harmlessInFlight = false;
    // The gadget to suggest after the death. It may differ from the one that saves.
    GadgetType offered = Unknown;
};

// Causes are looked up by value, so the order of the rows is free, but each cause should have one
// row, as the first match wins. An explosion shows why there are two gadget columns: the bubble
// saves him from it, while the repulsor is what gets offered.
constexpr Remedy kRemedies[] = {
    {CauseOfDeath::OutOfLevelBounds, ThrusterPack, false, ThrusterPack},
    {CauseOfDeath::HitSurfaceHard, InflatingZorbBall, true, InflatingZorbBall},
    {CauseOfDeath::HitSurfaceHardWhenDazed, InflatingZorbBall, true, InflatingZorbBall},
    {CauseOfDeath::DeathZone, Unknown, false, ThrusterPack},
    {CauseOfDeath::Crushed, InflatingZorbBall, false, InflatingZorbBall},
    {CauseOfDeath::HitHardByObject, InflatingZorbBall, true, InflatingZorbBall},
    {CauseOfDeath::Avalanche, InflatingZorbBall, false, InflatingZorbBall},
    {CauseOfDeath::Exploded, InflatingZorbBall, false, HazardRepulsorUnit},
    {CauseOfDeath::PouncedOnByCat, Unknown, false, HazardRepulsorUnit},
    {CauseOfDeath::KilledByCatHangingOn, Unknown, false, HazardRepulsorUnit},
    {CauseOfDeath::ExceededMaxTemperature, Unknown, false, InflatingZorbBall},
};

Remedy RemedyFor(CauseOfDeath cause) {
    const auto found = std::ranges::find(kRemedies, cause, &Remedy::cause);
    // A cause without a row gets the default Remedy: no rescue, no immunity in flight, and Unknown
    // as the offer.
    return found == std::end(kRemedies) ? Remedy{} : *found;
}

bool LevelHasAny(std::initializer_list<LevelElementType> types) {
    // The count is zero when no level has been scanned, so the answer is then no.
    return std::ranges::any_of(types, [](auto type) { return P_GadgetManager::GetLevelElemnetCount(type) > 0; });
}

}  // namespace

REGISTER_COMPONENT(P_GadgetManager);

void P_GadgetManager::Describe(Type<P_GadgetManager>& type) {
    type.Field("m_fullLogging", &P_GadgetManager::m_fullLogging);
    type.Field("m_gameStartUI", &P_GadgetManager::m_gameStartUI);
    type.Field("m_defaultEqipedGadgets", &P_GadgetManager::m_defaultEqipedGadgets);
    type.State("ReadyToGetFreeGadget", &P_GadgetManager::ReadyToGetFreeGadget);
    type.State("m_gadgetByAdCount", &P_GadgetManager::m_gadgetByAdCount);
    type.State("m_radar", &P_GadgetManager::m_radar);
}

P_GadgetManager::P_GadgetManager() = default;
// Destroying the owned UserGadget objects needs their complete type, which is included here.
P_GadgetManager::~P_GadgetManager() = default;

void P_GadgetManager::OnCreate() {
    // A second manager neither replaces the first nor subscribes, so each event is handled once.
    if (Instance) return;
    Instance = this;
    AddListener();
}

void P_GadgetManager::AddListener() {
    P_GameManager::OnGameDataInitialised.Subscribe(this, &P_GadgetManager::OnUserDataLoaded);
    LevelManager::OnLevelLoaded.Subscribe(this, &P_GadgetManager::OnLevelLoaded);
    GlobalEvents::OnStartedClimbingMountain.Subscribe(this, &P_GadgetManager::OnPlayerBeginClimb);
    GlobalEvents::OnPlayerStartingLevel.Subscribe(this, &P_GadgetManager::OnPlayerStartingLevel);
    GlobalEvents::OnLevelExitFromCompletion.Subscribe(this, &P_GadgetManager::OnLevelCompleteAndExit);
}

// The inventory

void P_GadgetManager::OnUserDataLoaded() {
    // Without game data the manager stays unready, and a level that loads meanwhile waits for the
    // next such event.
    if (!Global::GameData()) return Log::Info("<color=red>--- User GameData is null......</color=red>");
    m_userDataReady = true;
    // Has to come before the lists are built, so that new records get into both of them.
    if (!HasGadgetData()) AddMissingRecords();

    // Both lists are rebuilt from nothing, as this may run again when data is loaded anew. The old
    // UserGadget objects are destroyed here.
    m_gadgetItems.clear();
    m_userGadgets.clear();
    for (GadgetItemData& record : UserGadgetData()->gadgets) {
        m_gadgetItems.emplace_back(record);
        m_userGadgets.push_back(std::make_unique<UserGadget>(record));
    }
    if (m_fullLogging) LogInventory();
    // Needs the new list, since the slots are looked up through the UserGadget objects.
    CheckEmptySlot();
}

void P_GadgetManager::AddMissingRecords() {
    std::optional<GadgetData>& inventory = Global::GameData()->m_GadgetData;
    if (!inventory) inventory = GadgetData::GetDefaultValue();
    for (const GadgetConfigItem& row : Global::GadgetConfig().gadgets) inventory->GetItemDataById(row.id);
}

void P_GadgetManager::LogInventory() const {
    Log::Info("<color=#FF6040>----- Gadget manager init:: Gadget count: {0}</color>", m_gadgetItems.size());
    for (const Ref<GadgetItemData>& item : m_gadgetItems) {
        Log::Info("<color=#FF6040>- [{0}]: {1} -> S[{2}] ->Lock[{3}]</color>", item->id, item->count, item->slotId,
                  BoolToText(item->unlocked));
    }
    Log::Info("<color=#Cyan>----- Gadget manager init:: UserGaegt: {0}</color>", m_userGadgets.size());
    for (const auto& gadget : m_userGadgets) {
        Log::Info("<color=cyan>- [{0}]: {1} -> S[{2}] -> Equiped[{3}]</color>", EnumName(gadget->Type()),
                  gadget->TotalCount(), gadget->SlotID(), BoolToText(gadget->Equiped()));
    }
}

// Points into the game data itself, so changes made through it are changes to the inventory. It is
// null until there is both game data and an inventory in it.
GadgetData* P_GadgetManager::UserGadgetData() {
    const Ref<GameData> game = Global::GameData();
    return game && game->m_GadgetData ? &*game->m_GadgetData : nullptr;
}

bool P_GadgetManager::HasGadgetData() {
    const GadgetData* inventory = UserGadgetData();
    // Compares the numbers of entries and not their ids: five records against six configured
    // gadgets count as incomplete, and so does an empty inventory.
    return inventory && !inventory->gadgets.empty() &&
           inventory->gadgets.size() == Global::GadgetConfig().gadgets.size();
}

Ref<UserGadget> P_GadgetManager::GetGadget(GadgetType type) const {
    const auto found = std::ranges::find(m_userGadgets, type, &UserGadget::Type);
    // Gives null once the inventory is gone, even if the list still holds the gadget. The manager
    // remains the owner.
    return UserGadgetData() && found != m_userGadgets.end() ? found->get() : nullptr;
}

// Builds a fresh list of references at each call, so a caller can filter it, as
// GetEquipedGadgetList does, without touching the manager's own.
P_GadgetManager::Gadgets P_GadgetManager::GetAllUserGadgets() {
    Gadgets gadgets;
    if (!Instance) return gadgets;
    for (const auto& gadget : Instance->m_userGadgets) gadgets.emplace_back(*gadget);
    return gadgets;
}

std::vector<Ref<GadgetItemData>> P_GadgetManager::GetAllGadgetItemData() {
    return Instance ? Instance->m_gadgetItems : std::vector<Ref<GadgetItemData>>();
}

P_GadgetManager::Gadgets P_GadgetManager::GetEquipedGadgetList() {
    Gadgets gadgets = GetAllUserGadgets();
    std::erase_if(gadgets, [](const Ref<UserGadget>& gadget) { return !gadget->Equiped(); });
    return gadgets;
}

// The result tells whether the gadget exists, and nothing is changed when it does not.
bool P_GadgetManager::SetGadgetCount(GadgetType type, int count) {
    const Ref<UserGadget> gadget = GetGadgetByType(type);
    if (gadget) gadget->SetCount(count);
    return bool(gadget);
}

bool P_GadgetManager::AddGadgetCount(GadgetType type, int count) {
    const Ref<UserGadget> gadget = GetGadgetByType(type);
    // Adds to the present count, so 2 held and 3 added are set as 5.
    return gadget && SetGadgetCount(type, gadget->Count() + count);
}

bool P_GadgetManager::UnlockGadget(GadgetType type) {
    const Ref<UserGadget> gadget = GetGadgetByType(type);
    return gadget && gadget->Unlocked(true);
}

void P_GadgetManager::SetPushedGadget(GadgetType type) {
    // Pushed gadgets go into the extra count, apart from the ordinary one, and CleanAllGadgets can
    // drop them separately.
    if (const Ref<UserGadget> gadget = GetGadgetByType(type)) gadget->SetExtraCount(gadget->ExtraCount() + 1);
}

void P_GadgetManager::DebugAddAllGadgets(int count) {
    for (const GadgetType type : {Radar, ThrusterPack, HazardRepulsorUnit, InflatingZorbBall, ExtraGripHook, Coolant}) {
        Log::Info(">>> DebugAddAllGadgets {0} + {1}", EnumName(type), count);
        AddGadgetCount(type, count);
    }
}

// Slots

void P_GadgetManager::CheckEmptySlot() const {
    // A gadget in slot 0 is taken as a sign that the slots have been filled before, so the
    // player's choice is kept.
    if (Global::GadgetConfig().GadgetSlotCount <= 0 || GetGadgetBySlotId(0)) return;
    // The place in the list is the slot number: the first default goes to slot 0 and the second to
    // slot 1. A type that is not found still uses up its number.
    for (int slot = 0; const GadgetType type : m_defaultEqipedGadgets) SelectGadgetToSlot(type, slot++);
}

P_GadgetManager::Gadgets P_GadgetManager::GetGadgetsExcept(int expSlotId) {
    Gadgets others;
    for (const Ref<UserGadget>& gadget : GetAllUserGadgets()) {
        Log::Info("<color=orange>---> UserGadget[{0}] : Slot{1} / ExpSlotID:{2}</color>", gadget->Name(),
                  gadget->SlotID(), expSlotId);
        // Gadgets that are in no slot are kept too, unless that is the id asked for.
        if (gadget->SlotID() != expSlotId) others.push_back(gadget);
    }
    return others;
}

Ref<UserGadget> P_GadgetManager::GetGadgetBySlotId(int slotId) {
    for (const Ref<UserGadget>& gadget : GetAllUserGadgets()) {
        if (gadget->SlotID() == slotId) return gadget;
    }
    return {};
}

void P_GadgetManager::RemoveGadgetBySlotId(int slotId) {
    for (const Ref<UserGadget>& gadget : GetAllUserGadgets()) {
        // Goes on after a match, so the slot ends up empty even if several gadgets claimed it.
        if (gadget->SlotID() == slotId) gadget->Unequiped();
    }
}

bool P_GadgetManager::SetGadgetToSlot(Ref<UserGadget> gadget, int slotId) {
    // The slot is emptied before the newcomer gets its number, or the newcomer would be taken out
    // as well. A gadget that already sits there is removed and put back.
    RemoveGadgetBySlotId(slotId);
    // Such an id names no real slot, so the gadget is not placed and the caller gets false.
    if (slotId <= EMPTY_SLOT_ID) return false;
    gadget->SetSlotID(slotId);
    return true;
}

bool P_GadgetManager::SelectGadgetToSlot(GadgetType type, int slotId) {
    const Ref<UserGadget> gadget = GetGadgetByType(type);
    return gadget && SetGadgetToSlot(gadget, slotId);
}

Ref<UserGadget> P_GadgetManager::OnUserEquipGadgetToSlot(GadgetType type, int slotId) {
    SelectGadgetToSlot(type, slotId);
    // Returns the gadget whether or not it went into the slot, so the result is null just when
    // there is none of that type.
    return GetGadgetByType(type);
}

bool P_GadgetManager::ActiveEquipedGadgetOnSlot(int slotId, bool actived) {
    return Instance && Instance->OnUserActiveSlot(slotId, actived);
}

bool P_GadgetManager::OnUserActiveSlot(int slotId, bool actived) const {
    const Ref<UserGadget> gadget = GetGadgetBySlotId(slotId);
    if (!gadget || !gadget->CanBeEquiped()) return false;
    gadget->SetEquiped(actived);
    // True means that the slot held a usable gadget and the request was carried out, even when the
    // request was to switch it off.
    return true;
}

// A level, from its loading to its leaving

void P_GadgetManager::OnLevelLoaded() {
    m_levelStartedTimes = 0;
    // Makes a new scanner for each level, so nothing found in the last one remains.
    m_scaner.emplace().Init();
    m_player = GetPlayerController();
    if (m_userDataReady) return OnLevelBeginInit();
    // The level can load before the game data does. The level's start is then put off until the
    // data arrives.
    P_GameManager::OnGameDataInitialised.Subscribe(this, &P_GadgetManager::OnUserDataReadyAfterLevelLoaded);
}

void P_GadgetManager::OnUserDataReadyAfterLevelLoaded() {
    // Waits for one event alone. It names the method, because dropping every subscription of this
    // object would also remove OnUserDataLoaded.
    P_GameManager::OnGameDataInitialised.Unsubscribe(this, &P_GadgetManager::OnUserDataReadyAfterLevelLoaded);
    OnLevelBeginInit();
}

void P_GadgetManager::OnLevelBeginInit() const {
    if (!m_fullLogging) return;
    Log::Info("<color=#00ff00>-------------- OnLevelBegin -------------------</color>");
    Log::Info(">>>From userData");
    for (const auto& gadget : m_userGadgets)
        Log::Info("<color=yellow>- [{1}] {0} : {2}</color>", gadget->Name(), gadget->SlotID(), gadget->Count());
}

Ref<PlayerController> P_GadgetManager::GetPlayerController() {
    const Ref<Node> player = Scenes::FindNode("Player");
    return player ? player->GetComponentInChildren<PlayerController>() : nullptr;
}

void P_GadgetManager::OnPlayerStartingLevel() {
    // The first start of a level finds the count at zero and does not open the panel. The second
    // and later starts, until another level loads, do.
    if (m_gameStartUI && m_levelStartedTimes > 0) m_gameStartUI->Open();
    ++m_levelStartedTimes;
}

void P_GadgetManager::OnPlayerBeginClimb() {
    // Comes first, so that the choices made on the panel are in place before the steps below ask
    // what is equipped.
    if (m_gameStartUI) m_gameStartUI->SubmitActivedGadgets();
    if (m_player) PutOnEquipedGadgets();
    // Takes its toll even when no climber was found, and whether or not a gadget comes into use
    // during the climb.
    ConsumeAllEquipedGadgets();
}

// The radar, the grip hook and the repulsor start working here. The thruster pack and the bubble
// are merely shown on the model, and their gadgets are set up when a danger calls for them.
void P_GadgetManager::PutOnEquipedGadgets() {
    const GadgetInPlayer& model = *m_player->m_GadgetInPlayer;
    if (IsGadgetAvailabled(Radar)) InitRadar();
    if (IsGadgetAvailabled(ExtraGripHook)) ActiveExtraGripHook();
    if (IsGadgetAvailabled(ThrusterPack)) ShowRocket();
    if (IsGadgetAvailabled(InflatingZorbBall)) model.ShowGadgetPropellerCover(true);
    if (IsGadgetAvailabled(HazardRepulsorUnit)) {
        Gadget_HazardRepulsorUnit::Setup(m_player);
        model.ShowGadgetBelt(true);
    }
}

void P_GadgetManager::InitRadar() {
    m_radar = Gadget_RadarPointer::Setup(m_player);
}

void P_GadgetManager::ActiveExtraGripHook() const {
    Gadget_ExtraGripHook::Setup(m_player);
}

void P_GadgetManager::ShowRocket() const {
    m_player->m_GadgetInPlayer->ShowGadgetRocket(true);
}

void P_GadgetManager::ConsumeAllEquipedGadgets() {
    for (const Ref<UserGadget>& gadget : GetEquipedGadgetList()) gadget->Consume(1);
}

void P_GadgetManager::Dispose() {
    m_player = nullptr;
    // Extra counts are kept here, unlike with a call that passes true.
    CleanAllGadgets(false);
}

void P_GadgetManager::CleanAllGadgets(bool clearExtra) {
    for (const Ref<UserGadget>& gadget : GetAllUserGadgets()) {
        // Unequipping makes IsGadgetAvailabled answer no, so the protection methods cannot launch
        // a gadget again after the cleaning below.
        gadget->SetEquiped(false);
        if (clearExtra) gadget->CleanExtraCount();
    }
    Gadget_RadarPointer::Clean();
    Gadget_HazardRepulsorUnit::Clean();
    Gadget_InflatingZorbBall::Clean();
    Gadget_Rocket::Clean();
    Gadget_ExtraGripHook::Clean();
}

// Tells whether the gadget has any use in this level. The radar needs a pickup still to be
// collected, and the repulsor and the bubble need one of the hazards named here.
bool P_GadgetManager::CheckLimitGadget(GadgetType type) {
    if (!Instance) return false;
    switch (type) {
        case Radar: return !P_GameManager::IsAllPickupCollected(LevelManager::CurrentLevelId);
        case HazardRepulsorUnit: return LevelHasAny({LevelElementType::Goat, LevelElementType::Mountaincat});
        case InflatingZorbBall:
            return LevelHasAny({LevelElementType::Rock, LevelElementType::Stalactite, LevelElementType::LavaPatch});
        // These three are of use in any level, and every other type, Unknown among them, is
        // refused.
        default: return type == ThrusterPack || type == ExtraGripHook || type == Coolant;
    }
}

int P_GadgetManager::GetLevelElemnetCount(LevelElementType type) {
    // Checks for the scanner itself, so that a mere count does not write the log line that
    // GetElements does.
    return Instance && Instance->m_scaner ? static_cast<int>(GetElements(type).size()) : 0;
}

std::span<const Ref<Node>> P_GadgetManager::GetElements(LevelElementType type) {
    if (Instance && Instance->m_scaner) return Instance->m_scaner->GetElements(type);
    Log::Info("<color=red>--- Scaner is Null!!!! ---</color>");
    return {};
}

// Protection

bool P_GadgetManager::IsGadgetAvailabled(GadgetType type) {
    if (const Ref<UserGadget> gadget = GetGadgetByType(type)) return gadget->Equiped();
    if (Instance && Instance->m_fullLogging)
        Log::Info("<color=red>--> Can't find {0} when check available....</color>", EnumName(type));
    return false;
}

bool P_GadgetManager::PlayerHitWithSuface(float collisionEnergy) {
    // The energy is tested first, because the second call sets the bubble off. An energy of
    // exactly 13 is not enough.
    return collisionEnergy > Gadget_InflatingZorbBall::ActivatedEnergy && ActiveInflatingZorbBall();
}

bool P_GadgetManager::PlayerProtectedFormDizzy() {
    // Has no threshold: any call while the bubble is equipped sets it off.
    return ActiveInflatingZorbBall();
}

bool P_GadgetManager::PlayerSavedFromDeath(CauseOfDeath cause) {
    const GadgetType saviour = RemedyFor(cause).savedBy;
    // More than a question: on true, the rescuing gadget has already been set up. Leaving the
    // level's bounds starts the rocket if it is equipped, while a death zone has no saviour and
    // gives false without starting anything.
    return (saviour == ThrusterPack && ActiveRocket()) || (saviour == InflatingZorbBall && ActiveInflatingZorbBall());
}

bool P_GadgetManager::PlayerSavedWhenRocketFlying(CauseOfDeath cause) {
    // Starts nothing, unlike the rescue above. In flight a hard hit on a surface is ignored, but
    // being crushed still counts.
    return Gadget_Rocket::IsOnRunning() && RemedyFor(cause).harmlessInFlight;
}

bool P_GadgetManager::ExtraGripHookActived() {
    return IsGadgetAvailabled(ExtraGripHook) && Gadget_ExtraGripHook::IsActived();
}

bool P_GadgetManager::ActiveInflatingZorbBall() {
    if (!IsGadgetAvailabled(InflatingZorbBall)) return false;
    // No count goes down here, as the gadget was paid for when the climb began.
    Gadget_InflatingZorbBall::Setup(Instance->m_player);
    return true;
}

bool P_GadgetManager::ActiveRocket() {
    if (!IsGadgetAvailabled(ThrusterPack)) return false;
    // The gadget reads its goal from the climber's grapple at this moment, so the flight heads for
    // the hold that was the last safe one when he fell.
    Gadget_Rocket::Setup(Instance->m_player);
    return true;
}

// Offers

bool P_GadgetManager::IsGadgetPushEnabled() {
    return LiveOpsManager::AdGadgetPushSwitch();
}

GadgetType P_GadgetManager::GetGadgetTypeByDeathCause(CauseOfDeath cause) {
    return RemedyFor(cause).offered;
}

const GadgetConfigItem* P_GadgetManager::GetDeathPush(CauseOfDeath cause) {
    // No offer is made while the timer runs, even for a cause that has a gadget to suggest.
    if (!IsGadgetPushEnabled() || P_TimerManager::IsTimerRunning(TimerType::GadgetPush)) return nullptr;
    return Global::GadgetConfig().FindGadgetByType(GetGadgetTypeByDeathCause(cause));
}

const GadgetConfigItem* P_GadgetManager::GetQuickDeathPush() {
    const Gadgets equipped = GetEquipedGadgetList();
    // Draws at random among the equipped gadgets. The empty list is dealt with first, since there
    // is nothing to pick from it.
    return equipped.empty() ? nullptr : Random().Pick(equipped)->Config();
}

int P_GadgetManager::GadgetByAdCount() const {
    return GetGadgetFreeCount();
}

int P_GadgetManager::GetGadgetFreeCount() {
    // Reads the stored preference and not m_gadgetByAdCount, so the count is right even before
    // SetGadgetByAdCount has run in this session.
    return Preferences::GetInt(K_GADGET_FREECOUNT);
}

void P_GadgetManager::SetGadgetByAdCount(int count) {
    // The live setting is the ceiling: with a limit of 3, a count of 5 is stored as 3.
    m_gadgetByAdCount = std::min(count, LiveOpsManager::GadgetFreeCount());
    SaveGadgetFreeCount();
    // Records the day of the last change next to the count. It goes into the game data, while the
    // count itself goes into the preferences.
    Global::GameData()->m_LastGadgetFreeTimeData = Calendar::LocalNow().ToShortDate();
}

void P_GadgetManager::SaveGadgetFreeCount() const {
    Preferences::SetInt(K_GADGET_FREECOUNT, m_gadgetByAdCount);
    Preferences::Save();
}

void P_GadgetManager::GotFreeGadgetByAD() {
    // The screen may have been closed by the time this is called, and then nothing is selected.
    if (const Ref<UIChooseGadgetsScreen> screen = UIRoot::FindInChild<UIChooseGadgetsScreen>())
        screen->OnSelectGadget();
}

}  // namespace torvane
