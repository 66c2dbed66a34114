/*
 * Shows a random picture and message for three seconds, hides them for two, and repeats until told
 * to stop.
 */
#include "game/world/pickups/HelperForHelpTip.h"

#include "engine/base/Random.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace torvane {
namespace {

constexpr float kFirstCallSeconds = 1;
constexpr float kShownSeconds = 3;
constexpr float kHiddenSeconds = 2;

}  // namespace

REGISTER_COMPONENT(HelperForHelpTip);

void HelperForHelpTip::Describe(Type<HelperForHelpTip>& type) {
    type.Required("helpTipAnchor", &HelperForHelpTip::helpTipAnchor);
    type.Required("helpText", &HelperForHelpTip::helpText);
    type.Required("emojiImage", &HelperForHelpTip::emojiImage);
    type.Required("emojiSprites", &HelperForHelpTip::emojiSprites);
    type.Field("tipmsg", &HelperForHelpTip::tipmsg).Names("term");
}

Sequence HelperForHelpTip::CR_CallForHelp() {
    co_await Seconds(kFirstCallSeconds);
    // The hidden wait is the loop's step, so the flag is tested after it, once every 3 + 2 = 5
    // seconds.
    for (canShowTip = true; canShowTip; co_await Seconds(kHiddenSeconds)) {
        emojiImage->SetPicture(Random().Pick(emojiSprites));
        helpText->SetTerm(Random().Pick(tipmsg));
        ShowHelpText(true);
        co_await Seconds(kShownSeconds);
        ShowHelpText(false);
    }
}

// The bubble goes at once, but the sequence ends at its next test of the flag. Stopped one second
// into a showing, it runs for 2 + 2 = 4 more.
void HelperForHelpTip::StopShowHelp() {
    canShowTip = false;
    ShowHelpText(false);
}

}  // namespace torvane
