/*
 * Keeps one level's saved progress and works out whether the player may enter it. The level's
 * table row and its pickup slots are filled in on first use, so const getters may write to the
 * mutable fields. VerifyStatus derives the status from the zone if the level requires no other,
 * and otherwise from the status of the required level, while Unlock and CommunityUnlockExternal
 * open a locked level directly. SetStaticData has to name the level before its row can be found.
 */
#include "game/core/save/LevelData.h"

#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/config/Rows.h"
#include "game/core/save/GameData.h"
#include "game/progression/P_EconomyManager.h"
#include "game/progression/collections/MemberConfig.h"

namespace torvane {
namespace {

// The text decides the number of slots, so "1_0" gives two, true and false; only an empty text
// falls back to kPickupSlots, all uncollected. A part other than "1" counts as not collected.
std::vector<bool> ParseSlots(std::string_view text) {
    if (text.empty()) return std::vector<bool>(LevelData::kPickupSlots);
    std::vector<bool> slots;
    for (const std::string& part : Split(text, '_')) slots.push_back(part == "1");
    return slots;
}

std::string SlotsToText(const std::vector<bool>& slots) {
    std::vector<std::string> parts;
    parts.reserve(slots.size());
    for (const bool collected : slots) parts.emplace_back(collected ? "1" : "0");
    return Join(parts, "_");
}

}  // namespace

const LevelConfigItem* LevelData::Config() const {
    // A null result is not kept: each call looks again until a row is found.
    if (!m_config && Global::Config()) m_config = Global::LevelConfig().GetLevelById(m_LevelId);
    return m_config;
}

bool LevelData::IsOfType(LevelType type) const {
    return Config() && Config()->leveltype == type;
}

bool LevelData::IsSideLevel() const {
    return Config() && Config()->IsSideLevel();
}

bool LevelData::HasPrice() const {
    return Config() && Config()->requireCoinCount > 0;
}

void LevelData::SetStaticData(std::string_view levelId, std::string_view levelName, std::string_view zoneId) {
    if (!m_LevelId.empty() && m_LevelId != levelId)
        Log::Error("LevelData SetStaticData Error, need to recreate, old:{0}, new:{1}", m_LevelId, levelId);
    m_LevelId = levelId;
    m_LevelName = levelName;
    m_ZoneId = zoneId;
    // The cached row belongs to the old id; without this, Config would go on returning it.
    m_config = nullptr;
}

void LevelData::SetDefaultSaveData() {
    m_BestClimbMeters = 0;
    m_Status = LevelStatus::Hidden;
    m_TimeTookToComplete = 0;
    m_PreviousStarRating = kNeverRated;
    m_NumTimesCompletedLevel = 0;
    InitialisePickupArray();
}

std::vector<bool>& LevelData::Slots() const {
    // An empty list means that nothing has been parsed yet. Once it is filled, later changes to
    // m_PickupsCollected go unseen unless WriteCollectedList reads them.
    if (m_collectedList.empty()) m_collectedList = ParseSlots(m_PickupsCollected);
    return m_collectedList;
}

void LevelData::WriteCollectedList(std::string_view raw) {
    m_collectedList = ParseSlots(raw.empty() ? m_PickupsCollected : raw);
}

std::string LevelData::ReadCollectedList() const {
    return SlotsToText(Slots());
}

void LevelData::InitialisePickupArray() {
    m_collectedList.assign(kPickupSlots, false);
}

int LevelData::PickupsCount() const {
    return static_cast<int>(Slots().size());
}

int LevelData::GetNumPickupsCollected() const {
    return static_cast<int>(std::ranges::count(Slots(), true));
}

bool LevelData::IsPickupCollected(int posIndex) const {
    return HasSlot(posIndex) && Slots()[posIndex];
}

void LevelData::SetPickupCollected(int posIndex, bool isCollected) {
    if (HasSlot(posIndex)) Slots()[posIndex] = isCollected;
}

std::vector<const MemberConfigItem*> LevelData::GetCollectedMembers() const {
    if (!IsOfType(LevelType::Normal)) return {};
    return SelectRows(std::as_const(Global::MemberConfig().members), [this](const MemberConfigItem& member) {
        // Table positions count from 1 and slots from 0, so position 1 reads slot 0. Position 0
        // becomes -1, which IsPickupCollected answers with false.
        return member.m_level_id == m_LevelId && IsPickupCollected(member.m_level_pos - 1);
    });
}

bool LevelData::VerifyStatus() {
    // An open level is not closed again here, even if what it requires has since changed.
    if (!Config() || IsOpen()) return false;

    const LevelStatus before = m_Status;
    if (IsNoId(Config()->requireLevelId)) {
        m_Status = StatusFromZone();
    } else if (const Ref<LevelData> required = Global::GameData()->GetLevelData(Config()->requireLevelId)) {
        m_Status = StatusAfter(*required);
    } else {
        // The status stays as it was, so the caller is told that nothing changed.
        Log::Error("Could not find requirelevel for {0}", m_LevelId);
    }
    return m_Status != before;
}

LevelStatus LevelData::StatusFromZone() const {
    // A price outweighs the zone: such a level stays locked even in an unlocked zone, until Unlock
    // or CommunityUnlockExternal opens it.
    if (HasPrice()) return LevelStatus::Locked;
    const Ref<ZoneData> zone = Global::GameData()->GetZoneData(m_ZoneId);
    return zone && zone->IsUnlock() ? LevelStatus::Playable : LevelStatus::Locked;
}

LevelStatus LevelData::StatusAfter(const LevelData& required) const {
    switch (required.m_Status) {
        case LevelStatus::Completed: return HasPrice() ? LevelStatus::Locked : LevelStatus::Playable;
        case LevelStatus::Playable: return LevelStatus::Locked;
        // What lies behind a price stays out of sight until it is paid.
        case LevelStatus::Locked: return required.HasPrice() ? LevelStatus::Hidden : LevelStatus::Locked;
        default: return LevelStatus::Hidden;
    }
}

Ref<LevelData> LevelData::GetNextLevelData() const {
    for (const auto& [id, level] : Global::GameData()->m_LevelDataDict) {
        if (level->m_ZoneId == m_ZoneId && level->Config() && level->Config()->requireLevelId == m_LevelId)
            return *level;
    }
    return nullptr;
}

bool LevelData::Unlockable() const {
    if (m_Status != LevelStatus::Locked || !HasPrice()) return false;
    const Ref<LevelData> required = Global::GameData()->GetLevelData(Config()->requireLevelId);
    return required && required->IsCompleted();
}

bool LevelData::Unlock() {
    if (m_Status != LevelStatus::Locked || !Config()) return false;
    // Payment comes first, and the level opens only if it succeeds. The status was checked above,
    // so no coins are spent on a level that CommunityUnlockExternal would refuse.
    return P_EconomyManager::instance->AttemptPurchaseWithCredits(Config()->requireCoinCount) &&
           CommunityUnlockExternal();
}

bool LevelData::CommunityUnlockExternal() {
    if (m_Status != LevelStatus::Locked) return false;

    // The status must change before the calls below, so that whatever they read finds the level
    // open. The save is asked for last, after these changes.
    m_Status = LevelStatus::Playable;
    Global::GameData()->m_LastUnlockedLevelId = m_LevelId;
    Global::GameData()->VerifyStatus();
    GlobalEvents::OnLevelUnlocked.Raise(m_LevelId);
    P_GameManager::instance->SaveAllDataRequest();
    return true;
}

}  // namespace torvane
