#pragma once

#include "engine/base/Random.h"
#include "game/core/GameMode.h"
#include "game/core/LevelStatus.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/ui/framework/UIGroupSubMenu.h"
#include "game/ui/gameover/UIGameOverState.h"

namespace torvane {

class AnimCoinTag;
class GameData;
class LevelData;
class RectTransform;
class UILevelEndBase;
class UILevelEndEndless;
class UILevelEndFail;
class UILevelEndNormal;
class UIUserCoins;

enum class NextPanelType;

/// Ends every attempt: writes its outcome into the saved game, has one of four views show it, and offers the ways on.
/// It takes a UIGameOverState.
class UIGameOver final : public UIGroupSubMenu {
public:
    static void Describe(Type<UIGameOver>& type);

    void Open();
    /// Until then, leaving would lose the attempt.
    bool HasRecordedOutcome() const { return m_HasRecordedOutcome; }
    /// Ends the attempt over again, as a finished one.
    void StartNormalByPurchased() { InitSubMenu(UIGameOverState::Finish); }
    /// Flies coins to the counter, if the rewards are still being shown.
    void StartCoinAnim(int rewards, Ref<RectTransform> start);

    /// Next
    void ReturnToStartScene();
    void MapButton();
    void ShopButton();
    void RestartLevel();
    /// Skip: every reward is still given.
    void StopUIFlow();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void InitSubMenu(const std::any& param) override;

    void Reset();
    Ref<UILevelEndBase> ViewFor(GameMode mode) const;
    Ref<LevelData> FindLevelRecord();
    Sequence CR_Open();
    void LimitLevelBox();
    void showLimitPanel(NextPanelType next);
    void HandleEventEndScreenSkippedTo();

    // The outcome
    void LevelEndFun();
    void EndInFailure();
    void EndInSuccess();
    void EndEndlessClimb();
    void RecordCompletion();
    void RecordPickupsAndCounters();
    void RecordRecoveries();
    void StartRewards(LevelStatus statusBefore);
    void OnBalanceOver();
    void CheckShowBestShare();

    // The coin counter
    void ShowBalance();
    void OnGetRewards(int count);
    Sequence CR_CountCoins();
    Sequence CR_FlyCoins(int rewards, Vec3 from);
    void FlyCoin(const Vec3& from);
    void PlayCoinSound();

    Ref<UILevelEndNormal> m_levelend_normal;
    Ref<UILevelEndEndless> m_levelend_endless;
    Ref<UILevelEndBase> m_levelend_limit;
    Ref<UILevelEndFail> m_levelFail;
    Ref<UIGroup> m_controlGroup_Normal;
    Ref<UIGroup> m_controlGroup_Endless;  // also after failing a level that was completed before
    Ref<UIGroup> m_controlGroup_Fail;
    Ref<Node> m_skipGroup;
    Ref<Node> m_GameOverBg;
    Ref<UIUserCoins> m_userCoins;
    Ref<AnimCoinTag> m_AnimCoinTag;
    Ref<RectTransform> m_CoinAnimEnd;

    UIGameOverState m_state = UIGameOverState::Fail;
    GameMode m_gameMode = GameMode::Normal;
    Ref<UILevelEndBase> m_levelend;  // the view for a success in this mode
    Ref<GameData> m_gameData;
    Ref<LevelData> m_currentLevelData;
    std::shared_ptr<LevelData> m_UnlistedLevelData;  // stands in for the record of a level that the table lacks
    SequenceHandle m_Opening;
    bool m_HasRecordedOutcome = false;
    // The level's counts run on through a retry; this much of them is in the saved game already.
    int m_RecoveriesOfferedRecorded = 0;
    int m_RecoveriesTakenRecorded = 0;
    SoundHandle m_failSound = SoundHandle::None;

    int m_NumCreditsEarnedThisLevel = 0;
    int m_displayCoins = 0;
    int m_targetDisplayCoins = 0;
    SequenceHandle m_Counting;
    float m_TimePlaySound = 0;  // real time
    RandomStream m_Scatter;
};

}  // namespace torvane
