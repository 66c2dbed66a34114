#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Image;
class RectTransform;
class UserGadget;

/// The row of equipped gadgets on the HUD.
class GadgetItemShow final : public UIGroup {
public:
    static void Describe(Type<GadgetItemShow>& type);

    void ShowGadgetIcon(std::span<const Ref<UserGadget>> gadgets);
    void CloseAllItem();
    void SetIconBgWidth(int count);

private:
    Ref<RectTransform> IconBg;
    std::vector<Ref<Image>> ListGadgetIcon;
};

}  // namespace torvane
