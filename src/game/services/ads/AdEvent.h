#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// What the advert SDK reports of an advert.
enum class AdEvent {
    AdEventLoadFail = -1,
    AdEventClose,
    AdEventFinish,
    AdEventClick,
    AdEventLoaded,
    AdEventShowSuccess,
    AdEventShowFail,
    AdEventPurchase
};
ENUM_NAMES(AdEvent, AdEventClose, AdEventFinish, AdEventClick, AdEventLoaded, AdEventShowSuccess, AdEventShowFail,
           AdEventPurchase, AdEventLoadFail)

}  // namespace torvane
