#pragma once

#include "engine/anim/Tween.h"
#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Image;
class Text;
class Texture;
struct GadgetConfigItem;

/// One tile of the reward chest: a picture and an amount, with an information button for a gadget.
class UIGetgadgetItem final : public UIGroup {
public:
    static void Describe(Type<UIGetgadgetItem>& type);
    static std::shared_ptr<const Texture> CoinPicture();

    /// A tile without a gadget row has the button only if it shows something other than coins.
    void SetIcon(std::shared_ptr<const Texture> sprite, int num, const GadgetConfigItem* config);
    /// Swaps the amount for a larger one with a little bounce, in yellow.
    void SetDoubleNum(int num);
    void ButtonInfo();

    void SetActiveState(bool switchOn) override;

    Ref<Image> icon;
    Ref<Text> text;
    const GadgetConfigItem* configID = nullptr;

private:
    Ref<Node> InfoButton() const;
};

}  // namespace torvane
