/*
 * Tests, spends and awards coins directly on the credit count in the saved game, and raises an
 * event after each purchase attempt or award. A failed test in HasEnoughCredits opens a message
 * box, which may lead on to the coin packages or to the last endless level. The first instance is
 * kept across scenes, and a later one destroys its own node. Awarding asks for a save, while
 * purchasing leaves that to the caller.
 */
#include "game/progression/P_EconomyManager.h"

#include "game/core/Constants.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/save/GameData.h"
#include "game/core/util/ScriptLocalization.h"
#include "game/liveops/LiveOpsManager.h"
#include "game/progression/map/MapZoneManager.h"
#include "game/progression/shop/CollectionTabPanelState.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/notices/UIMessageBox.h"

namespace torvane {

class UICollectionScreen;

namespace {

/// As long as the map takes to zoom out of a zone.
constexpr float kZoneChangeSeconds = 0.8f;

// Refers straight into the saved game, so assigning to the result changes the save. It is fetched
// again on each call and needs a saved game to exist.
int& Balance() {
    return Global::GameData()->m_NumCredits;
}

void GoToLevel(const LevelData& level) {
    GlobalEvents::OnMenuClose.Raise();
    const Ref<MapZoneManager> map = MapZoneManager::instance();
    // A level in the zone already selected can be chosen at once. For another zone the open one is
    // closed and the new one selected first, and the level has to wait for the map to finish
    // moving.
    if (level.m_ZoneId == map->m_currentSelectedZone) return map->SelectLevel(level.m_LevelId);

    GlobalEvents::OnZoneClosed.Raise();
    map->SelectZone(level.m_ZoneId, false);
    // The id is copied into the callback because the level is only a reference, which need not
    // last until the call is made.
    UIRoot::CallAtNextFrame(WhileAlive(map, [map, levelId = level.m_LevelId] { map->SelectLevel(levelId); }),
                            Seconds(kZoneChangeSeconds));
}

void OfferWaysToGetCoins(UIMessageBox::MessageParam& message) {
    message.button1 = ScriptLocalization::Get("Info_Button_PurchaseCoin");
    message.button1Callback = [] { UIRoot::ShowSubMenu<UICollectionScreen>(CollectionTabPanelState::Package); };

    const Ref<LevelData> endless = Global::GameData()->GetLastEndlessLevelData();
    // With no endless level to go back to, or no map to select it on, the box keeps just the
    // button for buying coins.
    if (!endless || !MapZoneManager::instance()) return;
    message.button2 = ScriptLocalization::Get("To_Endless");
    message.button2Callback = WhileAlive(endless, [endless] { GoToLevel(*endless); });
}

}  // namespace

REGISTER_COMPONENT(P_EconomyManager);

void P_EconomyManager::Describe(Type<P_EconomyManager>& type) {
    type.Field("m_WatchAdCoinAdditional", &P_EconomyManager::m_WatchAdCoinAdditional);
    type.Field("m_WatchAdCoinMultiplierFactor", &P_EconomyManager::m_WatchAdCoinMultiplierFactor);
    type.Field("m_ChanceOfMultiplier", &P_EconomyManager::m_ChanceOfMultiplier);
}

void P_EconomyManager::OnCreate() {
    if (instance) return Destroy(GetNode());
    instance = this;
    GetNode().KeepAcrossScenes();
}

bool P_EconomyManager::HasEnoughCredits(int creditsCostOfPurchase) {
    if (Balance() >= creditsCostOfPurchase) return true;

    UIMessageBox::MessageParam message{.message = ScriptLocalization::Get("Info_NotEnoughFunds")};
    // When purchases are not shown, the box carries the message alone, without the endless button
    // either.
    if (LiveOpsManager::ShowIAP()) OfferWaysToGetCoins(message);
    UIRoot::ShowSubMenu<UIMessageBox>(message);
    return false;
}

bool P_EconomyManager::AttemptPurchaseWithCredits(int creditsCostOfPurchase) {
    // A price equal to the balance passes: 100 coins at a price of 100 leave 0, and the success
    // event carries that 0, not the price. A refusal changes nothing and opens no box.
    if (Balance() < creditsCostOfPurchase) {
        OnFailedPurchase.Raise(creditsCostOfPurchase);
        return false;
    }
    Balance() -= creditsCostOfPurchase;
    OnSuccessfulPurchase.Raise(Balance());
    return true;
}

void P_EconomyManager::AwardCredits(int numCreditsAwarded, bool showCoinParticleAnim) {
    Balance() += numCreditsAwarded;
    // Comes after the balance has changed, so that the request covers the new amount. It needs
    // P_GameManager's instance to exist.
    P_GameManager::instance->SaveAllDataRequest();
    SendEventCreditsAwarded(Balance(), showCoinParticleAnim);
}

void P_EconomyManager::SendEventCreditsAwarded(int newCreditsValue, bool showCoinParticleAnim) {
    OnCreditsAwarded.Raise(newCreditsValue, showCoinParticleAnim);
}

std::string P_EconomyManager::MainMenuGetNextCheapestPeakName() const {
    return Constants::m_NoCurrentZone;
}

}  // namespace torvane
