/*
 * Shows the given gadgets in order on a fixed set of images and sizes the background to fit. All
 * images are switched off first, so none stays from an earlier call.
 */
#include "game/climber/gadgets/screens/GadgetItemShow.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/climber/gadgets/UserGadget.h"

namespace torvane {
namespace {

constexpr float kIconWidth = 64;
constexpr float kPadding = 20;
constexpr float kHeight = 73;

}  // namespace

REGISTER_COMPONENT(GadgetItemShow);

void GadgetItemShow::Describe(Type<GadgetItemShow>& type) {
    type.Extends<UIGroup>();
    type.Required("IconBg", &GadgetItemShow::IconBg);
    type.Required("ListGadgetIcon", &GadgetItemShow::ListGadgetIcon);
}

void GadgetItemShow::ShowGadgetIcon(std::span<const Ref<UserGadget>> gadgets) {
    CloseAllItem();
    // Gadgets beyond the number of images are left out, and the background is sized for those
    // shown.
    const size_t count = std::min(gadgets.size(), ListGadgetIcon.size());
    SetIconBgWidth(static_cast<int>(count));
    for (size_t i = 0; i < count; ++i) {
        ListGadgetIcon[i]->SetPicture(gadgets[i]->Icon());
        ListGadgetIcon[i]->GetNode().SetActive(true);
        Log::Info("it  {}", gadgets[i]->Name());
    }
}

void GadgetItemShow::CloseAllItem() {
    for (const Ref<Image>& icon : ListGadgetIcon) icon->GetNode().SetActive(false);
}

// Three icons give 64 * 3 + 20 = 212; none still leaves the padding of 20.
void GadgetItemShow::SetIconBgWidth(int count) {
    IconBg->SetSize({kIconWidth * static_cast<float>(count) + kPadding, kHeight});
}

}  // namespace torvane
