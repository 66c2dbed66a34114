/*
 * Looks up controls among those that can be pressed at this moment, matching the end of their
 * paths. A lookup succeeds only if one control matches; for none or several, the error says why.
 */
#include "playtest/Controls.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "playtest/PlaytestError.h"

namespace torvane::Controls {
namespace {

std::vector<Pointers::Control> PressableAt(std::string_view path) {
    std::vector<Pointers::Control> controls = Pointers::PressableControls();
    std::erase_if(controls, [&](const Pointers::Control& control) { return !control.node->PathEndsWith(path); });
    return controls;
}

// Called once no pressable control matches, so it looks for the node itself and asks what a press
// at its centre would reach.
std::string WhyNotPressable(std::string_view path) {
    const Ref<Node> node = Scenes::FindNode(path);
    const Ref<RectTransform> rect = node ? node->GetComponent<RectTransform>() : nullptr;
    if (!rect) return "no such control is shown";

    const Ref<Node> taker = Pointers::PressTarget(rect->ScreenCenter());
    if (!taker) return "nothing takes a press at its centre";
    // If the press would reach the node itself, nothing covers it, so the reason must lie in its
    // own state.
    return taker == node ? "it is disabled or invisible" : taker->Path() + " would take the press";
}

}  // namespace

bool CanPress(std::string_view path) {
    return PressableAt(path).size() == 1;
}

Pointers::Control FindPressable(std::string_view path) {
    const std::vector<Pointers::Control> controls = PressableAt(path);
    if (controls.empty()) throw PlaytestError("cannot press \"{}\": {}", path, WhyNotPressable(path));
    // Names the first two matches, even if there are more, so that the caller can see how to
    // lengthen the path.
    if (controls.size() > 1)
        throw PlaytestError("\"{}\" could be {} or {}", path, controls[0].node->Path(), controls[1].node->Path());
    return controls.front();
}

}  // namespace torvane::Controls
