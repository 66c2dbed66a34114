/*
 * Decides which buttons and marks stand beside the map, opens their screens and animates the gift
 * offer. Reflush takes the next pack from NextGiftPack and passes it to Offer, which keeps it in
 * m_CurrentItem for ButtonCNAndroidGift to hand on. The daily countdown is refreshed on each
 * update, and the sign-in mark whenever the menu size changes.
 */
#include "game/menus/bars/UIGroupMapScreenButtons.h"

#include "engine/anim/Tweens.h"
#include "engine/base/DateTime.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/config/ShopBundleConfig.h"
#include "game/core/save/GameData.h"
#include "game/liveops/LiveOpsManager.h"
#include "game/liveops/signin/SignInParam.h"
#include "game/liveops/timers/P_TimerManager.h"
#include "game/menus/DailyChest.h"
#include "game/menus/PlayTimeGate.h"
#include "game/progression/shop/CollectionTabPanelState.h"
#include "game/progression/shop/GiftPacks.h"
#include "game/progression/shop/UIAndroidGiftParam.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {

class UICollectionScreen;
class UISettingsMenuScreen;

namespace {

constexpr float kShakeCycleSeconds = 1.3f;
constexpr float kLightTurnDegrees = 180;

struct Swing {
    float degrees;
    float seconds;
};
// The swings take 0.32 seconds together, so the picture rests for almost a second of each
// 1.3-second cycle. The list closes on 0 degrees.
constexpr Swing kGiftSwings[] = {{-15, 0.1f}, {15, 0.1f}, {-8, 0.05f}, {8, 0.05f}, {0, 0.02f}};

/// Null once they are all taken. It also brings each pack's `purchased` up to date.
ShopBundleConfigItem* NextGiftPack() {
    const std::vector<std::string> bought = GiftPacks::TakenIds();
    const ShopBundleConfig::Bundles packs = Global::ShopBundleConfig().GetGiftBundle();
    Log::Info("===================={}====================", bought.size());
    if (bought.size() >= packs.size()) {
        Log::Info("已经全部买完了");
        return nullptr;
    }
    // Has to come before the search, which reads `purchased`; with old flags a pack already taken
    // could be offered again.
    GiftPacks::RefreshRows();
    const auto next = std::ranges::find(packs, false, &ShopBundleConfigItem::purchased);
    // The flags may all be set even when fewer ids than packs were counted, so the end of the list
    // is a valid result.
    return next == packs.end() ? nullptr : *next;
}

// False if the stored text is no date, so the shop's mark stays off until one has been saved. A
// date later than now does not count either.
bool WasShopLastOpenedOnAnotherDay() {
    const std::optional<DateTime> opened = DateTime::Parse(Global::GameData()->m_FirstOpenShopEveryDay);
    const DateTime now = Calendar::LocalNow();
    return opened && *opened < now && opened->Day() != now.Day();
}

}  // namespace

REGISTER_COMPONENT(UIGroupMapScreenButtons);

