/*
 * Fills the shop's five lists with entries and shows one list at a time. The Build methods, run
 * from OnStart, put each entry in a holder node of its own and keep both in member lists that the
 * later methods walk. InitSubMenu picks the tab to open; OpenTab stores it in tabState and has
 * UpdatePanelInfo switch panels, tab buttons and entries to match. SetActiveState replays tabState
 * when the shop is shown again. ReflushGift re-reads the gift rows, takes purchased packs off the
 * list and refreshes the skin and helicopter entries.
 */
#include "game/progression/shop/UICollectionScreen.h"

#include "engine/scene/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "game/core/Global.h"
#include "game/core/config/PlayerSkinConfig.h"
#include "game/core/save/GameData.h"
#include "game/liveops/LiveOpsManager.h"
#include "game/menus/bars/UIGroupMapScreenButtons.h"
#include "game/progression/P_EconomyManager.h"
#include "game/progression/helicopters/HelicopterConfig.h"
#include "game/progression/map/MapZoneManager.h"
#include "game/progression/shop/GiftPacks.h"
#include "game/progression/shop/entries/UICurrencyGadgetEntry.h"
#include "game/progression/shop/entries/UICurrencyGiftEntry.h"
#include "game/progression/shop/entries/UICurrencyPackageEntry.h"
#include "game/progression/shop/entries/UIHelicopterEntry.h"
#include "game/progression/shop/entries/UIHumanEntry.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/layout/Tablet.h"

