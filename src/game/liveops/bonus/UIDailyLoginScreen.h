#pragma once

#include <deque>
#include <map>

#include "engine/base/Random.h"
#include "game/liveops/bonus/DailyLoginVO.h"
#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

class AnimCoinTag;
class DailyLoginMountainZoneItem;
class ParticleSystem;
class RectTransform;
class ScrollView;
class Text;
class UIAnchorLayoutTool;

/// The daily bonus: the mountain of every survivor that the player has rescued, each of whom pays some coins once the
/// bonus's cool-down is over. A count runs down the mountain first, and an advert may double the sum.
class UIDailyLoginScreen final : public UIGroupSubMenu {
public:
    enum class ButtonCollectState { Show = 0, CollectAnim = 1, Collect = 2, Close = 3 };
    using LoadCallback = std::function<void(const std::string& memberId, Ref<Node> model)>;

    static void Describe(Type<UIDailyLoginScreen>& type);

    static inline Ref<UIDailyLoginScreen> Instance;
    /// Seconds for each coin tag of the count.
    static inline float animSpeed = 0.12f;
    static inline Event<bool> OnRoleShining;
    static inline Event<> OnRoleJumpAction;
    static inline Event<> OnMoveOverAction;
    static inline Event<> OnNotificationOverAction;

    /// A layout for a screen wider than 7 to 10.
    static bool IsPad();
    /// Asks for a survivor's model. The first callback for an id that is waiting already is the one kept.
    static void AddLoadCallback(const std::string& memberId, LoadCallback callback);

    void SetActiveState(bool switchOn) override;
    void ButtonCollect();
    void ButtonSkip();
    void ButtonAds();
    void ButtonClose() override;
    void SetRewordTxt(int amount);
    void SetMainLightSwitch(bool on);
    void PlayWinParticles();
    void StopWinParticles();
    void PlayRainingCoins();
    void StopRainingCoins();

    ButtonCollectState State() const { return m_ButtonCollectState; }
    int TotalRewards() const { return m_totalRewards; }
    int RewardsShown() const { return m_totalRewardsShow; }
    const DailyLoginVO* Model() const { return dvo.get(); }
    const std::vector<Ref<DailyLoginMountainZoneItem>>& ZoneItems() const { return m_ZoneItems; }

    bool m_NeedToMoveContent = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnPreSubMenuClose() override;
    void OnGameDataReady();

    void InitMountainZones();
    std::vector<const DailyLoginZoneVO*> ShownZones() const;
    /// Makes the items of zones that have none yet, and lists them in the order shown.
    void FillZoneItems(const std::vector<const DailyLoginZoneVO*>& zones);
    Ref<DailyLoginMountainZoneItem> CreateZoneItem(const DailyLoginZoneVO& zone);
    void LayoutZones();
    /// What a showing starts from: the whole total, a counter at 0 and the advert not yet offered.
    void ResetOffer();
    /// Turns the survivors on or off, and offers the bonus if it is due.
    void ApplyTimerState(bool shown);
    /// Whether the survivors on the mountain have any coins to give.
    bool HasBonus() const;
    void WriteCounter();
    void CheckLoadingJob();
    Sequence CR_LoadModels();

    void StartCollectAnim();
    Sequence CR_Zones();
    Sequence CR_Scroll();
    void EndCollectAnim();
    void WithAds(bool available);
    void StopAllAnim();
    void PayBonus();
    Sequence CR_FlyCoins();
    void FlyCoin();
    void AskForReminders();

    Ref<UIAnchorLayoutTool> m_AnchorLayoutTool;
    Ref<RectTransform> m_DailyLoginContent;
    /// The words for a mountain that nobody has come down from yet.
    Ref<Node> m_EmptyMountain;
    Ref<DailyLoginMountainZoneItem> m_ZoneItemTemplate;
    Ref<ScrollView> m_ScrollViewCollectHuman;
    Ref<Text> m_CollectCoinText;
    Ref<Node> m_CollectStep1;
    Ref<Node> m_BottomTipBanner;
    Ref<Node> m_AdsBanner;
    Ref<Node> m_BtnAds;
    Ref<Text> m_DoubleCoinText;
    Ref<Node> m_BtnSkip;
    Ref<Node> m_BannerInfo;
    Ref<Node> m_EableDailyLoginButtom;
    Ref<Node> m_DisableDailyLoginButtom;
    Ref<Text> mBannerNextBounsSeconds;
    Ref<Text> mBannerNextBounsCount;
    Ref<Text> mBannerInfoStep1;
    Ref<Text> mBannerInfoStep2;
    Ref<Text> mBannerDoubleCoinStep2;
    Ref<Node> m_CoinTags;
    Ref<Node> m_ShowTxt;
    Ref<ParticleSystem> m_WinParticles;
    Ref<ParticleSystem> m_RainingCoins;
    Ref<AnimCoinTag> m_AnimCoinTag;
    Ref<RectTransform> m_CoinAnimStart;
    Ref<RectTransform> m_CoinAnimEnd;

    Ref<GameData> m_gameData;
    std::unique_ptr<DailyLoginVO> dvo;
    bool m_IsInit = false;
    std::vector<Ref<DailyLoginMountainZoneItem>> m_ZoneItems;
    std::map<std::string, Ref<DailyLoginMountainZoneItem>> latestZones;
    float originY = 0;
    float beforePos = 0;
    float itemDis = 64.75f;
    float itemDis0 = 192.5f;
    std::vector<float> animDelay;
    float firstDelay = 0;
    int m_totalRewards = 0;
    int m_totalRewardsShow = 0;
    ButtonCollectState m_ButtonCollectState = ButtonCollectState::Show;
    std::deque<std::string> m_loadQueue;
    std::map<std::string, LoadCallback> m_jobDict;
    bool m_isOnLoading = false;

    SequenceHandle m_scroll;
    SequenceHandle m_zones;
    SequenceHandle m_coins;
    SequenceHandle m_loading;
    RandomStream m_scatter;
};
ENUM_NAMES(UIDailyLoginScreen::ButtonCollectState, Show, CollectAnim, Collect, Close)

}  // namespace torvane
