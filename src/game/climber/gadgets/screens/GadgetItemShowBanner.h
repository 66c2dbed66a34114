#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Image;
class RectTransform;
class UserGadget;

/// Every gadget on the pause screen, with the equipped ones lit.
class GadgetItemShowBanner final : public UIGroup {
public:
    static void Describe(Type<GadgetItemShowBanner>& type);

    void ShowGadgetIcon(std::span<const Ref<UserGadget>> gadgets);
    void CloseAllItem();
    void SetColor(std::string_view id);
    void SetIconBgWidth(int count);

private:
    Ref<RectTransform> IconBg;
    std::vector<Ref<Image>> ListGadgetIcon;  // each on a node named by its gadget's id
    Color DisaColor = kBlack;
    Color NormalColor = kWhite;
};

}  // namespace torvane
