/*
 * Shows one mission as a row: description, reward, one status icon and a matching style. Init
 * stores the mission, and mission, language and level events lead back to UpdateInfo, which
 * redraws the row from the mission's current state. LookFor holds the choice of icon and style in
 * one place, and HideAllIcons clears the icons before the chosen one is shown. Play runs a
 * separate animation of the finished row, whose ending depends on m_isFail as UpdateInfo left it.
 */
#include "game/missions/views/UIMissionListViewItem.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/core/GlobalEvents.h"
#include "game/missions/MissionConfig.h"
#include "game/missions/P_MissionManager.h"
#include "game/missions/UserMissionItem.h"
#include "game/missions/views/ViewParts.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/progression/map/MapZoneManager.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/style/UIFontSizeConsts.h"
#include "game/ui/style/UIStyler.h"

namespace torvane {
namespace {

constexpr int kDescriptionFontSize = 32;
constexpr auto kMenuScene = "StartScene";

// The little show of a finished row, in seconds and scales.
constexpr float kPopSeconds = 0.15f;
// The row stays at full size this long between growing and shrinking back.
constexpr float kHoldSeconds = 0.4f;
constexpr float kRowSmallScale = 0.9f;
constexpr float kIconsSmallScale = 0.3f;
constexpr float kIconsFadeSeconds = 0.4f;
constexpr float kFailIconsSeconds = 0.4f;
// Longer than the 0.4 s fade, so the elastic swing goes on after the icons are fully visible.
constexpr float kDoneIconsSeconds = 1;

}  // namespace

REGISTER_COMPONENT(UIMissionListViewItem);

void UIMissionListViewItem::Describe(Type<UIMissionListViewItem>& type) {
    type.Extends<UIGroup>();
    type.Required("m_missionInfoText", &UIMissionListViewItem::m_missionInfoText);
    type.Field("m_IconsGroup", &UIMissionListViewItem::m_IconsGroup);
    type.Field("m_rewardCoinText", &UIMissionListViewItem::m_rewardCoinText);
    type.Field("m_rewardCoinObject", &UIMissionListViewItem::m_rewardCoinObject);
    type.Field("m_rewardCoinText2", &UIMissionListViewItem::m_rewardCoinText2);
    type.Field("m_rewardCoinObject2", &UIMissionListViewItem::m_rewardCoinObject2);
    type.Field("m_rewardCoinObject3", &UIMissionListViewItem::m_rewardCoinObject3);
    type.Field("m_completeCheckmark", &UIMissionListViewItem::m_completeCheckmark);
    type.Field("m_failCheckmark", &UIMissionListViewItem::m_failCheckmark);
    type.Field("m_replaceButton", &UIMissionListViewItem::m_replaceButton);
    type.Field("m_Styler", &UIMissionListViewItem::m_Styler);
    type.State("m_isFail", &UIMissionListViewItem::m_isFail);
    type.State("m_isBalanceView", &UIMissionListViewItem::m_isBalanceView);
    type.State("m_levelId", &UIMissionListViewItem::m_levelId);
    type.Operation("ButtonReplace", &UIMissionListViewItem::ButtonReplace);
}

// Events can arrive before Init has given the row a mission, hence the tests of m_item: UpdateInfo
// logs an error without one. The selected level is also read from the map once, as the event
// reports later choices only.
void UIMissionListViewItem::OnCreate() {
    UIGroup::OnCreate();
    GlobalEvents::OnMissionUpdate.Subscribe(this, [this](const std::string& id, float) { OnMissionChanged(id); });
    GlobalEvents::OnMissionStatusChange.Subscribe(
        this, [this](const std::string& id, MissionStatus) { OnMissionChanged(id); });
    GlobalEvents::OnLanguageChange.Subscribe(this, [this](const std::string&) {
        if (m_item) UpdateInfo();
    });
    GlobalEvents::OnLevelSelect.Subscribe(this, [this](const std::string& levelId) {
        m_levelId = levelId;
        if (m_item) UpdateInfo();
    });
    if (const Ref<MapZoneManager> map = MapZoneManager::instance()) {
        m_levelId = map->m_currentSelectedLevel;
        if (m_item) UpdateInfo();
    }
}

void UIMissionListViewItem::OnStart() {
    if (m_item) UpdateInfo();
}

// Updates are broadcast for all missions, so a row reacts just to its own id.
void UIMissionListViewItem::OnMissionChanged(const std::string& missionId) {
    if (m_item && m_item->id == missionId) UpdateInfo();
}

// The mode is stored before UpdateInfo because LookFor depends on it. A null mission is logged as
// an error and leaves the texts and icons as they were.
void UIMissionListViewItem::Init(Ref<UserMissionItem> item, bool isBalanceView) {
    m_item = item;
    m_isBalanceView = isBalanceView;
    if (item) GetNode().SetName(item->id + "_" + std::string(EnumName(item->GetActionType())));
    UpdateInfo();
}

// True for Completed alone; a mission that has moved on to Balanced no longer counts.
bool UIMissionListViewItem::IsComplete() const {
    return m_item && m_item->Status() == MissionStatus::Completed;
}

void UIMissionListViewItem::SetParent(Ref<Node> parent) {
    GetNode().SetParent(parent, Keep::LocalPose);
}

// Maps the situation to one icon and one style. A mission that cannot be completed in the selected
// level gets the disabled look whatever its status, so the switch deals with completable ones
// only.
UIMissionListViewItem::Look UIMissionListViewItem::LookFor(bool canComplete, MissionStatus status, bool inMenu) const {
    using enum StyleType;
    if (!canComplete) return {m_rewardCoinObject2, PanelListItemDisable};
    switch (status) {
        case MissionStatus::Running:
            if (!m_isBalanceView) return {m_rewardCoinObject, PanelListItem};
            // In the balance view a running mission has a different reward object in the menu
            // scene than elsewhere.
            return {inMenu ? m_rewardCoinObject2 : m_rewardCoinObject3, PanelListItem};
        case MissionStatus::Completed:
            return {m_isBalanceView ? m_rewardCoinObject : m_completeCheckmark, PanelListItem};
        case MissionStatus::Failed:
            // At the level end a failure looks like a mission still running outside the menu; the
            // alert style and the fail mark are for the other lists.
            if (m_isBalanceView) return {m_rewardCoinObject3, PanelListItem};
            return {m_failCheckmark, PanelListItemAlert};
        // Takes in Balanced, which thereby shows the same object that GetCoinAnimStart uses as the
        // start of the coins.
        default: return {m_rewardCoinObject, PanelListItem};
    }
}

// Redraws everything from the mission, so it can be called at any time after Init and as often as
// needed.
void UIMissionListViewItem::UpdateInfo() {
    if (!m_item) {
        Log::Error("<color=red>=== Mission Item data source is Null!! -> {0}</color>", GetNode().Name());
        return;
    }
    m_missionInfoText->SetText(m_item->GetFormatedDesc());
    UIFontSizeConsts::SetFontSize(*m_missionInfoText, kDescriptionFontSize);
    // A reward of 50 reads "+50". Both texts are optional and get the same string.
    const std::string reward = "+" + std::to_string(m_item->rewardCoins);
    for (const Ref<Text>& text : {m_rewardCoinText, m_rewardCoinText2})
        if (text) text->SetText(reward);

    // Clears the icon of the previous status first, or two could be visible after a change.
    HideAllIcons();
    const bool canComplete = m_item->Config() && m_item->Config()->CanComplete(m_levelId);
    // Remembered for CR_Play, which picks its ending by it. A failed mission that the selected
    // level cannot complete does not set it.
    if (m_item->Status() == MissionStatus::Failed && canComplete) m_isFail = true;
    const Look look = LookFor(canComplete, m_item->Status(), UIRoot::CurrentSceneName() == kMenuScene);
    ViewParts::Show(look.shown, true);
    if (m_Styler) {
        m_Styler->SetStyleType(look.style);
        m_Styler->RefreshColor(true);
    }
}

void UIMissionListViewItem::HideAllIcons() {
    for (const Ref<Node>& node : {m_rewardCoinObject, m_rewardCoinObject2, m_rewardCoinObject3, m_completeCheckmark,
                                  m_failCheckmark, m_replaceButton})
        ViewParts::Show(node, false);
}

// Null without a reward object. The node may be hidden by then, as the list hides the icons before
// asking for it.
Ref<RectTransform> UIMissionListViewItem::GetCoinAnimStart() const {
    return m_rewardCoinObject ? m_rewardCoinObject->GetComponent<RectTransform>() : nullptr;
}

// With true the row keeps just its text and style. The icons return with false, or with any event
// that runs UpdateInfo.
void UIMissionListViewItem::SetChangeMission(bool canChange) {
    if (canChange) {
        HideAllIcons();
    } else {
        UpdateInfo();
    }
}

void UIMissionListViewItem::ButtonReplace() {
    if (const Ref<P_MissionManager> manager = P_MissionManager::Instance()) manager->ReplaceMission(m_item);
}

// A run still going is stopped first, since two would both drive the scale and alpha. The icons
// group is optional but CR_Play uses it unchecked, so this test has to stay.
void UIMissionListViewItem::Play() {
    if (!m_IconsGroup) return;
    StopSequences("Play");
    StartSequence("Play", CR_Play());
}

// The row grows from 0.9 to 1 in 0.15 s, holds for 0.4 s, shrinks until 0.7 s and then grows again
// while the icons appear.
Sequence UIMissionListViewItem::CR_Play() {
    if (m_Styler) m_Styler->SetStyleType(StyleType::PanelListItem);
    m_IconsGroup->SetAlpha(0);
    Ref<Node> icons = &m_IconsGroup->GetNode();
    icons->SetLocalScale(Vec3(kIconsSmallScale));
    GetNode().SetLocalScale(Vec3(kRowSmallScale));

    Tweens::Scale(GetNode(), 1.0f, kPopSeconds);
    // The tween does not block the sequence, so the wait covers its 0.15 s as well as the hold,
    // 0.55 s in all.
    co_await Seconds(kPopSeconds + kHoldSeconds);
    Tweens::Scale(GetNode(), kRowSmallScale, kPopSeconds);
    co_await Seconds(kPopSeconds);

    Tweens::Fade(m_IconsGroup, 1, kIconsFadeSeconds);
    // The failed ending scales the icons evenly in 0.4 s under the alert style; the other one uses
    // an elastic scale over 1 s. Each plays its own sound.
    if (m_isFail) {
        if (m_Styler) m_Styler->SetStyleType(StyleType::PanelListItemAlert);
        Tweens::Scale(icons, 1.0f, kFailIconsSeconds);
        SoundManager::Instance().PlayEvent(SFXLib::FX::MissionFailed, GetNode());
    } else {
        if (m_Styler) m_Styler->SetStyleType(StyleType::PanelAd);
        Tweens::Scale(icons, 1.0f, kDoneIconsSeconds).SetEase(Ease::OutElastic);
        SoundManager::Instance().PlayEvent(SFXLib::FX::MissionComplete, GetNode());
    }
    // Nothing is awaited after the shrink, so this runs alongside the icons' fade and scale and
    // ends before them, 0.85 s after the start.
    Tweens::Scale(GetNode(), 1.0f, kPopSeconds);
}

}  // namespace torvane
