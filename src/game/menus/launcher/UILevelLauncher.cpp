/*
 * Swaps the zone panel and the level panel as zones are selected, opened and closed, and keeps the
 * level's name and time-limit banner in step. The handlers run from global events subscribed in
 * OnStart. Those that change a panel or the for-sale flag end in RefreshTip, directly or through
 * OnMenuSizeChanged, so that the name's visibility is worked out in one place from the current
 * state.
 */
#include "game/menus/launcher/UILevelLauncher.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/save/LevelData.h"
#include "game/menus/launcher/UILevelInfo.h"
#include "game/menus/launcher/UIZoneInfo.h"
#include "game/missions/views/UIMissionInfo.h"
#include "game/progression/map/MapZoneManager.h"

namespace torvane {
namespace {

constexpr float kSlideDistance = 300;
constexpr float kSlideSeconds = 1;
constexpr float kNameFadeSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(UILevelLauncher);

void UILevelLauncher::Describe(Type<UILevelLauncher>& type) {
    type.Extends<UIGroup>();
    type.Required("m_UIGroupZoneInfoPanel", &UILevelLauncher::m_UIGroupZoneInfoPanel);
    type.Required("m_UIGroupLevelInfoPanel", &UILevelLauncher::m_UIGroupLevelInfoPanel);
    type.Required("m_UIGroupLevelName", &UILevelLauncher::m_UIGroupLevelName);
    type.Required("m_TextLevelName", &UILevelLauncher::m_TextLevelName);
    type.Required("limitLevelPanel", &UILevelLauncher::limitLevelPanel);
    type.Required("LimitLevelName", &UILevelLauncher::LimitLevelName);
    type.Operation("FadeIn", &UILevelLauncher::FadeIn);
}

void UILevelLauncher::OnStart() {
    GlobalEvents::OnZoneSelected.Subscribe(this, &UILevelLauncher::OnZoneSelected);
    GlobalEvents::OnZoneOpened.Subscribe(this, &UILevelLauncher::OnZoneOpened);
    GlobalEvents::OnZoneClosed.Subscribe(this, &UILevelLauncher::OnZoneClosed);
    GlobalEvents::OnLevelSelect.Subscribe(this, &UILevelLauncher::OnLevelSelect);
    GlobalEvents::OnLevelAnimationSelect.Subscribe(this, &UILevelLauncher::OnLevelAnimationSelect);
    GlobalEvents::OnMenuSizeChanged.Subscribe(this, &UILevelLauncher::RefreshTip);
    GlobalEvents::OnLanguageChange.Subscribe(this, &UILevelLauncher::RefreshData);
    m_UIGroupZoneInfoPanel->SetActiveState(false);
    m_UIGroupLevelInfoPanel->SetActiveState(false);
    // Raised after the subscriptions and the hiding, so that listeners, RefreshTip among them,
    // find both panels closed.
    GlobalEvents::OnMenuSizeChanged.Raise();
}

void UILevelLauncher::FadeIn() {
    RectTransform& rect = RectTransform::Of(GetNode());
    rect.SetAnchoredPosition({0, -kSlideDistance});
    Tweens::MoveAnchoredY(rect, 0, kSlideSeconds).Snapped();
    // Makes RefreshTip leave the name alone until the next OnZoneSelected clears the flag.
    m_isFadeIn = true;
}

void UILevelLauncher::OnZoneSelected(const std::string& zoneId) {
    // Cleared even for an empty id, which changes no panel.
    m_isFadeIn = false;
    if (zoneId.empty()) return;
    m_UIGroupLevelInfoPanel->SetActiveState(false);
    m_UIGroupZoneInfoPanel->SetActiveStateWithDefaultFade(true);
    RefreshTip();
}

void UILevelLauncher::OnZoneOpened() {
    m_UIGroupZoneInfoPanel->SetActiveState(false);
    m_UIGroupLevelInfoPanel->SetActiveStateWithDefaultFade(true);
    // Comes last, because RefreshTip reads the level panel's active state.
    GlobalEvents::OnMenuSizeChanged.Raise();
}

void UILevelLauncher::OnZoneClosed() {
    m_isSelectSearchLevel = false;
    m_UIGroupZoneInfoPanel->SetActiveStateWithDefaultFade(true);
    m_UIGroupLevelInfoPanel->SetActiveState(false);
    GlobalEvents::OnMenuSizeChanged.Raise();
}

void UILevelLauncher::OnLevelSelect(const std::string& levelId) {
    const Ref<LevelData> record = P_GameManager::GetLevelData(levelId);
    if (!record) return;  // the level panel says so; the name and banner stay as they are
    const LevelData& level = *record;
    const LevelConfigItem& row = *level.Config();
    const bool isLocked = level.m_Status == LevelStatus::Locked;
    const bool isTimed = row.leveltype == LevelType::Limit;

    // A locked level priced at 50 sets the flag, and RefreshTip hides its name; once it is bought,
    // or if the price is 0, the name may show.
    m_isSelectSearchLevel = isLocked && row.requireCoinCount > 0;
    m_TextLevelName->SetTerm(row.descKey);
    m_UIGroupLevelInfoPanel->IsLimitLevel(isTimed);
    limitLevelPanel->SetActive(isTimed && !isLocked);
    if (isTimed) LimitLevelName->SetText(FormatText(Global::Translate("LimitTimeBanelText"), row.timeLimit));
    RefreshTip();
}

void UILevelLauncher::OnLevelAnimationSelect(const std::string& levelId) {
    // Changes the text alone, for the level whose completion run is playing; the selection and its
    // flags stay as they are.
    m_TextLevelName->SetTerm(Global::LevelConfig().GetLevelById(levelId)->descKey);
}

void UILevelLauncher::RefreshTip() {
    const bool showName = m_UIGroupLevelInfoPanel->m_GroupActive && !m_isSelectSearchLevel;
    // Returning when nothing changes keeps the fade from starting over.
    if (m_isFadeIn || showName == m_UIGroupLevelName->m_GroupActive) return;
    m_UIGroupLevelName->SetActiveStateWithFade(showName, kNameFadeSeconds);
    // The banner goes with the name but is not brought back here; OnLevelSelect decides that.
    if (!showName) limitLevelPanel->SetActive(false);
}

float UILevelLauncher::SettledTop() const {
    float top = 0;
    for (const Ref<UIGroup> panel : {m_UIGroupZoneInfoPanel.As<UIGroup>(), m_UIGroupLevelInfoPanel.As<UIGroup>()}) {
        if (panel && panel->m_GroupActive) top = std::max(top, RectTransform::Of(panel->GetNode()).ScreenRect().max.y);
    }
    const Ref<UIMissionInfo> missions = GetNode().GetComponentInChildren<UIMissionInfo>();
    if (!missions || !missions->m_GroupActive || !m_UIGroupLevelInfoPanel->m_GroupActive) return top;
    const RectTransform& frame = RectTransform::Of(missions->GetNode());
    const Rect shown = frame.ScreenRect();
    // The drawn frame gives the scale and the bottom edge, GetHeight the height to reach. A frame
    // 200 units high drawn over 400 pixels makes 2 pixels a unit, so with its foot at 100 and a
    // height of 300 the top is 100 + 600 = 700. A frame without height gives 0 instead of a
    // division by zero.
    const float pixelsPerUnit = frame.Height() > 0 ? shown.Height() / frame.Height() : 0;
    return std::max(top, shown.min.y + missions->GetHeight() * pixelsPerUnit);
}

void UILevelLauncher::RefreshData() {
    // The banner's text is translated at the moment it is set, so a new language needs it built
    // again.
    const std::string& levelId = MapZoneManager::instance()->m_currentSelectedLevel;
    if (!levelId.empty()) OnLevelSelect(levelId);
}

}  // namespace torvane
