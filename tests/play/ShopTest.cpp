/*
 * Plays the shop through its real screens and checks the balance, the records of what is owned,
 * the receipts and the map behind it. A test enters the map, opens a tab, touches controls by
 * their node path and then compares the words on screen with the saved game. The fixture's helpers
 * carry the steps that recur: scrolling a row into view, closing a message and setting the
 * balance. Order matters throughout, since balances and taken items add up within a test and an
 * open message has to be closed before the shop is touched again.
 */
#include "engine/platform/Preferences.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/climber/CharacterSkin.h"
#include "game/climber/PlayerController.h"
#include "game/climber/gadgets/GadgetInPlayer.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/climber/gadgets/UserGadget.h"
#include "game/core/config/GadgetConfig.h"
#include "game/core/config/PlayerSkinConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/liveops/LiveOpsManager.h"
#include "game/progression/P_EconomyManager.h"
#include "game/progression/helicopters/HelicopterConfig.h"
#include "game/progression/map/MapZoneManager.h"
#include "game/progression/shop/P_PurchaseManager.h"
#include "game/progression/shop/UIAndroidGiftParam.h"
#include "game/progression/shop/UICollectionScreen.h"
#include "game/progression/shop/UIGadgetPurchasseScreen.h"
#include "play/MenuScreenTest.h"
#include "playtest/Route.h"

namespace torvane {
namespace {

using enum CollectionTabPanelState;
using testing::HasSubstr;
using testing::Not;

class ShopTest : public MenuScreenTest {
public:
    void OpenShop(std::string_view tab) {
        EnterMap();
        Touch("Left/Shop");
        Touch(fmt::format("Tabs/{}", tab));
    }

    /// Turns the wheel over the list until the control is in the middle of the screen, or the list ends.
    void ScrollTo(std::string_view path) {
        const Ref<Node> control = Scenes::FindNode(path);
        // A failed ASSERT leaves just this function, so TouchInList still goes on to its Touch;
        // the path is printed here to tell which control was missing.
        ASSERT_TRUE(control) << path;
        Do("move 270 400");
        // The loop ends as soon as the control can be pressed. A control that never can be gives
        // up after 100 turns of 0.1 s, about 10 s of game time, and the Touch that follows then
        // has to report it.
        for (int turn = 0; turn < 100 && !Controls::CanPress(path); ++turn) {
            Do(RectTransform::Of(*control).ScreenCenter().y < 400 ? "wheel -1" : "wheel 1");
            Game().RunSeconds(0.1f);
        }
        // Half a second more lets the list come to rest, so that the control is not still moving
        // when it is touched.
        Game().RunSeconds(0.5f);
    }

    // For rows that may lie outside the visible part of a list; tests use plain Touch where the
    // row is already in view.
    void TouchInList(std::string_view path) {
        ScrollTo(path);
        Touch(path);
    }

    /// Gives its words.
    std::string DismissMessage() {
        // The words are read before the button is pressed, because pressing it closes the box.
        // Where two messages come one after the other, each needs a call of its own.
        const std::string words = WordsOn("UIMessageBox");
        Touch("Button1");
        return words;
    }

    /// The analytics events sent since last asked, each its name and its fields.
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> events;
        // Taking the calls empties the record, so native calls of other kinds are dropped here
        // too. A call made just to throw the result away marks the point from which later events
        // count.
        for (const NativeCall& call : Game().TakeNativeCalls()) {
            if (call.method == "customEvent")
                events.push_back(Value(call.arguments).At(0).ToText() + Value(call.arguments).At(1).ToText());
        }
        return events;
    }

