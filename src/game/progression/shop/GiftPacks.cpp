/*
 * Keeps the ids of taken gift packs in one device preference and copies that state onto the shop's
 * rows.
 */
#include "game/progression/shop/GiftPacks.h"

#include "engine/base/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/core/Global.h"
#include "game/core/config/ShopBundleConfig.h"

namespace torvane {

std::vector<std::string> GiftPacks::TakenIds() {
    // The ids are joined by underscores, so "a_b" reads as two packs and an id must not contain
    // one itself.
    return Split(Preferences::GetString(CONST_ANDROID_GIFT), '_', EmptyPieces::Skip);
}

void GiftPacks::MarkTaken(const ShopBundleConfigItem& pack) {
    std::vector<std::string> ids = TakenIds();
    ids.push_back(pack.id);
    Preferences::SetString(CONST_ANDROID_GIFT, Join(ids, "_"));
}

void GiftPacks::RefreshRows() {
    const std::vector<std::string> ids = TakenIds();
    for (ShopBundleConfigItem* pack : Global::ShopBundleConfig().GetGiftBundle())
        pack->purchased = std::ranges::count(ids, pack->id) > 0;
}

}  // namespace torvane