namespace torvane {

class UIMapScreenSharePanel;

namespace {

using enum CollectionTabPanelState;

// UpdatePanelInfo and HideEntries reach the tabs only through this array. A new tab has to be
// added here and given a case in ViewOf, or its panel is neither opened nor closed with the
// others.
constexpr std::array kTabs{Package, Helicopter, Human, Gadget, Gift};
// Each entry gets a holder of this size, whatever its kind.
constexpr Vec2 kHolderSize{750, 344};
// Blank room after the last entry of a list. Three coin packages, for example, take 3 * 344 + 200
// = 1232 in height, before any spacing that the layout adds.
constexpr Vec2 kSpacerSize{750, 200};

// Only the helicopter and skin tabs wait for the tutorial. Package, Gadget and Gift pass the
// second test at once, because they differ from Human.
bool IsTabOffered(CollectionTabPanelState tab) {
    if (tab == Helicopter) return TutorialManager::IsFeatureUnlock(TutorialUnlockFeature::ShopHelicopter);
    return tab != Human || TutorialManager::IsFeatureUnlock(TutorialUnlockFeature::ShopCharacter);
}

Ref<Node> AddRectangle(Ref<Node> list, std::string name, Vec2 size) {
    const Ref<Node> node = Node::Create(std::move(name), list);
    node->SetLayer(list->Layer());
    node->AddComponent<RectTransform>()->SetSize(size);
    return node;
}

/// Makes the entry for a row in a holder of its own, which the list's layout puts in its place.
template <class Entry, class Row>
Ref<Entry> AddEntry(Ref<Node> list, std::string holderName, const Ref<Entry>& original, Row& row) {
    // The entry becomes a child of the new holder, which is why the Build methods can get the
    // holder back with GetNode().Parent().
    const Ref<Entry> entry = Instantiate(original, AddRectangle(list, std::move(holderName), kHolderSize));
    entry->GetNode().SetName(row.id);
    // Entries for bundles look their row up again by id, while the skin and helicopter entries are
    // handed the row itself. The choice is made at compile time, since each kind of entry has just
    // one of the two forms of Initialise.
    if constexpr (std::same_as<Row, ShopBundleConfigItem>) {
        entry->Initialise(row.id);
    } else {
        entry->Initialise(row);
    }
    return entry;
}

/// The rows, told by the record whether they are owned, with those that have the flag set coming first.
template <class Row, class Flag>
std::vector<Row*> OrderedRows(std::vector<Row>& table, CollectionTabPanelState tab, Flag comesFirst) {
    // The record is null until the saved game is ready, and the rows then keep the autoUnlock
    // value they came with.
    const UnlockRecord* record = UICollectionScreen::GetEntryDict(tab);
    std::vector<Row*> rows;
    for (Row& row : table) {
        // This writes into the shared config row, so later readers of autoUnlock see what the
        // player owns and not just the default. A row whose id the record doesn't hold is left as
        // it was.
        if (const bool* owned = record ? record->Find(row.id) : nullptr) row.autoUnlock = *owned;
        // These are addresses inside the config's own vector, so that vector must not grow or be
        // reordered while the screen keeps them.
        rows.push_back(&row);
    }
    // The partition is stable, so config order survives within both groups. With A unset, B set
    // and C set, the result is B, C, A.
    std::ranges::stable_partition(rows, comesFirst);
    return rows;
}

// Copies the references into a vector of the base type, so that all tabs can be handled by the
// same loops. The entries themselves are shared, not copied.
template <class Entry>
std::vector<Ref<UIBaseEntry>> AsEntries(const std::vector<Ref<Entry>>& entries) {
    return {entries.begin(), entries.end()};
}

}  // namespace

REGISTER_COMPONENT(UICollectionScreen);

// Members given to Required are used below without a null check, whereas m_Ads_Banner, given to
// Field, is tested first. Moving a member from Required to Field means adding such a test wherever
// it is used.
void UICollectionScreen::Describe(Type<UICollectionScreen>& type) {
    using Self = UICollectionScreen;
    type.Extends<UIGroupSubMenu>();
    type.Required("contentPanel", &Self::contentPanel);
    type.Required("shopPanel", &Self::shopPanel);
    type.Required("helicopterPanel", &Self::helicopterPanel);
    type.Required("collectPanel", &Self::collectPanel);
    type.Required("newsPanel", &Self::newsPanel);
    type.Required("giftPanel", &Self::giftPanel);
    type.Required("shopScrollAnchor", &Self::shopScrollAnchor);
    type.Required("helicopterScrollAnchor", &Self::helicopterScrollAnchor);
    type.Required("humanScrollAnchor", &Self::humanScrollAnchor);
    type.Required("goodsScrollAnchor", &Self::goodsScrollAnchor);
    type.Required("giftScrollAnchor", &Self::giftScrollAnchor);
    type.Required("shopTabButtonBg", &Self::shopTabButtonBg);
    type.Required("helicopterTabButtonBg", &Self::helicopterTabButtonBg);
    type.Required("humanTabButtonBg", &Self::humanTabButtonBg);
    type.Required("goodsTabButtonBg", &Self::goodsTabButtonBg);
    type.Required("giftTabButtonBg", &Self::giftTabButtonBg);
    type.Required("shopTabButtonIcon", &Self::shopTabButtonIcon);
    type.Required("helicopterTabButtonIcon", &Self::helicopterTabButtonIcon);
    type.Required("humanTabButtonIcon", &Self::humanTabButtonIcon);
    type.Required("goodsTabButtonIcon", &Self::goodsTabButtonIcon);
    type.Required("giftTabButtonIcon", &Self::giftTabButtonIcon);
    type.Required("collectionCoinItemTemplate", &Self::collectionCoinItemTemplate);
    type.Required("collectionHelicopterItemTemplate", &Self::collectionHelicopterItemTemplate);
    type.Required("collectionHumanItemTemplate", &Self::collectionHumanItemTemplate);
    type.Required("collectionGadgetItemTemplate", &Self::collectionGadgetItemTemplate);
    type.Required("collectionGiftItemTemplate", &Self::collectionGiftItemTemplate);
    type.Required("tabButtonUnSelectColor", &Self::tabButtonUnSelectColor);
    type.Required("tabButtonSelectColor", &Self::tabButtonSelectColor);
    type.Required("tabButtonIconUnSelectColor", &Self::tabButtonIconUnSelectColor);
    type.Required("tabButtonIconSelectColor", &Self::tabButtonIconSelectColor);
    type.Field("m_Ads_Banner", &Self::m_Ads_Banner);
    type.Field("m_Contents", &Self::m_Contents);
    type.Required("m_TextAllBuy", &Self::m_TextAllBuy);
    type.State("tabState", &Self::tabState);
    type.Operation("OpenTab", &Self::OpenTab);
    type.Operation("TabButtonPackage", &Self::TabButtonPackage);
    type.Operation("TabButtonHelicopter", &Self::TabButtonHelicopter);
    type.Operation("TabButtonHuman", &Self::TabButtonHuman);
    type.Operation("TabButtonGadget", &Self::TabButtonGadget);
    type.Operation("TabButtonGift", &Self::TabButtonGift);
    type.Operation("ClosePanel", &Self::ClosePanel);
    type.Operation("ButtonMap", &Self::ButtonMap);
    type.Operation("ButtonBaseHome", &Self::ButtonBaseHome);
    type.Operation("OnScrollItemClick", &Self::OnScrollItemClick);
}

// Building the lists

void UICollectionScreen::OnStart() {
    contentPanel->SetActiveState(true);
    // The Build methods append to their lists without clearing them, so running one twice on the
    // same screen would double its entries.
    BuildGiftList();
    BuildCoinList();
    BuildHumanList();
    BuildHelicopterList();
    BuildGadgetList();
    if (IsTablet()) {
        for (const Ref<Node>& content : m_Contents) content->SetLocalScale(Vec3(kTabletScale));
    }
    // Has to follow the building, as it walks the finished lists. The entries stay hidden until a
    // tab is opened.
    HideEntries();
    UIGroupSubMenu::OnStart();
}

void UICollectionScreen::BuildGiftList() {
    giftList = Global::ShopBundleConfig().GetGiftBundle();
    if (giftList.empty()) return;

    // Comes before the loop because the loop decides by the purchased flags. ReflushGift keeps the
    // same order.
    GiftPacks::RefreshRows();
    for (ShopBundleConfigItem* pack : giftList) {
        if (pack->purchased) continue;
        giftListItem.push_back(AddEntry(giftScrollAnchor, "giftScrollItem", collectionGiftItemTemplate, *pack));
        // The holder is stored twice: by pack id, so that ReflushGift can hide it, and in the list
        // of packs still on offer, which UpdateGiftList sorts.
        giftScrollItemList.push_back(giftListAnchorItem[pack->id] = giftListItem.back()->GetNode().Parent());
    }
    if (!giftList.back()->purchased) AddRectangle(giftScrollAnchor, "lastGiftScrollItem", kSpacerSize);
    // No entry was made although there are packs, which means that all of them have been
    // purchased. The text then stands in for the list.
    m_TextAllBuy->SetActive(giftListItem.empty());
    UpdateGiftList();
}

void UICollectionScreen::BuildCoinList() {
    coinList = Global::ShopBundleConfig().GetCoinBundle();
    for (ShopBundleConfigItem* package : coinList)
        coinListItem.push_back(AddEntry(shopScrollAnchor, "coinScrollItem", collectionCoinItemTemplate, *package));
    AddRectangle(shopScrollAnchor, "lastCoinScrollItem", kSpacerSize);
}

void UICollectionScreen::BuildHumanList() {
    // The order follows the know flag, not ownership. The record changes only autoUnlock, so a
    // skin does not move up the list by being unlocked.
    humanList = OrderedRows(Global::PlayerSkinConfig().skins, Tab::Human, &PlayerSkinConfigItem::know);
    for (PlayerSkinConfigItem* skin : humanList) {
        humanListItem.push_back(AddEntry(humanScrollAnchor, "humanScrollItem", collectionHumanItemTemplate, *skin));
        // The screen listens to each entry because an entry can't see its neighbours, and choosing
        // one has to clear the rest.
        humanListItem.back()->OnActionClick.Subscribe(this, &UICollectionScreen::HumanListItemClick);
    }
    AddRectangle(humanScrollAnchor, "humanLast", kSpacerSize);
}

void UICollectionScreen::BuildHelicopterList() {
    // Here the sorting flag is the one OrderedRows has just updated from the record, so owned
    // helicopters come first.
    helicopterList = OrderedRows(Global::HelicopterConfig().helicopters, Tab::Helicopter, &ItemConfigBase::autoUnlock);
    for (HelicopterConfigItem* helicopter : helicopterList) {
        // A VIP helicopter is listed only once it is owned. The test relies on OrderedRows having
        // already copied ownership into autoUnlock.
        if (helicopter->isVip && !helicopter->autoUnlock) continue;
        helicopterListItem.push_back(
            AddEntry(helicopterScrollAnchor, "helicopterScrollItem", collectionHelicopterItemTemplate, *helicopter));
        helicopterListItem.back()->OnActionClick.Subscribe(this, &UICollectionScreen::HelicopterListItemClick);
        if (helicopter == helicopterList.back()) AddRectangle(helicopterScrollAnchor, "helicopterLast", kSpacerSize);
    }
}

void UICollectionScreen::BuildGadgetList() {
    gadgetList = Global::ShopBundleConfig().GetGadgetBundle();
    for (ShopBundleConfigItem* bundle : gadgetList) {
        gadgetListItem.push_back(
            AddEntry(goodsScrollAnchor, "gadgetScrollItem", collectionGadgetItemTemplate, *bundle));
        // Kept by bundle id so that UpdateGadgetListByTutorial can show or hide the whole slot
        // later.
        gadgetListAnchorItem[bundle->id] = gadgetListItem.back()->GetNode().Parent();
    }
    AddRectangle(goodsScrollAnchor, "gadgetScrollItem", kSpacerSize);
}

// Opening and closing

CollectionTabPanelState UICollectionScreen::GetFirstTab() {
    // Without in-app purchases the shop opens on helicopters. With them it opens on gifts once the
    // tutorial has unlocked that feature, and on packages before that.
    if (!LiveOpsManager::ShowIAP()) return Tab::Helicopter;
    return TutorialManager::IsFeatureUnlock(TutorialUnlockFeature::ShopGift) ? Tab::Gift : Tab::Package;
}

void UICollectionScreen::InitSubMenu(const std::any& param) {
    // The pointer form of any_cast gives null for an empty parameter or one of another type, where
    // the reference form would throw. Either case falls back to GetFirstTab.
    const Tab* requested = std::any_cast<Tab>(&param);
    OpenTab(requested ? *requested : GetFirstTab());
    // The map's button bar stays hidden while the shop is up, and ClosePanel brings it back.
    if (const auto bar = UIRoot::FindInChild<UIGroupMapScreenButtons>()) bar->SetActiveState(false);
    // Must come after OpenTab, which makes all entries of the gift tab visible, purchased ones
    // included. This call then hides those again.
    ReflushGift();
}

void UICollectionScreen::SetActiveState(bool switchOn) {
    UIGroupSubMenu::SetActiveState(switchOn);
    if (switchOn) {
        // Hiding the shop has switched off all entries, so the current tab's entries must be
        // switched on again here.
        UpdatePanelInfo(tabState);
        UpdateGiftList();
    } else {
        HideEntries();
        // Reported on each switch to hidden, so leaving by ButtonMap or ButtonBaseHome counts as
        // well.
        ReportExit();
    }
}

void UICollectionScreen::ClosePanel() {
    UIRoot::Instance->IsShowShopPanel = false;
    ButtonClose();
    if (const auto bar = UIRoot::FindInChild<UIGroupMapScreenButtons>()) {
        bar->SetActiveState(true);
        bar->Reflush();
    }
}

void UICollectionScreen::OnScrollItemClick(const std::string& id) {
    HideEntries();
    UIRoot::ShowSubMenu<UIMapScreenSharePanel>(id);
}

void UICollectionScreen::ReportExit() {
    // The attempted peak and its cost are fixed values here. Only the credits and the next
    // cheapest peak are read at the time of the call.
    P_AnalyticsManager::MiscEvent(
        "ExitedShop", {{"NumCredits", Global::GameData()->m_NumCredits},
                       {"PeakAttemptedToUnlock", "EnteredShopManually"},
                       {"PeakAttemptedToUnlockCost", 0},
                       {"NextCheapestPeak", P_EconomyManager::instance->MainMenuGetNextCheapestPeakName()}});
}

// The tabs

UICollectionScreen::TabView UICollectionScreen::ViewOf(Tab tab) const {
    // Some member names don't match their tab: collectPanel belongs to Human, newsPanel to Gadget,
    // and the members starting with goods to Gadget too. The view is put together afresh on each
    // call, so it reflects the entry lists as they are now.
    switch (tab) {
        case Tab::Package: return {shopPanel, shopTabButtonBg, shopTabButtonIcon, AsEntries(coinListItem)};
        case Tab::Helicopter:
            return {helicopterPanel, helicopterTabButtonBg, helicopterTabButtonIcon, AsEntries(helicopterListItem)};
        case Tab::Human: return {collectPanel, humanTabButtonBg, humanTabButtonIcon, AsEntries(humanListItem)};
        case Tab::Gadget: return {newsPanel, goodsTabButtonBg, goodsTabButtonIcon, AsEntries(gadgetListItem)};
        case Tab::Gift: return {giftPanel, giftTabButtonBg, giftTabButtonIcon, AsEntries(giftListItem)};
    }
    // Not reached for any tab in kTabs. The references in this view are null, and
    // PanelSetActiveState uses them unchecked.
    return {};
}

void UICollectionScreen::OpenTab(Tab tab) {
    // Remembered so that SetActiveState can bring back the same tab after the shop was hidden.
    tabState = tab;
    UpdatePanelInfo(tab);
}

void UICollectionScreen::UpdatePanelInfo(Tab tab) {
    for (const Tab each : kTabs) PanelSetActiveState(each, each == tab);
    // Repeated at every change of tab, so that progress in the tutorial shows without rebuilding
    // the list.
    UpdateGadgetListByTutorial();
    if (m_Ads_Banner) m_Ads_Banner->SetActive(false);
}

void UICollectionScreen::PanelSetActiveState(Tab tab, bool isOpen) {
    const TabView view = ViewOf(tab);
    // Being offered affects only the tab's button. Whether the panel opens depends on isOpen
    // alone.
    view.background->GetNode().SetActive(IsTabOffered(tab));
    view.background->SetColor(isOpen ? tabButtonSelectColor : tabButtonUnSelectColor);
    view.icon->SetColor(isOpen ? tabButtonIconSelectColor : tabButtonIconUnSelectColor);
    view.panel->SetActiveState(isOpen);
    for (const Ref<UIBaseEntry>& entry : view.entries) entry->SetUIVisible(isOpen);
}

void UICollectionScreen::HideEntries() {
    // Panels, colours and tabState stay untouched, so UpdatePanelInfo(tabState) is enough to undo
    // this.
    for (const Tab tab : kTabs) {
        for (const Ref<UIBaseEntry>& entry : ViewOf(tab).entries) entry->SetUIVisible(false);
    }
}

// Keeping the lists up to date

void UICollectionScreen::UpdateGadgetListByTutorial() {
    // Switches the holder rather than the entry, because PanelSetActiveState makes all entries of
    // an open tab visible and would override a hidden entry.
    for (const auto& [id, holder] : gadgetListAnchorItem)
        holder->SetActive(Global::ShopBundleConfig().GetVisibleBundleByID(id));
}

void UICollectionScreen::UpdateGiftList() {
    for (const Ref<Node>& offer : giftScrollItemList) {
        // Gift entries are switched off while another tab is open, so the search has to include
        // inactive nodes. Its result is used unchecked: each node in the list must have a gift
        // entry.
        if (offer->GetComponentInChildren<UICurrencyGiftEntry>(Search::IncludeInactive)->HasPurchased())
            offer->SetSiblingIndex(static_cast<int>(giftScrollItemList.size()) - 1);
    }
}

void UICollectionScreen::ReflushGift() {
    giftScrollItemList.clear();
    // With no packs configured, nothing can have come out of one, so the other entries need no
    // refresh either.
    if (giftList.empty()) return;

    GiftPacks::RefreshRows();
    for (const Ref<UICurrencyGiftEntry>& entry : giftListItem) {
        if (entry->Bundle().purchased) {
            entry->SetActiveState(false);
            // The holder is what the layout places, and it must go too. Opening the gift tab later
            // makes the entry visible again, and only the inactive holder then keeps a purchased
            // pack off the screen.
            giftListAnchorItem[entry->Bundle().id]->SetActive(false);
            Log::Info("已购买 设置false");
        } else {
            giftScrollItemList.emplace_back(entry->GetNode());
        }
    }
    m_TextAllBuy->SetActive(giftScrollItemList.empty());

    // A pack may have brought skins or helicopters, whose entries were filled in before it was
    // taken.
    for (const Ref<UIHumanEntry>& entry : humanListItem) entry->ReFlush();
    for (const Ref<UIHelicopterEntry>& entry : helicopterListItem) entry->Reflush();
}

void UICollectionScreen::HumanListItemClick(const std::string& id) {
    // Clears the choice on all entries but the clicked one, which is left as it is. An id that is
    // not in the list would clear them all.
    for (const Ref<UIHumanEntry>& entry : humanListItem) {
        if (entry->id != id) entry->UnChoose();
    }
}

void UICollectionScreen::HelicopterListItemClick(const std::string& id) {
    for (const Ref<UIHelicopterEntry>& entry : helicopterListItem) {
        if (entry->m_Id != id) entry->UnChoose();
    }
    // The shop can be open where there is no map, so the manager may be null.
    if (const Ref<MapZoneManager> map = MapZoneManager::instance()) map->ChangeHelicopterSkin();
}

}  // namespace torvane
