/*
 * Keeps a coin number on screen and counts it towards a new balance, with optional raining coins,
 * a text for the difference, and sounds. Purchase and award events reach UpdateCreditsValue, which
 * starts one sequence: rain, then difference, then count. m_NumCreditsOnLastUpdate follows the
 * digits on screen while m_CountingTo holds the goal, so a count that is cut short can be settled
 * at the right value. StopCounting has to come before a new count or a direct write, because a
 * running sequence would go on changing the same number.
 */
#include "game/ui/widgets/CreditsDisplay.h"

#include "engine/anim/Tweens.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/text/Text.h"
#include "game/core/util/ScriptLocalization.h"
#include "game/liveops/LiveOpsManager.h"
#include "game/presentation/OptimizeManager.h"
#include "game/progression/P_EconomyManager.h"
#include "game/progression/shop/CollectionTabPanelState.h"
#include "game/services/analytics/P_AnalyticsManager.h"
#include "game/services/sdk/P_PelqoSDKManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {

class UICollectionScreen;

namespace {

constexpr float kCountingSoundTailSeconds = 2;

/// Lets a looping sound play its ending.
void WindDown(SoundHandle sound) {
    // A handle that was never set, or whose sound has ended, is left alone, so StopCounting can
    // call this at any stage of a count.
    if (sound == SoundHandle::None) return;
    SoundManager& sounds = SoundManager::Instance();
    if (sounds.IsPlaying(sound)) sounds.UpdateEventParameter(sound, {"stop", 1});
}

}  // namespace

REGISTER_COMPONENT(CreditsDisplay);

void CreditsDisplay::Describe(Type<CreditsDisplay>& type) {
    type.Extends<UIGroup>();
    type.Required("m_TextNumCredits", &CreditsDisplay::m_TextNumCredits);
    type.Required("m_TextCreditsBeingProcessed", &CreditsDisplay::m_TextCreditsBeingProcessed);
    type.Field("m_AddCreditsGroup", &CreditsDisplay::m_AddCreditsGroup);
    type.Field("m_UpdateCreditsSoundSpending", &CreditsDisplay::m_UpdateCreditsSoundSpending);
    type.Field("m_UpdateCreditsSoundAwarding", &CreditsDisplay::m_UpdateCreditsSoundAwarding);
    type.Field("m_NumCreditsToChangeByPerFrame", &CreditsDisplay::m_NumCreditsToChangeByPerFrame);
    type.Field("m_MaxNumFramesToTakeForAnim", &CreditsDisplay::m_MaxNumFramesToTakeForAnim);
    type.Field("m_CreditsBeingProcessedTimeFadeIn", &CreditsDisplay::m_CreditsBeingProcessedTimeFadeIn);
    type.Field("m_CreditsBeingProcessedTimeFadeOut", &CreditsDisplay::m_CreditsBeingProcessedTimeFadeOut);
    type.Required("m_ParticlesRainingCoins", &CreditsDisplay::m_ParticlesRainingCoins);
    type.Field("m_NumParticlesToRainPerSecondNormal", &CreditsDisplay::m_NumParticlesToRainPerSecondNormal);
    type.Field("m_NumParticlesToRainPerSecondMax", &CreditsDisplay::m_NumParticlesToRainPerSecondMax);
    type.Field("m_MaxTimeToRainParticlesFor", &CreditsDisplay::m_MaxTimeToRainParticlesFor);
    type.Field("m_DelayBeforeUpdatingCreditsAfterFinishEmittingRainingCoins",
               &CreditsDisplay::m_DelayBeforeUpdatingCreditsAfterFinishEmittingRainingCoins);
    type.State("m_NumCreditsOnLastUpdate", &CreditsDisplay::m_NumCreditsOnLastUpdate);
    type.Operation("ButtonOpenShop", &CreditsDisplay::ButtonOpenShop);
}

void CreditsDisplay::OnStart() {
    // A purchase uses the default arguments: the difference is shown and no coins rain. An award
    // brings its own choice about the rain.
    P_EconomyManager::OnSuccessfulPurchase.Subscribe(this, [this](int balance) { UpdateCreditsValue(balance); });
    P_EconomyManager::OnCreditsAwarded.Subscribe(
        this, [this](int balance, bool rain) { UpdateCreditsValue(balance, true, rain); });
}

