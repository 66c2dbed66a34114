#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// How much a lost item is worth. Seasonal items use the same numbers under names of their own.
enum class CollectItemType {
    Unknown,
    Low,
    Medium,
    High,
    Clue,
    EventCoin = Low,
    EventNothing = Medium,
    EventItem = High,
};
ENUM_NAMES(CollectItemType, Unknown, Low, Medium, High, Clue, EventCoin, EventNothing, EventItem)

}  // namespace torvane
