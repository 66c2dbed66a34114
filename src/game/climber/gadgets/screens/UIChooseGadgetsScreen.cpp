/*
 * Builds the choice of gadgets before a climb and runs the offer of a free one for an advert.
 * InitSubMenu finds the level, AdviceFor works out what is of use there, and MakeTiles turns that
 * into tiles that are allowed, disabled or recommended. The offer then moves between the states of
 * Offer, with ShowOffer switching the nodes, while the reward itself is a flag on P_GadgetManager.
 * Last comes the opening, a chain in which RecordPos sets the starting values and one step's end
 * starts the next.
 */
#include "game/climber/gadgets/screens/UIChooseGadgetsScreen.h"

#include "engine/anim/Tweens.h"
#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/text/Text.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/climber/gadgets/UserGadget.h"
#include "game/climber/gadgets/screens/UIGadgetItem.h"
#include "game/core/Global.h"
#include "game/core/config/GadgetConfig.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/core/util/Util.h"
#include "game/liveops/LiveOpsManager.h"
#include "game/liveops/timers/P_TimerManager.h"
#include "game/services/ads/P_AdManager.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialObject.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/notices/UIMessageBox.h"

namespace torvane {

class UIGameStart;

namespace {

using enum GadgetType;

// A gadget's place here is its index in m_Anchors: ThrusterPack is fifth and goes to m_Anchors[4].
// Reordering either one moves the tiles.
constexpr std::array kAnchorOrder{Radar, HazardRepulsorUnit, InflatingZorbBall, ExtraGripHook, ThrusterPack, Coolant};

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.8f;
constexpr float kFingerRise = 15;
constexpr float kFingerSeconds = 0.3f;

/// Where a part of the screen comes in from, and where it ends up.
struct Entrance {
    float from;
    float to;
    float seconds;
};
constexpr Entrance kToolbarHeight{-818, -667, 0.3f};
constexpr Entrance kButtonsHeight{-13, 75, 0.5f};
constexpr Entrance kPanelScale{0, 1, 0.5f};
constexpr Entrance kPanelAlpha{0, 1, 0.3f};
constexpr Entrance kTileScale{0.9f, 1, 0.3f};
constexpr Entrance kTileAlpha{0, 1, 0.13f};
constexpr float kSecondsBeforePanel = 0.2f;

/// Which gadgets are of use in a level.
struct Advice {
    bool Allows(GadgetType type) const;

