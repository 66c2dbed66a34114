#pragma once

#include <map>

#include "game/core/config/ShopBundleConfig.h"
#include "game/core/save/UnlockRecord.h"
#include "game/progression/shop/CollectionTabPanelState.h"
#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

class Graphic;
class UIBaseEntry;
class UICurrencyGadgetEntry;
class UICurrencyGiftEntry;
class UICurrencyPackageEntry;
class UIHelicopterEntry;
class UIHumanEntry;
struct HelicopterConfigItem;
struct PlayerSkinConfigItem;

/// The shop, with a list of offers under each of its five tabs. It takes the tab to open, or nothing.
/// It also keeps the records of which helicopters, skins and bundles the player has, for the whole game.
class UICollectionScreen final : public UIGroupSubMenu {
public:
    using Tab = CollectionTabPanelState;

    static void Describe(Type<UICollectionScreen>& type);

    // The records
    /// Null until the saved game is ready.
    static UnlockRecord* GetEntryDict(Tab tab);
    static bool IsEntryUnlocked(Tab tab, const std::string& entryId);
    /// Saves, and has a hidden shop built afresh. An open one is for the caller to refresh.
    static void UnlockEntry(Tab tab, const std::string& entryId);
    /// What the item's row says.
    static bool GetDefaultUnlock(Tab tab, const std::string& entryId);

    static Tab GetFirstTab();
    void SetActiveState(bool switchOn) override;
    void OpenTab(Tab tab);
    /// Withdraws the gift packs that have been taken, and shows what came in them as owned.
    void ReflushGift();

    void TabButtonPackage() { OpenTab(Tab::Package); }
    void TabButtonHelicopter() { OpenTab(Tab::Helicopter); }
    void TabButtonHuman() { OpenTab(Tab::Human); }
    void TabButtonGadget() { OpenTab(Tab::Gadget); }
    void TabButtonGift() { OpenTab(Tab::Gift); }
    void ClosePanel();
    // These two only hide the shop: the screen host still counts it as open.
    void ButtonMap() { SetActiveState(false); }
    void ButtonBaseHome() { SetActiveState(false); }
    void OnScrollItemClick(const std::string& id);

private:
    struct CachedRecord {
        std::string savedText;
        UnlockRecord entries;
    };

    /// What stands for one tab on the screen.
    struct TabView {
        Ref<UIGroup> panel;
        Ref<Graphic> background;
        Ref<Graphic> icon;
        std::vector<Ref<UIBaseEntry>> entries;
    };

    void OnStart() override;
    void InitSubMenu(const std::any& param) override;

    void BuildGiftList();
    void BuildCoinList();
    void BuildHumanList();
    void BuildHelicopterList();
    void BuildGadgetList();

    TabView ViewOf(Tab tab) const;
    void UpdatePanelInfo(Tab tab);
    void PanelSetActiveState(Tab tab, bool isOpen);
    void HideEntries();
    void UpdateGadgetListByTutorial();
    void UpdateGiftList();
    void HumanListItemClick(const std::string& id);
    void HelicopterListItemClick(const std::string& id);
    static void ReportExit();

    static inline std::map<Tab, CachedRecord> m_entryUnlockDict;

    Ref<UIGroup> contentPanel;
    Ref<UIGroup> shopPanel, helicopterPanel, collectPanel, newsPanel, giftPanel;
    Ref<Node> shopScrollAnchor, helicopterScrollAnchor, humanScrollAnchor, goodsScrollAnchor, giftScrollAnchor;
    Ref<Graphic> shopTabButtonBg, helicopterTabButtonBg, humanTabButtonBg, goodsTabButtonBg, giftTabButtonBg;
    Ref<Graphic> shopTabButtonIcon, helicopterTabButtonIcon, humanTabButtonIcon, goodsTabButtonIcon, giftTabButtonIcon;
    Ref<UICurrencyPackageEntry> collectionCoinItemTemplate;
    Ref<UIHelicopterEntry> collectionHelicopterItemTemplate;
    Ref<UIHumanEntry> collectionHumanItemTemplate;
    Ref<UICurrencyGadgetEntry> collectionGadgetItemTemplate;
    Ref<UICurrencyGiftEntry> collectionGiftItemTemplate;
    Color tabButtonUnSelectColor, tabButtonSelectColor;
    Color tabButtonIconUnSelectColor, tabButtonIconSelectColor;
    Ref<Node> m_Ads_Banner;
    std::vector<Ref<Node>> m_Contents;  // enlarged on a tablet
    Ref<Node> m_TextAllBuy;

    Tab tabState = Tab::Human;
    ShopBundleConfig::Bundles coinList, gadgetList, giftList;
    std::vector<HelicopterConfigItem*> helicopterList;
    std::vector<PlayerSkinConfigItem*> humanList;
    std::vector<Ref<UICurrencyPackageEntry>> coinListItem;
    std::vector<Ref<UICurrencyGadgetEntry>> gadgetListItem;
    std::vector<Ref<UICurrencyGiftEntry>> giftListItem;
    std::vector<Ref<UIHelicopterEntry>> helicopterListItem;
    std::vector<Ref<UIHumanEntry>> humanListItem;
    OrderedMap<Ref<Node>> gadgetListAnchorItem, giftListAnchorItem;  // the entries' holders, by bundle id
    std::vector<Ref<Node>> giftScrollItemList;                       // the packs still on offer
};

}  // namespace torvane
