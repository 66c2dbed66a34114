/*
 * Shows a bundle and sells it for credits when it has a price of its own and no product id.
 * ShowBundle makes that choice in IsCost, which UpdateLabels then uses to pick the button and
 * BuyCostItem to refuse other bundles, so ShowBundle has to run first. A purchase for credits ends
 * in this class's own Grant and PurchaseCallBack, and the latter shows the receipt.
 */
#include "game/progression/shop/entries/UICurrencyGadgetEntry.h"

#include "engine/base/Strings.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/ShopBundleConfig.h"
#include "game/progression/P_EconomyManager.h"
#include "game/progression/shop/BundleGrant.h"
#include "game/progression/shop/Receipts.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/style/UIFontSizeConsts.h"

namespace torvane {

class UIGadgetSharePanel;

REGISTER_COMPONENT(UICurrencyGadgetEntry);

void UICurrencyGadgetEntry::Describe(Type<UICurrencyGadgetEntry>& type) {
    using Self = UICurrencyGadgetEntry;
    type.Extends<UIBundleEntry>();
    type.Field("m_locName", &Self::m_locName);
    type.Field("m_locDesc", &Self::m_locDesc);
    type.Required("m_Count", &Self::m_Count);
    type.Required("m_CostButton", &Self::m_CostButton);
    type.Required("m_TextCostText", &Self::m_TextCostText);
    type.Operation("BuyCostItem", &Self::BuyCostItem);
    type.Operation("ButtonInfo", &Self::ButtonInfo);
}

void UICurrencyGadgetEntry::ShowBundle() {
    m_Id = Bundle().id;
    // A product id wins over a price: with no product id and a cost of "500" this is true, while a
    // product id or an empty cost makes it false.
    IsCost = m_ProductID.empty() && !Bundle().cost.empty();
    m_Count->SetText(fmt::format("+{}", Bundle().FirstCount()));
    ShowTerm(m_locName, Bundle().name_key, UIFontSizeConsts::FS_SHOP_ITEM_TITLE);
    ShowTerm(m_locDesc, Bundle().desc_key, UIFontSizeConsts::FS_SHOP_ITEM_DESCRIPTION);
}

void UICurrencyGadgetEntry::UpdateLabels() {
    UIBundleEntry::UpdateLabels();
    m_ButtonBuyConsumable->GetNode().SetActive(!IsCost);
    m_CostButton->GetNode().SetActive(IsCost);
    m_TextCostText->SetText(Bundle().cost);
}

void UICurrencyGadgetEntry::BuyCostItem() {
    if (!IsCost) return;
    // The price comes from the publisher as free text, and a negative one would pay the player.
    const std::optional<int> price = ParseInt(Bundle().cost);
    if (!price || *price < 0) return Log::Error("Bundle {} has the unusable price \"{}\"", m_Id, Bundle().cost);

    P_EconomyManager& economy = *P_EconomyManager::instance;
    // Either refusal ends the purchase before Grant, so a failed payment hands out no bundle.
    if (!economy.HasEnoughCredits(*price) || !economy.AttemptPurchaseWithCredits(*price)) return;
    Grant();
    PurchaseCallBack(true);
    P_GameManager::instance->SaveAllDataRequest();
}

void UICurrencyGadgetEntry::Grant() {
    BundleGrant::Plain(Bundle());
}

void UICurrencyGadgetEntry::PurchaseCallBack(bool success) {
    UIBundleEntry::PurchaseCallBack(success);
    if (success) Receipts::ShowBundle(Bundle());
}

void UICurrencyGadgetEntry::ButtonInfo() {
    if (m_Id.empty()) return;
    P_AnalyticsManager::CustomEvent("ButtonGadgetInfo");
    // The empty id was turned away above because back() needs a character. The std::string makes
    // this a concatenation, where a bare literal plus a char would move a pointer: an id ending in
    // 3 gives "900003".
    UIRoot::ShowSubMenu<UIGadgetSharePanel>(std::string("90000") + m_Id.back());
}

}  // namespace torvane
