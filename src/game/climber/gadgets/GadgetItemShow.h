#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

class UserGadget;

/// The row of equipped gadgets on the HUD.
// TODO: only the interface so far.
class GadgetItemShow final : public UIGroup {
public:
    void ShowGadgetIcon(const std::vector<Ref<UserGadget>>& /*gadgets*/) {}
};

}  // namespace torvane
