/*
 * Shows one gift pack and grants it when Buy is called. InitSubMenu stores the pack and whether
 * the shop opened the screen, which decides how the bars are treated on opening and closing. Buy
 * counts the owned items, grants the pack and passes on to FinishPurchase, which records it,
 * closes the screen, refreshes what lies beneath and shows the receipts.
 */
#include "game/progression/shop/UIAndroidGift.h"

#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/config/ShopBundleConfig.h"
#include "game/menus/bars/UIGroupMapScreenButtons.h"
#include "game/menus/bars/UITopDisplay.h"
#include "game/progression/shop/BundleGrant.h"
#include "game/progression/shop/GiftPacks.h"
#include "game/progression/shop/Receipts.h"
#include "game/progression/shop/UICollectionScreen.h"
#include "game/progression/shop/entries/UIBaseEntry.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {

REGISTER_COMPONENT(UIAndroidGift);

void UIAndroidGift::Describe(Type<UIAndroidGift>& type) {
    type.Extends<UIGroupSubMenu>();
    type.Required("m_imageGift", &UIAndroidGift::m_imageGift);
    type.Required("m_TextName", &UIAndroidGift::m_TextName);
    type.Required("m_TextContents", &UIAndroidGift::m_TextContents);
    type.Required("m_TextPrice", &UIAndroidGift::m_TextPrice);
    type.Operation("Buy", &UIAndroidGift::Buy);
}

void UIAndroidGift::InitSubMenu(const std::any& param) {
    const auto* request = std::any_cast<UIAndroidGiftParam>(&param);
    // The pointer form of any_cast gives null for a parameter of another type instead of throwing,
    // so both a wrong parameter and a missing pack end at the check below.
    m_item = request ? request->item : nullptr;
    if (!m_item) return Log::Error("The gift pack's screen was opened without a pack");
    isShop = request->isShop;
    hasItem = 0;

    if (const auto topBar = UIRoot::FindInChild<UITopDisplay>(); topBar && !isShop) topBar->CloseTop();
    m_imageGift->SetPicture(Resources::Load<Texture>(m_item->detailPath));
    m_TextName->SetTerm(m_item->name_key);
    m_TextContents->SetTerm(m_item->desc_key);
    m_TextPrice->SetTerm(kCashPriceTerm);
}

void UIAndroidGift::Buy() {
    // An empty pack is not marked as taken.
    if (!m_item || m_item->contents.empty()) return;
    // Counted before the grant, after which the pack's new items would count as owned too.
    hasItem = BundleGrant::CountOwnedItems(*m_item);
    BundleGrant::WithCompensation(*m_item);
    FinishPurchase();
}

void UIAndroidGift::FinishPurchase() {
    // Recorded before the bar and the shop are refreshed, so that they can already find the pack
    // among the taken ones.
    GiftPacks::MarkTaken(*m_item);
    ButtonClose();
    if (const auto bar = UIRoot::FindInChild<UIGroupMapScreenButtons>())
        isShop ? bar->SetActiveState(false) : bar->Reflush();
    if (const auto shop = UIRoot::FindInChild<UICollectionScreen>()) shop->ReflushGift();
    // The compensation message waits until the first one is dismissed, and is left out if nothing
    // was owned.
    Receipts::ShowGiftPack(*m_item, WhileAlive(this, [this] {
        if (hasItem > 0) Btn1Click();
    }));
}

void UIAndroidGift::Btn1Click() const {
    Receipts::ShowCompensation(hasItem);
}

void UIAndroidGift::ButtonClose() {
    UIGroupSubMenu::ButtonClose();
    // Mirrors the test in InitSubMenu, so the top bar is brought back just where this screen had
    // closed it.
    if (const auto topBar = UIRoot::FindInChild<UITopDisplay>(); topBar && !isShop) topBar->ShowTop();
}

}  // namespace torvane
