#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// A tab of the shop, and the kind of thing that it sells.
enum class CollectionTabPanelState { Package, Helicopter, Human, Gadget, Gift };
ENUM_NAMES(CollectionTabPanelState, Package, Helicopter, Human, Gadget, Gift)

}  // namespace torvane
