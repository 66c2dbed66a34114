/*
 * Shows a gift pack, grants it and hides it once it is taken. Grant leaves the number of items
 * owned beforehand in hasItem, and the receipt's callback reads it later to decide on a second
 * receipt, so Grant has to come before PurchaseCallBack. Showing the pack and granting it both end
 * in UpdateButtonUI, which refreshes the labels before it looks at the pack's purchased flag.
 */
#include "game/progression/shop/entries/UICurrencyGiftEntry.h"

#include "engine/base/Strings.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/menus/bars/UIGroupMapScreenButtons.h"
#include "game/progression/shop/BundleGrant.h"
#include "game/progression/shop/GiftPacks.h"
#include "game/progression/shop/Receipts.h"
#include "game/progression/shop/UIAndroidGiftParam.h"
#include "game/progression/shop/UICollectionScreen.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/style/UIFontSizeConsts.h"

namespace torvane {
namespace {

// The largest pack has more to list than the others.
constexpr std::string_view kLargestPackId = "3006";
constexpr int kLargestPackFontSize = 22;

}  // namespace

REGISTER_COMPONENT(UICurrencyGiftEntry);

void UICurrencyGiftEntry::Describe(Type<UICurrencyGiftEntry>& type) {
    using Self = UICurrencyGiftEntry;
    type.Extends<UIBundleEntry>();
    type.Required("m_TextConsumableNumCoinsAwarded", &Self::m_TextConsumableNumCoinsAwarded);
    type.Required("m_TextConsumableNumCoinsDescription", &Self::m_TextConsumableNumCoinsDescription);
    type.Required("m_TextDiscount", &Self::m_TextDiscount);
    type.Operation("InfoButton", &Self::InfoButton);
}

void UICurrencyGiftEntry::ShowBundle() {
    const ShopBundleConfigItem& pack = Bundle();
    // Clears the count left by an earlier grant, so that it can't be taken for this pack's.
    hasItem = 0;
    ShowTerm(m_TextConsumableNumCoinsAwarded, pack.name_key, UIFontSizeConsts::FS_SHOP_ITEM_TITLE);
    ShowTerm(m_TextConsumableNumCoinsDescription, pack.desc_key,
             pack.id == kLargestPackId ? kLargestPackFontSize : UIFontSizeConsts::FS_SHOP_ITEM_DESCRIPTION);
    m_TextDiscount->SetText(FormatText(Global::Translate("Shop/WasPrice"), pack.cost));
    m_TextDiscount->GetNode().SetActive(!pack.cost.empty());
    UpdateButtonUI();
}

bool UICurrencyGiftEntry::HasPurchased() const {
    return UICollectionScreen::IsEntryUnlocked(CollectionTabPanelState::Gift, m_ProductID);
}

void UICurrencyGiftEntry::UpdateLabels() {
    // A pack already recorded as bought gets this term in place of its price, and the base class's
    // labels are not refreshed.
    if (HasPurchased()) return m_TextConsumableCashCost->SetTerm("PackHasPurchased");
    UIBundleEntry::UpdateLabels();
    m_ButtonBuyConsumable->GetNode().SetActive(true);
}

void UICurrencyGiftEntry::UpdateButtonUI() {
    UpdateLabels();
    // This flag is separate from HasPurchased, which looks up the product id in the collection.
    if (Bundle().purchased) HideHolder();
}

void UICurrencyGiftEntry::HideHolder() {
    GetNode().Parent()->SetActive(false);
}

int UICurrencyGiftEntry::CheckItem() const {
    return BundleGrant::CountOwnedItems(Bundle());
}

void UICurrencyGiftEntry::Grant() {
    // Counted before the grant, since afterwards the pack's own items would be counted too: a
    // player who owns one of two gets 1 here, not 2.
    hasItem = CheckItem();
    BundleGrant::WithCompensation(Bundle());
    UpdateButtonUI();
}

void UICurrencyGiftEntry::PurchaseCallBack(bool success) {
    UIBundleEntry::PurchaseCallBack(success);
    if (success) {
        // The lambda reads hasItem when it runs, not when it is made, and a count of zero brings
        // no second receipt.
        Receipts::ShowGiftPack(Bundle(), WhileAlive(this, [this] {
                                   if (hasItem > 0) Btn1Click();
                               }));
        GiftPacks::MarkTaken(Bundle());
        HideHolder();
    }
    // Reached after a failed purchase as well, and either screen may be absent.
    if (const auto bar = UIRoot::FindInChild<UIGroupMapScreenButtons>()) {
        bar->Reflush();
        bar->SetActiveState(false);
    }
    if (const auto shop = UIRoot::FindInChild<UICollectionScreen>()) shop->ReflushGift();
}

void UICurrencyGiftEntry::Btn1Click() const {
    Receipts::ShowCompensation(hasItem);
}

void UICurrencyGiftEntry::InfoButton() {
    UIRoot::ShowSubMenu<UIAndroidGift>(UIAndroidGiftParam{.item = Global::GetShopBundle(Bundle().id), .isShop = true});
}

}  // namespace torvane