// The code uses the Required members without a null test and tests the Field ones. Turning a
// Required member into a Field therefore needs a test at each use.
void UIGroupMapScreenButtons::Describe(Type<UIGroupMapScreenButtons>& type) {
    using Self = UIGroupMapScreenButtons;
    type.Extends<UIGroup>();
    type.Required("m_ButtonShop", &Self::m_ButtonShop);
    type.Field("m_ButtonDailyLogin", &Self::m_ButtonDailyLogin);
    type.Field("m_ButtonGift", &Self::m_ButtonGift);
    type.Field("m_ButtonCommunity", &Self::m_ButtonCommunity);
    type.Required("m_AlertShop", &Self::m_AlertShop);
    type.Required("m_AlertDaily", &Self::m_AlertDaily);
    type.Field("m_AlertGift", &Self::m_AlertGift);
    type.Field("m_AlertCommunity", &Self::m_AlertCommunity);
    type.Required("m_AlertSign", &Self::m_AlertSign);
    type.Field("m_DailyTextCD", &Self::m_DailyTextCD);
    type.Required("m_CNAndroidGift", &Self::m_CNAndroidGift);
    type.Required("m_Gift", &Self::m_Gift);
    type.Required("m_GiftName", &Self::m_GiftName);
    type.Required("m_light", &Self::m_light);
    type.Operation("ButtonDailyLogin", &Self::ButtonDailyLogin);
    type.Operation("ButtonStore", &Self::ButtonStore);
    type.Operation("ButtonCommunity", &Self::ButtonCommunity);
    type.Operation("ButtonSetting", &Self::ButtonSetting);
    type.Operation("ButtonGift", &Self::ButtonGift);
    type.Operation("ButtonCNAndroidGift", &Self::ButtonCNAndroidGift);
    type.Operation("ShowSevenDaily", &Self::ShowSevenDaily);
    type.Operation("ShowDailyLoginSive", &Self::ShowDailyLoginSive);
    type.Operation("ShowHelicopter", &Self::ShowHelicopter);
}

void UIGroupMapScreenButtons::OnStart() {
    GlobalEvents::OnMenuSizeChanged.Subscribe(this, &UIGroupMapScreenButtons::SetAlertSign);
    Reflush();
}

void UIGroupMapScreenButtons::Reflush() {
    // Hidden first, so that the early return below leaves no offer on screen.
    m_CNAndroidGift->SetActive(false);
    ShopBundleConfigItem* pack = NextGiftPack();
    if (!pack) return;
    Offer(*pack);

    for (const Ref<Node>& hidden :
         {m_ButtonCommunity, m_AlertCommunity, m_ButtonDailyLogin, m_AlertDaily, m_ButtonGift, m_AlertGift}) {
        if (hidden) hidden->SetActive(false);
    }
    m_ButtonShop->SetActive(TutorialManager::IsFeatureUnlock(TutorialUnlockFeature::Shop));
    m_AlertShop->SetActive(WasShopLastOpenedOnAnotherDay());
    SetAlertSign();
}

void UIGroupMapScreenButtons::Offer(ShopBundleConfigItem& pack) {
    // A bare pointer to the config's own item, which has to live for as long as it is kept here.
    m_CurrentItem = &pack;
    // A pack without an icon leaves the previous picture in place.
    if (const std::shared_ptr<Texture> icon = pack.IconSprite()) m_Gift->SetPicture(icon);
    m_GiftName->SetTerm(pack.name_key);
    m_CNAndroidGift->SetActive(true);
    RestartShake();
}

void UIGroupMapScreenButtons::SetActiveState(bool switchOn) {
    UIGroup::SetActiveState(switchOn);
    // NextGiftPack stands first so that it runs when switching off too. Its result only decides
    // visibility here; picture, name and m_CurrentItem come from Offer.
    const bool hasOffer = NextGiftPack() && switchOn;
    m_CNAndroidGift->SetActive(hasOffer);
    if (hasOffer) RestartShake();
}

void UIGroupMapScreenButtons::RestartShake() {
    // Ends the loop already running, since two of them would turn the same nodes at once. On an
    // inactive node no new one is started.
    StopAllSequences();
    if (GetNode().IsActive()) StartSequence(CR_ShakeIcon());
}

Sequence UIGroupMapScreenButtons::CR_ShakeIcon() {
    for (;;) {
        // The last turn is as long as the cycle and may not have quite finished. Killing it and
        // resetting the angle makes each cycle start from the same position.
        Tweens::Kill(m_light);
        m_light->SetLocalRotation(kNoRotation);
        Tweens::RotateLocal(m_light, {0, 0, kLightTurnDegrees}, kShakeCycleSeconds, Turn::AsWritten)
            .SetEase(Ease::Linear)
            .InRealTime();
        const TweenSequence shake(this);
        for (const Swing& swing : kGiftSwings)
            shake.Append(Tweens::RotateLocal(m_Gift->GetNode(), {0, 0, swing.degrees}, swing.seconds));
        shake.InRealTime();
        co_await Seconds(kShakeCycleSeconds);
    }
}

