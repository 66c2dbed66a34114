/*
 * Gives the outcome of an advert attempt one value, which P_AdManager hands to the requester and
 * uses to choose the message shown to the player.
 */
#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// How an attempt to play an advert ended.
enum class AdResult {
    Watched,
    Skipped,
    FailedAdAlreadyPlaying,
    FailedNoAdsAvailable,
    FailedNoInternet,
    FailedServerResponseFailed,
    FailedPlacementLimitReached,
    FailedInterstitialAdsNotReady,
    FailedUnknownReason
};
ENUM_NAMES(AdResult, Watched, Skipped, FailedAdAlreadyPlaying, FailedNoAdsAvailable, FailedNoInternet,
           FailedServerResponseFailed, FailedPlacementLimitReached, FailedInterstitialAdsNotReady, FailedUnknownReason)

}  // namespace torvane
