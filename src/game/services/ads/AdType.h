#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// The places in the game where an advert can be offered.
enum class AdType {
    Resurrect,
    CoinsMultiplied,
    CoinsAdded,
    Interstitial,
    MissionRefresh,
    GadgetAdd,
    GadgetFree,
    MissionGet,
    SignIn,
    EndlessGadget
};
ENUM_NAMES(AdType, Resurrect, CoinsMultiplied, CoinsAdded, Interstitial, MissionRefresh, GadgetAdd, GadgetFree,
           MissionGet, SignIn, EndlessGadget)

}  // namespace torvane
