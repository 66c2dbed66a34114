/*
 * Runs the seven-day sign-in screen: it shows the week, and on a claim it grants the day's
 * rewards, plays the effect and saves. InitSubMenu stores the request and Init draws the cells
 * from it, setting CurrenItem when today's reward is still open. GetAction then works from
 * CurrenItem: PlayEffect locks the button, ShowItemIma grants the rewards, and only after that is
 * the saved record rewritten. The request itself is not renewed by a claim, so Index still names
 * the day just taken when the closing animation calls SetCurrentData.
 */
#include "game/liveops/signin/UIGroup_SignIn.h"

#include "engine/anim/Tweens.h"
#include "engine/base/DateTime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/DailyLoginConfig.h"
#include "game/core/config/GadgetConfig.h"
#include "game/core/config/PlayerSkinConfig.h"
#include "game/core/save/GameData.h"
#include "game/liveops/signin/DailyLoginItem.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/progression/P_EconomyManager.h"
#include "game/progression/helicopters/HelicopterConfig.h"
#include "game/progression/shop/UICollectionScreen.h"
#include "game/services/analytics/P_AnalyticsManager.h"

namespace torvane {

// Declared only so that ButtonClose can name its screen type.
class UIGetGadget;

namespace {

constexpr auto kReceiveTerm = "Bottom_Receive";
constexpr auto kReceivedTerm = "Bottom_Received";
constexpr auto kClaimSound = "event:/FX/UI/DailyLoginChest_2";

constexpr float kGlowTurnSeconds = 1;
constexpr Vec3 kGlowTurnDegrees{0, 0, 90};
constexpr float kPopSeconds = 0.5f;
constexpr float kPopScale = 1.2f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kGrowSeconds = 3;

/// A single reward is drawn larger, and the two largest pictures larger still.
struct SingleRewardLook {
    std::string_view id;
    Vec2 iconSize;
    float amountY;
};
constexpr SingleRewardLook kSingleRewardLooks[] = {{"1000156", {244, 282}, -155}, {"1007", {387, 266}, -155}};
constexpr SingleRewardLook kUsualSingleReward{"", {180, 180}, -115};

// Looks for the flag alone. The date at the end of the record is not compared, so
// "3_true_20270115" counts as claimed whatever the day is.
bool IsClaimedToday() {
    return Contains(Global::GameData()->m_DailyLoginNum, "true");
}

/// The local calendar day, as yyyyMMdd.
std::string Today() {
    const DateTime now = Calendar::LocalNow();
    return fmt::format("{:04}{:02}{:02}", now.Year(), now.Month(), now.Day());
}

// The reference stays good after the call, because both the table and the usual look are constants
// that live as long as the program.
const SingleRewardLook& LookOf(std::string_view id) {
    const auto special = std::ranges::find(kSingleRewardLooks, id, &SingleRewardLook::id);
    return special == std::end(kSingleRewardLooks) ? kUsualSingleReward : *special;
}

}  // namespace

REGISTER_COMPONENT(UIGroup_SignIn);

void UIGroup_SignIn::Describe(Type<UIGroup_SignIn>& type) {
    using Self = UIGroup_SignIn;
    type.Extends<UIGroupSubMenu>();
    type.Required("WeekItem", &Self::WeekItem);
    type.Field("NextItem", &Self::NextItem);
    type.Required("Effectgo", &Self::Effectgo);
    type.Required("GetGadgetButton", &Self::GetGadgetButton);
    type.Required("Contanins", &Self::Contanins);
    type.Operation("GetAction", &Self::GetAction);
    type.Operation("ClosePanel", &Self::ClosePanel);
}

void UIGroup_SignIn::InitSubMenu(const std::any& param) {
    // The pointer form of any_cast gives null for an empty or different parameter instead of
    // throwing. The screen then goes on with the m_Param it already holds.
    if (const auto* request = std::any_cast<SignInParam>(&param)) {
        m_Param = *request;
    } else {
        Log::Error("SingIn Data Is  Null");
    }
    Init();
    P_AnalyticsManager::ButtonClick("behavior.loginaward.Show");
}

int UIGroup_SignIn::Index() const {
    return ParseInt(m_Param.ContinuousDay).value_or(0);
}

void UIGroup_SignIn::Init() {
    // With three rewards taken the index is 3. Before today's claim, days 0 to 2 show as taken and
    // day 3 as current; if the third was taken today, the same days show as taken and none as
    // current.
    const int index = Index();
    const bool claimedToday = IsClaimedToday();
    const std::vector<const DailyLoginConfigItem*>& rows = m_Param.gadgetList;
    for (int day = 0; day < std::ssize(rows) && day < std::ssize(WeekItem); ++day) {
        // Once the seventh is taken the count has come round to 0, and only the first day shows as taken.
        const bool claimed = claimedToday ? day < index || (day == index && index == 0) : day < index;
        WeekItem[day]->ShowItem(*rows[day], claimed, !claimedToday && day == index);
    }
    // The row may be missing when the config has fewer days than the index asks for, and
    // CurrenItem is then left as it was.
    if (!claimedToday && index < std::ssize(rows)) CurrenItem = rows[index];
    GetGadgetButton->SetInteractable(!claimedToday);
    SetGetText(claimedToday ? kReceivedTerm : kReceiveTerm);
}

void UIGroup_SignIn::SetGetText(const std::string& captionTerm) {
    if (const Ref<Node> caption = GetGadgetButton->GetNode().FindDescendant("Text"))
        caption->GetComponent<Text>()->SetTerm(captionTerm);
}

void UIGroup_SignIn::GetAction() {
    // Without a current row there is nothing to grant, so the count must not go up either.
    if (!CurrenItem) return;
    PlayEffect();
    // This has to come before the credits event and the save below, as both need the balance with
    // today's coins in it.
    ShowItemIma();

    const int count = SignInParam::ClaimedDays();
    P_AnalyticsManager::LoginAwardDays(count + 1);
    GameData& game = *Global::GameData();
    // The count runs on past a week and is reduced to a day only when a SignInParam is made: a
    // claim at 6 stores 7, which the next request reads as day 0.
    game.m_DailyLoginNum = fmt::format("{}_true_{}", count + 1, Today());
    if (P_EconomyManager::instance) P_EconomyManager::instance->SendEventCreditsAwarded(game.m_NumCredits, false);
    P_GameManager::instance->SaveAllDataRequest();
    GlobalEvents::OnMenuSizeChanged.Raise();
    SoundManager::Instance().PlayEvent(kClaimSound, GetNode().Position());
}

void UIGroup_SignIn::PlayEffect() {
    // Locked before anything is granted, so that a second press during the animation does not
    // claim again.
    GetGadgetButton->SetInteractable(false);
    SetGetText(kReceivedTerm);

    // Hiding the layouts first leaves just the one for today's number of rewards, even if an
    // earlier claim showed another.
    Tweens::Kill(Effectgo);
    const Ref<Node> layouts = Effectgo->FindDescendant("contain");
    for (Node& layout : layouts->EachChild()) layout.SetActive(false);
    Effectgo->SetActive(true);

    const Ref<Node> glow = Effectgo->FindDescendant("Image");
    // The glow's tween loops forever, so the old one must be ended before a new one starts, and
    // the rotation reset so that each turn runs from 0 to 90 degrees.
    Tweens::Kill(glow);
    glow->SetLocalRotation(kNoRotation);
    Tweens::RotateLocal(glow, kGlowTurnDegrees, kGlowTurnSeconds, Turn::AsWritten)
        .SetEase(Ease::Linear)
        .SetLoops(kForever)
        .InRealTime();

    const Ref<Node> layout = layouts->FindChild(fmt::format("contain{}", CurrenItem->rewardItems.size()));
    // The glow plays even when no layout fits; only the pop is left out.
    if (!layout) return;
    Tweens::Kill(layout);
    layout->SetActive(true);
    // The pop starts from nothing, overshoots to 1.2 in half a second and settles at 1 a tenth
    // later.
    layout->SetLocalScale(Vec3(0));
    TweenSequence(layout)
        .Append(Tweens::Scale(layout, kPopScale, kPopSeconds))
        .Append(Tweens::Scale(layout, 1, kSettleSeconds))
        .InRealTime();
}

void UIGroup_SignIn::ShowItemIma() {
    const std::vector<ChestRewardConfig>& rewards = CurrenItem->rewardItems;
    const Ref<Node> layout = Contanins->FindDescendant(fmt::format("contain{}", rewards.size()));
    if (!layout) return Log::Error("The sign-in has no layout for {} rewards", rewards.size());
    const Ref<Node> amountNode = layout->FindDescendant("Text");
    // Only a lone reward is resized and centred; with several, the icons keep the places and sizes
    // of their layout. Id "1007" gets a 387 by 266 icon with its amount at -155, and an id that is
    // not in the table gets 180 by 180 and -115.
    if (rewards.size() == 1) {
        const SingleRewardLook& look = LookOf(rewards.front().m_id);
        if (const Ref<Image> icon = DailyLoginItem::RewardIcon(*layout, 0)) {
            RectTransform::Of(icon->GetNode()).SetSize(look.iconSize);
            icon->GetNode().SetLocalPosition(Vec3(0));
        }
        if (amountNode) amountNode->SetLocalPosition({0, look.amountY, 0});
    }
    for (int index = 0; const ChestRewardConfig& reward : rewards) {
        if (const Ref<Image> icon = DailyLoginItem::RewardIcon(*layout, index++))
            DailyLoginItem::ShowRewardIcon(*icon, reward);
        // Outside the icon test on purpose of the rule that a reward is granted whether or not it
        // can be drawn.
        Grant(reward);
    }

    layout->SetActive(true);
    if (amountNode && !rewards.empty())
        amountNode->GetComponent<Text>()->SetText(fmt::format("X{}", rewards.front().m_amount));
    // No starting scale is set here, so the layout grows from the scale it has. After three
    // seconds the effect is hidden and the day's cell is redrawn as taken.
    Tweens::Scale(layout, 1, kGrowSeconds).SetEase(Ease::OutBack).OnComplete(this, [this] {
        Effectgo->SetActive(false);
        SetCurrentData();
    });
}

void UIGroup_SignIn::Grant(const ChestRewardConfig& reward) {
    switch (reward.m_type) {
        case ItemType::Coin: Global::GameData()->m_NumCredits += reward.m_amount; return;
        case ItemType::Gadget:
            // An id without a config row grants nothing and is passed over silently; only an
            // unknown kind is logged.
            if (const GadgetConfigItem* gadget = Global::GadgetConfig().FindGadgetById(reward.m_id))
                P_GadgetManager::AddGadgetCount(gadget->gadgetType, reward.m_amount);
            return;
        case ItemType::Helicopter:
            if (HelicopterConfigItem* helicopter = Global::HelicopterConfig().FindHelicopterConfig(reward.m_id))
                UnLoclkHelictor(*helicopter);
            return;
        case ItemType::Skin:
            if (PlayerSkinConfigItem* skin = Global::PlayerSkinConfig().GetSKinConfig(reward.m_id)) UnlockSkin(*skin);
            return;
        default: Log::Error("{} DailyLogin Gadget Type  Un   !!!!", EnumName(reward.m_type));
    }
}

// The row comes by reference from the shared config, so these flags are seen by whatever else
// reads that row. The collection screen is told separately.
void UIGroup_SignIn::UnlockSkin(PlayerSkinConfigItem& skin) {
    skin.autoUnlock = true;
    skin.know = true;
    UICollectionScreen::UnlockEntry(UICollectionScreen::Tab::Human, skin.id);
}

void UIGroup_SignIn::UnLoclkHelictor(HelicopterConfigItem& helicopter) {
    helicopter.autoUnlock = true;
    UICollectionScreen::UnlockEntry(UICollectionScreen::Tab::Helicopter, helicopter.id);
}

void UIGroup_SignIn::SetCurrentData() {
    const int index = Index();
    // The week may have fewer cells or rows than the index needs, so both are checked before use.
    if (index >= std::ssize(WeekItem) || index >= std::ssize(m_Param.gadgetList)) return;
    WeekItem[index]->ShowItem(*m_Param.gadgetList[index], true, false);
    WeekItem[index]->SetTexiao(false);
}

void UIGroup_SignIn::ButtonClose() {
    // The screen closes itself first and then raises the closing event under UIGetGadget's type
    // instead of its own, so listeners must match on that type. ClosePanel raises no such event.
    UIGroupSubMenu::ButtonClose();
    GlobalEvents::OnMenuClosePri.Raise(ScreenType::Of<UIGetGadget>());
}

}  // namespace torvane
