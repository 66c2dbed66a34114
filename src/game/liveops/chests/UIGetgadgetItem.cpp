/*
 * Fills one reward tile with a picture and an amount, and can later swap that amount with a
 * bounce. SetIcon also decides whether the information button shows and keeps the gadget row,
 * which ButtonInfo hands to the detail panel. Switching the tile off puts its text colour and
 * scale back.
 */
#include "game/liveops/chests/UIGetgadgetItem.h"

#include "engine/anim/Tweens.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/config/GadgetConfig.h"
#include "game/liveops/signin/DailyLandingGadgetDetail.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {
namespace {

constexpr auto kInfoButton = "Button_Info";
constexpr float kBounceSeconds = 0.3f;
constexpr float kBounceScale = 1.5f;
constexpr float kSettledScale = 0.8f;
constexpr Color kDoubledColor{1, 0.8f, 0.24f, 1};  // the gold of coins

std::string AmountText(int num) {
    return "X" + std::to_string(num);
}

}  // namespace

std::shared_ptr<const Texture> UIGetgadgetItem::CoinPicture() {
    return Resources::Load<Texture>("Textures/Coin/UI_Icon_Coin");
}

REGISTER_COMPONENT(UIGetgadgetItem);

void UIGetgadgetItem::Describe(Type<UIGetgadgetItem>& type) {
    type.Extends<UIGroup>();
    type.Required("icon", &UIGetgadgetItem::icon);
    type.Required("text", &UIGetgadgetItem::text);
    type.Operation("ButtonInfo", &UIGetgadgetItem::ButtonInfo);
}

Ref<Node> UIGetgadgetItem::InfoButton() const {
    return GetNode().FindDescendant(kInfoButton);
}

void UIGetgadgetItem::SetIcon(std::shared_ptr<const Texture> sprite, int num, const GadgetConfigItem* config) {
    text->SetColor(kWhite);
    text->SetText(AmountText(num));
    // Coins are told by comparing texture pointers. This must come before the move below, which
    // leaves sprite empty.
    const bool isCoin = sprite && sprite == CoinPicture();
    icon->SetPicture(std::move(sprite));
    if (config) configID = config;
    if (const Ref<Node> info = InfoButton()) info->SetActive(config ? true : !isCoin);
}

void UIGetgadgetItem::SetDoubleNum(int num) {
    // Stops a bounce that is still running, so that two calls don't scale the same number at once.
    Tweens::Kill(text);
    const Ref<Node> number = text->GetNode();
    TweenSequence(text)
        .Append(Tweens::Scale(number, 0, kBounceSeconds))
        .AppendCall([this, num] {
            // The number is at scale zero here, so the player doesn't see the text and colour
            // change.
            text->SetText(AmountText(num));
            text->SetColor(kDoubledColor);
        })
        .Append(Tweens::Scale(number, kBounceScale, kBounceSeconds))
        .Append(Tweens::Scale(number, kSettledScale, kBounceSeconds))
        .InRealTime();
}

void UIGetgadgetItem::ButtonInfo() {
    const Ref<DailyLandingGadgetDetail> detail = UIRoot::FindInChild<DailyLandingGadgetDetail>();
    // Nothing opens until SetIcon has received a gadget row.
    if (!configID || !detail) return;
    detail->Init(*configID);
    detail->showPanel();
}

void UIGetgadgetItem::SetActiveState(bool switchOn) {
    UIGroup::SetActiveState(switchOn);
    if (switchOn) return;
    // Clears the gold that SetDoubleNum leaves behind.
    text->SetColor(kWhite);
    GetNode().SetLocalScale(Vec3(1));
}

}  // namespace torvane