    // Awards the difference, so the balance lands on the given number whatever it was: from 4400
    // to 5000 awards 600, from 5000 to 499 awards -4501. It reads the saved game, so the map must
    // have been entered.
    static void SetCoins(int coins) { P_EconomyManager::instance->AwardCredits(coins - Saved().m_NumCredits); }
    static Ref<UserGadget> Radar() { return P_GadgetManager::GetGadgetByType(GadgetType::Radar); }
};

TEST_F(ShopTest, EveryTabFitsAndTheMapComesBack) {
    OpenShop("Gifts");
    for (const std::string tab : {"Gifts", "Coins", "Gadgets", "Climbers", "Hangar"}) {
        Touch("Tabs/" + tab);
        Look("shop-" + tab);
        // Position 0 is the end of the list, so the second picture shows the last rows.
        Scenes::FindNode("Lists/" + tab)->GetComponent<ScrollView>()->SetVerticalPosition(0);
        Look("shop-end-of-" + tab);
    }
    EXPECT_FALSE(IsShown("helicopterScrollItem/1005")) << "an unowned VIP helicopter is not listed";

    Do("key Escape");
    Game().RunFrames(3);
    EXPECT_FALSE(UIRoot::Instance->IsShowShopPanel);
    Touch("AddCoins");
    EXPECT_TRUE(IsShown("Lists/Coins"));
    Touch("Shop/Close");
    EXPECT_TRUE(Controls::CanPress("Left/Shop"));
    EXPECT_FALSE(IsAnyScreenOpen());
}

// The balance is followed by number: 4400 from the coin pack, 2400 after helicopter 1001 for 2000,
// then 3400 with the 1000 coins of gift 3001. The second launch must find the same balance and
// choices.
TEST_F(ShopTest, WhatIsBoughtAndChosenIsStillThereAfterARelaunch) {
    InEarlierLaunch([&] {
        OpenShop("Hangar");
        Touch("helicopterScrollItem/1001/Choose");
        EXPECT_THAT(WordsOn("UIMessageBox"), HasSubstr(Global::Translate("Info_NotEnoughFunds")));
        Touch("Button1");  // to the coins
        TouchInList("coinScrollItem/1003/Take");
        EXPECT_THAT(DismissMessage(), HasSubstr("Coins ×4400"));

        Touch("Tabs/Hangar");
        TouchInList("helicopterScrollItem/1002/Take");
        DismissMessage();
        EXPECT_EQ(Saved().m_CurrrentHelicopterId, "1002");
        TouchInList("helicopterScrollItem/1001/Choose");
        // Closing the question instead of answering it must cost nothing, so the balance is still
        // the full 4400.
        Touch("UIMessageBox/Dialog/Close");
        EXPECT_EQ(Saved().m_NumCredits, 4400);
        Touch("helicopterScrollItem/1001/Choose");
        DismissMessage();
        EXPECT_TRUE(IsShown("helicopterScrollItem/1002/Choose"));
        EXPECT_FALSE(IsShown("helicopterScrollItem/1001/Choose"));

        Touch("Tabs/Climbers");
        // Calls the row's handler directly, so that the refusal is shown to lie in the handler and
        // not just in which buttons the row displays.
        Do("call humanScrollItem/1000152 ButtonClick");
        EXPECT_EQ(Saved().m_CurrentCharId, "1000150") << "a skin must be owned before it is worn";
        TouchInList("1000156/Take");
        DismissMessage();
        EXPECT_TRUE(IsShown("1000156/Chosen")) << "the unknown skin is known once it is owned";
        EXPECT_FALSE(IsShown("1000150/Chosen"));
        // The saved balance is checked at once elsewhere, but the words in the top bar are given
        // three seconds to catch up.
        Game().RunSeconds(3);
        EXPECT_THAT(WordsOn("TopBar/Coins"), HasSubstr("2400"));

        Touch("Tabs/Gadgets");
        TouchInList("2001/Take");
        DismissMessage();
        Touch("Tabs/Gifts");
        TouchInList("3001/Take");  // 1000 coins and 3 radars
        DismissMessage();
        // The count is handed to the later launch through the saved preferences, so the comparison
        // there needs no assumption about how many radars a new player starts with.
        Preferences::SetInt("Radars", Radar()->Count());
        Game().RunSeconds(3);
        EXPECT_THAT(WordsOn("TopBar/Coins"), HasSubstr("3400"));
    });

    OpenShop("Hangar");
    EXPECT_EQ(Saved().m_NumCredits, 3400);
    EXPECT_EQ(Saved().m_CurrentCharId, "1000156");
    EXPECT_EQ(Radar()->Count(), Preferences::GetInt("Radars"));
    EXPECT_EQ(Preferences::GetString("android_gift"), "3001");
    EXPECT_TRUE(IsShown("helicopterScrollItem/1001/Chosen"));
    // Going back to a helicopter that is already owned is free: the balance stays at 3400.
    TouchInList("helicopterScrollItem/1002/Choose");
    EXPECT_EQ(Saved().m_NumCredits, 3400);

    // The choices must also reach the climb itself: helicopter 1002 appears as the node Heron, and
    // skin 1000156 puts the Santa mesh on the climber.
    Route::ToLevel(Game(), "100101");
    EXPECT_TRUE(Scenes::FindNode("Heron"));
    EXPECT_EQ(LevelManager::instance->m_Player->m_GadgetInPlayer->m_skinMeshRenderer->GetMesh(),
              LoadTemplate<CharacterSkin>("Climber/Skins/Santa")->CharacterMesh);
}

TEST_F(ShopTest, APurchaseIsAskedUnderAHeadingOfItsOwnAndItsReceiptNeedsNone) {
    OpenShop("Hangar");
    SetCoins(5000);
    Touch("helicopterScrollItem/1001/Choose");
    EXPECT_EQ(WordsOn("UIMessageBox/Dialog/Heading"), Global::Translate("MessageBox_Title_UseCoin") + "|");
    Look("shop-confirmation");
    Touch("UIMessageBox/Dialog/Close");

    Touch("Tabs/Gadgets");
    TouchInList("2001/Take");
    // Without this the two checks below would also pass if no receipt had come up at all.
    ASSERT_TRUE(Controls::CanPress("Button1"));
    EXPECT_FALSE(IsShown("UIMessageBox/Dialog/Heading"));
    EXPECT_THAT(WordsOn("UIMessageBox"), Not(HasSubstr(Global::Translate("MessageBox_Title"))));
    Look("shop-receipt");
    Touch("Button1");
}

TEST_F(ShopTest, ShortOfCoinsThePlayerIsOfferedCoinsOrTheEndlessClimbOfTheFurthestZone) {
    EnterMap();
    Saved().GetZoneData("1002")->m_Status = ZoneStatus::Playable;
    Saved().GetLevelData("100209")->m_Status = LevelStatus::Playable;
    // 1500 is short of the 2000 that helicopter 1001 costs, so touching it brings up the offer.
    SetCoins(1500);
    Touch("Left/Shop");
    Touch("Tabs/Hangar");
    // Throws away the events sent so far, so that the ExitedShop found below was sent after this
    // point.
    TakeEvents();

    Touch("helicopterScrollItem/1001/Choose");
    ASSERT_TRUE(Controls::CanPress("Button1"));
    Touch("Button2");  // to the endless climb
    EXPECT_FALSE(IsAnyScreenOpen()) << "the shop has made way for the map";
    const MapZoneManager& map = *MapZoneManager::instance();
    EXPECT_EQ(map.m_currentSelectedZone, "1002");
    // The zone is selected at once but the level only when the map has travelled there, so the
    // level is checked both before and after the second's wait.
    EXPECT_NE(map.m_currentSelectedLevel, "100209") << "the map is still on its way";
    Game().RunSeconds(1);
    EXPECT_EQ(map.m_currentSelectedLevel, "100209");
    EXPECT_TRUE(map.IsZoneOpened());
    EXPECT_EQ(Saved().m_NumCredits, 1500);
    EXPECT_THAT(TakeEvents(), testing::Contains(R"(ExitedShop{"NumCredits":"1500",)"
                                                R"("PeakAttemptedToUnlock":"EnteredShopManually",)"
                                                R"("PeakAttemptedToUnlockCost":"0","NextCheapestPeak":"NoZone"})"));
}

TEST_F(ShopTest, WithoutCoinSalesTheShopLeadsWithWhatCoinsBuyAndAShortfallIsOnlyTold) {
    // Written before the map is entered, so that the setting is there when the game reads it; the
    // ASSERT below stops the test if it had no effect.
    WriteDataFile("publisher.json", R"({"onlineParameters": {"show_iap_global": "off"}})");
    EnterMap();
    ASSERT_FALSE(LiveOpsManager::ShowIAP());
    EXPECT_EQ(UICollectionScreen::GetFirstTab(), Helicopter);
    Touch("Left/Shop");
    EXPECT_TRUE(IsShown("Lists/Climbers"));
    EXPECT_FALSE(IsShown("Lists/Gifts"));

    Touch("Tabs/Hangar");
    Touch("helicopterScrollItem/1001/Choose");
    EXPECT_THAT(WordsOn("UIMessageBox"), HasSubstr(Global::Translate("Info_NotEnoughFunds")));
    EXPECT_FALSE(Controls::CanPress("Button2"));
    Touch("Button1");
    EXPECT_FALSE(Controls::CanPress("Button1"));
    EXPECT_TRUE(Controls::CanPress("Tabs/Hangar")) << "the shop stays";
}

// Nothing may be charged or handed over for a price that is negative, not a number, not whole, or
// above the balance.
TEST_F(ShopTest, ACoinPriceIsChargedOnlyWhenItIsSoundAndCanBeMet) {
    OpenShop("Gadgets");
    const int radars = Radar()->Count();
    SetCoins(499);
    Touch("4001/Info");
    EXPECT_THAT(WordsOn("UIGadgetSharePanel"), HasSubstr("Radar"));
    Touch("UIGadgetSharePanel/Dialog/Close");
    Touch("4001/Pay");
    Touch("UIMessageBox/Dialog/Close");
    // The shop stays open while the cost changes, so each press has to read it afresh. A charge of
    // -500 would show as a balance of 999 instead of 499.
    for (const char* price : {"-500", "cheap", "1.5"}) {
        Global::GetShopBundle("4001")->cost = price;
        Touch("4001/Pay");
    }
    EXPECT_EQ(Saved().m_NumCredits, 499);
    EXPECT_EQ(Radar()->Count(), radars);

    // A price equal to the balance can just be met: 499 - 499 leaves 0.
    Global::GetShopBundle("4001")->cost = "499";
    Touch("4001/Pay");
    EXPECT_THAT(DismissMessage(), HasSubstr("Radar ×5"));
    EXPECT_EQ(Saved().m_NumCredits, 0);
    TouchInList("2001/Take");
    // Five radars came from 4001 and one from 2001, which costs no coins and so works at a balance
    // of 0.
    EXPECT_EQ(Radar()->Count(), radars + 6);
}

TEST_F(ShopTest, EachGiftPackIsTakenOnceAndPaysForWhatIsOwnedAlready) {
    EnterMap();
    const std::string giftRecord = Saved().m_PurchaseGiftPackData;
    Touch("GiftPack");
    Look("gift-3001");
    // The offer lies over the map, so the map's own buttons must be out of reach while it is open.
    EXPECT_FALSE(Controls::CanPress("AddCoins"));
    Touch("Content/Take");
    Game().Shot(ShotFile("receipt-en"));
    const std::string receipt = DismissMessage();
    EXPECT_THAT(receipt, HasSubstr("You got Coins ×1000 and Radar ×3!"));
    EXPECT_FALSE(HasChinese(receipt)) << receipt;
    EXPECT_EQ(Preferences::GetString("android_gift"), "3001");
    EXPECT_THAT(WordsOn("GiftPack"), HasSubstr("Expedition Pack"));
    EXPECT_TRUE(Controls::CanPress("Settings/Open"));

    // Both are owned before gift 3006 is taken, so that the pack holds things the player already
    // has and must pay coins for them instead.
    UICollectionScreen::UnlockEntry(Helicopter, "1004");
    UICollectionScreen::UnlockEntry(Human, "1000155");
    OpenShop("Gifts");
    TouchInList("3006/Info");
    Look("gift-3006");
    Touch("Content/Take");
    DismissMessage();
    // The second message, after the receipt, tells of the 30000 coins paid in place of what was
    // already owned.
    const std::string amends = DismissMessage();
    EXPECT_THAT(amends, HasSubstr("30000"));
    EXPECT_FALSE(HasChinese(amends)) << amends;
    EXPECT_EQ(Saved().m_NumCredits, 1000 + 5000 + 30000);

    P_GameManager::instance->SetLanguage("zh-CN");
    TouchInList("3003/Take");
    Game().Shot(ShotFile("receipt-zh-CN"));
    EXPECT_THAT(DismissMessage(), HasSubstr("获得角色薇恩"));
    P_GameManager::instance->SetLanguage("en");
    TouchInList("3002/Take");
    DismissMessage();
    // Packs 3003 and 3002 add 2000 and 3000 between them to the 36000 from before, which makes
    // 41000.
    EXPECT_EQ(Saved().m_NumCredits, 36000 + 2000 + 3000);
    // The packs are recorded in the order in which they were taken, not by number; the saved
    // game's own gift record stays as it was.
    EXPECT_EQ(Preferences::GetString("android_gift"), "3001_3006_3003_3002");
    EXPECT_EQ(Saved().m_PurchaseGiftPackData, giftRecord);
    EXPECT_TRUE(IsShown("AllTaken"));
    Look("shop-all-taken");

    Touch("Tabs/Climbers");
    Touch("1000151/Choose");
    EXPECT_EQ(Saved().m_CurrentCharId, "1000151");
    Touch("Shop/Close");
    EXPECT_FALSE(Controls::CanPress("GiftPack"));
}

// Whatever is taken, for coins or for nothing, its receipt says in one form that it was got: each thing by its name,
// and a count after a ×.
TEST_F(ShopTest, EveryReceiptTellsWhatWasGotInOneForm) {
    // Checks the start, the end and that each run of digits follows a ×. In "You got Coins ×1000
    // and Radar ×3!" the 1 and the 3 are tested and the zeros are skipped, being preceded by a
    // digit; "Coins 1000" would fail.
    const auto inOneForm = [](const std::string& receipt, std::string_view start, std::string_view end) {
        if (!receipt.starts_with(start) || !receipt.ends_with(end)) return false;
        for (size_t at = 0; at < receipt.size(); ++at) {
            const bool startsANumber = std::isdigit(receipt[at]) && (at == 0 || !std::isdigit(receipt[at - 1]));
            if (startsANumber && !receipt.substr(0, at).ends_with("×")) return false;
        }
        return true;
    };
    // One round of takes in one language; each take pairs the tab to open with the path of the
    // button in it.
    struct Language {
        const char* code;
        const char* start;
        const char* end;
        std::vector<std::pair<const char*, const char*>> takes;
    };
    // Both rounds run in the same game, so the second needs another gift and another skin: 3001
    // and 1000156 are already taken by then. The gadget bundles can be bought again.
    const Language languages[]{
        {"en",
         "You got ",
         "!",
         {{"Coins", "coinScrollItem/1001/Take"},
          {"Gadgets", "4001/Pay"},
          {"Gadgets", "2001/Take"},
          {"Gifts", "3001/Take"},
          {"Climbers", "1000156/Take"}}},
        {"zh-CN",
         "获得",
         "！",
         {{"Coins", "coinScrollItem/1002/Take"},
          {"Gadgets", "4001/Pay"},
          {"Gadgets", "2001/Take"},
          {"Gifts", "3003/Take"},
          {"Climbers", "1000155/Take"}}},
    };
    OpenShop("Coins");
    for (const Language& language : languages) {
        P_GameManager::instance->SetLanguage(language.code);
        for (const auto& [tab, path] : language.takes) {
            // Filled up before each take, so that earlier spending cannot turn a receipt into a
            // message about missing coins.
            SetCoins(5000);
            Touch(fmt::format("Tabs/{}", tab));
            TouchInList(path);
            // Reads the message text alone: the words of the button would spoil the check of how
            // the receipt ends.
            const std::string receipt =
                Scenes::FindNode("UIMessageBox/Dialog/Message")->GetComponent<Text>()->GetText();
            Game().Shot(ShotFile(fmt::format("receipt-{}-{}", tab, language.code)));
            EXPECT_TRUE(inOneForm(receipt, language.start, language.end)) << receipt;
            EXPECT_THAT(receipt, Not(HasSubstr(":")));
            Touch("Button1");
        }
    }
}

TEST_F(ShopTest, TheGadgetScreenOffersOnlyItsOwnGadgetsBundleWithAProductId) {
    EnterMap();
    std::vector<ShopBundleConfigItem>& bundles = Global::ShopBundleConfig().bundles;
    ShopBundleConfigItem& forCoins = *Global::GetShopBundle("4001");
    // Swaps the whole entries, ids included, so their places in the list change while each id
    // keeps its own price and contents.
    std::swap(forCoins, *Global::GetShopBundle("2001"));  // the coin price comes last
    for (ShopBundleConfigItem& bundle : bundles) {
        if (bundle.id == "2006") bundle.product_id.clear();
    }

    const int radars = Radar()->Count();
    Open<UIGadgetPurchasseScreen>(Radar());
    Look("gadget-offer");
    Touch("Content/Take");
    DismissMessage();
    // One radar more shows that bundle 2001 was taken; 4001 would have given five.
    EXPECT_EQ(Radar()->Count(), radars + 1);
    EXPECT_TRUE(Saved().m_HasRemoveInterstitialAds);
    EXPECT_THAT(Saved().m_PurchaseGiftPackData, testing::EndsWith(";torvane.gadgets.radar,True"));
    EXPECT_FALSE(IsAnyScreenOpen());

    Open<UIGadgetPurchasseScreen>(P_GadgetManager::GetGadgetByType(GadgetType::Coolant));
    Touch("Content/Take");
    // Pressing Take on the coolant's screen must not fall back on the radar's bundle, and the
    // screen stays open until it is closed by hand.
    EXPECT_EQ(Radar()->Count(), radars + 1);
    Touch("GadgetOffer/Dialog/Close");
    EXPECT_FALSE(IsAnyScreenOpen());
}

TEST_F(ShopTest, AGadgetIsToppedUpOnTheWayIntoALevel) {
    EnterMap();
    Radar()->SetCount(0);
    Route::RequestLevel(Game(), "100104");
    RunUntil([] { return Controls::CanPress("TapToStart/Anywhere"); });
    Game().RunSeconds(2);  // the intro is not listening at first
    Touch("TapToStart/Anywhere");
    Touch("Radar/Add");
    Touch("Content/Take");
    DismissMessage();
    EXPECT_EQ(Radar()->Count(), 1);
    // Playing on to the first shot shows that the purchase has not held up the start of the level.
    Route::ToFirstShot(Game());
}

TEST_F(ShopTest, TheRecordsKeepTheirOrderSkipNonsenseAndRebuildAHiddenShop) {
    Game();
    EXPECT_FALSE(UICollectionScreen::IsEntryUnlocked(Helicopter, "1000")) << "there is no saved game yet";
    OpenShop("Hangar");
    Touch("Shop/Close");

    // A record with odd entries: spaces and capitals around TRUE still count as owned, while
    // "yes", an empty entry and an id without a value do not.
    Saved().m_UnlockHelicopterData = "1000, TRUE ;1002,yes;;1001;1005,False;1003,False";
    EXPECT_TRUE(UICollectionScreen::IsEntryUnlocked(Helicopter, "1000"));
    EXPECT_FALSE(UICollectionScreen::IsEntryUnlocked(Helicopter, "1002"));
    // This one is owned already, so nothing changes and the hidden shop must still be there two
    // frames later.
    UICollectionScreen::UnlockEntry(Helicopter, "1000");
    Game().RunFrames(2);
    EXPECT_TRUE(UIRoot::FindInChild<UICollectionScreen>());

    UICollectionScreen::UnlockEntry(Helicopter, "1005");
    // 1000, 1005 and 1003 keep their order with 1005 turned to True in its place; 1002 comes back
    // behind them as False, and the bare 1001 is gone.
    EXPECT_EQ(Saved().m_UnlockHelicopterData, "1000,True;1005,True;1003,False;1002,False");
    Game().RunFrames(2);
    OpenShop("Hangar");
    EXPECT_TRUE(Controls::CanPress("1005/Choose")) << "it is listed now, and among the owned";

    Saved().m_UnlockSkinData = "1000150,False";
    // 1000150 is the skin worn at the start, and it counts as owned even where the record says
    // False.
    EXPECT_TRUE(UICollectionScreen::IsEntryUnlocked(Human, "1000150"));
}

}  // namespace
}  // namespace torvane
