/*
 * Declares a bubble that runs by itself: OnStart begins the sequence that switches helpTipAnchor
 * on and off, and StopShowHelp ends it through canShowTip.
 */
#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Image;
class Text;
class Texture;

/// The speech bubble in which a stranded survivor calls for help.
class HelperForHelpTip final : public Component {
public:
    static void Describe(Type<HelperForHelpTip>& type);

    void StopShowHelp();
    void ShowHelpText(bool show) { helpTipAnchor->SetActive(show); }

private:
    void OnStart() override { StartSequence(CR_CallForHelp()); }
    Sequence CR_CallForHelp();

    Ref<Node> helpTipAnchor;
    Ref<Text> helpText;
    Ref<Image> emojiImage;
    std::vector<std::shared_ptr<const Texture>> emojiSprites;
    // Handed to SetTerm one at a time, picked afresh for each showing.
    std::vector<std::string> tipmsg{"SurvivorHint_1", "SurvivorHint_2"};
    bool canShowTip = false;
};

}  // namespace torvane
