/*
 * Hands out a bundle line by line: coins and gadgets are added to a count, while helicopters and
 * skins are unlocked in the collection's records. RecordOf draws that distinction, and both the
 * ownership test and the unlocking rely on it. WithCompensation changes what counts as owned, so a
 * caller that wants CountOwnedItems for a receipt must ask beforehand.
 */
#include "game/progression/shop/BundleGrant.h"

#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/core/Global.h"
#include "game/core/config/GadgetConfig.h"
#include "game/core/config/PlayerSkinConfig.h"
#include "game/core/config/ShopBundleConfig.h"
#include "game/progression/P_EconomyManager.h"
#include "game/progression/helicopters/HelicopterConfig.h"
#include "game/progression/shop/UICollectionScreen.h"

namespace torvane {
namespace {

/// The record in which an item is kept, if it is of a kind that is owned rather than counted.
std::optional<CollectionTabPanelState> RecordOf(const ShopBundleContentItem& line) {
    if (line.type == ItemType::Helicopter) return CollectionTabPanelState::Helicopter;
    if (line.type == ItemType::Skin) return CollectionTabPanelState::Human;
    return std::nullopt;
}

ItemConfigBase* OwnableRowOf(const ShopBundleContentItem& line) {
    if (line.type == ItemType::Helicopter) return Global::HelicopterConfig().FindHelicopterConfig(line.id);
    if (line.type == ItemType::Skin) return Global::PlayerSkinConfig().GetSKinConfig(line.id);
    return nullptr;
}

bool IsOwned(const ShopBundleContentItem& line) {
    const std::optional<CollectionTabPanelState> record = RecordOf(line);
    // Coins and gadgets have no record, so they are never owned and never earn compensation.
    return record && UICollectionScreen::IsEntryUnlocked(*record, line.id);
}

void GrantGadget(const ShopBundleContentItem& line) {
    const GadgetConfigItem* gadget = Global::GadgetConfig().FindGadgetById(line.id);
    // An unknown gadget is logged and skipped; the remaining lines of the bundle are still
    // granted.
    if (!gadget) return Log::Error("A bundle holds the unknown gadget {}", line.id);
    P_GadgetManager::AddGadgetCount(gadget->gadgetType, line.count);
}

void Grant(const ShopBundleContentItem& line) {
    if (line.type == ItemType::Coin) {
        P_EconomyManager::instance->AwardCredits(line.count);
    } else if (line.type == ItemType::Gadget) {
        GrantGadget(line);
    } else if (const std::optional<CollectionTabPanelState> record = RecordOf(line)) {
        UICollectionScreen::UnlockEntry(*record, line.id);
    }
}

}  // namespace

void BundleGrant::Plain(const ShopBundleConfigItem& bundle) {
    for (const ShopBundleContentItem& line : bundle.contents) Grant(line);
}

void BundleGrant::WithCompensation(const ShopBundleConfigItem& bundle) {
    for (const ShopBundleContentItem& line : bundle.contents) {
        // Ownership is tested before the grant, which would itself make the item owned. A bundle
        // with one owned helicopter and one new skin pays 15000 coins.
        if (IsOwned(line)) P_EconomyManager::instance->AwardCredits(kCoinsPerOwnedItem);
        Grant(line);
        // Marks the table's row at once, a step that Plain leaves out.
        if (ItemConfigBase* row = OwnableRowOf(line)) row->autoUnlock = true;
    }
}

int BundleGrant::CountOwnedItems(const ShopBundleConfigItem& bundle) {
    return static_cast<int>(std::ranges::count_if(bundle.contents, IsOwned));
}

}  // namespace torvane
