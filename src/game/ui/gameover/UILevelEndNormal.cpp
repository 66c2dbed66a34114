/*
 * Lists the pickups of a finished level, pays their coins and then plays the result as a timed
 * sequence. Init builds the list and the reward total from the attempt's pickups, and hands over
 * the coins at once. The flow afterwards only presents those figures: it pops the items in, flies
 * the coins, slides the list away and shows the total. It reports the rewards before the banners
 * and the end of the balance after them, so listeners get the two events in that order.
 */
#include "game/ui/gameover/UILevelEndNormal.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/core/level/LevelManager.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/progression/collections/UICollectionListView.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/ui/framework/UIGroup.h"
#include "game/ui/level/Attempt.h"
#include "game/ui/widgets/UITextField.h"
#include "game/world/pickups/InGamePickup.h"
#include "game/world/pickups/PickupLinear.h"

namespace torvane {

REGISTER_COMPONENT(UILevelEndNormal);

void UILevelEndNormal::Describe(Type<UILevelEndNormal>& type) {
    type.Extends<UILevelEndBase>();
    type.Required("m_Text_LevelName", &UILevelEndNormal::m_Text_LevelName);
    type.Required("m_collections", &UILevelEndNormal::m_collections);
    type.Required("m_collectionList", &UILevelEndNormal::m_collectionList);
    type.Required("m_RectCollectionStart", &UILevelEndNormal::m_RectCollectionStart);
    type.Required("m_RectCollectionEnd", &UILevelEndNormal::m_RectCollectionEnd);
    type.Required("m_collectionResult", &UILevelEndNormal::m_collectionResult);
    type.Required("m_collectionRewardsText", &UILevelEndNormal::m_collectionRewardsText);
}

void UILevelEndNormal::Init() {
    UILevelEndBase::Init();
    m_itemDatas.clear();
    for (const Ref<Pickup>& pickup : Attempt::Pickups()) {
        if (pickup) ListPickup(*pickup);
    }
    // This has to follow the loop above, because it counts the entries gathered there.
    if (LevelManager::instance->m_LevelType() == LevelType::Normal) ThankForRescues();

    m_collectionList->SetActive(false);
    m_collectionList->Setup(m_itemDatas);
    m_collections->SetActive(false);
    m_collectionResult->SetActiveState(false);
    m_Text_LevelName->SetTerm(Attempt::NameTerm());

    // Coins are added here and not in the flow, so the amount paid does not depend on how far the
    // animation gets.
    AddCoins(m_totalCollectionRewards + m_totalMissionRewards);
    P_AnalyticsManager::ButtonClick("behavior.settlement.Show");
}

void UILevelEndNormal::ListPickup(const Pickup& pickup) {
    if (!pickup.GetComponent<PickupLinear>())
        return Log::Info("<color=FF4060>---> Unknown Pickup: [{0}]</color>", pickup.GetType().name);
    const Ref<InGamePickup> item = pickup.GetComponent<InGamePickup>();
    if (!item || item->vo.id.empty())
        return Log::Info("<color=red>--- Can't found vo for pickup: {0}</color>", pickup.GetNode().Name());

    m_itemDatas.push_back(item->vo);
    // An item collected on an earlier attempt is still listed but pays nothing: of two items worth
    // 10 each with one just collected, the total grows by 10.
    if (item->vo.isJustCollected) m_totalCollectionRewards += item->vo.reward;
}

void UILevelEndNormal::ThankForRescues() {
    const auto rescued = std::ranges::count(m_itemDatas, PickupState::Collected, &InGamePickupVO::pickupState);
    // The thanks play once however many were rescued, while analytics gets one call for each:
    // three rescued make one sound and three calls.
    if (rescued > 0) SoundManager::Instance().PlayEvent(SFXLib::FX::Survivor_Thanking, GetNode());
    for (int i = 0; i < rescued; ++i) P_AnalyticsManager::Properties_LevelVictim();
}

Sequence UILevelEndNormal::CR_OnBalanceFlow() {
    m_collectionList->SetActive(true);
    Place(m_collectionList->GetNode(), *m_RectCollectionStart);
    m_collections->SetActive(true);
    const float popInSeconds = m_collectionList->ShowCurrentCollectedItems(/*showRewards=*/true, /*animate=*/true);
    // The wait follows the list's own pop-in time, so a longer list still finishes first: 1.2 s of
    // pop-in gives a wait of 2 s.
    co_await RealSeconds(popInSeconds + 0.8f);

    m_collectionList->FlyCoins();
    co_await RealSeconds(0.5f);
    // The glide is not awaited. The result starts to fade in 0.3 s into it, and the 0.5 s wait
    // further down covers the rest of its 0.8 s.
    Glide(m_collectionList->GetNode(), *m_RectCollectionEnd, 0.8f);
    co_await RealSeconds(0.3f);

    m_collectionResult->SetActiveStateWithDefaultFade(true);
    m_collectionRewardsText->SetText(fmt::format("+{}", m_totalCollectionRewards));
    co_await RealSeconds(0.5f);

    SendGetRewardsEvent(m_totalCollectionRewards);
    co_await CR_ShowBanners();
    co_await RealSeconds(0.3f);
    SendOnBalanceOverEvent();
}

void UILevelEndNormal::BeforeReturnToStartScene() {
    m_collectionList->SetActive(false);
}

}  // namespace torvane
