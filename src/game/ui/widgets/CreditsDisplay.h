/*
 * Declares the balance display and the settings of its animation. Initialise and
 * SetCreditValueDirectly write a number at once, while UpdateCreditsValue runs the animated route
 * through the private sequences. One sequence handle and two sound handles let StopCounting end
 * whatever is in progress.
 */
#pragma once

#include "game/presentation/audio/SoundManager.h"
#include "game/ui/framework/UIGroup.h"

namespace torvane {

class ParticleSystem;
class Text;

/// The coin balance, which counts its way to each new value.
class CreditsDisplay final : public UIGroup {
public:
    static void Describe(Type<CreditsDisplay>& type);

    void Initialise(int numCredits);
    /// The button that adds coins shows only while the store is open.
    void SetAddCreditsGroupActiveState(bool on);
    void SetCreditValueDirectly(int value);
    void UpdateCreditsValue(int newCreditsValue, bool showCreditsProcessedText = true,
                            bool showParticleAnimRainingCoins = false);
    void ButtonOpenShop();

private:
    void OnStart() override;
    void OnDisable() override;

    void StopCounting();
    Sequence CR_UpdateCreditsAnimated(int target, bool showText, bool rain);
    Sequence CR_RainCoins(int coins);
    Sequence CR_ShowDifference(int change);
    Sequence CR_Count(int target);
    int CoinsPerFrame(int coins) const;

    Ref<Text> m_TextNumCredits;
    Ref<Text> m_TextCreditsBeingProcessed;
    Ref<UIGroup> m_AddCreditsGroup;
    std::string m_UpdateCreditsSoundSpending = "event:/FX/UI/SpendCoins";
    std::string m_UpdateCreditsSoundAwarding = "event:/FX/UI/AwardCoins";
    // The smallest step, used until a count would take more than m_MaxNumFramesToTakeForAnim
    // frames.
    int m_NumCreditsToChangeByPerFrame = 1;
    int m_MaxNumFramesToTakeForAnim = 150;
    float m_CreditsBeingProcessedTimeFadeIn = 0.15f;  // seconds, like the other times
    float m_CreditsBeingProcessedTimeFadeOut = 1.3f;

    Ref<ParticleSystem> m_ParticlesRainingCoins;
    int m_NumParticlesToRainPerSecondNormal = 50;
    int m_NumParticlesToRainPerSecondMax = 200;
    // Seconds. Larger wins rain faster instead of longer.
    float m_MaxTimeToRainParticlesFor = 3;
    float m_DelayBeforeUpdatingCreditsAfterFinishEmittingRainingCoins = 0.8f;

    int m_NumCreditsOnLastUpdate = 0;  // what the number shows now
    // The goal of the latest count. It differs from m_NumCreditsOnLastUpdate until the count
    // arrives, and OnDisable uses that to spot an unfinished one.
    int m_CountingTo = 0;
    // Replaced by each new count, so the old sequence must be stopped first.
    SequenceHandle m_CR_UpdateCreditsAnimated;
    SoundHandle m_SoundEventRainingCoins = SoundHandle::None;
    SoundHandle m_SoundEventAwardingCoins = SoundHandle::None;
};

}  // namespace torvane
