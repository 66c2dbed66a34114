/*
 * Shows an amount of coins as a signed number and animates it with one of two tween sequences.
 * Init writes the text and picks its colour; StartAnim then either makes the tag jump, fade and
 * hide, or swells it in place. The jump ends by making the image visible again on the hidden node,
 * so that a later showing does not start transparent.
 */
#include "game/liveops/bonus/DailyLoginHumanCoinTag.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace torvane {
namespace {

/// From this amount up the number is drawn in orange.
constexpr int kRichAmount = 30;
constexpr Color kRichColor{0.992f, 0.632f, 0, 1};

constexpr float kJumpHeight = 130;
constexpr float kJumpPower = 10;
constexpr float kJumpSeconds = 0.3f;
constexpr float kHoldSeconds = 0.1f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kGroupSwellScale = 1.5f;
constexpr float kGroupSwellSeconds = 0.3f;
constexpr float kGroupSettleSeconds = 0.8f;

}  // namespace

REGISTER_COMPONENT(DailyLoginHumanCoinTag);

void DailyLoginHumanCoinTag::Describe(Type<DailyLoginHumanCoinTag>& type) {
    type.Required("coinTag", &DailyLoginHumanCoinTag::coinTag);
    type.Required("numTxt", &DailyLoginHumanCoinTag::numTxt);
    type.Field("coinType", &DailyLoginHumanCoinTag::coinType);
}

void DailyLoginHumanCoinTag::Init(int amount) {
    numTxt->SetText(fmt::format("+{0}", amount));
    // A smaller amount keeps the colour the text already has: 29 leaves it alone, 30 turns it
    // orange.
    if (amount >= kRichAmount) numTxt->SetColor(kRichColor);
}

void DailyLoginHumanCoinTag::StartAnim(DailyLoginCoinType type) {
    coinType = type;
    const Ref<Node> tag = &GetNode();
    const TweenSequence pop(this);
    if (type == DailyLoginCoinType::SingleCoin) {
        const Vec3 from = tag->LocalPosition();
        // The target is a local position, not an offset: a tag at (-130, 30, 0) heads for (-130,
        // 130, 0).
        pop.Append(Tweens::JumpLocal(tag, {from.x, kJumpHeight, from.z}, kJumpPower, 0, kJumpSeconds))
            .AppendPause(kHoldSeconds)
            .Append(Tweens::Fade(coinTag, 0, kFadeSeconds))
            .AppendCall([this, tag] {
                // The fade has left the image at alpha 0, so white brings back its opacity once
                // the node is off.
                tag->SetActive(false);
                const Vec3 at = tag->LocalPosition();
                tag->SetLocalPosition({at.x, 0, at.z});
                coinTag->SetColor(kWhite);
            });
    } else {
        pop.Append(Tweens::Scale(tag, kGroupSwellScale, kGroupSwellSeconds))
            .Insert(0, Tweens::Scale(tag, 1, kGroupSettleSeconds));
    }
    pop.SetEase(Ease::OutSine);
}

}  // namespace torvane
