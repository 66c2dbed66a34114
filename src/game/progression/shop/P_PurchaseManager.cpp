/*
 * Grants the bundle behind a product id, then tells the requester and asks for a save.
 */
#include "game/progression/shop/P_PurchaseManager.h"

#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/save/GameData.h"
#include "game/progression/shop/BundleGrant.h"
#include "game/progression/shop/UICollectionScreen.h"

namespace torvane {

REGISTER_COMPONENT(P_PurchaseManager);

void P_PurchaseManager::OnCreate() {
    // The first manager created stays the instance.
    if (!instance) instance = this;
}

void P_PurchaseManager::PurchaseSuccess(const std::string& productId) {
    Log::Info("PurchaseSuccess productId:{}", productId);
    // The bundles that are sold for coins all have the empty id.
    if (const ShopBundleConfigItem* bundle =
            productId.empty() ? nullptr : Global::GetShopBundleByProductId(productId)) {
        Global::GameData()->m_HasRemoveInterstitialAds = true;
        BundleGrant::WithCompensation(*bundle);
        UICollectionScreen::UnlockEntry(CollectionTabPanelState::Gift, productId);
    }
    // Works on a copy, so the callback can replace PuchaseCallBack while it is still running. The
    // save is requested afterwards, so that it can include what the callback changes.
    if (const auto completion = PuchaseCallBack) {
        completion(true);
        P_GameManager::instance->SaveAllDataRequest();
    }
}

}  // namespace torvane
