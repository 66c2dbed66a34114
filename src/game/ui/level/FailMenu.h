#pragma once

#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

class Text;

enum class AdResult;

/// After a death, offers for a few seconds to bring the climber back. Closing it ends the attempt.
class FailMenu final : public UIGroupSubMenu {
public:
    static void Describe(Type<FailMenu>& type);

    /// A refusal logs its reason.
    static bool AllowRecoveryOption();
    /// The offer to share a record comes later, from the game-over screen, so this only takes the step.
    static void CheckShowBestShare(const std::function<void()>& finalStep);

    /// In return for an advert.
    void Resurrect();
    /// In return for nothing.
    void Buy();
    void Button_FastCountdown();
    void Button_SkipCountdown();
    void ButtonClose() override;

private:
    void OnCreate() override;
    void InitSubMenu(const std::any& param) override;

    void OfferRecovery();
    Sequence CR_RecoveryCountdown();
    void FastCountDown();
    void DelegateAdFinished(AdResult result);
    void Recover();
    void JumpToGameOver();
    Sequence CR_ContinueToEndScreenAfterDelay();
    void OnGetGadgetComplete();
    static void DesaturationDeathEffect(bool on);

    Ref<Node> m_contentNode;
    Ref<UIGroup> m_UIGroupRecoveryCountdown;
    Ref<Text> m_TextRecoveryCountdown;
    Ref<UIGroup> m_UIGroupRecoveryButton;
    Ref<Node> m_BuyRecoveryGroup;
    Ref<Node> m_TextAlmostReachedTop;
    Ref<Node> m_heightNode;
    Ref<Text> m_Text_HeightClimbed;
    Ref<Text> m_Text_HeightClimbedBest;
    Ref<Node> m_newRecordNode;

    int m_Seconds = 0;               // the next number to show
    bool m_buttonCountdown = false;  // the player has hurried the count since its last tick
    bool m_AwaitsAdvert = false;     // the offer has been taken, and only the advert's answer can close the screen
};

}  // namespace torvane
