#pragma once

#include "game/climber/gadgets/GadgetType.h"
#include "game/liveops/events/EventConfig.h"
#include "game/progression/shop/CollectionTabPanelState.h"
#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

class Button;
class ParticleSystem;
class RectTransform;
class Text;

/// A seasonal event's screen: a row of steps along a progress bar, each paying a reward once the items collected pass
/// its threshold, and a button that starts the event's level. It takes the event, or shows the one that is running.
/// Each kind of event has a screen of its own, which decides the rewards.
class UIEventLinerCollection : public UIGroupSubMenu {
public:
    enum class ButtonStatus { Unavailable, Completed, Rewardable, Rewarded };

    /// What one step pays.
    struct StepReward {
        int coins = 0;
        GadgetType gadget = GadgetType::Unknown;
        int gadgets = 0;
        std::optional<CollectionTabPanelState> unlockTab;
        std::string_view unlockId;
    };

    static void Describe(Type<UIEventLinerCollection>& type);

    /// The screen of that kind of event; none for a kind that has none.
    static ScreenType ScreenOf(EventConfig::EventType type);
    /// Thresholds that can be counted against: some, each above 0 and above the one before.
    static bool AreUsableSteps(std::span<const int> steps);
    /// The last shown total, which the next showing counts up from.
    static inline int m_lastDisplayCollect = -1;

    virtual void UpdateCollect(int collectCount);
    virtual void RefreshDisplay();
    virtual void UpdateButton(Button& btn, ButtonStatus status, int step);
    /// Claims the next step, and only that. Each kind of event pays its own rewards for it.
    virtual void ButtonReward(Ref<Button> sender, int i);
    virtual void GetGiftVFX(int index);
    virtual void ButtonGo();

    int RewardAvailable() const { return m_rewardAvailable; }
    float LastPercent() const { return m_lastPercent; }

protected:
    void OnCreate() override;
    void InitSubMenu(const std::any& param) override;

    /// The claim and its bookkeeping; the step's reward comes from the table, and the report from the caller.
    void ClaimStep(int i, std::span<const StepReward> rewards, const std::function<void(int step)>& report);

    int m_setpIndex = -1;

private:
    void CloseAtEndOfFrame();
    Sequence CR_CountDown();
    Sequence CR_CountUp(int from, int to);
    void PayStep(const StepReward& reward) const;

    Ref<Text> m_TextDate;
    Ref<Button> m_BtnGo;
    Ref<Text> m_TextGo;
    Ref<Button> m_BtnBack;
    std::vector<Ref<Button>> m_ButtonList;
    Ref<RectTransform> m_RectBar1;
    Ref<RectTransform> m_RectBar2;
    Ref<UIGroup> m_GiftGet;  // a tap puts it away
    Ref<Node> m_TransGiftLight;
    std::vector<Ref<Node>> m_GiftList;
    Ref<ParticleSystem> m_particleGift;

    EventConfigItem* m_config = nullptr;
    std::vector<int> m_step;
    int m_count = 0;
    int m_rewardIndex = 0;
    int m_rewardAvailable = 0;
    float m_lastPercent = 0;
};

/// The spring festival: coins, radars and zorb balls, and a skin at the end.
class UISprintFestival final : public UIEventLinerCollection {
public:
    static void Describe(Type<UISprintFestival>& type) { type.Extends<UIEventLinerCollection>(); }
    void ButtonReward(Ref<Button> sender, int i) override;
};

class UISpringEvent final : public UIEventLinerCollection {
public:
    static void Describe(Type<UISpringEvent>& type) { type.Extends<UIEventLinerCollection>(); }
    void ButtonReward(Ref<Button> sender, int i) override;
};

/// The summer festival, which also gives a helicopter.
class UISummerEvent final : public UIEventLinerCollection {
public:
    static void Describe(Type<UISummerEvent>& type) { type.Extends<UIEventLinerCollection>(); }
    void ButtonReward(Ref<Button> sender, int i) override;
};

/// Christmas pays as the summer festival does.
class UIXmasEvent final : public UIEventLinerCollection {
public:
    static void Describe(Type<UIXmasEvent>& type) { type.Extends<UIEventLinerCollection>(); }
    void ButtonReward(Ref<Button> sender, int i) override;
};

}  // namespace torvane
