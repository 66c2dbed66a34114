#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

class UserGadget;

/// Every gadget on the pause screen, with the equipped ones lit.
// TODO: only the interface so far.
class GadgetItemShowBanner final : public UIGroup {
public:
    void ShowGadgetIcon(const std::vector<Ref<UserGadget>>& /*gadgets*/) {}
};

}  // namespace torvane
