/*
 * Marks the given gadgets by colour alone. A call first sets all icons to DisaColor, then turns
 * those whose node name equals a gadget's id to NormalColor, so the pictures and the order come
 * from the scene.
 */
#include "game/climber/gadgets/screens/GadgetItemShowBanner.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/climber/gadgets/UserGadget.h"

namespace torvane {
namespace {

constexpr float kIconWidth = 140;
constexpr float kWidest = 730;
constexpr float kHeight = 138.7f;

}  // namespace

REGISTER_COMPONENT(GadgetItemShowBanner);

void GadgetItemShowBanner::Describe(Type<GadgetItemShowBanner>& type) {
    type.Extends<UIGroup>();
    type.Required("IconBg", &GadgetItemShowBanner::IconBg);
    type.Required("ListGadgetIcon", &GadgetItemShowBanner::ListGadgetIcon);
    type.Field("DisaColor", &GadgetItemShowBanner::DisaColor);
    type.Field("NormalColor", &GadgetItemShowBanner::NormalColor);
}

void GadgetItemShowBanner::ShowGadgetIcon(std::span<const Ref<UserGadget>> gadgets) {
    CloseAllItem();
    for (const Ref<UserGadget>& gadget : gadgets) {
        SetColor(GadgetData::TypeToId(gadget->Type()));
        Log::Info("it  {}", gadget->Name());
    }
}

void GadgetItemShowBanner::CloseAllItem() {
    for (const Ref<Image>& icon : ListGadgetIcon) icon->SetColor(DisaColor);
}

// The match is exact, so an id without a node of that name lights nothing.
void GadgetItemShowBanner::SetColor(std::string_view id) {
    for (const Ref<Image>& icon : ListGadgetIcon) {
        if (icon->GetNode().Name() == id) icon->SetColor(NormalColor);
    }
}

// Five icons give 700; six would give 840 and are held to 730. ShowGadgetIcon does not call this.
void GadgetItemShowBanner::SetIconBgWidth(int count) {
    IconBg->SetSize({std::min(kIconWidth * static_cast<float>(count), kWidest), kHeight});
}

}  // namespace torvane
