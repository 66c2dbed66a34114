/*
 * Shows and grants a package of coins. ShowBundle takes the count from the bundle into
 * m_CoinsAwarded, and the label, the grant and the receipt all use that one number, so they agree.
 * Until ShowBundle has run the count is zero, and a grant would award nothing.
 */
#include "game/progression/shop/entries/UICurrencyPackageEntry.h"

#include "engine/ui/text/Text.h"
#include "game/core/config/ShopBundleConfig.h"
#include "game/core/util/ScriptLocalization.h"
#include "game/progression/P_EconomyManager.h"
#include "game/progression/shop/Receipts.h"
#include "game/ui/style/UIFontSizeConsts.h"

namespace torvane {

REGISTER_COMPONENT(UICurrencyPackageEntry);

void UICurrencyPackageEntry::Describe(Type<UICurrencyPackageEntry>& type) {
    using Self = UICurrencyPackageEntry;
    type.Extends<UIBundleEntry>();
    type.Required("m_TextConsumableNumCoinsAwarded", &Self::m_TextConsumableNumCoinsAwarded);
    type.Required("m_TextConsumableNumCoinsDescription", &Self::m_TextConsumableNumCoinsDescription);
}

void UICurrencyPackageEntry::ShowBundle() {
    m_CoinsAwarded = Bundle().FirstCount();
    // The number is appended to a localised sign, so a count of 500 gives the sign followed by
    // "500". The whole is no term, and its font size is set separately.
    m_TextConsumableNumCoinsAwarded->SetText(ScriptLocalization::Hud_PlusSymbolForGainingCredits() +
                                             std::to_string(m_CoinsAwarded));
    UIFontSizeConsts::SetFontSize(*m_TextConsumableNumCoinsAwarded, UIFontSizeConsts::FS_SHOP_ITEM_TITLE);
    ShowTerm(m_TextConsumableNumCoinsDescription, Bundle().desc_key, UIFontSizeConsts::FS_SHOP_ITEM_DESCRIPTION);
}

void UICurrencyPackageEntry::Grant() {
    P_EconomyManager::instance->AwardCredits(m_CoinsAwarded);
}

void UICurrencyPackageEntry::PurchaseCallBack(bool success) {
    UIBundleEntry::PurchaseCallBack(success);
    if (success) Receipts::ShowItem("PurchaseCoinPackageSuccess", m_CoinsAwarded);
}

}  // namespace torvane
