/*
 * Draws one level's button on the map, reacts to selection and purchase, and plays the run that
 * brings in newly earned stars. IntialisePanel binds it to its level first;
 * SetVisibilityOfEachComponent then derives the look from a display status, which can lag behind
 * the real one so that news is revealed at its moment. PreparePlayLevelCompletedAnim arms a run,
 * the next OnEnable starts it, and m_AnimPanel, shared by the panels, names the one whose run
 * holds back clicks and selection. m_PreviousStarRating in the level's data records what the
 * player has already been shown.
 */
#include "game/menus/map/LevelInfoPanel.h"

#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Templates.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/save/LevelData.h"
#include "game/core/util/Util.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/progression/map/MapZoneManager.h"
#include "game/tutorial/TutorialObject.h"
#include "game/ui/framework/UIRoot.h"
#include "game/ui/stars/LevelStarRating.h"
#include "game/ui/stars/LevelTimeLimitStarRating.h"
#include "game/ui/style/UIStyler.h"

namespace torvane {
namespace {

constexpr Vec3 kSelectedScale{1.2f, 1.2f, 1};
constexpr Vec3 kEndlessAnchorPosition{0, 10, 0};
constexpr Vec2 kCloudScaleRange{0.9f, 1.3f};
constexpr Vec2 kCloudAlphaRange{0.5f, 0.8f};

constexpr float kUnlockDelaySeconds = 2;
constexpr float kRunBeatSeconds = 0.4f;
constexpr float kStarsDelaySeconds = 0.5f;
constexpr float kLongestHoldSeconds = 2;
constexpr float kOneStarSavesSeconds = 0.9f;
constexpr float kHoldWithoutStarsSeconds = 1.2f;

/// The levels whose pop-ups a tutorial points at, and the names that it knows them by.
constexpr std::pair<std::string_view, const char*> kTutorialTargets[] = {{"100103", "7_1"}, {"100202", "23_1"}};

}  // namespace

REGISTER_COMPONENT(LevelInfoPanel);

void LevelInfoPanel::Describe(Type<LevelInfoPanel>& type) {
    using Self = LevelInfoPanel;
    type.Extends<UIGroup>();
    type.Required("m_Template_StarRatingPanel", &Self::m_Template_StarRatingPanel);
    type.Required("m_Template_LevelTimeLimit", &Self::m_Template_LevelTimeLimit);
    type.Required("m_AnchorIcon", &Self::m_AnchorIcon);
    type.Required("m_UIGroupNormalButton", &Self::m_UIGroupNormalButton);
    type.Required("m_UIGroupEndlessButton", &Self::m_UIGroupEndlessButton);
    type.Required("m_UIGroupTimelimitButton", &Self::m_UIGroupTimelimitButton);
    type.Required("m_ImageNormal", &Self::m_ImageNormal);
    type.Required("m_ImageEndless", &Self::m_ImageEndless);
    type.Required("m_ImageTimelimit", &Self::m_ImageTimelimit);
    type.Required("m_ButtonSelecter", &Self::m_ButtonSelecter);
    type.Required("m_IconDefault", &Self::m_IconDefault);
    type.Required("m_TextCode", &Self::m_TextCode);
    type.Required("m_SpriteLocked", &Self::m_SpriteLocked);
    type.Required("m_SpriteSearch", &Self::m_SpriteSearch);
    type.Required("m_SpriteEndLess", &Self::m_SpriteEndLess);
    type.Required("m_UIGroupLevelSelector", &Self::m_UIGroupLevelSelector);
    type.Required("m_UIGroupUnlockCoin", &Self::m_UIGroupUnlockCoin);
    type.Required("m_UIGroupUnlockCoin2", &Self::m_UIGroupUnlockCoin2);
    type.Required("m_TextUnlockCoin", &Self::m_TextUnlockCoin);
    type.Required("m_TextUnlockCoin2", &Self::m_TextUnlockCoin2);
    type.Required("m_UIGroupLevelCompleted", &Self::m_UIGroupLevelCompleted);
    type.Required("m_ImageCloud", &Self::m_ImageCloud);
    type.Required("m_RandomClouds", &Self::m_RandomClouds);
    type.Required("m_SelectBorders", &Self::m_SelectBorders);
    type.Required("m_ButtonStyler", &Self::m_ButtonStyler);
    type.Required("m_AniIcon", &Self::m_AniIcon);
    type.Required("m_LevelUnlockedParticleAnim", &Self::m_LevelUnlockedParticleAnim);
    type.Required("m_TutorialImage", &Self::m_TutorialImage);
    type.State("m_DisplayLevelStatus", &Self::m_DisplayLevelStatus);
    type.State("m_PlayingCompleteAnim", &Self::m_PlayingCompleteAnim);
    type.Operation("ButtonSelect", &Self::ButtonSelect);
}

// A negative rating marks an opening that has not been announced. OnLevelSelect raises it to 0
// when it announces one, so the news comes once.
bool LevelInfoPanel::IsNewlyUnlocked(const LevelData& level) {
    return level.m_Status == LevelStatus::Playable && level.m_PreviousStarRating < 0;
}

bool LevelInfoPanel::HasPrice() const {
    return m_LevelData->Config()->requireCoinCount > 0;
}

bool LevelInfoPanel::IsRequirementMet() const {
    return m_RequireLevelData && m_RequireLevelData->IsCompleted();
}

// The old rating counts as at least 0. With -1 on record and nothing collected, 0 > -1 would
// otherwise pass for news; with 1 on record and 3 collected, 3 > 1 does.
bool LevelInfoPanel::HasNewStars() const {
    return !m_LevelData->IsOfType(LevelType::Endless) &&
           m_LevelData->GetNumPickupsCollected() > std::max(m_LevelData->m_PreviousStarRating, 0);
}

// Binding

void LevelInfoPanel::IntialisePanel(const std::string& levelId) {
    m_LevelData = P_GameManager::GetLevelData(levelId);
    const LevelConfigItem& row = *m_LevelData->Config();
    m_RequireLevelData = P_GameManager::GetLevelData(row.requireLevelId);
    GetNode().SetName("Button_" + m_LevelData->m_LevelName);
    m_TextCode->SetText(row.code);
    for (const Ref<Text>& price : {m_TextUnlockCoin, m_TextUnlockCoin2})
        price->SetText(std::to_string(row.requireCoinCount));
    // The look and the star panel come before the visibility call, because ShowIcon uses the star
    // panel and tests for the timer that ChooseLook creates.
    ChooseLook();
    m_StarRatingPanel = Instantiate(m_Template_StarRatingPanel, m_AnchorIcon);

    // The news of this level's opening waits for the run of the one that opened it.
    const bool mustWait = IsNewlyUnlocked(*m_LevelData) && m_AnimPanel;
    // Without a required level there is no run to wait for, so the opening is marked as announced
    // and the button shows its real status at once. Otherwise it poses as Locked until
    // OnLevelSelect reveals it.
    if (mustWait && !m_RequireLevelData) m_LevelData->m_PreviousStarRating = 0;
    SetVisibilityOfEachComponent(mustWait && m_RequireLevelData ? LevelStatus::Locked : LevelStatus::None);
    RegisterTutorialTarget();
    // Clears an armed run as well, so PreparePlayLevelCompletedAnim has to follow this call.
    m_WaitForCompleteAnim = m_PlayingCompleteAnim = m_WaitForUnlockAnim = false;
}

void LevelInfoPanel::ChooseLook() {
    const bool isTimed = m_LevelData->IsOfType(LevelType::Limit);
    const bool isEndless = m_LevelData->IsOfType(LevelType::Endless);
    m_UIGroupTimelimitButton->SetActiveState(isTimed);
    m_UIGroupEndlessButton->SetActiveState(isEndless);
    m_UIGroupNormalButton->SetActiveState(!isTimed && !isEndless);
    m_ButtonSelecter->SetTargetGraphic(isTimed ? m_ImageTimelimit : isEndless ? m_ImageEndless : m_ImageNormal);
    if (isEndless) m_AnchorIcon->SetLocalPosition(kEndlessAnchorPosition);
    if (isTimed) {
        // Created for timed levels alone; ShowIcon takes its presence as the sign of one, and
        // switches it on when the level is open.
        m_LevelTimeLimit = Instantiate(m_Template_LevelTimeLimit, m_AnchorIcon);
        m_LevelTimeLimit->SetActiveState(false);
    }
}

void LevelInfoPanel::RegisterTutorialTarget() {
    for (const auto& [levelId, name] : kTutorialTargets) {
        if (levelId != m_LevelData->m_LevelId) continue;
        const Ref<TutorialObject> target = m_TutorialImage->AddComponent<TutorialObject>();
        target->m_TutorialIndexs = {name};
        target->RegistObject();
    }
}

// Looks

void LevelInfoPanel::SetVisibilityOfEachComponent(LevelStatus displayStatus) {
    // None stands for the level's real status; another value is shown in its place. The result is
    // kept, so that FinishUnlock can tell when the button is out of date.
    m_DisplayLevelStatus = displayStatus == LevelStatus::None ? m_LevelData->m_Status : displayStatus;
    const bool isHidden = m_DisplayLevelStatus == LevelStatus::Hidden;
    m_UIGroupLevelSelector->SetActiveState(!isHidden);
    m_ImageCloud->GetNode().SetActive(isHidden);
    if (isHidden) ShowCloud();

    const bool isForSale = m_DisplayLevelStatus == LevelStatus::Locked && HasPrice();
    m_UIGroupUnlockCoin->SetActiveState(isForSale && IsRequirementMet());
    m_UIGroupUnlockCoin2->SetActiveState(isForSale && !IsRequirementMet());
    m_UIGroupLevelCompleted->SetActiveState(false);
    ShowIcon();
    // Leaves the button unselected, so a caller that wants the highlight has to ask for it again
    // afterwards.
    RefreshColor(false);
}

void LevelInfoPanel::ShowCloud() {
    const float scale = Util::Random(kCloudScaleRange.x, kCloudScaleRange.y);
    m_ImageCloud->SetPicture(m_RandomClouds[Util::Random(0, static_cast<int>(m_RandomClouds.size()))]);
    m_ImageCloud->GetNode().SetLocalScale({scale, scale, 1});
    m_ImageCloud->SetColor(kWhite.WithAlpha(Util::Random(kCloudAlphaRange.x, kCloudAlphaRange.y)));
}

void LevelInfoPanel::ShowIcon() {
    // Relies on the order of LevelStatus, where Playable and whatever follows it count as open.
    const bool isOpen = m_DisplayLevelStatus >= LevelStatus::Playable;
    const bool showStars =
        isOpen && (m_LevelData->IsOfType(LevelType::Normal) || m_LevelData->IsOfType(LevelType::Bonus));
    const bool showTimer = isOpen && m_LevelTimeLimit;

    m_StarRatingPanel->SetActiveState(showStars);
    m_TextCode->GetNode().SetActive(showStars);
    m_IconDefault->GetNode().SetActive(!showStars && !showTimer);
    // An open level with neither stars nor a timer gets the endless picture; a closed one gets the
    // search picture if it has a price, and the lock if not.
    m_IconDefault->SetPicture(isOpen ? m_SpriteEndLess : HasPrice() ? m_SpriteSearch : m_SpriteLocked);
    if (showStars) m_StarRatingPanel->SetInitialLevel(m_LevelData);
    if (showTimer) {
        m_LevelTimeLimit->SetActiveState(true);
        m_LevelTimeLimit->SetDuihao(m_DisplayLevelStatus == LevelStatus::Completed);
    }
}

void LevelInfoPanel::RefreshColor(bool selected) {
    const bool canBeBought = m_DisplayLevelStatus == LevelStatus::Locked && HasPrice() && IsRequirementMet();
    const bool isInviting = canBeBought || m_DisplayLevelStatus >= LevelStatus::Playable;

    m_AniIcon->GetNode().SetLocalPosition(Vec3(0));
    // Moved behind its siblings in order, so that the enlarged button is drawn over its
    // neighbours.
    if (selected) GetNode().SetAsLastSibling();
    GetNode().SetLocalScale(selected ? kSelectedScale : Vec3(1));
    for (const Ref<Image>& border : m_SelectBorders) border->SetEnabled(selected);
    m_ButtonStyler->SetStyleType(isInviting ? StyleType::ButtonNormal : StyleType::ButtonLocked);
}

// Selection

void LevelInfoPanel::OnEnable() {
    GlobalEvents::OnLevelSelect.Subscribe(this, &LevelInfoPanel::OnLevelSelect);
    GlobalEvents::OnLevelUnlocked.Subscribe(this, &LevelInfoPanel::OnLevelUnlocked);
    // The flag is cleared as it is read, so an armed run starts once. Runs start nowhere else, so
    // a panel armed while it is enabled waits until it is enabled again.
    if (!m_PlayingCompleteAnim && std::exchange(m_WaitForCompleteAnim, false)) StartSequence(CR_PlayCompletedAnim());
    StartSequence(CR_CatchUpWithSelection());
}

/// A screen can cut a completion run short, and with it the selection that would have revealed the next level.
Sequence LevelInfoPanel::CR_CatchUpWithSelection() {
    co_await NextFrame();
    if (!m_AnimPanel) OnLevelSelect(MapZoneManager::instance()->m_currentSelectedLevel);
}

void LevelInfoPanel::OnDisable() {
    UIGroup::OnDisable();
    GlobalEvents::OnLevelSelect.UnsubscribeAll(this);
    GlobalEvents::OnLevelUnlocked.UnsubscribeAll(this);
    // A run still waiting to start keeps its flag and m_AnimPanel for the next OnEnable. Below, a
    // run that was cut short is brought to its end state.
    if (!std::exchange(m_PlayingCompleteAnim, false)) return;

    // Cleared before the early return, since while it is set the other panels ignore clicks and
    // reveal nothing.
    m_AnimPanel = nullptr;
    if (!m_LevelData) return;  // the game is closing
    // Counts the stars as shown, so that the same run does not come again, and saves that.
    m_LevelData->m_PreviousStarRating = m_LevelData->GetNumPickupsCollected();
    P_GameManager::instance->SaveAllDataRequest();
    SetVisibilityOfEachComponent();
    // The refresh above dropped the highlight, so it is put back after it.
    RefreshColor(true);
}

std::string LevelInfoPanel::LevelId() const {
    return m_LevelData ? m_LevelData->m_LevelId : std::string();
}

void LevelInfoPanel::ButtonSelect() {
    if (!m_AnimPanel) MapZoneManager::instance()->SelectLevel(m_LevelData->m_LevelId);
}

void LevelInfoPanel::OnLevelSelect(const std::string& levelId) {
    if (!m_LevelData) return RefreshColor(false);
    // During a run the highlight stays on the running panel, whichever level is selected, and
    // unannounced openings wait.
    if (m_AnimPanel) return RefreshColor(m_AnimPanel == this);
    if (IsNewlyUnlocked(*m_LevelData)) {
        m_RequireLevelData ? PlayUnlockAni() : SetVisibilityOfEachComponent();
        // Marked even if PlayUnlockAni held back for a purchase; FinishUnlock plays it later
        // without looking at the rating.
        m_LevelData->m_PreviousStarRating = 0;
        P_GameManager::instance->SaveAllDataRequest();
    }
    RefreshColor(levelId == m_LevelData->m_LevelId);
}

// The completion run

void LevelInfoPanel::PreparePlayLevelCompletedAnim(bool force) {
    if (!force && !HasNewStars()) return;
    // The stars start from the old count, and the button stays hidden until the run brings it in.
    m_StarRatingPanel->SetInitialStarRating(m_LevelData->m_PreviousStarRating);
    m_UIGroupLevelSelector->SetActiveState(false);
    m_UIGroupLevelCompleted->SetActiveState(false);
    m_WaitForCompleteAnim = true;
    m_PlayingCompleteAnim = false;
    m_AnimPanel = this;
}

Sequence LevelInfoPanel::CR_PlayCompletedAnim() {
    m_PlayingCompleteAnim = true;
    if (HasNewStars()) {
        co_await CR_BringInNewStars();
    } else {
        RefreshColor(true);
        m_UIGroupLevelSelector->SetActiveState(true);
        GlobalEvents::OnLevelAnimationSelect.Raise(m_LevelData->m_LevelId);
        co_await Seconds(kHoldWithoutStarsSeconds);
    }
    // The run is given up before SelectLevel, because OnLevelSelect returns early while
    // m_AnimPanel is set and would not reveal a newly opened level. If the map's selection is
    // still this level, nothing is selected again.
    m_PlayingCompleteAnim = false;
    m_AnimPanel = nullptr;
    MapZoneManager& map = *MapZoneManager::instance();
    if (map.m_currentSelectedLevel != m_LevelData->m_LevelId) map.SelectLevel(map.m_currentSelectedLevel);
}

Sequence LevelInfoPanel::CR_BringInNewStars() {
    const int shown = m_LevelData->m_PreviousStarRating;
    const int earned = m_LevelData->GetNumPickupsCollected();
    co_await Seconds(kRunBeatSeconds);
    // Puts this level's name in the launcher without touching the map's selection.
    GlobalEvents::OnLevelAnimationSelect.Raise(m_LevelData->m_LevelId);
    co_await Seconds(kRunBeatSeconds);

    m_UIGroupLevelSelector->SetActiveStateWithScale(true);
    m_StarRatingPanel->SetActiveState(true);
    m_UIGroupLevelCompleted->SetActiveState(true);
    m_UIGroupLevelCompleted->SetActiveStateWithDefaultFade(false);
    co_await Seconds(kStarsDelaySeconds);

    m_StarRatingPanel->MakeNewlyEarnedStarsAppearOneByOne(shown, earned);
    m_LevelData->m_PreviousStarRating = earned;
    // The hold grows with the number of new stars: one gives 2 - 0.9 = 1.1 seconds, three give 2 -
    // 0.3 = 1.7. HasNewStars has made sure that earned exceeds shown, so the divisor is at least
    // 1.
    co_await Seconds(kLongestHoldSeconds - kOneStarSavesSeconds / static_cast<float>(earned - shown));
    m_UIGroupLevelCompleted->SetActiveState(false);
}

// A level that is bought

void LevelInfoPanel::OnLevelUnlocked(const std::string& levelId) {
    if (!m_LevelData) return;
    if (levelId == m_LevelData->m_LevelId) {
        // Keeps PlayUnlockAni from playing on a selection made during the delay.
        m_WaitForUnlockAnim = true;
        m_AniIcon->PlayDefault();
    }
    // Panels of other levels come back after the delay too, as a purchase may have changed their
    // status. The id is captured by value, because the reference need not last that long.
    UIRoot::CallAtNextFrame(WhileAlive(this, [this, levelId] { FinishUnlock(levelId); }), Seconds(kUnlockDelaySeconds));
}

void LevelInfoPanel::FinishUnlock(const std::string& levelId) {
    if (levelId == m_LevelData->m_LevelId) {
        m_WaitForUnlockAnim = false;
        PlayUnlockAni();
        // PlayUnlockAni has just dropped the highlight, so a selected level gets it back.
        if (MapZoneManager::instance()->m_currentSelectedLevel == levelId) OnLevelSelect(levelId);
    } else if (m_LevelData->m_Status != m_DisplayLevelStatus) {
        SetVisibilityOfEachComponent();
    }
}

void LevelInfoPanel::PlayUnlockAni() {
    if (m_WaitForUnlockAnim) return;
    m_AniIcon->Stop();
    // Refreshed first, so that the scaled entrance brings in the new look and not the locked one.
    SetVisibilityOfEachComponent();
    m_UIGroupLevelSelector->SetActiveStateWithScale(true);
    m_LevelUnlockedParticleAnim->Play();
    SoundManager::Instance().PlayOneShotSound(SFXLib::FX::UnlockNewLevel, GetNode());
}

}  // namespace torvane
