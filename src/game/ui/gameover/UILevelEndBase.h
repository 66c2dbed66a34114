#pragma once

#include "engine/scene/Component.h"
#include "game/core/GameMode.h"
#include "game/core/LevelStatus.h"

namespace torvane {

class RectTransform;
class UIBanner;
class UIGameOver;
class UIMissionListView;

/// What the views of the game-over screen share: the attempt's coins, the banners, and a reward sequence that can be
/// cut short without losing a reward. Its waits are real seconds.
class UILevelEndBase : public Component {
public:
    static void Describe(Type<UILevelEndBase>& type);

    bool Active() const { return GetNode().IsActiveSelf(); }
    void SetActive(bool active) { GetNode().SetActive(active); }

    /// Fills the view in for an attempt, before it is shown.
    virtual void Init();
    /// The banner stays unseen until it is faded in. Empty when there is no room.
    virtual Ref<UIBanner> AddBanner(Ref<Node> bannerTemplate, std::function<void()> onClicked);
    virtual void StartTotalBalance();
    /// Runs what is left of the sequence at once.
    virtual void CancelBalance() { std::exchange(m_CROnBalanceFlow, {}).Finish(); }
    virtual void Reset() {}
    virtual void Dispose() {}
    virtual void BeforeReturnToStartScene() {}

    // The game-over screen sets these.
    GameMode m_gameMode = GameMode::Normal;
    LevelStatus m_gameState = LevelStatus::Playable;  // before this attempt
    Ref<UIGameOver> m_uiGameOver;
    std::function<void(int count)> onGetRewards;
    std::function<void()> onBalanceOver;

protected:
    virtual Sequence CR_OnBalanceFlow() { co_await NextFrame(); }
    virtual void OnBalanceOver();
    virtual bool CreateMissionList(Ref<Node> rowTemplate);
    /// Marks the completed missions as paid and sums their coins, which the view must then add.
    virtual void InitMissionList();
    virtual void SendGetRewardsEvent(int count);
    virtual void SendOnBalanceOverEvent();

    void CreateBanners();
    /// Creates them, and fades them in one by one.
    Sequence CR_ShowBanners();
    /// Straight into the saved game: the counter hears of them when the sequence says so.
    static void AddCoins(int coins);
    /// Gives a list the size, place and scale of a marker.
    static void Place(Node& list, const RectTransform& marker);
    static void Glide(Node& list, const RectTransform& marker, float seconds);

    Ref<UIMissionListView> m_missionList;
    int m_totalMissionRewards = 0;
    int m_totalCollectionRewards = 0;

private:
    void GrantAllPickups();

    Ref<Node> m_bannerNode;
    Ref<Node> m_templateAnadroidPush;  // the banner that offers all of the level's pickups
    SequenceHandle m_CROnBalanceFlow;
};

}  // namespace torvane