void CreditsDisplay::OnDisable() {
    UIGroup::OnDisable();
    // Hiding ends a count, which must leave neither a wrong balance nor a sound behind.
    if (m_NumCreditsOnLastUpdate != m_CountingTo) SetCreditValueDirectly(m_CountingTo);
}

void CreditsDisplay::Initialise(int numCredits) {
    SetCreditValueDirectly(numCredits);
    SetAddCreditsGroupActiveState(true);
}

void CreditsDisplay::SetAddCreditsGroupActiveState(bool on) {
    if (on && m_AddCreditsGroup) m_AddCreditsGroup->SetActiveState(LiveOpsManager::ShowIAP());
}

void CreditsDisplay::SetCreditValueDirectly(int value) {
    StopCounting();
    // Both values move together, which marks the display as settled, so OnDisable has nothing to
    // correct.
    m_NumCreditsOnLastUpdate = m_CountingTo = value;
    m_TextNumCredits->SetText(std::to_string(value));
}

void CreditsDisplay::UpdateCreditsValue(int newCreditsValue, bool showCreditsProcessedText,
                                        bool showParticleAnimRainingCoins) {
    // The comparison is with the number on screen, not with the goal. If 100 is showing while
    // coins rain for a count to 150, a call with 100 cancels that count and 100 stays.
    if (newCreditsValue == m_NumCreditsOnLastUpdate) {
        Log::Warning("Trying to update credits display to {} but that's it's current value anyway. Doing nothing.",
                     newCreditsValue);
        return SetCreditValueDirectly(newCreditsValue);  // a count may be about to leave this value
    }
    // A negative value is refused before StopCounting, so a count already under way carries on.
    if (newCreditsValue < 0)
        return Log::Error("Trying to update credits to negative value: {}. Doing nothing.", newCreditsValue);
    // A hidden display takes the value at once, with no sequence, sound or particles.
    if (!GetNode().IsActive()) return SetCreditValueDirectly(newCreditsValue);

    // The old count stops where it is, and the new one starts from the number then showing.
    StopCounting();
    m_CountingTo = newCreditsValue;
    m_CR_UpdateCreditsAnimated = StartSequence(
        CR_UpdateCreditsAnimated(newCreditsValue, showCreditsProcessedText, showParticleAnimRainingCoins));
}

// Ends the sequence before its effects, so that it can't start another sound or particle burst
// afterwards. The number itself is not touched; the caller settles it or starts a new count.
void CreditsDisplay::StopCounting() {
    m_CR_UpdateCreditsAnimated.Stop();
    m_ParticlesRainingCoins->Stop();
    m_ParticlesRainingCoins->Clear();
    WindDown(m_SoundEventRainingCoins);
    WindDown(m_SoundEventAwardingCoins);
    m_TextCreditsBeingProcessed->SetEnabled(false);
}

Sequence CreditsDisplay::CR_UpdateCreditsAnimated(int target, bool showText, bool rain) {
    co_await EndOfFrame();
    // Measured from the number on screen, so after an interrupted count the difference covers just
    // the distance still to go.
    const int change = target - m_NumCreditsOnLastUpdate;
    // CR_RainCoins divides by a time worked out from the amount, so the amount has to be above
    // zero.
    if (rain && change > 0) co_await CR_RainCoins(change);
    if (rain) co_await Seconds(m_DelayBeforeUpdatingCreditsAfterFinishEmittingRainingCoins);
    if (showText) co_await CR_ShowDifference(change);

    m_SoundEventAwardingCoins = SoundManager::Instance().PlayEvent(
        change > 0 ? m_UpdateCreditsSoundAwarding : m_UpdateCreditsSoundSpending, GetNode());
    co_await CR_Count(target);
    WindDown(m_SoundEventAwardingCoins);
    // Leaves the sound time to play its ending before StopEvent cuts it.
    co_await Seconds(kCountingSoundTailSeconds);
    SoundManager::Instance().StopEvent(m_SoundEventAwardingCoins, false);
}

