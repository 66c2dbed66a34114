#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// The kind of thing that a shop sells or a chest gives.
enum class ItemType { Unknown, Coin, Gadget, Helicopter, Skin };
ENUM_NAMES(ItemType, Unknown, Coin, Gadget, Helicopter, Skin)

}  // namespace torvane
