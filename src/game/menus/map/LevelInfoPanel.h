#pragma once

#include "game/core/LevelStatus.h"
#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Animator;
class Button;
class Image;
class LevelData;
class LevelStarRating;
class LevelTimeLimitStarRating;
class ParticleSystem;
class Text;
class Texture;
class UIStyler;

/// The button over a level's marker. It shows how the level stands, brings in the stars just earned, and makes a show
/// of a level that has just opened.
class LevelInfoPanel final : public UIGroup {
public:
    static void Describe(Type<LevelInfoPanel>& type);

    /// Playable, and never yet shown so.
    static bool IsNewlyUnlocked(const LevelData& level);

    void IntialisePanel(const std::string& levelId);
    /// None stands for the level's own status.
    void SetVisibilityOfEachComponent(LevelStatus displayStatus = LevelStatus::None);
    void RefreshColor(bool selected);
    /// Arms the completion run, which plays when the pop-up next shows. Unless forced, it takes new stars.
    void PreparePlayLevelCompletedAnim(bool force);
    void PlayUnlockAni();
    void ButtonSelect();
    /// The level that it stands for, once it has been given one.
    std::string LevelId() const;

    /// The one pop-up whose completion run is due or playing. No other can be selected meanwhile.
    static inline Ref<LevelInfoPanel> m_AnimPanel;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLevelSelect(const std::string& levelId);
    void OnLevelUnlocked(const std::string& levelId);
    void FinishUnlock(const std::string& levelId);

    void ChooseLook();
    void RegisterTutorialTarget();
    void ShowCloud();
    void ShowIcon();
    bool HasPrice() const;
    bool IsRequirementMet() const;
    bool HasNewStars() const;
    Sequence CR_CatchUpWithSelection();
    Sequence CR_PlayCompletedAnim();
    Sequence CR_BringInNewStars();

    Ref<LevelStarRating> m_Template_StarRatingPanel;
    Ref<LevelTimeLimitStarRating> m_Template_LevelTimeLimit;
    Ref<Node> m_AnchorIcon;
    Ref<UIGroup> m_UIGroupNormalButton;
    Ref<UIGroup> m_UIGroupEndlessButton;
    Ref<UIGroup> m_UIGroupTimelimitButton;
    Ref<Image> m_ImageNormal;
    Ref<Image> m_ImageEndless;
    Ref<Image> m_ImageTimelimit;
    Ref<Button> m_ButtonSelecter;
    Ref<Image> m_IconDefault;
    Ref<Text> m_TextCode;  // "1-2", beside the stars
    std::shared_ptr<const Texture> m_SpriteLocked;
    std::shared_ptr<const Texture> m_SpriteSearch;
    std::shared_ptr<const Texture> m_SpriteEndLess;
    Ref<UIGroup> m_UIGroupLevelSelector;
    Ref<UIGroup> m_UIGroupUnlockCoin;   // the price, when it can be paid now
    Ref<UIGroup> m_UIGroupUnlockCoin2;  // and when it cannot yet
    Ref<Text> m_TextUnlockCoin;
    Ref<Text> m_TextUnlockCoin2;
    Ref<UIGroup> m_UIGroupLevelCompleted;
    Ref<Image> m_ImageCloud;
    std::vector<std::shared_ptr<const Texture>> m_RandomClouds;
    std::vector<Ref<Image>> m_SelectBorders;
    Ref<UIStyler> m_ButtonStyler;
    Ref<Animator> m_AniIcon;
    Ref<ParticleSystem> m_LevelUnlockedParticleAnim;
    Ref<Node> m_TutorialImage;

    Ref<LevelData> m_LevelData;
    Ref<LevelData> m_RequireLevelData;
    Ref<LevelStarRating> m_StarRatingPanel;
    Ref<LevelTimeLimitStarRating> m_LevelTimeLimit;
    LevelStatus m_DisplayLevelStatus = LevelStatus::None;
    bool m_WaitForCompleteAnim = false;
    bool m_PlayingCompleteAnim = false;
    bool m_WaitForUnlockAnim = false;
};

}  // namespace torvane
