// The side of UICollectionScreen that remembers what the player owns.
#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/PlayerSkinConfig.h"
#include "game/core/save/GameData.h"
#include "game/progression/helicopters/HelicopterConfig.h"
#include "game/progression/shop/UICollectionScreen.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/framework/UISceneMenu.h"

namespace torvane {
namespace {

/// Null for the tabs whose goods are counted rather than owned.
std::string* SavedTextOf(CollectionTabPanelState tab) {
    GameData& game = *Global::GameData();
    switch (tab) {
        case CollectionTabPanelState::Helicopter: return &game.m_UnlockHelicopterData;
        case CollectionTabPanelState::Human: return &game.m_UnlockSkinData;
        case CollectionTabPanelState::Gift: return &game.m_PurchaseGiftPackData;
        default: return nullptr;
    }
}

}  // namespace

UnlockRecord* UICollectionScreen::GetEntryDict(Tab tab) {
    if (!P_GameManager::instance || !P_GameManager::instance->m_GameDataInitialised) return nullptr;
    CachedRecord& cached = m_entryUnlockDict[tab];
    // The texts differ on the first reading, and again if the saved game is ever reset or replaced.
    if (const std::string* saved = SavedTextOf(tab); saved && *saved != cached.savedText)
        cached = {*saved, ParseUnlockRecord(*saved)};
    return &cached.entries;
}

bool UICollectionScreen::GetDefaultUnlock(Tab tab, const std::string& entryId) {
    if (tab == Tab::Human) return Global::PlayerSkinConfig().IsSkinAutoUnlocked(entryId);
    return tab == Tab::Helicopter && Global::HelicopterConfig().IsHelicopterAutoUnlocked(entryId);
}

bool UICollectionScreen::IsEntryUnlocked(Tab tab, const std::string& entryId) {
    if (tab == Tab::Human && GetDefaultUnlock(tab, entryId)) return true;
    UnlockRecord* record = GetEntryDict(tab);
    return record && (*record)[entryId];  // an unknown id joins the record, as not owned
}

void UICollectionScreen::UnlockEntry(Tab tab, const std::string& entryId) {
    Log::Info("state{}", EnumName(tab));
    Log::Info("entryId{}", entryId);
    UnlockRecord* record = GetEntryDict(tab);
    if (!record) return Log::Error("{} cannot be unlocked before the saved game is ready", entryId);
    if (std::exchange((*record)[entryId], true)) return;

    if (std::string* saved = SavedTextOf(tab)) *saved = m_entryUnlockDict[tab].savedText = UnlockRecordToText(*record);
    if (const Ref<UISceneMenu> host = UIRoot::CurrentSceneMenu()) host->RemoveSubMenuCache<UICollectionScreen>();
    P_GameManager::instance->SaveAllDataRequest();
}

}  // namespace torvane