    std::vector<GadgetType> unavailable;
    // These defaults also serve when no level is found. Then nothing but the tutorial's locks
    // holds a gadget back, and the radar is recommended.
    GadgetType recommended = Radar;
    bool isEvent = false;
    bool isDangerous = true;
    bool hasPickupsLeft = true;
};

bool Advice::Allows(GadgetType type) const {
    // Decided first, so in an event neither the level's own list nor the tutorial's locks are
    // looked at.
    if (isEvent) return type == HazardRepulsorUnit || type == InflatingZorbBall || type == Coolant;
    if (std::ranges::count(unavailable, type) > 0) return false;
    if ((type == Radar && !hasPickupsLeft) || (type == HazardRepulsorUnit && !isDangerous)) return false;
    // The cast relies on both enums giving a gadget the same number; renumbering one would ask
    // about the wrong feature.
    return TutorialManager::IsFeatureUnlock(static_cast<TutorialUnlockFeature>(type), true);
}

Advice AdviceFor(const LevelData& level) {
    const LevelElementsCounter& hazards = level.Config()->elements;
    const LevelConfigItem* playing = LevelManager::instance ? LevelManager::instance->m_LevelConfig : nullptr;
    Advice advice{
        .unavailable = level.Config()->UnavailableGadgets(),
        .isEvent = playing && playing->isEvent,
        .isDangerous = hazards.countOfGoat > 0 || hazards.countOfMountaincat > 0 || hazards.countOfDynamite > 0,
        .hasPickupsLeft = !level.IsAllPickupCollected(),
    };
    // With pickups left, the default of Radar stands. In an event Allows refuses it, so no tile is
    // marked as recommended.
    if (advice.hasPickupsLeft) return advice;

    // With goats in the level all four become candidates; with just a waterfall, the repulsor
    // stays out; with neither danger nor waterfall, the ball and the thruster are left. The pick
    // is random, so it can differ each time the screen opens.
    std::vector candidates{InflatingZorbBall, ThrusterPack};
    if (advice.isDangerous) candidates.push_back(HazardRepulsorUnit);
    if (advice.isDangerous || hazards.countOfWaterfall > 0) candidates.push_back(ExtraGripHook);
    std::erase_if(candidates, [&](GadgetType type) { return !advice.Allows(type); });
    // If nothing is left, recommended stays Radar, which Allows refuses once the pickups are gone,
    // so MakeTiles marks no tile.
    if (!candidates.empty()) advice.recommended = Random().Pick(candidates);
    return advice;
}

void RegisterForTutorials(Node& target, GadgetType type) {
    const Ref<TutorialObject> marker = target.AddComponent<TutorialObject>();
    marker->m_TutorialIndexs = {std::string(EnumName(type))};
    marker->RegistObject();
}

void ResetAdvertCountOnNewDay() {
    const std::optional<DateTime> last = DateTime::Parse(Global::GameData()->m_LastGadgetFreeTimeData);
    // Dates are compared, not hours: from 23:50 to 00:10 is a new day. A saved time that cannot be
    // parsed resets nothing.
    if (!last || Calendar::LocalNow().Date() <= last->Date()) return;

    P_GadgetManager::Instance->SetGadgetByAdCount(0);
    LiveOpsManager::Instance->UpdateTimer(TimerType::GadgetByAD);
}

// Such a tween does not end by itself, so callers kill the old one before they start another on
// the same node.
void PlayToAndFro(const Tween& tween) {
    tween.SetEase(Ease::Linear).SetLoops(kForever, Loop::Yoyo);
}

// Keeps x, but sets z to 0.
void SetLocalY(Node& node, float y) {
    node.SetLocalPosition({node.LocalPosition().x, y, 0});
}

}  // namespace

REGISTER_COMPONENT(UIChooseGadgetsScreen);

void UIChooseGadgetsScreen::Describe(Type<UIChooseGadgetsScreen>& type) {
    using Self = UIChooseGadgetsScreen;
    type.Extends<UIGroupSubMenu>();
    type.Required("m_TextPlayedTimes", &Self::m_TextPlayedTimes);
    type.Required("m_TextLevelName", &Self::m_TextLevelName);
    type.Required("m_Anchors", &Self::m_Anchors);
    type.Required("m_PrefabGadgetItem", &Self::m_PrefabGadgetItem);
    type.Required("m_WatchAD", &Self::m_WatchAD);
    type.Required("m_SelectGadget", &Self::m_SelectGadget);
    type.Required("m_finger", &Self::m_finger);
    type.Required("m_GotGadget", &Self::m_GotGadget);
    type.Required("m_GotGadgetCD", &Self::m_GotGadgetCD);
    type.Required("m_cdText", &Self::m_cdText);
    type.Required("UIGroup_toolBar", &Self::UIGroup_toolBar);
    type.Required("UIGroup_toolBarC", &Self::UIGroup_toolBarC);
    type.Required("UIGroup_Panel", &Self::UIGroup_Panel);
    type.Required("PanelCanvas", &Self::PanelCanvas);
    type.Required("GadgeList", &Self::GadgeList);
    type.Operation("ButtonPlay", &Self::ButtonPlay);
    type.Operation("ButtonWatchAD", &Self::ButtonWatchAD);
}

void UIChooseGadgetsScreen::InitSubMenu(const std::any& param) {
    // The pointer form of any_cast gives null for an empty param or another type, even a string
    // literal. The current scene's id is used then.
    const std::string* levelId = std::any_cast<std::string>(&param);
    m_levelId = levelId ? *levelId : Util::GetCurrentSceneId();
    Ref<LevelData> level = Global::GameData()->GetLevelData(m_levelId);
    // ShowLevel and AdviceFor read Config() without a check, so a level that lacks one is treated
    // as no level.
    if (level && !level->Config()) level = nullptr;
    if (level) ShowLevel(*level);
    MakeTiles(level);

    HideGadgetFreeOnTutorial();
    // Returning here skips the opening as well as the offer. RecordPos is what hides the cells and
    // shrinks the panel, so without it they simply stay as they are.
    if (TutorialManager::IsGuideGadgetLevel() ||
        !TutorialManager::IsFeatureUnlock(TutorialUnlockFeature::Gadget, false))
        return;
    OfferFreeGadget();
    RecordPos();
}

void UIChooseGadgetsScreen::ShowLevel(const LevelData& level) const {
    m_TextPlayedTimes->GetNode().SetActive(level.m_NumTimesFailed > 0);
    m_TextPlayedTimes->SetTerm("Level_Dead");
    m_TextPlayedTimes->SetTermParameter("0", level.m_NumTimesFailed);
    m_TextLevelName->SetTerm(level.Config()->descKey);
}

void UIChooseGadgetsScreen::MakeTiles(Ref<LevelData> level) {
    const Advice advice = level ? AdviceFor(*level) : Advice{};
    // The list is emptied before the old tiles are destroyed, so m_GadgetList does not hold on to
    // dead ones.
    for (const Ref<UIGadgetItem>& tile : std::exchange(m_GadgetList, {})) DestroyNow(tile->GetNode());

    for (const GadgetConfigItem& row : Global::GadgetConfig().gadgets) {
        const size_t anchor = std::ranges::find(kAnchorOrder, row.gadgetType) - kAnchorOrder.begin();
        // A type that kAnchorOrder lacks gets the index 6. With six anchors that ends the whole
        // loop, and later rows get no tile either.
        if (anchor >= m_Anchors.size()) return Log::Warning("Too much gadget config items?");
        const Ref<UserGadget> gadget = P_GadgetManager::GetGadgetByType(row.gadgetType);
        if (!gadget) continue;

        const Ref<UIGadgetItem> tile = m_GadgetList.emplace_back(Instantiate(m_PrefabGadgetItem, m_Anchors[anchor]));
        tile->GetNode().SetName(std::string(EnumName(row.gadgetType)));
        // Building the screen unequips the gadget but leaves its slot id alone.
        gadget->SetEquiped(false);
        tile->Init(gadget);
        RegisterForTutorials(*tile->m_Background, row.gadgetType);
        const bool isAllowed = advice.Allows(row.gadgetType);
        tile->SetDisable(!isAllowed);
        tile->SetRecommended(isAllowed && row.gadgetType == advice.recommended);
    }
}

void UIChooseGadgetsScreen::ButtonPlay() {
    // A reward not yet chosen is given up here. The flag belongs to the manager and would
    // otherwise outlast this screen.
    P_GadgetManager::Instance->ReadyToGetFreeGadget = false;
    ButtonClose();
    UIRoot::ShowSubMenu<UIGameStart>();
}

// The free gadget

void UIChooseGadgetsScreen::OfferFreeGadget() {
    // Comes before the timer check, since a new day updates that same timer.
    ResetAdvertCountOnNewDay();
    if (!P_AdManager::AreRewardedAdsAvailable()) return;
    if (!P_TimerManager::IsTimerAvailabled(TimerType::GadgetByAD)) return ShowOffer(Offer::CoolingDown);
    if (!CanGiveFreeGadget()) return ShowOffer(Offer::None);

    P_AnalyticsManager::VideoADShow(AnalyticeVideoType::GadgetFree);
    ShowOffer(Offer::Open);
    // The pulse loops for ever. Without the kill and the return to scale 1, a second offer would
    // start from whatever size the last pulse had reached.
    Tweens::Kill(m_WatchAD);
    m_WatchAD->SetLocalScale(Vec3(1));
    PlayToAndFro(Tweens::Scale(m_WatchAD, kPulseScale, kPulseSeconds));
}

// At most one of the four nodes is on, and Offer::None turns them all off. m_cd is what keeps
// OnUpdate counting down.
void UIChooseGadgetsScreen::ShowOffer(Offer offer) {
    m_cd = offer == Offer::CoolingDown;
    m_GotGadgetCD->SetActive(m_cd);
    m_WatchAD->SetActive(offer == Offer::Open);
    m_SelectGadget->SetActive(offer == Offer::Choosing);
    m_GotGadget->SetActive(offer == Offer::Taken);
}

void UIChooseGadgetsScreen::OnUpdate() {
    if (!m_cd) return;
    const auto secondsLeft = static_cast<float>(P_TimerManager::TimerLeftTime(TimerType::GadgetByAD));
    m_cdText->SetText(P_TimerManager::GetButtonFormatTimer(secondsLeft, true));
    // This clears m_cd, so it happens once per wait. It does not ask whether a gadget can still be
    // given; OnAdComplete does that.
    if (secondsLeft <= 0) ShowOffer(Offer::Open);
}

void UIChooseGadgetsScreen::ButtonWatchAD() {
    P_AnalyticsManager::CustomEvent("AdsForGadgetFree");
    P_AnalyticsManager::VideoADClick(AnalyticeVideoType::GadgetFree);
    // The advert may end after the screen has gone, and the callback uses this, hence WhileAlive.
    P_AdManager::AttemptToPlayAd(WhileAlive(this, [this](AdResult result) { OnAdComplete(result); }),
                                 AdType::GadgetFree);
}

bool UIChooseGadgetsScreen::CanGiveFreeGadget() const {
    return std::ranges::any_of(m_GadgetList,
                               [](const Ref<UIGadgetItem>& tile) { return tile && tile->CanTakeFreeGadget(); });
}

void UIChooseGadgetsScreen::OnAdComplete(AdResult result) {
    if (result != AdResult::Watched) return;
    if (!CanGiveFreeGadget()) return TellOfNoFreeGadget();

    P_AnalyticsManager::CustomEvent("AdsForGadgetFreeSuccess");
    P_GadgetManager& gadgets = *P_GadgetManager::Instance;
    gadgets.ReadyToGetFreeGadget = true;
    ShowOffer(Offer::Choosing);
    for (const Ref<UIGadgetItem>& tile : m_GadgetList) tile->SetFreeCountActive(true);
    Tweens::Kill(m_finger);
    SetLocalY(*m_finger, 0);
    PlayToAndFro(Tweens::MoveLocalY(m_finger, kFingerRise, kFingerSeconds));

    // Counted when the advert has been watched, not when a gadget is chosen, so leaving without a
    // choice still uses up the turn and starts the wait.
    gadgets.SetGadgetByAdCount(gadgets.GadgetByAdCount() + 1);
    LiveOpsManager::Instance->UpdateTimer(TimerType::GadgetByAD);
    P_TimerManager::StartTimer(TimerType::GadgetByAD);
}

void UIChooseGadgetsScreen::TellOfNoFreeGadget() {
    // The last gadget of use was packed after the offer was made. Nothing is counted, but the offer waits its time.
    UIRoot::ShowSubMenu<UIMessageBox>(UIMessageBox::MessageParam{.message = Global::Translate("FreeGadget_NoneToGive"),
                                                                 .button1 = Global::Translate("Button_OK")});
    LiveOpsManager::Instance->UpdateTimer(TimerType::GadgetByAD);
    P_TimerManager::StartTimer(TimerType::GadgetByAD);
    ShowOffer(Offer::CoolingDown);
}

void UIChooseGadgetsScreen::OnSelectGadget() {
    ShowOffer(Offer::Taken);
    // OnAdComplete turned on the free count of all tiles, so all are refreshed, not just the
    // chosen one.
    for (const Ref<UIGadgetItem>& tile : m_GadgetList) tile->RefreshDisplay(true);
}

// The opening

void UIChooseGadgetsScreen::RecordPos() {
    GadgeLL.clear();
    for (const Node& cell : GadgeList->EachChild()) {
        // Needs a first child with a CanvasGroup in each cell. The order of the cells is the order
        // in which ChildAni shows them.
        const Ref<CanvasGroup> holder = GadgeLL.emplace_back(cell.Child(0)->GetComponent<CanvasGroup>());
        holder->SetAlpha(kTileAlpha.from);
        holder->GetNode().SetLocalScale(Vec3(kTileScale.from));
    }
    SetLocalY(*UIGroup_toolBar, kToolbarHeight.from);
    SetLocalY(*UIGroup_toolBarC, kButtonsHeight.from);
    UIGroup_Panel->SetLocalScale(Vec3(kPanelScale.from));
    PanelCanvas->SetAlpha(kPanelAlpha.from);
    PlayAnima();
}

void UIChooseGadgetsScreen::PlayAnima() {
    index = 0;
    Tweens::MoveLocalY(UIGroup_toolBar, kToolbarHeight.to, kToolbarHeight.seconds);
    // The steps overlap. The toolbar moves from 0 to 0.3 s, the panel starts at 0.2 s, and its
    // fade ends at 0.5 s, when the cells begin although the panel is still growing until 0.7 s.
    CallAfter(kSecondsBeforePanel, [this] { panelDx(); });
}

void UIChooseGadgetsScreen::panelDx() {
    Tweens::MoveLocalY(UIGroup_toolBarC, kButtonsHeight.to, kButtonsHeight.seconds);
    Tweens::Scale(UIGroup_Panel, kPanelScale.to, kPanelScale.seconds).SetEase(Ease::OutBack);
    Tweens::Fade(PanelCanvas, kPanelAlpha.to, kPanelAlpha.seconds).OnComplete(this, [this] { ChildAni(); });
}

// Shows one cell and calls itself again when that cell's fade ends, until index reaches the end.
// Six cells take 6 * 0.13 = 0.78 s to fade in. Growing takes 0.3 s and is not waited for, so up to
// three cells grow at once.
void UIChooseGadgetsScreen::ChildAni() {
    if (index >= GadgeLL.size()) return;

    const Ref<CanvasGroup> holder = GadgeLL[index++];
    // The holder is captured by value because index has already moved on to the next cell.
    Tweens::Fade(holder, kTileAlpha.to, kTileAlpha.seconds).SetEase(Ease::OutBounce).OnComplete(this, [this, holder] {
        Tweens::Scale(holder->GetNode(), kTileScale.to, kTileScale.seconds);
        ChildAni();
    });
}

}  // namespace torvane