// Spreads the coins at the normal rate until the time limit, then raises the rate up to its
// maximum. With the default fields, 100 coins rain for 2 seconds at 50 a second, and 300 for 3
// seconds at 100. For 1000 the rate would be 333, so it is held at 200 and fewer particles fall
// than coins were won.
Sequence CreditsDisplay::CR_RainCoins(int coins) {
    const auto amount = static_cast<float>(coins);
    const float seconds =
        std::min(amount / static_cast<float>(m_NumParticlesToRainPerSecondNormal), m_MaxTimeToRainParticlesFor);
    m_ParticlesRainingCoins->SetDuration(seconds);
    m_ParticlesRainingCoins->SetEmissionRate(
        std::min(amount / seconds, static_cast<float>(m_NumParticlesToRainPerSecondMax)));
    m_ParticlesRainingCoins->Play();
    m_SoundEventRainingCoins = SoundManager::Instance().PlayEvent("event:/FX/UI/WinCoins", GetNode());
    co_await Seconds(seconds);
    WindDown(m_SoundEventRainingCoins);
}

Sequence CreditsDisplay::CR_ShowDifference(int change) {
    const Ref<Text> line = m_TextCreditsBeingProcessed;
    const std::string sign = change > 0 ? ScriptLocalization::Hud_PlusSymbolForGainingCredits()
                                        : ScriptLocalization::Hud_MinusSymbolForLossOfCredits();
    // The sign comes from the localised symbol, so the number is made positive first. A change of
    // -50 gives the minus symbol and then 50.
    line->SetText(sign + std::to_string(std::abs(change)));
    line->SetEnabled(true);
    // Ends an earlier fade on this text, which would otherwise compete with the new one.
    Tweens::Kill(line);
    Tweens::Fade(line, 1, m_CreditsBeingProcessedTimeFadeIn);
    co_await Seconds(m_CreditsBeingProcessedTimeFadeIn);
    Tweens::Fade(line, 0, m_CreditsBeingProcessedTimeFadeOut);
    line->SetEnabled(false);
}

Sequence CreditsDisplay::CR_Count(int target) {
    const int step = CoinsPerFrame(std::abs(target - m_NumCreditsOnLastUpdate));
    while (m_NumCreditsOnLastUpdate != target) {
        // The clamp works in both directions and shortens the last step, so the count lands
        // exactly on the target. Going up 1000 in steps of 6 takes 166 full steps to 996, and then
        // one of 4.
        m_NumCreditsOnLastUpdate += Clamp(target - m_NumCreditsOnLastUpdate, -step, step);
        m_TextNumCredits->SetText(std::to_string(m_NumCreditsOnLastUpdate));
        co_await EndOfFrame();
    }
}

// Picks the step for the whole count. With the default fields, 100 coins go 1 at a time for 100
// frames. 1000 would need more than 150 frames, so the step becomes 1000 / 150 = 6 and the count
// takes 167, as the division rounds down. Both fields are divisors and must stay above zero.
int CreditsDisplay::CoinsPerFrame(int coins) const {
    int step = m_NumCreditsToChangeByPerFrame;
    if (coins / step > m_MaxNumFramesToTakeForAnim) step = coins / m_MaxNumFramesToTakeForAnim;
    const bool halfFrameRate = OptimizeManager::GetOptimize(OptimizeKey::LowFPS) || OptimizeManager::PowerSavingMode();
    // A doubled step halves the number of frames, so the count lasts about as long in seconds at
    // half the frame rate.
    return halfFrameRate ? 2 * step : step;
}

void CreditsDisplay::ButtonOpenShop() {
    P_PelqoSDKManager& publisher = P_PelqoSDKManager::GetInstance();
    // While HasFCM() is true, a tap ends in CheckFCM() and the shop stays shut. The tutorial check
    // comes next, so taps that are turned away are not reported to analytics.
    if (publisher.HasFCM()) return publisher.CheckFCM();
    if (!TutorialManager::IsFeatureUnlock(TutorialUnlockFeature::ForceGuideEnd)) return;

    P_AnalyticsManager::ButtonClick("behavior.shop.AddCoin");
    P_AnalyticsManager::CustomEvent("ButtonCoinAddToShop");
    UIRoot::ShowSubMenu<UICollectionScreen>(CollectionTabPanelState::Package);
}

}  // namespace torvane