void UIGroupMapScreenButtons::SetAlertSign() {
    // One "true" anywhere in the text is enough to hide the sign.
    m_AlertSign->SetActive(!Contains(Global::GameData()->m_DailyLoginNum, "true"));
}

void UIGroupMapScreenButtons::OnDaliyLoginCDUpdate() {
    // Without a countdown text, m_AlertDaily stays as Reflush left it.
    if (!m_DailyTextCD) return;
    const int seconds = P_TimerManager::TimerLeftTime(TimerType::DailyBonus);
    // Mark and countdown exclude each other: at 5 seconds only the text shows, at 0 only the mark.
    m_AlertDaily->SetActive(seconds <= 0);
    m_DailyTextCD->GetNode().SetActive(seconds > 0);
    if (seconds > 0) m_DailyTextCD->SetText(P_TimerManager::GetButtonFormatTimer(static_cast<float>(seconds), false));
}

void UIGroupMapScreenButtons::ButtonDailyLogin() {
    P_AnalyticsManager::ButtonClick("behavior.contribution.Icon");
    UIRoot::ShowSubMenu<UIDailyLoginScreen>();
}

void UIGroupMapScreenButtons::ButtonStore() {
    // A refused player leaves no trace: the mark stays on and no date is stored.
    if (!PassPlayTimeGate()) return;
    // UITopDisplay::ShowMenuFromCancleIdentity reads this flag to choose what the top bar shows.
    UIRoot::Instance->IsShowShopPanel = true;
    P_AnalyticsManager::ButtonClick("behavior.shop.CartButton");
    m_AlertShop->SetActive(false);
    // With today's date stored, a later Reflush on the same day does not bring the mark back.
    Global::GameData()->m_FirstOpenShopEveryDay = Calendar::LocalNow().ToShortDate();
    UIRoot::ShowSubMenu<UICollectionScreen>(LiveOpsManager::ShowIAP() ? CollectionTabPanelState::Gift
                                                                      : CollectionTabPanelState::Human);
}

// Opens no screen: after two analytics records it raises the same close event as
// UITopDisplay::ButtonClose.
void UIGroupMapScreenButtons::ButtonCommunity() {
    P_AnalyticsManager::CustomEvent("ButtonKT");
    P_AnalyticsManager::ButtonClick("behavior.mainPage.KT");
    GlobalEvents::OnMenuClose.Raise();
}

void UIGroupMapScreenButtons::ButtonSetting() {
    UIRoot::ShowSubMenu<UISettingsMenuScreen>();
}

// Goes straight to the gift tab, whatever ShowIAP says, and leaves the shop's mark and stored date
// alone.
void UIGroupMapScreenButtons::ButtonGift() {
    P_AnalyticsManager::ButtonClick("behavior.shop.Gift");
    UIRoot::ShowSubMenu<UICollectionScreen>(CollectionTabPanelState::Gift);
}

void UIGroupMapScreenButtons::ButtonCNAndroidGift() {
    // Passes on the pack of the last Offer, or null if there has been none.
    if (PassPlayTimeGate()) UIRoot::ShowSubMenu<UIAndroidGift>(UIAndroidGiftParam{.item = m_CurrentItem});
}

void UIGroupMapScreenButtons::ShowDailyLoginSive() {
    if (PassPlayTimeGate()) UIRoot::ShowSubMenu<UIGroup_SignIn>(SignInParam::FromSavedGame());
}

void UIGroupMapScreenButtons::ShowHelicopter() {
    // The two or three draws are made here, before the screen opens, so the screen receives a
    // finished result.
    UIRoot::ShowSubMenu<UIGetGadget>(DrawDailyChest());
}

}  // namespace torvane
